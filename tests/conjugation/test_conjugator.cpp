/*
 * Tests Conjugator against full conjugations written out by hand and against its rules for
 * choosing a model. Each _data slot turns tables of space-separated strings into QStringLists, and
 * its slot calls Conjugator::conjugate with the model that modelNamed resolves, then compares the
 * participles and the tenses with the row. Other slots check that a verb given no model conjugates
 * as its named model would, and that bad pairs of infinitive and model are refused with a message
 * holding the expected text. Others check that Conjugator::pronominal leaves empty forms empty and
 * that Conjugator::regular ignores the model. The tables are only read while rows are built, and
 * no state passes between slots.
 */
#include "conjugation/conjugation_model.h"
#include "conjugation/conjugator.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The model that a case names, as a line names it; none where it names
// none. A name that is no model is a fault of the test itself.
const ConjugationModel *modelNamed(const QString &name)
{
    // find is called for every name, the empty one included, and its result, null or not, is what
    // the rows hand to Conjugator::conjugate.
    const ConjugationModel *model = ConjugationModel::find(name);
    // Only a non-empty name that finds nothing is fatal. qFatal ends the whole test process, so a
    // misspelt model in any table row stops every remaining slot instead of failing one row. An
    // empty name is never checked and goes through as whatever find returned.
    if (!name.isEmpty() && !model)
        qFatal("no model is called %s", qPrintable(name));
    return model;
}

// Full conjugations as the standard tables give them: participle and
// gerund, then the eight tenses in the table's order, six persons each
// (the imperative's "-" is the missing first person; a pronoun and the
// word after it are one form).
struct Known
{
    // Used both as the verb to conjugate and, through UTF-8, as the QTest row tag, so the tag
    // printed on a failure is the verb itself. Pronominal infinitives such as levantarse are
    // written whole with their -se; the test passes them unchanged and expects the pronoun in
    // every form.
    const char16_t *infinitive;
    // The model name handed to modelNamed. An empty string marks a row conjugated without naming a
    // model, as for regular verbs like hablar and for verbs like recaer that no model names. A
    // non-empty name that ConjugationModel::find does not know aborts the run.
    const char16_t *model;
    // Two words, past participle first and then gerund, separated by one space. The row splits
    // them on that space and compares the pair with {pastParticiple, presentParticiple}, so a
    // missing or extra word fails the row. Pronominal gerunds carry their pronoun here, as in
    // levantándose.
    const char16_t *participles;
    // One string per tense, in the order Grammar::index numbers the tenses, because
    // knownConjugations compares the conjugation's tense t with tenses.at(index(t)). Each string
    // holds the persons joined by spaces. A pronoun and its verb are joined again into one form
    // while the row is built. In every row the eighth string is the imperative with its leading
    // "-".
    const char16_t *tenses[8];
};

// clang-format off
const Known Conjugations[] = {
    // Regular verbs.
    {u"hablar", u"", u"hablado hablando",
     {u"hablo hablas habla hablamos habláis hablan",
      u"hablaba hablabas hablaba hablábamos hablabais hablaban",
      u"hablaré hablarás hablará hablaremos hablaréis hablarán",
      u"hable hables hable hablemos habléis hablen",
      u"hablara hablaras hablara habláramos hablarais hablaran",
      u"hablaría hablarías hablaría hablaríamos hablaríais hablarían",
      u"hablé hablaste habló hablamos hablasteis hablaron",
      u"- habla hable hablemos hablad hablen"}},
    {u"comer", u"", u"comido comiendo",
     {u"como comes come comemos coméis comen",
      u"comía comías comía comíamos comíais comían",
      u"comeré comerás comerá comeremos comeréis comerán",
      u"coma comas coma comamos comáis coman",
      u"comiera comieras comiera comiéramos comierais comieran",
      u"comería comerías comería comeríamos comeríais comerían",
      u"comí comiste comió comimos comisteis comieron",
      u"- come coma comamos comed coman"}},
    {u"vivir", u"", u"vivido viviendo",
     {u"vivo vives vive vivimos vivís viven",
      u"vivía vivías vivía vivíamos vivíais vivían",
      u"viviré vivirás vivirá viviremos viviréis vivirán",
      u"viva vivas viva vivamos viváis vivan",
      u"viviera vivieras viviera viviéramos vivierais vivieran",
      u"viviría vivirías viviría viviríamos viviríais vivirían",
      u"viví viviste vivió vivimos vivisteis vivieron",
      u"- vive viva vivamos vivid vivan"}},
    {u"cambiar", u"", u"cambiado cambiando",
     {u"cambio cambias cambia cambiamos cambiáis cambian",
      u"cambiaba cambiabas cambiaba cambiábamos cambiabais cambiaban",
      u"cambiaré cambiarás cambiará cambiaremos cambiaréis cambiarán",
      u"cambie cambies cambie cambiemos cambiéis cambien",
      u"cambiara cambiaras cambiara cambiáramos cambiarais cambiaran",
      u"cambiaría cambiarías cambiaría cambiaríamos cambiaríais cambiarían",
      u"cambié cambiaste cambió cambiamos cambiasteis cambiaron",
      u"- cambia cambie cambiemos cambiad cambien"}},

    // Stem changes.
    {u"pensar", u"pensar", u"pensado pensando",
     {u"pienso piensas piensa pensamos pensáis piensan",
      u"pensaba pensabas pensaba pensábamos pensabais pensaban",
      u"pensaré pensarás pensará pensaremos pensaréis pensarán",
      u"piense pienses piense pensemos penséis piensen",
      u"pensara pensaras pensara pensáramos pensarais pensaran",
      u"pensaría pensarías pensaría pensaríamos pensaríais pensarían",
      u"pensé pensaste pensó pensamos pensasteis pensaron",
      u"- piensa piense pensemos pensad piensen"}},
    {u"perder", u"entender", u"perdido perdiendo",
     {u"pierdo pierdes pierde perdemos perdéis pierden",
      u"perdía perdías perdía perdíamos perdíais perdían",
      u"perderé perderás perderá perderemos perderéis perderán",
      u"pierda pierdas pierda perdamos perdáis pierdan",
      u"perdiera perdieras perdiera perdiéramos perdierais perdieran",
      u"perdería perderías perdería perderíamos perderíais perderían",
      u"perdí perdiste perdió perdimos perdisteis perdieron",
      u"- pierde pierda perdamos perded pierdan"}},
    {u"sentir", u"sentir", u"sentido sintiendo",
     {u"siento sientes siente sentimos sentís sienten",
      u"sentía sentías sentía sentíamos sentíais sentían",
      u"sentiré sentirás sentirá sentiremos sentiréis sentirán",
      u"sienta sientas sienta sintamos sintáis sientan",
      u"sintiera sintieras sintiera sintiéramos sintierais sintieran",
      u"sentiría sentirías sentiría sentiríamos sentiríais sentirían",
      u"sentí sentiste sintió sentimos sentisteis sintieron",
      u"- siente sienta sintamos sentid sientan"}},
    {u"contar", u"contar", u"contado contando",
     {u"cuento cuentas cuenta contamos contáis cuentan",
      u"contaba contabas contaba contábamos contabais contaban",
      u"contaré contarás contará contaremos contaréis contarán",
      u"cuente cuentes cuente contemos contéis cuenten",
      u"contara contaras contara contáramos contarais contaran",
      u"contaría contarías contaría contaríamos contaríais contarían",
      u"conté contaste contó contamos contasteis contaron",
      u"- cuenta cuente contemos contad cuenten"}},
    {u"mover", u"mover", u"movido moviendo",
     {u"muevo mueves mueve movemos movéis mueven",
      u"movía movías movía movíamos movíais movían",
      u"moveré moverás moverá moveremos moveréis moverán",
      u"mueva muevas mueva movamos mováis muevan",
      u"moviera movieras moviera moviéramos movierais movieran",
      u"movería moverías movería moveríamos moveríais moverían",
      u"moví moviste movió movimos movisteis movieron",
      u"- mueve mueva movamos moved muevan"}},
    {u"dormir", u"dormir", u"dormido durmiendo",
     {u"duermo duermes duerme dormimos dormís duermen",
      u"dormía dormías dormía dormíamos dormíais dormían",
      u"dormiré dormirás dormirá dormiremos dormiréis dormirán",
      u"duerma duermas duerma durmamos durmáis duerman",
      u"durmiera durmieras durmiera durmiéramos durmierais durmieran",
      u"dormiría dormirías dormiría dormiríamos dormiríais dormirían",
      u"dormí dormiste durmió dormimos dormisteis durmieron",
      u"- duerme duerma durmamos dormid duerman"}},
    {u"pedir", u"pedir", u"pedido pidiendo",
     {u"pido pides pide pedimos pedís piden",
      u"pedía pedías pedía pedíamos pedíais pedían",
      u"pediré pedirás pedirá pediremos pediréis pedirán",
      u"pida pidas pida pidamos pidáis pidan",
      u"pidiera pidieras pidiera pidiéramos pidierais pidieran",
      u"pediría pedirías pediría pediríamos pediríais pedirían",
      u"pedí pediste pidió pedimos pedisteis pidieron",
      u"- pide pida pidamos pedid pidan"}},
    {u"jugar", u"jugar", u"jugado jugando",
     {u"juego juegas juega jugamos jugáis juegan",
      u"jugaba jugabas jugaba jugábamos jugabais jugaban",
      u"jugaré jugarás jugará jugaremos jugaréis jugarán",
      u"juegue juegues juegue juguemos juguéis jueguen",
      u"jugara jugaras jugara jugáramos jugarais jugaran",
      u"jugaría jugarías jugaría jugaríamos jugaríais jugarían",
      u"jugué jugaste jugó jugamos jugasteis jugaron",
      u"- juega juegue juguemos jugad jueguen"}},
    {u"adquirir", u"adquirir", u"adquirido adquiriendo",
     {u"adquiero adquieres adquiere adquirimos adquirís adquieren",
      u"adquiría adquirías adquiría adquiríamos adquiríais adquirían",
      u"adquiriré adquirirás adquirirá adquiriremos adquiriréis adquirirán",
      u"adquiera adquieras adquiera adquiramos adquiráis adquieran",
      u"adquiriera adquirieras adquiriera adquiriéramos adquirierais adquirieran",
      u"adquiriría adquirirías adquiriría adquiriríamos adquiriríais adquirirían",
      u"adquirí adquiriste adquirió adquirimos adquiristeis adquirieron",
      u"- adquiere adquiera adquiramos adquirid adquieran"}},
    // e → ie where the stem is stressed, and nothing else.
    {u"discernir", u"discernir", u"discernido discerniendo",
     {u"discierno disciernes discierne discernimos discernís disciernen",
      u"discernía discernías discernía discerníamos discerníais discernían",
      u"discerniré discernirás discernirá discerniremos discerniréis discernirán",
      u"discierna disciernas discierna discernamos discernáis disciernan",
      u"discerniera discernieras discerniera discerniéramos discernierais discernieran",
      u"discerniría discernirías discerniría discerniríamos discerniríais discernirían",
      u"discerní discerniste discernió discernimos discernisteis discernieron",
      u"- discierne discierna discernamos discernid disciernan"}},
    {u"oler", u"mover", u"olido oliendo",
     {u"huelo hueles huele olemos oléis huelen",
      u"olía olías olía olíamos olíais olían",
      u"oleré olerás olerá oleremos oleréis olerán",
      u"huela huelas huela olamos oláis huelan",
      u"oliera olieras oliera oliéramos olierais olieran",
      u"olería olerías olería oleríamos oleríais olerían",
      u"olí oliste olió olimos olisteis olieron",
      u"- huele huela olamos oled huelan"}},
    {u"avergonzar", u"contar", u"avergonzado avergonzando",
     {u"avergüenzo avergüenzas avergüenza avergonzamos avergonzáis avergüenzan",
      u"avergonzaba avergonzabas avergonzaba avergonzábamos avergonzabais avergonzaban",
      u"avergonzaré avergonzarás avergonzará avergonzaremos avergonzaréis avergonzarán",
      u"avergüence avergüences avergüence avergoncemos avergoncéis avergüencen",
      u"avergonzara avergonzaras avergonzara avergonzáramos avergonzarais avergonzaran",
      u"avergonzaría avergonzarías avergonzaría avergonzaríamos avergonzaríais avergonzarían",
      u"avergoncé avergonzaste avergonzó avergonzamos avergonzasteis avergonzaron",
      u"- avergüenza avergüence avergoncemos avergonzad avergüencen"}},
    {u"errar", u"pensar", u"errado errando",
     {u"yerro yerras yerra erramos erráis yerran",
      u"erraba errabas erraba errábamos errabais erraban",
      u"erraré errarás errará erraremos erraréis errarán",
      u"yerre yerres yerre erremos erréis yerren",
      u"errara erraras errara erráramos errarais erraran",
      u"erraría errarías erraría erraríamos erraríais errarían",
      u"erré erraste erró erramos errasteis erraron",
      u"- yerra yerre erremos errad yerren"}},
    {u"cocer", u"mover", u"cocido cociendo",
     {u"cuezo cueces cuece cocemos cocéis cuecen",
      u"cocía cocías cocía cocíamos cocíais cocían",
      u"coceré cocerás cocerá coceremos coceréis cocerán",
      u"cueza cuezas cueza cozamos cozáis cuezan",
      u"cociera cocieras cociera cociéramos cocierais cocieran",
      u"cocería cocerías cocería coceríamos coceríais cocerían",
      u"cocí cociste coció cocimos cocisteis cocieron",
      u"- cuece cueza cozamos coced cuezan"}},
    {u"elegir", u"pedir", u"elegido eligiendo",
     {u"elijo eliges elige elegimos elegís eligen",
      u"elegía elegías elegía elegíamos elegíais elegían",
      u"elegiré elegirás elegirá elegiremos elegiréis elegirán",
      u"elija elijas elija elijamos elijáis elijan",
      u"eligiera eligieras eligiera eligiéramos eligierais eligieran",
      u"elegiría elegirías elegiría elegiríamos elegiríais elegirían",
      u"elegí elegiste eligió elegimos elegisteis eligieron",
      u"- elige elija elijamos elegid elijan"}},

    // Spelling changes.
    {u"buscar", u"", u"buscado buscando",
     {u"busco buscas busca buscamos buscáis buscan",
      u"buscaba buscabas buscaba buscábamos buscabais buscaban",
      u"buscaré buscarás buscará buscaremos buscaréis buscarán",
      u"busque busques busque busquemos busquéis busquen",
      u"buscara buscaras buscara buscáramos buscarais buscaran",
      u"buscaría buscarías buscaría buscaríamos buscaríais buscarían",
      u"busqué buscaste buscó buscamos buscasteis buscaron",
      u"- busca busque busquemos buscad busquen"}},
    {u"llegar", u"", u"llegado llegando",
     {u"llego llegas llega llegamos llegáis llegan",
      u"llegaba llegabas llegaba llegábamos llegabais llegaban",
      u"llegaré llegarás llegará llegaremos llegaréis llegarán",
      u"llegue llegues llegue lleguemos lleguéis lleguen",
      u"llegara llegaras llegara llegáramos llegarais llegaran",
      u"llegaría llegarías llegaría llegaríamos llegaríais llegarían",
      u"llegué llegaste llegó llegamos llegasteis llegaron",
      u"- llega llegue lleguemos llegad lleguen"}},
    {u"empezar", u"pensar", u"empezado empezando",
     {u"empiezo empiezas empieza empezamos empezáis empiezan",
      u"empezaba empezabas empezaba empezábamos empezabais empezaban",
      u"empezaré empezarás empezará empezaremos empezaréis empezarán",
      u"empiece empieces empiece empecemos empecéis empiecen",
      u"empezara empezaras empezara empezáramos empezarais empezaran",
      u"empezaría empezarías empezaría empezaríamos empezaríais empezarían",
      u"empecé empezaste empezó empezamos empezasteis empezaron",
      u"- empieza empiece empecemos empezad empiecen"}},
    {u"coger", u"", u"cogido cogiendo",
     {u"cojo coges coge cogemos cogéis cogen",
      u"cogía cogías cogía cogíamos cogíais cogían",
      u"cogeré cogerás cogerá cogeremos cogeréis cogerán",
      u"coja cojas coja cojamos cojáis cojan",
      u"cogiera cogieras cogiera cogiéramos cogierais cogieran",
      u"cogería cogerías cogería cogeríamos cogeríais cogerían",
      u"cogí cogiste cogió cogimos cogisteis cogieron",
      u"- coge coja cojamos coged cojan"}},
    {u"dirigir", u"", u"dirigido dirigiendo",
     {u"dirijo diriges dirige dirigimos dirigís dirigen",
      u"dirigía dirigías dirigía dirigíamos dirigíais dirigían",
      u"dirigiré dirigirás dirigirá dirigiremos dirigiréis dirigirán",
      u"dirija dirijas dirija dirijamos dirijáis dirijan",
      u"dirigiera dirigieras dirigiera dirigiéramos dirigierais dirigieran",
      u"dirigiría dirigirías dirigiría dirigiríamos dirigiríais dirigirían",
      u"dirigí dirigiste dirigió dirigimos dirigisteis dirigieron",
      u"- dirige dirija dirijamos dirigid dirijan"}},
    {u"seguir", u"pedir", u"seguido siguiendo",
     {u"sigo sigues sigue seguimos seguís siguen",
      u"seguía seguías seguía seguíamos seguíais seguían",
      u"seguiré seguirás seguirá seguiremos seguiréis seguirán",
      u"siga sigas siga sigamos sigáis sigan",
      u"siguiera siguieras siguiera siguiéramos siguierais siguieran",
      u"seguiría seguirías seguiría seguiríamos seguiríais seguirían",
      u"seguí seguiste siguió seguimos seguisteis siguieron",
      u"- sigue siga sigamos seguid sigan"}},
    {u"distinguir", u"", u"distinguido distinguiendo",
     {u"distingo distingues distingue distinguimos distinguís distinguen",
      u"distinguía distinguías distinguía distinguíamos distinguíais distinguían",
      u"distinguiré distinguirás distinguirá distinguiremos distinguiréis distinguirán",
      u"distinga distingas distinga distingamos distingáis distingan",
      u"distinguiera distinguieras distinguiera distinguiéramos distinguierais distinguieran",
      u"distinguiría distinguirías distinguiría distinguiríamos distinguiríais distinguirían",
      u"distinguí distinguiste distinguió distinguimos distinguisteis distinguieron",
      u"- distingue distinga distingamos distinguid distingan"}},
    {u"averiguar", u"", u"averiguado averiguando",
     {u"averiguo averiguas averigua averiguamos averiguáis averiguan",
      u"averiguaba averiguabas averiguaba averiguábamos averiguabais averiguaban",
      u"averiguaré averiguarás averiguará averiguaremos averiguaréis averiguarán",
      u"averigüe averigües averigüe averigüemos averigüéis averigüen",
      u"averiguara averiguaras averiguara averiguáramos averiguarais averiguaran",
      u"averiguaría averiguarías averiguaría averiguaríamos averiguaríais averiguarían",
      u"averigüé averiguaste averiguó averiguamos averiguasteis averiguaron",
      u"- averigua averigüe averigüemos averiguad averigüen"}},
    {u"vencer", u"", u"vencido venciendo",
     {u"venzo vences vence vencemos vencéis vencen",
      u"vencía vencías vencía vencíamos vencíais vencían",
      u"venceré vencerás vencerá venceremos venceréis vencerán",
      u"venza venzas venza venzamos venzáis venzan",
      u"venciera vencieras venciera venciéramos vencierais vencieran",
      u"vencería vencerías vencería venceríamos venceríais vencerían",
      u"vencí venciste venció vencimos vencisteis vencieron",
      u"- vence venza venzamos venced venzan"}},
    {u"conocer", u"conocer", u"conocido conociendo",
     {u"conozco conoces conoce conocemos conocéis conocen",
      u"conocía conocías conocía conocíamos conocíais conocían",
      u"conoceré conocerás conocerá conoceremos conoceréis conocerán",
      u"conozca conozcas conozca conozcamos conozcáis conozcan",
      u"conociera conocieras conociera conociéramos conocierais conocieran",
      u"conocería conocerías conocería conoceríamos conoceríais conocerían",
      u"conocí conociste conoció conocimos conocisteis conocieron",
      u"- conoce conozca conozcamos conoced conozcan"}},
    {u"lucir", u"lucir", u"lucido luciendo",
     {u"luzco luces luce lucimos lucís lucen",
      u"lucía lucías lucía lucíamos lucíais lucían",
      u"luciré lucirás lucirá luciremos luciréis lucirán",
      u"luzca luzcas luzca luzcamos luzcáis luzcan",
      u"luciera lucieras luciera luciéramos lucierais lucieran",
      u"luciría lucirías luciría luciríamos luciríais lucirían",
      u"lucí luciste lució lucimos lucisteis lucieron",
      u"- luce luzca luzcamos lucid luzcan"}},
    {u"conducir", u"conducir", u"conducido conduciendo",
     {u"conduzco conduces conduce conducimos conducís conducen",
      u"conducía conducías conducía conducíamos conducíais conducían",
      u"conduciré conducirás conducirá conduciremos conduciréis conducirán",
      u"conduzca conduzcas conduzca conduzcamos conduzcáis conduzcan",
      u"condujera condujeras condujera condujéramos condujerais condujeran",
      u"conduciría conducirías conduciría conduciríamos conduciríais conducirían",
      u"conduje condujiste condujo condujimos condujisteis condujeron",
      u"- conduce conduzca conduzcamos conducid conduzcan"}},
    {u"traducir", u"conducir", u"traducido traduciendo",
     {u"traduzco traduces traduce traducimos traducís traducen",
      u"traducía traducías traducía traducíamos traducíais traducían",
      u"traduciré traducirás traducirá traduciremos traduciréis traducirán",
      u"traduzca traduzcas traduzca traduzcamos traduzcáis traduzcan",
      u"tradujera tradujeras tradujera tradujéramos tradujerais tradujeran",
      u"traduciría traducirías traduciría traduciríamos traduciríais traducirían",
      u"traduje tradujiste tradujo tradujimos tradujisteis tradujeron",
      u"- traduce traduzca traduzcamos traducid traduzcan"}},
    {u"construir", u"", u"construido construyendo",
     {u"construyo construyes construye construimos construís construyen",
      u"construía construías construía construíamos construíais construían",
      u"construiré construirás construirá construiremos construiréis construirán",
      u"construya construyas construya construyamos construyáis construyan",
      u"construyera construyeras construyera construyéramos construyerais construyeran",
      u"construiría construirías construiría construiríamos construiríais construirían",
      u"construí construiste construyó construimos construisteis construyeron",
      u"- construye construya construyamos construid construyan"}},
    {u"huir", u"", u"huido huyendo",
     {u"huyo huyes huye huimos huis huyen",
      u"huía huías huía huíamos huíais huían",
      u"huiré huirás huirá huiremos huiréis huirán",
      u"huya huyas huya huyamos huyáis huyan",
      u"huyera huyeras huyera huyéramos huyerais huyeran",
      u"huiría huirías huiría huiríamos huiríais huirían",
      u"hui huiste huyó huimos huisteis huyeron",
      u"- huye huya huyamos huid huyan"}},
    {u"argüir", u"", u"argüido arguyendo",
     {u"arguyo arguyes arguye argüimos argüís arguyen",
      u"argüía argüías argüía argüíamos argüíais argüían",
      u"argüiré argüirás argüirá argüiremos argüiréis argüirán",
      u"arguya arguyas arguya arguyamos arguyáis arguyan",
      u"arguyera arguyeras arguyera arguyéramos arguyerais arguyeran",
      u"argüiría argüirías argüiría argüiríamos argüiríais argüirían",
      u"argüí argüiste arguyó argüimos argüisteis arguyeron",
      u"- arguye arguya arguyamos argüid arguyan"}},
    // The u after re- is stressed on its own: rehúyo, but rehuimos.
    {u"rehuir", u"", u"rehuido rehuyendo",
     {u"rehúyo rehúyes rehúye rehuimos rehuís rehúyen",
      u"rehuía rehuías rehuía rehuíamos rehuíais rehuían",
      u"rehuiré rehuirás rehuirá rehuiremos rehuiréis rehuirán",
      u"rehúya rehúyas rehúya rehuyamos rehuyáis rehúyan",
      u"rehuyera rehuyeras rehuyera rehuyéramos rehuyerais rehuyeran",
      u"rehuiría rehuirías rehuiría rehuiríamos rehuiríais rehuirían",
      u"rehuí rehuiste rehuyó rehuimos rehuisteis rehuyeron",
      u"- rehúye rehúya rehuyamos rehuid rehúyan"}},
    {u"delinquir", u"", u"delinquido delinquiendo",
     {u"delinco delinques delinque delinquimos delinquís delinquen",
      u"delinquía delinquías delinquía delinquíamos delinquíais delinquían",
      u"delinquiré delinquirás delinquirá delinquiremos delinquiréis delinquirán",
      u"delinca delincas delinca delincamos delincáis delincan",
      u"delinquiera delinquieras delinquiera delinquiéramos delinquierais delinquieran",
      u"delinquiría delinquirías delinquiría delinquiríamos delinquiríais delinquirían",
      u"delinquí delinquiste delinquió delinquimos delinquisteis delinquieron",
      u"- delinque delinca delincamos delinquid delincan"}},
    {u"leer", u"", u"leído leyendo",
     {u"leo lees lee leemos leéis leen",
      u"leía leías leía leíamos leíais leían",
      u"leeré leerás leerá leeremos leeréis leerán",
      u"lea leas lea leamos leáis lean",
      u"leyera leyeras leyera leyéramos leyerais leyeran",
      u"leería leerías leería leeríamos leeríais leerían",
      u"leí leíste leyó leímos leísteis leyeron",
      u"- lee lea leamos leed lean"}},
    {u"tañer", u"", u"tañido tañendo",
     {u"taño tañes tañe tañemos tañéis tañen",
      u"tañía tañías tañía tañíamos tañíais tañían",
      u"tañeré tañerás tañerá tañeremos tañeréis tañerán",
      u"taña tañas taña tañamos tañáis tañan",
      u"tañera tañeras tañera tañéramos tañerais tañeran",
      u"tañería tañerías tañería tañeríamos tañeríais tañerían",
      u"tañí tañiste tañó tañimos tañisteis tañeron",
      u"- tañe taña tañamos tañed tañan"}},
    {u"gruñir", u"", u"gruñido gruñendo",
     {u"gruño gruñes gruñe gruñimos gruñís gruñen",
      u"gruñía gruñías gruñía gruñíamos gruñíais gruñían",
      u"gruñiré gruñirás gruñirá gruñiremos gruñiréis gruñirán",
      u"gruña gruñas gruña gruñamos gruñáis gruñan",
      u"gruñera gruñeras gruñera gruñéramos gruñerais gruñeran",
      u"gruñiría gruñirías gruñiría gruñiríamos gruñiríais gruñirían",
      u"gruñí gruñiste gruñó gruñimos gruñisteis gruñeron",
      u"- gruñe gruña gruñamos gruñid gruñan"}},
    {u"bullir", u"", u"bullido bullendo",
     {u"bullo bulles bulle bullimos bullís bullen",
      u"bullía bullías bullía bullíamos bullíais bullían",
      u"bulliré bullirás bullirá bulliremos bulliréis bullirán",
      u"bulla bullas bulla bullamos bulláis bullan",
      u"bullera bulleras bullera bulléramos bullerais bulleran",
      u"bulliría bullirías bulliría bulliríamos bulliríais bullirían",
      u"bullí bulliste bulló bullimos bullisteis bulleron",
      u"- bulle bulla bullamos bullid bullan"}},
    {u"reñir", u"pedir", u"reñido riñendo",
     {u"riño riñes riñe reñimos reñís riñen",
      u"reñía reñías reñía reñíamos reñíais reñían",
      u"reñiré reñirás reñirá reñiremos reñiréis reñirán",
      u"riña riñas riña riñamos riñáis riñan",
      u"riñera riñeras riñera riñéramos riñerais riñeran",
      u"reñiría reñirías reñiría reñiríamos reñiríais reñirían",
      u"reñí reñiste riñó reñimos reñisteis riñeron",
      u"- riñe riña riñamos reñid riñan"}},

    // Written accents on a stressed i or u of the stem.
    {u"enviar", u"enviar", u"enviado enviando",
     {u"envío envías envía enviamos enviáis envían",
      u"enviaba enviabas enviaba enviábamos enviabais enviaban",
      u"enviaré enviarás enviará enviaremos enviaréis enviarán",
      u"envíe envíes envíe enviemos enviéis envíen",
      u"enviara enviaras enviara enviáramos enviarais enviaran",
      u"enviaría enviarías enviaría enviaríamos enviaríais enviarían",
      u"envié enviaste envió enviamos enviasteis enviaron",
      u"- envía envíe enviemos enviad envíen"}},
    {u"vaciar", u"enviar", u"vaciado vaciando",
     {u"vacío vacías vacía vaciamos vaciáis vacían",
      u"vaciaba vaciabas vaciaba vaciábamos vaciabais vaciaban",
      u"vaciaré vaciarás vaciará vaciaremos vaciaréis vaciarán",
      u"vacíe vacíes vacíe vaciemos vaciéis vacíen",
      u"vaciara vaciaras vaciara vaciáramos vaciarais vaciaran",
      u"vaciaría vaciarías vaciaría vaciaríamos vaciaríais vaciarían",
      u"vacié vaciaste vació vaciamos vaciasteis vaciaron",
      u"- vacía vacíe vaciemos vaciad vacíen"}},
    // One-syllable forms lose the accent: guie, guio, guiais.
    {u"guiar", u"enviar", u"guiado guiando",
     {u"guío guías guía guiamos guiais guían",
      u"guiaba guiabas guiaba guiábamos guiabais guiaban",
      u"guiaré guiarás guiará guiaremos guiaréis guiarán",
      u"guíe guíes guíe guiemos guieis guíen",
      u"guiara guiaras guiara guiáramos guiarais guiaran",
      u"guiaría guiarías guiaría guiaríamos guiaríais guiarían",
      u"guie guiaste guio guiamos guiasteis guiaron",
      u"- guía guíe guiemos guiad guíen"}},
    {u"actuar", u"actuar", u"actuado actuando",
     {u"actúo actúas actúa actuamos actuáis actúan",
      u"actuaba actuabas actuaba actuábamos actuabais actuaban",
      u"actuaré actuarás actuará actuaremos actuaréis actuarán",
      u"actúe actúes actúe actuemos actuéis actúen",
      u"actuara actuaras actuara actuáramos actuarais actuaran",
      u"actuaría actuarías actuaría actuaríamos actuaríais actuarían",
      u"actué actuaste actuó actuamos actuasteis actuaron",
      u"- actúa actúe actuemos actuad actúen"}},
    {u"reunir", u"reunir", u"reunido reuniendo",
     {u"reúno reúnes reúne reunimos reunís reúnen",
      u"reunía reunías reunía reuníamos reuníais reunían",
      u"reuniré reunirás reunirá reuniremos reuniréis reunirán",
      u"reúna reúnas reúna reunamos reunáis reúnan",
      u"reuniera reunieras reuniera reuniéramos reunierais reunieran",
      u"reuniría reunirías reuniría reuniríamos reuniríais reunirían",
      u"reuní reuniste reunió reunimos reunisteis reunieron",
      u"- reúne reúna reunamos reunid reúnan"}},
    {u"prohibir", u"prohibir", u"prohibido prohibiendo",
     {u"prohíbo prohíbes prohíbe prohibimos prohibís prohíben",
      u"prohibía prohibías prohibía prohibíamos prohibíais prohibían",
      u"prohibiré prohibirás prohibirá prohibiremos prohibiréis prohibirán",
      u"prohíba prohíbas prohíba prohibamos prohibáis prohíban",
      u"prohibiera prohibieras prohibiera prohibiéramos prohibierais prohibieran",
      u"prohibiría prohibirías prohibiría prohibiríamos prohibiríais prohibirían",
      u"prohibí prohibiste prohibió prohibimos prohibisteis prohibieron",
      u"- prohíbe prohíba prohibamos prohibid prohíban"}},
    {u"aislar", u"aislar", u"aislado aislando",
     {u"aíslo aíslas aísla aislamos aisláis aíslan",
      u"aislaba aislabas aislaba aislábamos aislabais aislaban",
      u"aislaré aislarás aislará aislaremos aislaréis aislarán",
      u"aísle aísles aísle aislemos aisléis aíslen",
      u"aislara aislaras aislara aisláramos aislarais aislaran",
      u"aislaría aislarías aislaría aislaríamos aislaríais aislarían",
      u"aislé aislaste aisló aislamos aislasteis aislaron",
      u"- aísla aísle aislemos aislad aíslen"}},

    {u"rehusar", u"aislar", u"rehusado rehusando",
     {u"rehúso rehúsas rehúsa rehusamos rehusáis rehúsan",
      u"rehusaba rehusabas rehusaba rehusábamos rehusabais rehusaban",
      u"rehusaré rehusarás rehusará rehusaremos rehusaréis rehusarán",
      u"rehúse rehúses rehúse rehusemos rehuséis rehúsen",
      u"rehusara rehusaras rehusara rehusáramos rehusarais rehusaran",
      u"rehusaría rehusarías rehusaría rehusaríamos rehusaríais rehusarían",
      u"rehusé rehusaste rehusó rehusamos rehusasteis rehusaron",
      u"- rehúsa rehúse rehusemos rehusad rehúsen"}},
    // The au of desahuciar is one syllable, as in causar: no accent.
    {u"desahuciar", u"", u"desahuciado desahuciando",
     {u"desahucio desahucias desahucia desahuciamos desahuciáis desahucian",
      u"desahuciaba desahuciabas desahuciaba desahuciábamos desahuciabais desahuciaban",
      u"desahuciaré desahuciarás desahuciará desahuciaremos desahuciaréis desahuciarán",
      u"desahucie desahucies desahucie desahuciemos desahuciéis desahucien",
      u"desahuciara desahuciaras desahuciara desahuciáramos desahuciarais desahuciaran",
      u"desahuciaría desahuciarías desahuciaría desahuciaríamos desahuciaríais desahuciarían",
      u"desahucié desahuciaste desahució desahuciamos desahuciasteis desahuciaron",
      u"- desahucia desahucie desahuciemos desahuciad desahucien"}},

    // Irregular verbs.
    {u"ser", u"ser", u"sido siendo",
     {u"soy eres es somos sois son",
      u"era eras era éramos erais eran",
      u"seré serás será seremos seréis serán",
      u"sea seas sea seamos seáis sean",
      u"fuera fueras fuera fuéramos fuerais fueran",
      u"sería serías sería seríamos seríais serían",
      u"fui fuiste fue fuimos fuisteis fueron",
      u"- sé sea seamos sed sean"}},
    {u"ir", u"ir", u"ido yendo",
     {u"voy vas va vamos vais van",
      u"iba ibas iba íbamos ibais iban",
      u"iré irás irá iremos iréis irán",
      u"vaya vayas vaya vayamos vayáis vayan",
      u"fuera fueras fuera fuéramos fuerais fueran",
      u"iría irías iría iríamos iríais irían",
      u"fui fuiste fue fuimos fuisteis fueron",
      u"- ve vaya vamos id vayan"}},
    {u"estar", u"estar", u"estado estando",
     {u"estoy estás está estamos estáis están",
      u"estaba estabas estaba estábamos estabais estaban",
      u"estaré estarás estará estaremos estaréis estarán",
      u"esté estés esté estemos estéis estén",
      u"estuviera estuvieras estuviera estuviéramos estuvierais estuvieran",
      u"estaría estarías estaría estaríamos estaríais estarían",
      u"estuve estuviste estuvo estuvimos estuvisteis estuvieron",
      u"- está esté estemos estad estén"}},
    {u"haber", u"haber", u"habido habiendo",
     {u"he has ha hemos habéis han",
      u"había habías había habíamos habíais habían",
      u"habré habrás habrá habremos habréis habrán",
      u"haya hayas haya hayamos hayáis hayan",
      u"hubiera hubieras hubiera hubiéramos hubierais hubieran",
      u"habría habrías habría habríamos habríais habrían",
      u"hube hubiste hubo hubimos hubisteis hubieron",
      u"- he haya hayamos habed hayan"}},
    {u"dar", u"dar", u"dado dando",
     {u"doy das da damos dais dan",
      u"daba dabas daba dábamos dabais daban",
      u"daré darás dará daremos daréis darán",
      u"dé des dé demos deis den",
      u"diera dieras diera diéramos dierais dieran",
      u"daría darías daría daríamos daríais darían",
      u"di diste dio dimos disteis dieron",
      u"- da dé demos dad den"}},
    {u"ver", u"ver", u"visto viendo",
     {u"veo ves ve vemos veis ven",
      u"veía veías veía veíamos veíais veían",
      u"veré verás verá veremos veréis verán",
      u"vea veas vea veamos veáis vean",
      u"viera vieras viera viéramos vierais vieran",
      u"vería verías vería veríamos veríais verían",
      u"vi viste vio vimos visteis vieron",
      u"- ve vea veamos ved vean"}},
    {u"saber", u"saber", u"sabido sabiendo",
     {u"sé sabes sabe sabemos sabéis saben",
      u"sabía sabías sabía sabíamos sabíais sabían",
      u"sabré sabrás sabrá sabremos sabréis sabrán",
      u"sepa sepas sepa sepamos sepáis sepan",
      u"supiera supieras supiera supiéramos supierais supieran",
      u"sabría sabrías sabría sabríamos sabríais sabrían",
      u"supe supiste supo supimos supisteis supieron",
      u"- sabe sepa sepamos sabed sepan"}},
    {u"caber", u"caber", u"cabido cabiendo",
     {u"quepo cabes cabe cabemos cabéis caben",
      u"cabía cabías cabía cabíamos cabíais cabían",
      u"cabré cabrás cabrá cabremos cabréis cabrán",
      u"quepa quepas quepa quepamos quepáis quepan",
      u"cupiera cupieras cupiera cupiéramos cupierais cupieran",
      u"cabría cabrías cabría cabríamos cabríais cabrían",
      u"cupe cupiste cupo cupimos cupisteis cupieron",
      u"- cabe quepa quepamos cabed quepan"}},
    {u"tener", u"tener", u"tenido teniendo",
     {u"tengo tienes tiene tenemos tenéis tienen",
      u"tenía tenías tenía teníamos teníais tenían",
      u"tendré tendrás tendrá tendremos tendréis tendrán",
      u"tenga tengas tenga tengamos tengáis tengan",
      u"tuviera tuvieras tuviera tuviéramos tuvierais tuvieran",
      u"tendría tendrías tendría tendríamos tendríais tendrían",
      u"tuve tuviste tuvo tuvimos tuvisteis tuvieron",
      u"- ten tenga tengamos tened tengan"}},
    {u"venir", u"venir", u"venido viniendo",
     {u"vengo vienes viene venimos venís vienen",
      u"venía venías venía veníamos veníais venían",
      u"vendré vendrás vendrá vendremos vendréis vendrán",
      u"venga vengas venga vengamos vengáis vengan",
      u"viniera vinieras viniera viniéramos vinierais vinieran",
      u"vendría vendrías vendría vendríamos vendríais vendrían",
      u"vine viniste vino vinimos vinisteis vinieron",
      u"- ven venga vengamos venid vengan"}},
    {u"poner", u"poner", u"puesto poniendo",
     {u"pongo pones pone ponemos ponéis ponen",
      u"ponía ponías ponía poníamos poníais ponían",
      u"pondré pondrás pondrá pondremos pondréis pondrán",
      u"ponga pongas ponga pongamos pongáis pongan",
      u"pusiera pusieras pusiera pusiéramos pusierais pusieran",
      u"pondría pondrías pondría pondríamos pondríais pondrían",
      u"puse pusiste puso pusimos pusisteis pusieron",
      u"- pon ponga pongamos poned pongan"}},
    {u"hacer", u"hacer", u"hecho haciendo",
     {u"hago haces hace hacemos hacéis hacen",
      u"hacía hacías hacía hacíamos hacíais hacían",
      u"haré harás hará haremos haréis harán",
      u"haga hagas haga hagamos hagáis hagan",
      u"hiciera hicieras hiciera hiciéramos hicierais hicieran",
      u"haría harías haría haríamos haríais harían",
      u"hice hiciste hizo hicimos hicisteis hicieron",
      u"- haz haga hagamos haced hagan"}},
    {u"decir", u"decir", u"dicho diciendo",
     {u"digo dices dice decimos decís dicen",
      u"decía decías decía decíamos decíais decían",
      u"diré dirás dirá diremos diréis dirán",
      u"diga digas diga digamos digáis digan",
      u"dijera dijeras dijera dijéramos dijerais dijeran",
      u"diría dirías diría diríamos diríais dirían",
      u"dije dijiste dijo dijimos dijisteis dijeron",
      u"- di diga digamos decid digan"}},
    {u"traer", u"traer", u"traído trayendo",
     {u"traigo traes trae traemos traéis traen",
      u"traía traías traía traíamos traíais traían",
      u"traeré traerás traerá traeremos traeréis traerán",
      u"traiga traigas traiga traigamos traigáis traigan",
      u"trajera trajeras trajera trajéramos trajerais trajeran",
      u"traería traerías traería traeríamos traeríais traerían",
      u"traje trajiste trajo trajimos trajisteis trajeron",
      u"- trae traiga traigamos traed traigan"}},
    {u"caer", u"caer", u"caído cayendo",
     {u"caigo caes cae caemos caéis caen",
      u"caía caías caía caíamos caíais caían",
      u"caeré caerás caerá caeremos caeréis caerán",
      u"caiga caigas caiga caigamos caigáis caigan",
      u"cayera cayeras cayera cayéramos cayerais cayeran",
      u"caería caerías caería caeríamos caeríais caerían",
      u"caí caíste cayó caímos caísteis cayeron",
      u"- cae caiga caigamos caed caigan"}},
    {u"oír", u"oír", u"oído oyendo",
     {u"oigo oyes oye oímos oís oyen",
      u"oía oías oía oíamos oíais oían",
      u"oiré oirás oirá oiremos oiréis oirán",
      u"oiga oigas oiga oigamos oigáis oigan",
      u"oyera oyeras oyera oyéramos oyerais oyeran",
      u"oiría oirías oiría oiríamos oiríais oirían",
      u"oí oíste oyó oímos oísteis oyeron",
      u"- oye oiga oigamos oíd oigan"}},
    {u"reír", u"reír", u"reído riendo",
     {u"río ríes ríe reímos reís ríen",
      u"reía reías reía reíamos reíais reían",
      u"reiré reirás reirá reiremos reiréis reirán",
      u"ría rías ría riamos riais rían",
      u"riera rieras riera riéramos rierais rieran",
      u"reiría reirías reiría reiríamos reiríais reirían",
      u"reí reíste rio reímos reísteis rieron",
      u"- ríe ría riamos reíd rían"}},
    // The same forms keep their accents once the word is longer.
    {u"sonreír", u"reír", u"sonreído sonriendo",
     {u"sonrío sonríes sonríe sonreímos sonreís sonríen",
      u"sonreía sonreías sonreía sonreíamos sonreíais sonreían",
      u"sonreiré sonreirás sonreirá sonreiremos sonreiréis sonreirán",
      u"sonría sonrías sonría sonriamos sonriáis sonrían",
      u"sonriera sonrieras sonriera sonriéramos sonrierais sonrieran",
      u"sonreiría sonreirías sonreiría sonreiríamos sonreiríais sonreirían",
      u"sonreí sonreíste sonrió sonreímos sonreísteis sonrieron",
      u"- sonríe sonría sonriamos sonreíd sonrían"}},
    // The model gives the regular participle freído; the table ships the
    // equally standard frito by hand. Frio and friais stay one syllable.
    {u"freír", u"reír", u"freído friendo",
     {u"frío fríes fríe freímos freís fríen",
      u"freía freías freía freíamos freíais freían",
      u"freiré freirás freirá freiremos freiréis freirán",
      u"fría frías fría friamos friais frían",
      u"friera frieras friera friéramos frierais frieran",
      u"freiría freirías freiría freiríamos freiríais freirían",
      u"freí freíste frio freímos freísteis frieron",
      u"- fríe fría friamos freíd frían"}},
    {u"andar", u"andar", u"andado andando",
     {u"ando andas anda andamos andáis andan",
      u"andaba andabas andaba andábamos andabais andaban",
      u"andaré andarás andará andaremos andaréis andarán",
      u"ande andes ande andemos andéis anden",
      u"anduviera anduvieras anduviera anduviéramos anduvierais anduvieran",
      u"andaría andarías andaría andaríamos andaríais andarían",
      u"anduve anduviste anduvo anduvimos anduvisteis anduvieron",
      u"- anda ande andemos andad anden"}},
    {u"querer", u"querer", u"querido queriendo",
     {u"quiero quieres quiere queremos queréis quieren",
      u"quería querías quería queríamos queríais querían",
      u"querré querrás querrá querremos querréis querrán",
      u"quiera quieras quiera queramos queráis quieran",
      u"quisiera quisieras quisiera quisiéramos quisierais quisieran",
      u"querría querrías querría querríamos querríais querrían",
      u"quise quisiste quiso quisimos quisisteis quisieron",
      u"- quiere quiera queramos quered quieran"}},
    {u"poder", u"poder", u"podido pudiendo",
     {u"puedo puedes puede podemos podéis pueden",
      u"podía podías podía podíamos podíais podían",
      u"podré podrás podrá podremos podréis podrán",
      u"pueda puedas pueda podamos podáis puedan",
      u"pudiera pudieras pudiera pudiéramos pudierais pudieran",
      u"podría podrías podría podríamos podríais podrían",
      u"pude pudiste pudo pudimos pudisteis pudieron",
      u"- puede pueda podamos poded puedan"}},
    {u"salir", u"salir", u"salido saliendo",
     {u"salgo sales sale salimos salís salen",
      u"salía salías salía salíamos salíais salían",
      u"saldré saldrás saldrá saldremos saldréis saldrán",
      u"salga salgas salga salgamos salgáis salgan",
      u"saliera salieras saliera saliéramos salierais salieran",
      u"saldría saldrías saldría saldríamos saldríais saldrían",
      u"salí saliste salió salimos salisteis salieron",
      u"- sal salga salgamos salid salgan"}},
    {u"valer", u"valer", u"valido valiendo",
     {u"valgo vales vale valemos valéis valen",
      u"valía valías valía valíamos valíais valían",
      u"valdré valdrás valdrá valdremos valdréis valdrán",
      u"valga valgas valga valgamos valgáis valgan",
      u"valiera valieras valiera valiéramos valierais valieran",
      u"valdría valdrías valdría valdríamos valdríais valdrían",
      u"valí valiste valió valimos valisteis valieron",
      u"- vale valga valgamos valed valgan"}},

    // Verbs built on irregular ones.
    {u"deshacer", u"hacer", u"deshecho deshaciendo",
     {u"deshago deshaces deshace deshacemos deshacéis deshacen",
      u"deshacía deshacías deshacía deshacíamos deshacíais deshacían",
      u"desharé desharás deshará desharemos desharéis desharán",
      u"deshaga deshagas deshaga deshagamos deshagáis deshagan",
      u"deshiciera deshicieras deshiciera deshiciéramos deshicierais deshicieran",
      u"desharía desharías desharía desharíamos desharíais desharían",
      u"deshice deshiciste deshizo deshicimos deshicisteis deshicieron",
      u"- deshaz deshaga deshagamos deshaced deshagan"}},
    // The prefix's e and the stressed i are two syllables: rehíce, rehízo.
    {u"rehacer", u"hacer", u"rehecho rehaciendo",
     {u"rehago rehaces rehace rehacemos rehacéis rehacen",
      u"rehacía rehacías rehacía rehacíamos rehacíais rehacían",
      u"reharé reharás rehará reharemos reharéis reharán",
      u"rehaga rehagas rehaga rehagamos rehagáis rehagan",
      u"rehiciera rehicieras rehiciera rehiciéramos rehicierais rehicieran",
      u"reharía reharías reharía reharíamos reharíais reharían",
      u"rehíce rehiciste rehízo rehicimos rehicisteis rehicieron",
      u"- rehaz rehaga rehagamos rehaced rehagan"}},
    {u"contrahacer", u"hacer", u"contrahecho contrahaciendo",
     {u"contrahago contrahaces contrahace contrahacemos contrahacéis contrahacen",
      u"contrahacía contrahacías contrahacía contrahacíamos contrahacíais contrahacían",
      u"contraharé contraharás contrahará contraharemos contraharéis contraharán",
      u"contrahaga contrahagas contrahaga contrahagamos contrahagáis contrahagan",
      u"contrahiciera contrahicieras contrahiciera contrahiciéramos contrahicierais contrahicieran",
      u"contraharía contraharías contraharía contraharíamos contraharíais contraharían",
      u"contrahíce contrahiciste contrahízo contrahicimos contrahicisteis contrahicieron",
      u"- contrahaz contrahaga contrahagamos contrahaced contrahagan"}},
    // Every form from pudr- but the participle; podrir is the same verb,
    // and both need no model.
    {u"pudrir", u"pudrir", u"podrido pudriendo",
     {u"pudro pudres pudre pudrimos pudrís pudren",
      u"pudría pudrías pudría pudríamos pudríais pudrían",
      u"pudriré pudrirás pudrirá pudriremos pudriréis pudrirán",
      u"pudra pudras pudra pudramos pudráis pudran",
      u"pudriera pudrieras pudriera pudriéramos pudrierais pudrieran",
      u"pudriría pudrirías pudriría pudriríamos pudriríais pudrirían",
      u"pudrí pudriste pudrió pudrimos pudristeis pudrieron",
      u"- pudre pudra pudramos pudrid pudran"}},
    {u"podrir", u"", u"podrido pudriendo",
     {u"pudro pudres pudre pudrimos pudrís pudren",
      u"pudría pudrías pudría pudríamos pudríais pudrían",
      u"pudriré pudrirás pudrirá pudriremos pudriréis pudrirán",
      u"pudra pudras pudra pudramos pudráis pudran",
      u"pudriera pudrieras pudriera pudriéramos pudrierais pudrieran",
      u"pudriría pudrirías pudriría pudriríamos pudriríais pudrirían",
      u"pudrí pudriste pudrió pudrimos pudristeis pudrieron",
      u"- pudre pudra pudramos pudrid pudran"}},
    {u"satisfacer", u"satisfacer", u"satisfecho satisfaciendo",
     {u"satisfago satisfaces satisface satisfacemos satisfacéis satisfacen",
      u"satisfacía satisfacías satisfacía satisfacíamos satisfacíais satisfacían",
      u"satisfaré satisfarás satisfará satisfaremos satisfaréis satisfarán",
      u"satisfaga satisfagas satisfaga satisfagamos satisfagáis satisfagan",
      u"satisficiera satisficieras satisficiera satisficiéramos satisficierais satisficieran",
      u"satisfaría satisfarías satisfaría satisfaríamos satisfaríais satisfarían",
      u"satisfice satisficiste satisfizo satisficimos satisficisteis satisficieron",
      u"- satisfaz satisfaga satisfagamos satisfaced satisfagan"}},
    {u"componer", u"poner", u"compuesto componiendo",
     {u"compongo compones compone componemos componéis componen",
      u"componía componías componía componíamos componíais componían",
      u"compondré compondrás compondrá compondremos compondréis compondrán",
      u"componga compongas componga compongamos compongáis compongan",
      u"compusiera compusieras compusiera compusiéramos compusierais compusieran",
      u"compondría compondrías compondría compondríamos compondríais compondrían",
      u"compuse compusiste compuso compusimos compusisteis compusieron",
      u"- compón componga compongamos componed compongan"}},
    {u"prevenir", u"venir", u"prevenido previniendo",
     {u"prevengo previenes previene prevenimos prevenís previenen",
      u"prevenía prevenías prevenía preveníamos preveníais prevenían",
      u"prevendré prevendrás prevendrá prevendremos prevendréis prevendrán",
      u"prevenga prevengas prevenga prevengamos prevengáis prevengan",
      u"previniera previnieras previniera previniéramos previnierais previnieran",
      u"prevendría prevendrías prevendría prevendríamos prevendríais prevendrían",
      u"previne previniste previno previnimos previnisteis previnieron",
      u"- prevén prevenga prevengamos prevenid prevengan"}},
    {u"mantener", u"tener", u"mantenido manteniendo",
     {u"mantengo mantienes mantiene mantenemos mantenéis mantienen",
      u"mantenía mantenías mantenía manteníamos manteníais mantenían",
      u"mantendré mantendrás mantendrá mantendremos mantendréis mantendrán",
      u"mantenga mantengas mantenga mantengamos mantengáis mantengan",
      u"mantuviera mantuvieras mantuviera mantuviéramos mantuvierais mantuvieran",
      u"mantendría mantendrías mantendría mantendríamos mantendríais mantendrían",
      u"mantuve mantuviste mantuvo mantuvimos mantuvisteis mantuvieron",
      u"- mantén mantenga mantengamos mantened mantengan"}},
    {u"prever", u"ver", u"previsto previendo",
     {u"preveo prevés prevé prevemos prevéis prevén",
      u"preveía preveías preveía preveíamos preveíais preveían",
      u"preveré preverás preverá preveremos preveréis preverán",
      u"prevea preveas prevea preveamos preveáis prevean",
      u"previera previeras previera previéramos previerais previeran",
      u"prevería preverías prevería preveríamos preveríais preverían",
      u"preví previste previó previmos previsteis previeron",
      u"- prevé prevea preveamos preved prevean"}},
    {u"contradecir", u"predecir", u"contradicho contradiciendo",
     {u"contradigo contradices contradice contradecimos contradecís contradicen",
      u"contradecía contradecías contradecía contradecíamos contradecíais contradecían",
      u"contradiré contradirás contradirá contradiremos contradiréis contradirán",
      u"contradiga contradigas contradiga contradigamos contradigáis contradigan",
      u"contradijera contradijeras contradijera contradijéramos contradijerais contradijeran",
      u"contradiría contradirías contradiría contradiríamos contradiríais contradirían",
      u"contradije contradijiste contradijo contradijimos contradijisteis contradijeron",
      u"- contradice contradiga contradigamos contradecid contradigan"}},
    {u"predecir", u"predecir", u"predicho prediciendo",
     {u"predigo predices predice predecimos predecís predicen",
      u"predecía predecías predecía predecíamos predecíais predecían",
      u"prediré predirás predirá prediremos prediréis predirán",
      u"prediga predigas prediga predigamos predigáis predigan",
      u"predijera predijeras predijera predijéramos predijerais predijeran",
      u"prediría predirías prediría prediríamos prediríais predirían",
      u"predije predijiste predijo predijimos predijisteis predijeron",
      u"- predice prediga predigamos predecid predigan"}},
    {u"bendecir", u"bendecir", u"bendecido bendiciendo",
     {u"bendigo bendices bendice bendecimos bendecís bendicen",
      u"bendecía bendecías bendecía bendecíamos bendecíais bendecían",
      u"bendeciré bendecirás bendecirá bendeciremos bendeciréis bendecirán",
      u"bendiga bendigas bendiga bendigamos bendigáis bendigan",
      u"bendijera bendijeras bendijera bendijéramos bendijerais bendijeran",
      u"bendeciría bendecirías bendeciría bendeciríamos bendeciríais bendecirían",
      u"bendije bendijiste bendijo bendijimos bendijisteis bendijeron",
      u"- bendice bendiga bendigamos bendecid bendigan"}},
    {u"atraer", u"traer", u"atraído atrayendo",
     {u"atraigo atraes atrae atraemos atraéis atraen",
      u"atraía atraías atraía atraíamos atraíais atraían",
      u"atraeré atraerás atraerá atraeremos atraeréis atraerán",
      u"atraiga atraigas atraiga atraigamos atraigáis atraigan",
      u"atrajera atrajeras atrajera atrajéramos atrajerais atrajeran",
      u"atraería atraerías atraería atraeríamos atraeríais atraerían",
      u"atraje atrajiste atrajo atrajimos atrajisteis atrajeron",
      u"- atrae atraiga atraigamos atraed atraigan"}},

    // Pronominal verbs: the pronoun before every finite form, after the
    // imperative and the gerund, which then take the accent they need.
    {u"levantarse", u"", u"levantado levantándose",
     {u"me levanto te levantas se levanta nos levantamos os levantáis se levantan",
      u"me levantaba te levantabas se levantaba nos levantábamos os levantabais se levantaban",
      u"me levantaré te levantarás se levantará nos levantaremos os levantaréis se levantarán",
      u"me levante te levantes se levante nos levantemos os levantéis se levanten",
      u"me levantara te levantaras se levantara nos levantáramos os levantarais se levantaran",
      u"me levantaría te levantarías se levantaría nos levantaríamos os levantaríais se levantarían",
      u"me levanté te levantaste se levantó nos levantamos os levantasteis se levantaron",
      u"- levántate levántese levantémonos levantaos levántense"}},
    {u"irse", u"ir", u"ido yéndose",
     {u"me voy te vas se va nos vamos os vais se van",
      u"me iba te ibas se iba nos íbamos os ibais se iban",
      u"me iré te irás se irá nos iremos os iréis se irán",
      u"me vaya te vayas se vaya nos vayamos os vayáis se vayan",
      u"me fuera te fueras se fuera nos fuéramos os fuerais se fueran",
      u"me iría te irías se iría nos iríamos os iríais se irían",
      u"me fui te fuiste se fue nos fuimos os fuisteis se fueron",
      u"- vete váyase vámonos idos váyanse"}},
    {u"vestirse", u"pedir", u"vestido vistiéndose",
     {u"me visto te vistes se viste nos vestimos os vestís se visten",
      u"me vestía te vestías se vestía nos vestíamos os vestíais se vestían",
      u"me vestiré te vestirás se vestirá nos vestiremos os vestiréis se vestirán",
      u"me vista te vistas se vista nos vistamos os vistáis se vistan",
      u"me vistiera te vistieras se vistiera nos vistiéramos os vistierais se vistieran",
      u"me vestiría te vestirías se vestiría nos vestiríamos os vestiríais se vestirían",
      u"me vestí te vestiste se vistió nos vestimos os vestisteis se vistieron",
      u"- vístete vístase vistámonos vestíos vístanse"}},
    {u"reírse", u"reír", u"reído riéndose",
     {u"me río te ríes se ríe nos reímos os reís se ríen",
      u"me reía te reías se reía nos reíamos os reíais se reían",
      u"me reiré te reirás se reirá nos reiremos os reiréis se reirán",
      u"me ría te rías se ría nos riamos os riais se rían",
      u"me riera te rieras se riera nos riéramos os rierais se rieran",
      u"me reiría te reirías se reiría nos reiríamos os reiríais se reirían",
      u"me reí te reíste se rio nos reímos os reísteis se rieron",
      u"- ríete ríase riámonos reíos ríanse"}},
    {u"ponerse", u"poner", u"puesto poniéndose",
     {u"me pongo te pones se pone nos ponemos os ponéis se ponen",
      u"me ponía te ponías se ponía nos poníamos os poníais se ponían",
      u"me pondré te pondrás se pondrá nos pondremos os pondréis se pondrán",
      u"me ponga te pongas se ponga nos pongamos os pongáis se pongan",
      u"me pusiera te pusieras se pusiera nos pusiéramos os pusierais se pusieran",
      u"me pondría te pondrías se pondría nos pondríamos os pondríais se pondrían",
      u"me puse te pusiste se puso nos pusimos os pusisteis se pusieron",
      u"- ponte póngase pongámonos poneos pónganse"}},
    {u"arrepentirse", u"sentir", u"arrepentido arrepintiéndose",
     {u"me arrepiento te arrepientes se arrepiente nos arrepentimos os arrepentís se arrepienten",
      u"me arrepentía te arrepentías se arrepentía nos arrepentíamos os arrepentíais se arrepentían",
      u"me arrepentiré te arrepentirás se arrepentirá nos arrepentiremos os arrepentiréis se arrepentirán",
      u"me arrepienta te arrepientas se arrepienta nos arrepintamos os arrepintáis se arrepientan",
      u"me arrepintiera te arrepintieras se arrepintiera nos arrepintiéramos os arrepintierais se arrepintieran",
      u"me arrepentiría te arrepentirías se arrepentiría nos arrepentiríamos os arrepentiríais se arrepentirían",
      u"me arrepentí te arrepentiste se arrepintió nos arrepentimos os arrepentisteis se arrepintieron",
      u"- arrepiéntete arrepiéntase arrepintámonos arrepentíos arrepiéntanse"}},

    // Stem changes after a g (agüero), and before the spelling change of the ending.
    {u"agorar", u"contar", u"agorado agorando",
     {u"agüero agüeras agüera agoramos agoráis agüeran",
      u"agoraba agorabas agoraba agorábamos agorabais agoraban",
      u"agoraré agorarás agorará agoraremos agoraréis agorarán",
      u"agüere agüeres agüere agoremos agoréis agüeren",
      u"agorara agoraras agorara agoráramos agorarais agoraran",
      u"agoraría agorarías agoraría agoraríamos agoraríais agorarían",
      u"agoré agoraste agoró agoramos agorasteis agoraron",
      u"- agüera agüere agoremos agorad agüeren"}},
    {u"helar", u"pensar", u"helado helando",
     {u"hielo hielas hiela helamos heláis hielan",
      u"helaba helabas helaba helábamos helabais helaban",
      u"helaré helarás helará helaremos helaréis helarán",
      u"hiele hieles hiele helemos heléis hielen",
      u"helara helaras helara heláramos helarais helaran",
      u"helaría helarías helaría helaríamos helaríais helarían",
      u"helé helaste heló helamos helasteis helaron",
      u"- hiela hiele helemos helad hielen"}},
    {u"quebrar", u"pensar", u"quebrado quebrando",
     {u"quiebro quiebras quiebra quebramos quebráis quiebran",
      u"quebraba quebrabas quebraba quebrábamos quebrabais quebraban",
      u"quebraré quebrarás quebrará quebraremos quebraréis quebrarán",
      u"quiebre quiebres quiebre quebremos quebréis quiebren",
      u"quebrara quebraras quebrara quebráramos quebrarais quebraran",
      u"quebraría quebrarías quebraría quebraríamos quebraríais quebrarían",
      u"quebré quebraste quebró quebramos quebrasteis quebraron",
      u"- quiebra quiebre quebremos quebrad quiebren"}},

    // Two forms accepted: the Academy's first (irgo before yergo).
    {u"erguir", u"pedir", u"erguido irguiendo",
     {u"irgo irgues irgue erguimos erguís irguen",
      u"erguía erguías erguía erguíamos erguíais erguían",
      u"erguiré erguirás erguirá erguiremos erguiréis erguirán",
      u"irga irgas irga irgamos irgáis irgan",
      u"irguiera irguieras irguiera irguiéramos irguierais irguieran",
      u"erguiría erguirías erguiría erguiríamos erguiríais erguirían",
      u"erguí erguiste irguió erguimos erguisteis irguieron",
      u"- irgue irga irgamos erguid irgan"}},

    // -zc- verbs.
    {u"enflaquecer", u"conocer", u"enflaquecido enflaqueciendo",
     {u"enflaquezco enflaqueces enflaquece enflaquecemos enflaquecéis enflaquecen",
      u"enflaquecía enflaquecías enflaquecía enflaquecíamos enflaquecíais enflaquecían",
      u"enflaqueceré enflaquecerás enflaquecerá enflaqueceremos enflaqueceréis enflaquecerán",
      u"enflaquezca enflaquezcas enflaquezca enflaquezcamos enflaquezcáis enflaquezcan",
      u"enflaqueciera enflaquecieras enflaqueciera enflaqueciéramos enflaquecierais enflaquecieran",
      u"enflaquecería enflaquecerías enflaquecería enflaqueceríamos enflaqueceríais enflaquecerían",
      u"enflaquecí enflaqueciste enflaqueció enflaquecimos enflaquecisteis enflaquecieron",
      u"- enflaquece enflaquezca enflaquezcamos enflaqueced enflaquezcan"}},
    {u"yacer", u"conocer", u"yacido yaciendo",
     {u"yazco yaces yace yacemos yacéis yacen",
      u"yacía yacías yacía yacíamos yacíais yacían",
      u"yaceré yacerás yacerá yaceremos yaceréis yacerán",
      u"yazca yazcas yazca yazcamos yazcáis yazcan",
      u"yaciera yacieras yaciera yaciéramos yacierais yacieran",
      u"yacería yacerías yacería yaceríamos yaceríais yacerían",
      u"yací yaciste yació yacimos yacisteis yacieron",
      u"- yace yazca yazcamos yaced yazcan"}},

    // Built on caer, valer, salir and oír, named by no model.
    {u"recaer", u"", u"recaído recayendo",
     {u"recaigo recaes recae recaemos recaéis recaen",
      u"recaía recaías recaía recaíamos recaíais recaían",
      u"recaeré recaerás recaerá recaeremos recaeréis recaerán",
      u"recaiga recaigas recaiga recaigamos recaigáis recaigan",
      u"recayera recayeras recayera recayéramos recayerais recayeran",
      u"recaería recaerías recaería recaeríamos recaeríais recaerían",
      u"recaí recaíste recayó recaímos recaísteis recayeron",
      u"- recae recaiga recaigamos recaed recaigan"}},
    {u"equivaler", u"", u"equivalido equivaliendo",
     {u"equivalgo equivales equivale equivalemos equivaléis equivalen",
      u"equivalía equivalías equivalía equivalíamos equivalíais equivalían",
      u"equivaldré equivaldrás equivaldrá equivaldremos equivaldréis equivaldrán",
      u"equivalga equivalgas equivalga equivalgamos equivalgáis equivalgan",
      u"equivaliera equivalieras equivaliera equivaliéramos equivalierais equivalieran",
      u"equivaldría equivaldrías equivaldría equivaldríamos equivaldríais equivaldrían",
      u"equivalí equivaliste equivalió equivalimos equivalisteis equivalieron",
      u"- equivale equivalga equivalgamos equivaled equivalgan"}},
    {u"sobresalir", u"", u"sobresalido sobresaliendo",
     {u"sobresalgo sobresales sobresale sobresalimos sobresalís sobresalen",
      u"sobresalía sobresalías sobresalía sobresalíamos sobresalíais sobresalían",
      u"sobresaldré sobresaldrás sobresaldrá sobresaldremos sobresaldréis sobresaldrán",
      u"sobresalga sobresalgas sobresalga sobresalgamos sobresalgáis sobresalgan",
      u"sobresaliera sobresalieras sobresaliera sobresaliéramos sobresalierais sobresalieran",
      u"sobresaldría sobresaldrías sobresaldría sobresaldríamos sobresaldríais sobresaldrían",
      u"sobresalí sobresaliste sobresalió sobresalimos sobresalisteis sobresalieron",
      u"- sobresal sobresalga sobresalgamos sobresalid sobresalgan"}},
    {u"desoír", u"", u"desoído desoyendo",
     {u"desoigo desoyes desoye desoímos desoís desoyen",
      u"desoía desoías desoía desoíamos desoíais desoían",
      u"desoiré desoirás desoirá desoiremos desoiréis desoirán",
      u"desoiga desoigas desoiga desoigamos desoigáis desoigan",
      u"desoyera desoyeras desoyera desoyéramos desoyerais desoyeran",
      u"desoiría desoirías desoiría desoiríamos desoiríais desoirían",
      u"desoí desoíste desoyó desoímos desoísteis desoyeron",
      u"- desoye desoiga desoigamos desoíd desoigan"}},

    // Accents after a silent h or a prefix.
    {u"ahumar", u"aislar", u"ahumado ahumando",
     {u"ahúmo ahúmas ahúma ahumamos ahumáis ahúman",
      u"ahumaba ahumabas ahumaba ahumábamos ahumabais ahumaban",
      u"ahumaré ahumarás ahumará ahumaremos ahumaréis ahumarán",
      u"ahúme ahúmes ahúme ahumemos ahuméis ahúmen",
      u"ahumara ahumaras ahumara ahumáramos ahumarais ahumaran",
      u"ahumaría ahumarías ahumaría ahumaríamos ahumaríais ahumarían",
      u"ahumé ahumaste ahumó ahumamos ahumasteis ahumaron",
      u"- ahúma ahúme ahumemos ahumad ahúmen"}},
    {u"aullar", u"aislar", u"aullado aullando",
     {u"aúllo aúllas aúlla aullamos aulláis aúllan",
      u"aullaba aullabas aullaba aullábamos aullabais aullaban",
      u"aullaré aullarás aullará aullaremos aullaréis aullarán",
      u"aúlle aúlles aúlle aullemos aulléis aúllen",
      u"aullara aullaras aullara aulláramos aullarais aullaran",
      u"aullaría aullarías aullaría aullaríamos aullaríais aullarían",
      u"aullé aullaste aulló aullamos aullasteis aullaron",
      u"- aúlla aúlle aullemos aullad aúllen"}},
    {u"enraizar", u"aislar", u"enraizado enraizando",
     {u"enraízo enraízas enraíza enraizamos enraizáis enraízan",
      u"enraizaba enraizabas enraizaba enraizábamos enraizabais enraizaban",
      u"enraizaré enraizarás enraizará enraizaremos enraizaréis enraizarán",
      u"enraíce enraíces enraíce enraicemos enraicéis enraícen",
      u"enraizara enraizaras enraizara enraizáramos enraizarais enraizaran",
      u"enraizaría enraizarías enraizaría enraizaríamos enraizaríais enraizarían",
      u"enraicé enraizaste enraizó enraizamos enraizasteis enraizaron",
      u"- enraíza enraíce enraicemos enraizad enraícen"}},
    {u"cohibir", u"prohibir", u"cohibido cohibiendo",
     {u"cohíbo cohíbes cohíbe cohibimos cohibís cohíben",
      u"cohibía cohibías cohibía cohibíamos cohibíais cohibían",
      u"cohibiré cohibirás cohibirá cohibiremos cohibiréis cohibirán",
      u"cohíba cohíbas cohíba cohibamos cohibáis cohíban",
      u"cohibiera cohibieras cohibiera cohibiéramos cohibierais cohibieran",
      u"cohibiría cohibirías cohibiría cohibiríamos cohibiríais cohibirían",
      u"cohibí cohibiste cohibió cohibimos cohibisteis cohibieron",
      u"- cohíbe cohíba cohibamos cohibid cohíban"}},
    {u"rehundir", u"reunir", u"rehundido rehundiendo",
     {u"rehúndo rehúndes rehúnde rehundimos rehundís rehúnden",
      u"rehundía rehundías rehundía rehundíamos rehundíais rehundían",
      u"rehundiré rehundirás rehundirá rehundiremos rehundiréis rehundirán",
      u"rehúnda rehúndas rehúnda rehundamos rehundáis rehúndan",
      u"rehundiera rehundieras rehundiera rehundiéramos rehundierais rehundieran",
      u"rehundiría rehundirías rehundiría rehundiríamos rehundiríais rehundirían",
      u"rehundí rehundiste rehundió rehundimos rehundisteis rehundieron",
      u"- rehúnde rehúnda rehundamos rehundid rehúndan"}},

    // asir and its yo.
    {u"asir", u"", u"asido asiendo",
     {u"asgo ases ase asimos asís asen",
      u"asía asías asía asíamos asíais asían",
      u"asiré asirás asirá asiremos asiréis asirán",
      u"asga asgas asga asgamos asgáis asgan",
      u"asiera asieras asiera asiéramos asierais asieran",
      u"asiría asirías asiría asiríamos asiríais asirían",
      u"así asiste asió asimos asisteis asieron",
      u"- ase asga asgamos asid asgan"}},

    // Participles of whole families; corromper's is regular.
    {u"abrir", u"", u"abierto abriendo",
     {u"abro abres abre abrimos abrís abren",
      u"abría abrías abría abríamos abríais abrían",
      u"abriré abrirás abrirá abriremos abriréis abrirán",
      u"abra abras abra abramos abráis abran",
      u"abriera abrieras abriera abriéramos abrierais abrieran",
      u"abriría abrirías abriría abriríamos abriríais abrirían",
      u"abrí abriste abrió abrimos abristeis abrieron",
      u"- abre abra abramos abrid abran"}},
    {u"descubrir", u"", u"descubierto descubriendo",
     {u"descubro descubres descubre descubrimos descubrís descubren",
      u"descubría descubrías descubría descubríamos descubríais descubrían",
      u"descubriré descubrirás descubrirá descubriremos descubriréis descubrirán",
      u"descubra descubras descubra descubramos descubráis descubran",
      u"descubriera descubrieras descubriera descubriéramos descubrierais descubrieran",
      u"descubriría descubrirías descubriría descubriríamos descubriríais descubrirían",
      u"descubrí descubriste descubrió descubrimos descubristeis descubrieron",
      u"- descubre descubra descubramos descubrid descubran"}},
    {u"proscribir", u"", u"proscrito proscribiendo",
     {u"proscribo proscribes proscribe proscribimos proscribís proscriben",
      u"proscribía proscribías proscribía proscribíamos proscribíais proscribían",
      u"proscribiré proscribirás proscribirá proscribiremos proscribiréis proscribirán",
      u"proscriba proscribas proscriba proscribamos proscribáis proscriban",
      u"proscribiera proscribieras proscribiera proscribiéramos proscribierais proscribieran",
      u"proscribiría proscribirías proscribiría proscribiríamos proscribiríais proscribirían",
      u"proscribí proscribiste proscribió proscribimos proscribisteis proscribieron",
      u"- proscribe proscriba proscribamos proscribid proscriban"}},
    {u"resolver", u"mover", u"resuelto resolviendo",
     {u"resuelvo resuelves resuelve resolvemos resolvéis resuelven",
      u"resolvía resolvías resolvía resolvíamos resolvíais resolvían",
      u"resolveré resolverás resolverá resolveremos resolveréis resolverán",
      u"resuelva resuelvas resuelva resolvamos resolváis resuelvan",
      u"resolviera resolvieras resolviera resolviéramos resolvierais resolvieran",
      u"resolvería resolverías resolvería resolveríamos resolveríais resolverían",
      u"resolví resolviste resolvió resolvimos resolvisteis resolvieron",
      u"- resuelve resuelva resolvamos resolved resuelvan"}},
    {u"romper", u"", u"roto rompiendo",
     {u"rompo rompes rompe rompemos rompéis rompen",
      u"rompía rompías rompía rompíamos rompíais rompían",
      u"romperé romperás romperá romperemos romperéis romperán",
      u"rompa rompas rompa rompamos rompáis rompan",
      u"rompiera rompieras rompiera rompiéramos rompierais rompieran",
      u"rompería romperías rompería romperíamos romperíais romperían",
      u"rompí rompiste rompió rompimos rompisteis rompieron",
      u"- rompe rompa rompamos romped rompan"}},
    {u"corromper", u"", u"corrompido corrompiendo",
     {u"corrompo corrompes corrompe corrompemos corrompéis corrompen",
      u"corrompía corrompías corrompía corrompíamos corrompíais corrompían",
      u"corromperé corromperás corromperá corromperemos corromperéis corromperán",
      u"corrompa corrompas corrompa corrompamos corrompáis corrompan",
      u"corrompiera corrompieras corrompiera corrompiéramos corrompierais corrompieran",
      u"corrompería corromperías corrompería corromperíamos corromperíais corromperían",
      u"corrompí corrompiste corrompió corrompimos corrompisteis corrompieron",
      u"- corrompe corrompa corrompamos corromped corrompan"}},

    // No accent on evacuo, no i after ll (zambulló), j before a and o
    // (aflijo), and crie, crio and criais in one syllable.
    {u"evacuar", u"", u"evacuado evacuando",
     {u"evacuo evacuas evacua evacuamos evacuáis evacuan",
      u"evacuaba evacuabas evacuaba evacuábamos evacuabais evacuaban",
      u"evacuaré evacuarás evacuará evacuaremos evacuaréis evacuarán",
      u"evacue evacues evacue evacuemos evacuéis evacuen",
      u"evacuara evacuaras evacuara evacuáramos evacuarais evacuaran",
      u"evacuaría evacuarías evacuaría evacuaríamos evacuaríais evacuarían",
      u"evacué evacuaste evacuó evacuamos evacuasteis evacuaron",
      u"- evacua evacue evacuemos evacuad evacuen"}},
    {u"zambullir", u"", u"zambullido zambullendo",
     {u"zambullo zambulles zambulle zambullimos zambullís zambullen",
      u"zambullía zambullías zambullía zambullíamos zambullíais zambullían",
      u"zambulliré zambullirás zambullirá zambulliremos zambulliréis zambullirán",
      u"zambulla zambullas zambulla zambullamos zambulláis zambullan",
      u"zambullera zambulleras zambullera zambulléramos zambullerais zambulleran",
      u"zambulliría zambullirías zambulliría zambulliríamos zambulliríais zambullirían",
      u"zambullí zambulliste zambulló zambullimos zambullisteis zambulleron",
      u"- zambulle zambulla zambullamos zambullid zambullan"}},
    {u"afligir", u"", u"afligido afligiendo",
     {u"aflijo afliges aflige afligimos afligís afligen",
      u"afligía afligías afligía afligíamos afligíais afligían",
      u"afligiré afligirás afligirá afligiremos afligiréis afligirán",
      u"aflija aflijas aflija aflijamos aflijáis aflijan",
      u"afligiera afligieras afligiera afligiéramos afligierais afligieran",
      u"afligiría afligirías afligiría afligiríamos afligiríais afligirían",
      u"afligí afligiste afligió afligimos afligisteis afligieron",
      u"- aflige aflija aflijamos afligid aflijan"}},
    {u"criar", u"enviar", u"criado criando",
     {u"crío crías cría criamos criais crían",
      u"criaba criabas criaba criábamos criabais criaban",
      u"criaré criarás criará criaremos criaréis criarán",
      u"críe críes críe criemos crieis críen",
      u"criara criaras criara criáramos criarais criaran",
      u"criaría criarías criaría criaríamos criaríais criarían",
      u"crie criaste crio criamos criasteis criaron",
      u"- cría críe criemos criad críen"}},
};
// clang-format on

// The affirmative imperative and the gerund of pronominal verbs: where the
// pronoun moves the stress back a syllable the accent is written
// (siéntate), a one-syllable imperative needs none (hazte, dite, ponte,
// vete), nor does vosotros when its -d goes (sentaos, poneos), save on a
// stressed i beside a vowel (divertíos, reuníos); dé loses its accent
// (dese).
struct Imperative
{
    // The verb as written, with its -se, used both for the conjugation and as the row tag.
    const char16_t *infinitive;
    // Model name resolved by modelNamed. It is empty for cuidarse, distinguirse, quejarse and
    // atreverse, which are conjugated with no model named.
    const char16_t *model;
    // Expected presentParticiple, compared whole with the pronoun attached. The written accent in
    // sentándose or moviéndose therefore has to come out of the conjugator itself, since a regular
    // gerund with se glued on would lack it.
    const char16_t *gerund;
    // A leading "-" and then five imperative forms. The pronoun sits inside each word, so plain
    // splitting on spaces gives one entry per person, without the pronoun-joining loop that
    // knownConjugations_data needs.
    const char16_t *imperative;
};

// clang-format off
const Imperative PronominalImperatives[] = {
    {u"sentarse", u"pensar", u"sentándose", u"- siéntate siéntese sentémonos sentaos siéntense"},
    {u"acostarse", u"contar", u"acostándose", u"- acuéstate acuéstese acostémonos acostaos acuéstense"},
    {u"moverse", u"mover", u"moviéndose", u"- muévete muévase movámonos moveos muévanse"},
    {u"divertirse", u"sentir", u"divirtiéndose", u"- diviértete diviértase divirtámonos divertíos diviértanse"},
    {u"dormirse", u"dormir", u"durmiéndose", u"- duérmete duérmase durmámonos dormíos duérmanse"},
    {u"hacerse", u"hacer", u"haciéndose", u"- hazte hágase hagámonos haceos háganse"},
    {u"decirse", u"decir", u"diciéndose", u"- dite dígase digámonos decíos díganse"},
    {u"darse", u"dar", u"dándose", u"- date dese démonos daos dense"},
    {u"caerse", u"caer", u"cayéndose", u"- cáete cáigase caigámonos caeos cáiganse"},
    {u"detenerse", u"tener", u"deteniéndose", u"- detente deténgase detengámonos deteneos deténganse"},
    {u"reunirse", u"reunir", u"reuniéndose", u"- reúnete reúnase reunámonos reuníos reúnanse"},
    {u"fiarse", u"enviar", u"fiándose", u"- fíate fíese fiémonos fiaos fíense"},
    {u"graduarse", u"actuar", u"graduándose", u"- gradúate gradúese graduémonos graduaos gradúense"},
    {u"cuidarse", u"", u"cuidándose", u"- cuídate cuídese cuidémonos cuidaos cuídense"},
    {u"distinguirse", u"", u"distinguiéndose", u"- distínguete distíngase distingámonos distinguíos distínganse"},
    {u"quejarse", u"", u"quejándose", u"- quéjate quéjese quejémonos quejaos quéjense"},
    {u"atreverse", u"", u"atreviéndose", u"- atrévete atrévase atrevámonos atreveos atrévanse"},
};
// clang-format on

} // namespace

// QTest runs each slot named X_data to fill the rows, then runs the slot X once per row. Slots
// with no _data partner run once on their own.
class TestConjugator : public QObject
{
    Q_OBJECT
private slots:
    // Rows come from the Conjugations table, one per verb.
    void knownConjugations_data();
    void knownConjugations();
    // Rows come from PronominalImperatives, which give only the gerund and the imperative.
    void pronominalImperatives_data();
    void pronominalImperatives();
    // Has no data table: it builds and edits its own base conjugation before calling
    // Conjugator::pronominal.
    void pronominalKeepsEmptyForms();
    // Hand-written pairs of a verb and the model that a no-model conjugation must match.
    void builtOnAnIrregularVerbWithoutModel_data();
    void builtOnAnIrregularVerbWithoutModel();
    // Rows give a verb, a model and text that the refusal message must contain.
    void refusesWhatItCannotConjugate_data();
    void refusesWhatItCannotConjugate();
    // Rows pick one cell of Conjugator::regular's result and the form expected in it.
    void regularPatternIgnoresTheModel_data();
    void regularPatternIgnoresTheModel();
};

// Builds one row per entry of Conjugations. The column names and types must match the QFETCH calls
// in knownConjugations, or QTest fails the slot instead of comparing anything.
void TestConjugator::knownConjugations_data()
{
    QTest::addColumn<QString>("infinitive");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QStringList>("participles");
    // A QList<QStringList> column keeps every tense of one verb in a single row. A failure
    // therefore names the verb, and QCOMPARE stops at the first tense that differs.
    QTest::addColumn<QList<QStringList>>("tenses");
    for (const Known &known : Conjugations) {
        QList<QStringList> tenses;
        // Each of the eight strings becomes its own list, and the outer list keeps their table
        // order, which later decides the tense each one is compared with.
        for (const char16_t *tense : known.tenses) {
            // A pronoun and its verb are one form: "me levanto".
            QStringList forms;
            // Set after a word that is a pronoun, so that the next word is appended to that form
            // instead of starting a new one.
            bool pronoun = false;
            // QString::split keeps empty parts by default, so two spaces in a row would give an
            // empty word and shift every later person by one place.
            for (const QString &word : QString::fromUtf16(tense).split(u' ')) {
                // The previous word was a pronoun, so this word joins it after a space: "me" and
                // then "levanto" become the one form "me levanto".
                if (pronoun)
                    forms.back() += u' ' + word;
                else
                    forms << (word == u"-" ? QString() : word);
                // The flag is set only right after a pronoun that was not itself joined to one, so
                // a joined word never starts another join. Trace "me levanto te levantas": "me"
                // starts a form and sets the flag, "levanto" joins it and clears the flag, and
                // "te" starts the next form. Accented "sé" (saber's present, ser's imperative) is
                // not in the list and stands alone. Enclitic imperatives like "levántate" carry
                // the pronoun inside the word and never set the flag.
                pronoun = !pronoun && QStringList({"me", "te", "se", "nos", "os"}).contains(word);
            }
            // Normally six entries; the later QCOMPARE on lists checks their length as well as
            // their contents.
            tenses << forms;
        }
        // The row tag comes from the infinitive, so a verb listed twice in Conjugations would give
        // two rows with the same tag. The participle string is split here into its two words.
        QTest::newRow(QString::fromUtf16(known.infinitive).toUtf8().constData())
            << QString::fromUtf16(known.infinitive) << QString::fromUtf16(known.model)
            << QString::fromUtf16(known.participles).split(u' ') << tenses;
    }
}

void TestConjugator::knownConjugations()
{
    // QFETCH declares a local of the given type from the column of that name. It must agree with
    // the addColumn calls in knownConjugations_data.
    QFETCH(QString, infinitive);
    QFETCH(QString, model);
    QFETCH(QStringList, participles);
    QFETCH(QList<QStringList>, tenses);

    // Receives the reason when conjugate refuses. QVERIFY2 prints it, so a failing row explains
    // itself.
    QString error;
    // The model comes through modelNamed. An empty model column goes through as whatever find
    // returns for the empty name, and a misspelt one aborts the run.
    const std::optional<Conjugation> conjugation = Conjugator::conjugate(infinitive, modelNamed(model), &error);
    // An empty optional means the conjugator refused this verb and model, and the row fails here
    // before any form is read.
    QVERIFY2(conjugation, qPrintable(error));
    // Past participle first and gerund second, the same order as the table's participle string.
    QCOMPARE(QStringList({conjugation->pastParticiple, conjugation->presentParticiple}), participles);
    // Visits each tense that Grammar::Tenses lists. If it listed more than the eight strings of a
    // row, tenses.at would be asked for an index past the end.
    for (const Grammar::Tense t : Grammar::Tenses) {
        // forms is indexed by tense, and each tense is indexed by Grammar::Person elsewhere in
        // this file, with an empty string where the verb has no form.
        const auto &forms = conjugation->forms[t];
        // The per-person container is copied into a QStringList so QCOMPARE can print both sides
        // on a mismatch. The lengths must match too, so each table string must hold exactly as
        // many forms as the container has persons.
        QCOMPARE(QStringList(forms.begin(), forms.end()), tenses.at(qsizetype(Grammar::index(t))));
    }
}

// Builds one row per PronominalImperatives entry. These verbs test the written accent and the
// letters dropped before an enclitic pronoun (sentaos, sentémonos) without needing a full table
// for each.
void TestConjugator::pronominalImperatives_data()
{
    QTest::addColumn<QString>("infinitive");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("gerund");
    QTest::addColumn<QStringList>("imperative");
    for (const Imperative &known : PronominalImperatives) {
        // Each word already holds its pronoun, so a plain split gives one entry per person.
        QStringList forms = QString::fromUtf16(known.imperative).split(u' ');
        // The leading "-" becomes an empty string for the missing first person. This relies on
        // every imperative string starting with "-", as each entry in the table does.
        forms[0].clear();
        QTest::newRow(QString::fromUtf16(known.infinitive).toUtf8().constData())
            << QString::fromUtf16(known.infinitive) << QString::fromUtf16(known.model)
            << QString::fromUtf16(known.gerund) << forms;
    }
}

void TestConjugator::pronominalImperatives()
{
    QFETCH(QString, infinitive);
    QFETCH(QString, model);
    QFETCH(QString, gerund);
    QFETCH(QStringList, imperative);

    QString error;
    // Same call as in knownConjugations. Only the gerund and the imperative of the result are
    // checked here.
    const std::optional<Conjugation> conjugation = Conjugator::conjugate(infinitive, modelNamed(model), &error);
    QVERIFY2(conjugation, qPrintable(error));
    // Compared with the pronoun attached, so the accent of the gerund (cayéndose, divirtiéndose)
    // is part of the check.
    QCOMPARE(conjugation->presentParticiple, gerund);
    // The imperative's forms, one per person, starting with the empty first person.
    const auto &forms = conjugation->forms[Grammar::Tense::Imperative];
    // One row checks all the imperative's accent choices at once. For darse that is date and dese
    // without an accent and démonos with one; for reunirse it is reúnete, and reuníos keeping its
    // accent where daos drops its -d.
    QCOMPARE(QStringList(forms.begin(), forms.end()), imperative);
}

// A form that the base verb does not use stays empty with its pronoun.
void TestConjugator::pronominalKeepsEmptyForms()
{
    // soler is conjugated with mover's o → ue change to give a base whose present first person is
    // suelo. Because the error pointer is null, no reason is collected, and a refusal shows only
    // as the bare QVERIFY below.
    std::optional<Conjugation> base = Conjugator::conjugate(QStringLiteral("soler"), modelNamed(u"mover"_s), nullptr);
    QVERIFY(base);
    // Blanking every future form by hand creates forms the base does not use, whatever the
    // conjugator itself would leave empty for soler.
    base->forms[Grammar::Tense::Future].fill(QString());
    // The imperative is blanked too. It is the tense where the pronoun follows the verb instead of
    // coming before it, so both placements of the pronoun get checked.
    base->forms[Grammar::Tense::Imperative].fill(QString());
    // pronominal takes an existing Conjugation and returns a new one, and base is not read again
    // after this call.
    const Conjugation pronominal = Conjugator::pronominal(*base);
    // Every person of both blanked tenses must come out empty, not as a bare pronoun standing
    // where the verb form should be.
    for (const Grammar::Tense tense : {Grammar::Tense::Future, Grammar::Tense::Imperative}) {
        for (const QString &form : pronominal.forms[tense])
            QVERIFY2(form.isEmpty(), qPrintable(form));
    }
    // A tense left alone still gains its pronoun. This keeps the check above from passing merely
    // because pronominal returned empty forms everywhere.
    QCOMPARE(pronominal.forms[Grammar::Tense::Present][Grammar::Person::FirstSingular], QStringLiteral("me suelo"));
}

// A verb that is a model's own, or ends in a root or ending that only verbs
// of one model end in, conjugates like it when its line names no model.
void TestConjugator::builtOnAnIrregularVerbWithoutModel_data()
{
    // Most rows are a verb built on a model's verb by a prefix (contener on tener, desoír on oír)
    // or on a shared ending. Others are a model's own verb, where the results with and without the
    // model named must simply coincide.
    QTest::addColumn<QString>("infinitive");
    QTest::addColumn<QString>("model");
    // contener has no row in Conjugations, so its forms are checked only through this match with
    // tener.
    QTest::newRow("contener") << "contener"
                              << "tener";
    // rehacer and sonreír also have full rows naming their model, so here they check only that
    // leaving the model out changes nothing.
    QTest::newRow("rehacer") << "rehacer"
                             << "hacer";
    QTest::newRow("sonreír") << "sonreír"
                             << "reír";
    // desoír's full row names no model. This row ties that no-model result to oír.
    QTest::newRow("desoír") << "desoír"
                            << "oír";
    // deducir has no row of its own. It is matched with conducir through the -ducir it shares with
    // conducir and traducir.
    QTest::newRow("deducir") << "deducir"
                             << "conducir";
    // predecir names itself as its model. With maldecir, which the refusal rows show rejected
    // without a model, predecir is the -decir verb that no-model conjugation accepts.
    QTest::newRow("predecir, its own model") << "predecir"
                                             << "predecir";
    // estar and the next row, pensar, are a model's own verb, so no prefix is involved and the two
    // results must be equal.
    QTest::newRow("estar") << "estar"
                           << "estar";
    QTest::newRow("pensar") << "pensar"
                            << "pensar";
    // A pronominal verb resolves through its base: detenerse through detener, which is built on
    // tener. The forms compared on both sides carry their pronouns.
    QTest::newRow("detenerse") << "detenerse"
                               << "tener";
    // concernir is matched with discernir through the -cernir they share, keeping e → ie only
    // where the stem is stressed.
    QTest::newRow("concernir") << "concernir"
                               << "discernir";
    // inquirir is matched with adquirir through the -quirir they share.
    QTest::newRow("inquirir") << "inquirir"
                              << "adquirir";
    // pudrir names itself here. Its full rows show podrir, conjugated with no model, reaching the
    // same forms.
    QTest::newRow("pudrir") << "pudrir"
                            << "pudrir";
    // erguir with no model must match pedir, the model its full row names. sentir is refused for
    // it in refusesWhatItCannotConjugate.
    QTest::newRow("erguir, the Academy's first") << "erguir"
                                                 << "pedir";
    // asir must be a name that ConjugationModel::find knows, or modelNamed aborts the run,
    // although asir's own row in Conjugations is conjugated with no model.
    QTest::newRow("desasir") << "desasir"
                             << "asir";
}

void TestConjugator::builtOnAnIrregularVerbWithoutModel()
{
    QFETCH(QString, infinitive);
    QFETCH(QString, model);
    QString error;
    // Passing nullptr conjugates with no model at all, the case this slot is about.
    const std::optional<Conjugation> unnamed = Conjugator::conjugate(infinitive, nullptr, &error);
    // A refusal here means no model was found for the verb on its own. error holds the reason and
    // QVERIFY2 prints it.
    QVERIFY2(unnamed, qPrintable(error));
    // error is passed again, and on a refusal QVERIFY2 prints what this call left in it.
    const std::optional<Conjugation> named = Conjugator::conjugate(infinitive, modelNamed(model), &error);
    QVERIFY2(named, qPrintable(error));
    // Both participles and every tense must agree. The slot checks only that the two results
    // agree; whether the shared forms are right rests on full rows in knownConjugations, such as
    // rehacer, sonreír and desoír.
    QCOMPARE(unnamed->pastParticiple, named->pastParticiple);
    QCOMPARE(unnamed->presentParticiple, named->presentParticiple);
    for (const Grammar::Tense t : Grammar::Tenses) {
        const auto &a = unnamed->forms[t];
        const auto &b = named->forms[t];
        // Copied into QStringLists so a mismatch prints both tenses side by side.
        QCOMPARE(QStringList(a.begin(), a.end()), QStringList(b.begin(), b.end()));
    }
}

void TestConjugator::refusesWhatItCannotConjugate_data()
{
    // The model column goes through modelNamed, so an empty one names none. The error column is
    // text that the refusal message must contain, not the whole message.
    QTest::addColumn<QString>("infinitive");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("error");
    // casa ends in none of the three infinitive endings, so it is refused before any model comes
    // into it.
    QTest::newRow("no verb ending") << "casa"
                                    << ""
                                    << "-ar、-er、-ir で終わる不定詞ではありません";
    // Hablar differs from hablar only by its capital, yet it gets casa's message, so the ending
    // check does not fold case.
    QTest::newRow("upper case") << "Hablar"
                                << ""
                                << "-ar、-er、-ir で終わる不定詞ではありません";
    // hablar is an -ar verb and pedir an -ir model, and the model's class ending must be the
    // infinitive's.
    QTest::newRow("-ir model on -ar verb") << "hablar"
                                           << "pedir"
                                           << "「hablar」は「ir」で終わらないので、モデル pedir は使えません";
    // comer and tener share the -er class, so the refusal comes from comer not ending in tener.
    QTest::newRow("not built on the model") << "comer"
                                            << "tener"
                                            << "「comer」は「tener」で終わらないので、モデル tener は使えません";
    // pisar has no o for contar's o → ue change to act on.
    QTest::newRow("no o to change") << "pisar"
                                    << "contar"
                                    << "「pisar」の語幹には、モデル contar が変える母音がありません";
    // pasar has no i or u for aislar's written accent to fall on.
    QTest::newRow("no i or u to accent") << "pasar"
                                         << "aislar"
                                         << "「pasar」の語幹には、モデル aislar が変える母音がありません";
    // The expected text names quejar, not quejarse, so the pronoun is taken off before the model
    // is checked, and a pronominal verb is refused for the same reason as its base.
    QTest::newRow("pronominal, model of another class")
        << "quejarse"
        << "pedir"
        << "「quejar」は「ir」で終わらないので、モデル pedir は使えません";
    // clase ends in -se like a pronominal verb but is still refused with casa's message, because
    // no infinitive ending stands before that -se.
    QTest::newRow("pronominal without a verb") << "clase"
                                               << ""
                                               << "-ar、-er、-ir で終わる不定詞ではありません";
    // A verb built on an irregular one conjugates like it and no other.
    QTest::newRow("built on tener, another model")
        << "contener"
        << "entender"
        << "「contener」は tener と同じ活用なので、モデル entender は使えません。"
           "tener と書くか、モデルを書かないでください";
    // sentir's e → i forms (sintamos) would be wrong for discernir (discernamos), and the refusal
    // treats discernir as a model of its own.
    QTest::newRow("-cernir, model of e → ie everywhere")
        << "discernir"
        << "sentir"
        << "「discernir」はそれ自体が活用モデルなので、モデル sentir は使えません";
    // A verb that is itself a model cannot borrow another model: pensar with contar's o → ue is
    // refused.
    QTest::newRow("a model's own verb, another model")
        << "pensar"
        << "contar"
        << "「pensar」はそれ自体が活用モデルなので、モデル contar は使えません";
    // The same rule reached through a pronoun: detenerse is judged as detener, built on tener, so
    // pensar is refused and the message names detener.
    QTest::newRow("pronominal, built on tener") << "detenerse"
                                                << "pensar"
                                                << "「detener」は tener と同じ活用なので、モデル pensar は使えません";
    // With no model, maldecir is refused. Its ending fits three -decir models whose forms differ
    // (predicho against bendecido), and the message lists all three instead of choosing one.
    QTest::newRow("one of three -decir models") << "maldecir"
                                                << ""
                                                << "「maldecir」は decir、predecir、bendecir のどれかと同じ活用です";
    // erguir is accepted with pedir elsewhere in this file, but naming sentir gives the own-model
    // message.
    QTest::newRow("erguir, the Academy's second")
        << "erguir"
        << "sentir"
        << "「erguir」はそれ自体が活用モデルなので、モデル sentir は使えません";
    // embaír ends in the accented -ír, and only -eír and -oír verbs get a pattern for that ending,
    // so it is refused with no model named.
    QTest::newRow("-ír but not -eír or -oír")
        << "embaír"
        << ""
        << "「embaír」：-ír で終わる動詞で規則が活用できるのは、-eír（reír）と -oír（oír）だけです";
    // An accent falls on an i or u in hiatus, never on one alone.
    QTest::newRow("lone i to accent") << "pisar"
                                      << "aislar"
                                      << "「pisar」の語幹には、モデル aislar が変える母音がありません";
    // In averiguar the u after g belongs to gu, so actuar's accent (actúo) cannot fall on it.
    // averiguar's own row has averiguo with no accent.
    QTest::newRow("the u of gu to accent") << "averiguar"
                                           << "actuar"
                                           << "「averiguar」の語幹には、モデル actuar が変える母音がありません";
    // construir's u is part of -uir and does not follow another vowel as in reúno, so reunir is
    // refused for it.
    QTest::newRow("the u of -uir to accent") << "construir"
                                             << "reunir"
                                             << "「construir」の語幹には、モデル reunir が変える母音がありません";
}

void TestConjugator::refusesWhatItCannotConjugate()
{
    QFETCH(QString, infinitive);
    QFETCH(QString, model);
    QFETCH(QString, error);
    // Starts empty, and conjugate must write the reason into it.
    QString message;
    // Only an empty optional counts as a refusal. Any conjugation at all fails the row before the
    // message is looked at.
    QVERIFY(!Conjugator::conjugate(infinitive, modelNamed(model), &message));
    // contains instead of equality: the message may carry more text around the expected part, as
    // long as that part appears whole. QVERIFY2 prints the actual message when it does not.
    QVERIFY2(message.contains(error), qPrintable(message));
}

// Each row names one cell of Conjugator::regular's result by tense and person, with the form the
// class pattern alone gives there.
void TestConjugator::regularPatternIgnoresTheModel_data()
{
    QTest::addColumn<QString>("infinitive");
    // Columns of Grammar::Tense and Grammar::Person let a row pick one cell instead of listing a
    // whole table.
    QTest::addColumn<Grammar::Tense>("tense");
    QTest::addColumn<Grammar::Person>("person");
    QTest::addColumn<QString>("form");

    // What a learner would guess from the class alone, against which the
    // reference marks the forms that differ.
    QTest::newRow("a model's own verb") << "tener" << Grammar::Tense::Present << Grammar::Person::FirstSingular
                                        << "teno";
    // contener, built on tener, also gets the plain -er form contenes and not contienes.
    QTest::newRow("built on an irregular verb")
        << "contener" << Grammar::Tense::Present << Grammar::Person::SecondSingular << "contenes";
    // pensar keeps its e: pensa, not piensa.
    QTest::newRow("stem change") << "pensar" << Grammar::Tense::Present << Grammar::Person::ThirdSingular << "pensa";
    // oír under the -ir pattern gives the stem o plus -es, oes, without the y of oyes that the oír
    // model brings.
    QTest::newRow("-oír") << "oír" << Grammar::Tense::Present << Grammar::Person::SecondSingular << "oes";
    // The c → qu before é is a spelling rule and not a model's change, so the regular pattern
    // keeps busqué.
    QTest::newRow("spelling change kept")
        << "buscar" << Grammar::Tense::Preterite << Grammar::Person::FirstSingular << "busqué";
    // A pronominal verb still gets its pronoun: me deteno is the regular form with me before it.
    QTest::newRow("pronominal") << "detenerse" << Grammar::Tense::Present << Grammar::Person::FirstSingular
                                << "me deteno";
    // The enclitic imperative keeps its written accent, levántate, since that accent comes from
    // adding the pronoun and not from any model.
    QTest::newRow("pronominal imperative")
        << "levantarse" << Grammar::Tense::Imperative << Grammar::Person::SecondSingular << "levántate";
}

void TestConjugator::regularPatternIgnoresTheModel()
{
    QFETCH(QString, infinitive);
    QFETCH(Grammar::Tense, tense);
    QFETCH(Grammar::Person, person);
    QFETCH(QString, form);
    // regular takes only the infinitive. No model is passed, so no change that a model brings can
    // appear in the result.
    const std::optional<Conjugation> regular = Conjugator::regular(infinitive);
    // An empty result fails the row before any form is read.
    QVERIFY(regular);
    // One cell: the forms are indexed by tense and then by person.
    QCOMPARE(regular->forms[tense][person], form);
}

// Expands to a main that creates a QCoreApplication, not a GUI one, and runs every slot of
// TestConjugator. The moc include supplies the meta-object that Q_OBJECT and the private slots
// need, because the class is declared in this .cpp.
QTEST_GUILESS_MAIN(TestConjugator)
#include "test_conjugator.moc"
