/*
 * Holds the fixed table of models and the lookups over it. find() looks a model up by name, and
 * regular() gives the unnamed regular pattern. Three lookups choose models from an infinitive's
 * ending. builtOn collects the models that claim the infinitive, and implied narrows that list to
 * the verb's own model where it has one. mayFit offers only models that claim nothing. Each scan
 * walks the table in order, so its lists keep table order. The pointers it returns point into a
 * static array and stay valid for the whole run.
 */
#include "conjugation_model.h"

#include <algorithm>
#include <iterator>

namespace {

// clang-format off
const ConjugationModel Models[] = {
    // Stem changes in the stressed syllable; -ir verbs also close e to i
    // and o to u where the ending has no stressed i (sintió, durmamos).
    {.name = u"pensar", .ending = u"ar", .change = StemChange::EIe},
    {.name = u"entender", .ending = u"er", .change = StemChange::EIe},
    {.name = u"sentir", .ending = u"ir", .change = StemChange::EIe},
    // e → ie where the stem is stressed, and no e → i: discernió,
    // discerniendo; so go cernir and concernir, and no other -cernir verb.
    {.name = u"discernir", .ending = u"cernir", .ownsEnding = true, .change = StemChange::EIe, .stressedOnly = true},
    {.name = u"contar", .ending = u"ar", .change = StemChange::OUe},
    {.name = u"mover", .ending = u"er", .change = StemChange::OUe},
    {.name = u"dormir", .ending = u"ir", .change = StemChange::OUe},
    {.name = u"pedir", .ending = u"ir", .change = StemChange::EI},
    {.name = u"reír", .ending = u"eír", .ownsEnding = true, .change = StemChange::EI},
    // e → i as in pedir: irgo, irguió. The Academy gives yergo too, after
    // irgo; a line that wants yergo gives the forms by hand.
    {.name = u"erguir", .ending = u"erguir", .ownsEnding = true, .change = StemChange::EI},
    {.name = u"jugar", .ending = u"ugar", .change = StemChange::UUe},
    {.name = u"adquirir", .ending = u"quirir", .ownsEnding = true, .change = StemChange::IIe}, // and inquirir
    // A written accent on the stressed i or u of the stem.
    {.name = u"enviar", .ending = u"iar", .change = StemChange::Accent},
    {.name = u"actuar", .ending = u"uar", .change = StemChange::Accent},
    {.name = u"aislar", .ending = u"ar", .change = StemChange::Accent},
    {.name = u"reunir", .ending = u"ir", .change = StemChange::Accent},
    {.name = u"prohibir", .ending = u"ir", .change = StemChange::Accent},
    {.name = u"conocer", .ending = u"cer", .zc = true},
    {.name = u"lucir", .ending = u"cir", .zc = true},

    // Irregular verbs.
    {.name = u"ser",
     .root = u"ser",
     .tu = u"sé",
     .present = u"soy eres es somos sois son",
     .imperfect = u"era eras era éramos erais eran",
     .subjunctive = u"sea seas sea seamos seáis sean",
     .preterite = u"fui fuiste fue fuimos fuisteis fueron"},
    {.name = u"estar",
     .root = u"estar",
     .preteriteStem = u"estuv",
     .present = u"estoy estás está estamos estáis están",
     .subjunctive = u"esté estés esté estemos estéis estén"},
    {.name = u"ir",
     .root = u"ir",
     .gerund = u"yendo",
     .present = u"voy vas va vamos vais van",
     .imperfect = u"iba ibas iba íbamos ibais iban",
     .subjunctive = u"vaya vayas vaya vayamos vayáis vayan",
     .preterite = u"fui fuiste fue fuimos fuisteis fueron",
     .imperative = u"- ve vaya vamos id vayan"},
    {.name = u"haber",
     .root = u"haber",
     .ownsEnding = true,
     .future = u"habr",
     .preteriteStem = u"hub",
     .tu = u"he",
     .present = u"he has ha hemos habéis han",
     .subjunctive = u"haya hayas haya hayamos hayáis hayan"},
    {.name = u"dar",
     .root = u"dar",
     .yo = u"doy",
     .subjunctive = u"dé des dé demos deis den",
     .preterite = u"di diste dio dimos disteis dieron"},
    {.name = u"ver", .root = u"ver", .yo = u"veo", .participle = u"visto", .imperfect = u"veía veías veía veíamos veíais veían"},
    {.name = u"saber", .root = u"saber", .ownsEnding = true, .yo = u"sé", .subjunctiveStem = u"sep", .future = u"sabr", .preteriteStem = u"sup"},
    {.name = u"caber", .root = u"caber", .ownsEnding = true, .yo = u"quepo", .future = u"cabr", .preteriteStem = u"cup"},
    {.name = u"tener", .root = u"tener", .ownsEnding = true, .change = StemChange::EIe, .yo = u"tengo", .future = u"tendr", .preteriteStem = u"tuv", .tu = u"ten"},
    {.name = u"venir", .root = u"venir", .ownsEnding = true, .change = StemChange::EIe, .yo = u"vengo", .future = u"vendr", .preteriteStem = u"vin", .tu = u"ven"},
    {.name = u"poner", .root = u"poner", .ownsEnding = true, .yo = u"pongo", .future = u"pondr", .preteriteStem = u"pus", .participle = u"puesto", .tu = u"pon"},
    {.name = u"hacer",
     .root = u"hacer",
     .ownsEnding = true,
     .yo = u"hago",
     .future = u"har",
     .participle = u"hecho",
     .tu = u"haz",
     .preterite = u"hice hiciste hizo hicimos hicisteis hicieron"},
    {.name = u"satisfacer",
     .root = u"satisfacer",
     .ownsEnding = true,
     .yo = u"satisfago",
     .future = u"satisfar",
     .participle = u"satisfecho",
     .tu = u"satisfaz",
     .preterite = u"satisfice satisficiste satisfizo satisficimos satisficisteis satisficieron"},
    {.name = u"decir", .root = u"decir", .ownsEnding = true, .change = StemChange::EI, .yo = u"digo", .future = u"dir", .preteriteStem = u"dij", .participle = u"dicho", .tu = u"di"},
    // Like decir, but the imperative is predice, contradice.
    {.name = u"predecir", .root = u"decir", .ownsEnding = true, .change = StemChange::EI, .yo = u"digo", .future = u"dir", .preteriteStem = u"dij", .participle = u"dicho"},
    // Like predecir, with a regular future and participle: bendeciré, bendecido.
    {.name = u"bendecir", .root = u"decir", .ownsEnding = true, .change = StemChange::EI, .yo = u"digo", .preteriteStem = u"dij"},
    {.name = u"traer", .root = u"traer", .ownsEnding = true, .yo = u"traigo", .preteriteStem = u"traj"},
    {.name = u"caer", .root = u"caer", .ownsEnding = true, .yo = u"caigo"},
    {.name = u"oír", .root = u"oír", .ownsEnding = true, .y = true, .yo = u"oigo"},
    {.name = u"andar", .root = u"andar", .preteriteStem = u"anduv"},
    {.name = u"querer", .root = u"querer", .ownsEnding = true, .change = StemChange::EIe, .future = u"querr", .preteriteStem = u"quis"},
    {.name = u"poder", .root = u"poder", .ownsEnding = true, .change = StemChange::OUe, .future = u"podr", .preteriteStem = u"pud", .gerund = u"pudiendo"},
    {.name = u"salir", .root = u"salir", .ownsEnding = true, .yo = u"salgo", .future = u"saldr", .tu = u"sal"},
    {.name = u"valer", .root = u"valer", .ownsEnding = true, .yo = u"valgo", .future = u"valdr"},
    // asgo and the present subjunctive from it, everything else regular.
    {.name = u"asir", .root = u"asir", .ownsEnding = true, .yo = u"asgo"},
    {.name = u"conducir", .root = u"ducir", .ownsEnding = true, .yo = u"duzco", .preteriteStem = u"duj"},
    // Every form from pudr-, save the participle; podrir is the same verb.
    {.name = u"pudrir", .root = u"pudrir", .otherRoot = u"podrir", .ownsEnding = true, .participle = u"podrido"},
};
// clang-format on

} // namespace

// A linear scan that returns the first exact match. Every table name is non-empty, so an empty
// name gives nullptr.
const ConjugationModel *ConjugationModel::find(QStringView name)
{
    const auto found = std::find_if(std::begin(Models), std::end(Models),
                                    [name](const ConjugationModel &m) { return name == QStringView(m.name); });
    return found == std::end(Models) ? nullptr : &*found;
}

const ConjugationModel &ConjugationModel::regular()
{
    // A function-local static, built once on the first call. Every field but the name keeps its
    // default: no ending, no root, no change.
    static const ConjugationModel Regular{.name = u""};
    return Regular;
}

QList<const ConjugationModel *> ConjugationModel::builtOn(QStringView infinitive)
{
    QList<const ConjugationModel *> models;
    for (const ConjugationModel &model : Models) {
        // ending, root and otherRoot may each be null: class models have no root, and irregular
        // ones have no ending. A null suffix claims nothing.
        const auto endsIn = [infinitive](const char16_t *suffix) {
            return suffix && infinitive.endsWith(QStringView(suffix));
        };
        // Only ownsEnding models claim other infinitives. Some examples: contener ends in tener's
        // root, sonreír ends in reír's ending, and concernir ends in discernir's ending. maldecir
        // ends in the root of decir, predecir and bendecir, so all three are returned. mandar is
        // not claimed by dar, because dar does not own its ending.
        const bool ownsIt = model.ownsEnding && (endsIn(model.root) || endsIn(model.otherRoot) || endsIn(model.ending));
        // The name test lets a model without ownsEnding, such as pensar or ver, still claim its
        // own verb.
        if (ownsIt || infinitive == QStringView(model.name))
            models.append(&model);
    }
    return models;
}

QList<const ConjugationModel *> ConjugationModel::implied(QStringView infinitive)
{
    // For predecir, builtOn gives decir, predecir and bendecir, since all three have the root
    // decir. The own-name search then cuts the list to predecir alone. For maldecir no model has
    // that name, so all three come back and the caller must choose.
    const QList<const ConjugationModel *> models = builtOn(infinitive);
    const auto own = std::find_if(models.begin(), models.end(), [infinitive](const ConjugationModel *m) {
        return infinitive == QStringView(m->name);
    });
    return own == models.end() ? models : QList<const ConjugationModel *>{*own};
}

QList<const ConjugationModel *> ConjugationModel::mayFit(QStringView infinitive)
{
    QList<const ConjugationModel *> models;
    for (const ConjugationModel &model : Models) {
        const QStringView root(model.root ? model.root : u"");
        // ir is no root to build on: every -ir verb ends in it.
        const bool onRoot = root.size() > 2 && infinitive.size() > root.size() && infinitive.endsWith(root);
        // Only class models have a null root, and every class model in the table has an ending. So
        // endsWith is reached only with a real suffix. Any -ar verb gets pensar, contar, aislar
        // and enviar when it ends in -iar.
        const bool inClass = !model.root && infinitive.endsWith(QStringView(model.ending));
        // Models that own their ending are left out: a verb ending in their root or ending is
        // already claimed by builtOn.
        if (!model.ownsEnding && (onRoot || inClass))
            models.append(&model);
    }
    return models;
}
