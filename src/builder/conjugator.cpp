#include "conjugator.h"

#include <QCoreApplication>

#include <algorithm>
#include <iterator>

using namespace Qt::StringLiterals;

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("Conjugator", text);
}

enum class Change {
    None,
    EIe, // pensar: piensa
    OUe, // contar: cuenta
    EI, // pedir: pide
    UUe, // jugar: juega
    IIe, // adquirir: adquiere
    Accent, // enviar: envía, actuar: actúa, reunir: reúne
};

// A model that verbs conjugate like. A class model (no root) gives its
// stem change or accent to any verb whose infinitive ends in `ending`. An
// irregular model conjugates its root, and a verb ending in that root is
// conjugated as the root with a prefix (mantener is man + tener). The
// fields left unset follow the regular pattern.
struct Model
{
    const char16_t *name;
    const char16_t *ending = nullptr;
    const char16_t *root = nullptr;
    Change change = Change::None;
    bool zc = false; // conocer: conozco, conozca
    bool y = false; // oír: oyes, oye
    const char16_t *yo = nullptr; // present, first person; its stem makes the present subjunctive
    const char16_t *subjunctiveStem = nullptr; // when the yo form gives none (saber: sé, sepa)
    const char16_t *future = nullptr; // future and conditional stem
    const char16_t *preteriteStem = nullptr; // a preterite stressed on the stem: tuv-e, tuv-o
    const char16_t *participle = nullptr;
    const char16_t *gerund = nullptr;
    const char16_t *tu = nullptr; // imperative of tú
    // Whole tenses, six forms separated by spaces, "-" for none.
    const char16_t *present = nullptr;
    const char16_t *imperfect = nullptr;
    const char16_t *subjunctive = nullptr;
    const char16_t *preterite = nullptr;
    const char16_t *imperative = nullptr;
};

const Model Models[] = {
    // Stem changes in the stressed syllable; -ir verbs also close e to i
    // and o to u where the ending has no stressed i (sintió, durmamos).
    {.name = u"pensar", .ending = u"ar", .change = Change::EIe},
    {.name = u"entender", .ending = u"er", .change = Change::EIe},
    {.name = u"sentir", .ending = u"ir", .change = Change::EIe},
    {.name = u"contar", .ending = u"ar", .change = Change::OUe},
    {.name = u"mover", .ending = u"er", .change = Change::OUe},
    {.name = u"dormir", .ending = u"ir", .change = Change::OUe},
    {.name = u"pedir", .ending = u"ir", .change = Change::EI},
    {.name = u"reír", .ending = u"eír", .change = Change::EI},
    {.name = u"jugar", .ending = u"ugar", .change = Change::UUe},
    {.name = u"adquirir", .ending = u"irir", .change = Change::IIe},
    // A written accent on the stressed i or u of the stem.
    {.name = u"enviar", .ending = u"iar", .change = Change::Accent},
    {.name = u"actuar", .ending = u"uar", .change = Change::Accent},
    {.name = u"aislar", .ending = u"ar", .change = Change::Accent},
    {.name = u"reunir", .ending = u"ir", .change = Change::Accent},
    {.name = u"prohibir", .ending = u"ir", .change = Change::Accent},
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
    {.name = u"saber", .root = u"saber", .yo = u"sé", .subjunctiveStem = u"sep", .future = u"sabr", .preteriteStem = u"sup"},
    {.name = u"caber", .root = u"caber", .yo = u"quepo", .future = u"cabr", .preteriteStem = u"cup"},
    {.name = u"tener", .root = u"tener", .change = Change::EIe, .yo = u"tengo", .future = u"tendr", .preteriteStem = u"tuv", .tu = u"ten"},
    {.name = u"venir", .root = u"venir", .change = Change::EIe, .yo = u"vengo", .future = u"vendr", .preteriteStem = u"vin", .tu = u"ven"},
    {.name = u"poner", .root = u"poner", .yo = u"pongo", .future = u"pondr", .preteriteStem = u"pus", .participle = u"puesto", .tu = u"pon"},
    {.name = u"hacer",
     .root = u"hacer",
     .yo = u"hago",
     .future = u"har",
     .participle = u"hecho",
     .tu = u"haz",
     .preterite = u"hice hiciste hizo hicimos hicisteis hicieron"},
    {.name = u"satisfacer",
     .root = u"satisfacer",
     .yo = u"satisfago",
     .future = u"satisfar",
     .participle = u"satisfecho",
     .tu = u"satisfaz",
     .preterite = u"satisfice satisficiste satisfizo satisficimos satisficisteis satisficieron"},
    {.name = u"decir", .root = u"decir", .change = Change::EI, .yo = u"digo", .future = u"dir", .preteriteStem = u"dij", .participle = u"dicho", .tu = u"di"},
    // Like decir, but the imperative is predice, contradice.
    {.name = u"predecir", .root = u"decir", .change = Change::EI, .yo = u"digo", .future = u"dir", .preteriteStem = u"dij", .participle = u"dicho"},
    // Like predecir, with a regular future and participle: bendeciré, bendecido.
    {.name = u"bendecir", .root = u"decir", .change = Change::EI, .yo = u"digo", .preteriteStem = u"dij"},
    {.name = u"traer", .root = u"traer", .yo = u"traigo", .preteriteStem = u"traj"},
    {.name = u"caer", .root = u"caer", .yo = u"caigo"},
    {.name = u"oír", .root = u"oír", .y = true, .yo = u"oigo"},
    {.name = u"andar", .root = u"andar", .preteriteStem = u"anduv"},
    {.name = u"querer", .root = u"querer", .change = Change::EIe, .future = u"querr", .preteriteStem = u"quis"},
    {.name = u"poder", .root = u"poder", .change = Change::OUe, .future = u"podr", .preteriteStem = u"pud", .gerund = u"pudiendo"},
    {.name = u"salir", .root = u"salir", .yo = u"salgo", .future = u"saldr", .tu = u"sal"},
    {.name = u"valer", .root = u"valer", .yo = u"valgo", .future = u"valdr"},
    {.name = u"conducir", .root = u"ducir", .yo = u"duzco", .preteriteStem = u"duj"},
};

using Endings = std::array<QString, 6>;
enum Kind { Ar, Er, Ir };

const Endings PresentEndings[] = {
    {u"o"_s, u"as"_s, u"a"_s, u"amos"_s, u"áis"_s, u"an"_s},
    {u"o"_s, u"es"_s, u"e"_s, u"emos"_s, u"éis"_s, u"en"_s},
    {u"o"_s, u"es"_s, u"e"_s, u"imos"_s, u"ís"_s, u"en"_s},
};
const Endings ImperfectEndings[] = {
    {u"aba"_s, u"abas"_s, u"aba"_s, u"ábamos"_s, u"abais"_s, u"aban"_s},
    {u"ía"_s, u"ías"_s, u"ía"_s, u"íamos"_s, u"íais"_s, u"ían"_s},
    {u"ía"_s, u"ías"_s, u"ía"_s, u"íamos"_s, u"íais"_s, u"ían"_s},
};
const Endings SubjunctiveEndings[] = {
    {u"e"_s, u"es"_s, u"e"_s, u"emos"_s, u"éis"_s, u"en"_s},
    {u"a"_s, u"as"_s, u"a"_s, u"amos"_s, u"áis"_s, u"an"_s},
    {u"a"_s, u"as"_s, u"a"_s, u"amos"_s, u"áis"_s, u"an"_s},
};
const Endings PreteriteEndings[] = {
    {u"é"_s, u"aste"_s, u"ó"_s, u"amos"_s, u"asteis"_s, u"aron"_s},
    {u"í"_s, u"iste"_s, u"ió"_s, u"imos"_s, u"isteis"_s, u"ieron"_s},
    {u"í"_s, u"iste"_s, u"ió"_s, u"imos"_s, u"isteis"_s, u"ieron"_s},
};
const Endings StemPreteriteEndings = {u"e"_s, u"iste"_s, u"o"_s, u"imos"_s, u"isteis"_s, u"ieron"_s};
const Endings FutureEndings = {u"é"_s, u"ás"_s, u"á"_s, u"emos"_s, u"éis"_s, u"án"_s};
const Endings ConditionalEndings = {u"ía"_s, u"ías"_s, u"ía"_s, u"íamos"_s, u"íais"_s, u"ían"_s};

constexpr std::u16string_view Plain = u"aeiou";
constexpr std::u16string_view Accented = u"áéíóú";

bool isOneOf(QChar c, std::u16string_view set)
{
    return set.find(c.unicode()) != std::u16string_view::npos;
}
bool isStrong(QChar c)
{
    return isOneOf(c, u"aeoáéó");
}
bool isVowel(QChar c)
{
    return isOneOf(c, u"aeiouáéíóúü");
}

QChar accented(QChar c)
{
    const auto i = Plain.find(c.unicode());
    return i == std::u16string_view::npos ? c : QChar(Accented[i]);
}

QString withoutAccents(QString word)
{
    for (QChar &c : word) {
        const auto i = Accented.find(c.unicode());
        if (i != std::u16string_view::npos)
            c = Plain[i];
    }
    return word;
}

bool hasAccent(QStringView word)
{
    return std::any_of(word.begin(), word.end(), [](QChar c) { return isOneOf(c, Accented); });
}

// Syllables as spelling counts them: two strong vowels, or a strong vowel
// and a stressed í or ú, are two; any other run of vowels is one (so rio,
// guie and hui are one syllable, río and reís two).
int syllables(QStringView word)
{
    int count = 0;
    QChar previous;
    for (QChar c : word) {
        if (!isVowel(c)) {
            previous = QChar();
            continue;
        }
        const bool hiatus = !previous.isNull()
            && ((isStrong(previous) && isStrong(c)) || (isStrong(previous) && isOneOf(c, u"íú"))
                || (isOneOf(previous, u"íú") && isStrong(c)));
        if (previous.isNull() || hiatus)
            ++count;
        previous = c;
    }
    return count;
}

// One-syllable words take no written accent (fue, dio, vi, rio, fie), save
// dé and sé, which are told apart from de and se by it.
QString withCurrentAccents(const QString &word)
{
    if (syllables(word) == 1 && word != u"dé" && word != u"sé")
        return withoutAccents(word);
    return word;
}

// A one-syllable form given a prefix becomes a word stressed on its last
// syllable, which is written with an accent when it ends in a vowel, n or
// s: ten → mantén, ve → prevé, but haz → deshaz.
QString prefixed(const QString &prefix, QString form)
{
    if (prefix.isEmpty())
        return form;
    if (syllables(form) == 1 && !hasAccent(form) && isOneOf(form.back(), u"aeiouns")) {
        const auto strong = std::find_if(form.begin(), form.end(), isStrong);
        if (strong != form.end()) {
            *strong = accented(*strong);
        } else {
            const auto last = std::find_if(form.rbegin(), form.rend(), isVowel);
            *last = accented(*last);
        }
    }
    return prefix + form;
}

QStringList split(const char16_t *forms)
{
    QStringList list = QString::fromUtf16(forms).split(u' ');
    std::replace(list.begin(), list.end(), QStringLiteral("-"), QString());
    return list;
}

// A verb (or an irregular model's root) being conjugated.
class Verb
{
public:
    Verb(const QString &infinitive, const Model &model);
    QString misfit() const;
    Conjugation conjugate() const;

private:
    QString join(QString stem, QStringView ending) const;
    int changingVowel() const;
    QString strongStem() const;
    QString weakStem() const;
    QString subjunctiveStem() const;

    QString m_infinitive;
    const Model &m_model;
    Kind m_kind;
    bool m_y;
    QString m_stem; // the infinitive without -ar, -er, -ir
    QString m_strong; // the stem where it is stressed: piens-, cuent-, pid-
    QString m_weak; // the stem of -ir verbs before a, ió, ie: sint-, durm-, pid-
};

Verb::Verb(const QString &infinitive, const Model &model)
    : m_infinitive(infinitive)
    , m_model(model)
    , m_kind(infinitive.endsWith(u"ar"_s) ? Ar : infinitive.endsWith(u"er"_s) ? Er : Ir)
    , m_y(model.y || (infinitive.endsWith(u"uir"_s) && !infinitive.endsWith(u"guir"_s) && !infinitive.endsWith(u"quir"_s)))
    , m_stem(infinitive.chopped(2))
{
    m_strong = strongStem();
    m_weak = weakStem();
}

// The vowel that a stem change or accent falls on: the stem's last, where
// the u of gu and qu is no vowel (seguir changes its e).
int Verb::changingVowel() const
{
    for (int i = m_stem.size() - 1; i >= 0; --i) {
        const bool silentU = m_stem[i] == u'u' && i == m_stem.size() - 1 && i > 0 && isOneOf(m_stem[i - 1], u"gq");
        if (isVowel(m_stem[i]) && !silentU)
            return i;
    }
    return -1;
}

// Why the model cannot change this verb's stem, or nothing when it can.
QString Verb::misfit() const
{
    const int i = changingVowel();
    const QChar vowel = i < 0 ? QChar() : m_stem[i];
    bool fits = true;
    switch (m_model.change) {
    case Change::None:
        break;
    case Change::EIe:
    case Change::EI:
        fits = vowel == u'e';
        break;
    case Change::OUe:
        fits = vowel == u'o';
        break;
    case Change::UUe:
        fits = vowel == u'u';
        break;
    case Change::IIe:
        fits = vowel == u'i';
        break;
    case Change::Accent:
        fits = vowel == u'i' || vowel == u'u';
        break;
    }
    if (fits)
        return {};
    return tr("the stem of '%1' has no vowel that the model '%2' changes")
        .arg(m_infinitive, QString::fromUtf16(m_model.name));
}

QString Verb::strongStem() const
{
    const int i = changingVowel();
    if (i < 0)
        return m_stem;
    QString stem = m_stem;
    switch (m_model.change) {
    case Change::None:
        break;
    case Change::EIe:
        stem.replace(i, 1, i == 0 ? u"ye"_s : u"ie"_s); // errar: yerro
        break;
    case Change::OUe:
        stem.replace(i, 1, i == 0 ? u"hue"_s : (i > 0 && stem[i - 1] == u'g') ? u"üe"_s : u"ue"_s); // huelo, avergüenzo
        break;
    case Change::EI:
        stem[i] = i == stem.size() - 1 ? u'í' : u'i'; // río, pido
        break;
    case Change::UUe:
        stem.replace(i, 1, u"ue"_s);
        break;
    case Change::IIe:
        stem.replace(i, 1, u"ie"_s);
        break;
    case Change::Accent:
        stem[i] = accented(stem[i]);
        break;
    }
    return stem;
}

QString Verb::weakStem() const
{
    const int i = changingVowel();
    if (m_kind != Ir || i < 0)
        return m_stem;
    QString stem = m_stem;
    if (m_model.change == Change::EIe || m_model.change == Change::EI)
        stem[i] = u'i';
    else if (m_model.change == Change::OUe)
        stem[i] = u'u';
    return stem;
}

QString Verb::subjunctiveStem() const
{
    if (m_model.subjunctiveStem)
        return QString::fromUtf16(m_model.subjunctiveStem);
    const QString yo = QString::fromUtf16(m_model.yo);
    return yo.endsWith(u'o') ? yo.chopped(1) : QString();
}

// Joins a stem and an ending, keeping the stem's sound (busqué, llegué,
// empecé, averigüé, cojo, sigo, venzo, conozco) and the vowels apart
// (leyó, leído, construyo, gruñó, rio).
QString Verb::join(QString stem, QStringView ending) const
{
    if (stem.isEmpty() || ending.isEmpty())
        return stem + ending.toString();
    const QChar first = ending.front();
    if (m_kind == Ar && isOneOf(first, u"eé")) {
        if (stem.endsWith(u"gu"_s))
            stem.back() = u'ü';
        else if (stem.endsWith(u'c'))
            stem.replace(stem.size() - 1, 1, u"qu"_s);
        else if (stem.endsWith(u'g'))
            stem += u'u';
        else if (stem.endsWith(u'z'))
            stem.back() = u'c';
    } else if (m_kind != Ar && isOneOf(first, u"aáoó")) {
        if (stem.endsWith(u"gu"_s))
            stem.chop(1);
        else if (stem.endsWith(u'c') && m_model.zc)
            stem.insert(stem.size() - 1, u'z');
        else if (stem.endsWith(u'c'))
            stem.back() = u'z';
        else if (stem.endsWith(u'g'))
            stem.back() = u'j';
    }

    const QChar last = stem.back();
    if (first == u'i' && ending.size() > 1 && isVowel(ending[1])) {
        if (last == u'ñ' || last == u'i' || stem.endsWith(u"ll"_s))
            return stem + ending.mid(1).toString();
        if (isStrong(last) || (m_y && last == u'u'))
            return stem + u'y' + ending.mid(1).toString();
    } else if (first == u'i' && isStrong(last)) {
        return stem + u'í' + ending.mid(1).toString();
    } else if (m_y && isVowel(last) && isOneOf(first, u"aeoáéó")) {
        return stem + u'y' + ending.toString();
    }
    return stem + ending.toString();
}

Conjugation Verb::conjugate() const
{
    using T = Conjugator::Tense;
    Conjugation c;
    auto &f = c.forms;
    const auto stressed = [](int p) { return p != 3 && p != 4; };
    const auto fill = [&f](T tense, const char16_t *forms) {
        const QStringList list = split(forms);
        std::copy(list.begin(), list.end(), f[tense].begin());
    };

    if (m_model.present) {
        fill(T::Present, m_model.present);
    } else {
        for (int p = 0; p < 6; ++p)
            f[T::Present][p] = join(stressed(p) ? m_strong : m_stem, PresentEndings[m_kind][p]);
        if (m_model.yo)
            f[T::Present][0] = QString::fromUtf16(m_model.yo);
    }

    if (m_model.imperfect) {
        fill(T::Imperfect, m_model.imperfect);
    } else {
        for (int p = 0; p < 6; ++p)
            f[T::Imperfect][p] = join(m_stem, ImperfectEndings[m_kind][p]);
    }

    QString future = m_model.future ? QString::fromUtf16(m_model.future) : m_infinitive;
    future.replace(u'í', u'i');
    for (int p = 0; p < 6; ++p) {
        f[T::Future][p] = future + FutureEndings[p];
        f[T::Conditional][p] = future + ConditionalEndings[p];
    }

    const QString subjunctive = subjunctiveStem();
    if (m_model.subjunctive) {
        fill(T::PresentSubjunctive, m_model.subjunctive);
    } else {
        for (int p = 0; p < 6; ++p) {
            const QStringView ending = SubjunctiveEndings[m_kind][p];
            f[T::PresentSubjunctive][p] =
                !subjunctive.isEmpty() ? subjunctive + ending.toString() : join(stressed(p) ? m_strong : m_weak, ending);
        }
    }

    if (m_model.preterite) {
        fill(T::Preterite, m_model.preterite);
    } else if (m_model.preteriteStem) {
        const QString stem = QString::fromUtf16(m_model.preteriteStem);
        for (int p = 0; p < 6; ++p)
            f[T::Preterite][p] = stem + StemPreteriteEndings[p];
        if (stem.endsWith(u'j'))
            f[T::Preterite][5] = stem + u"eron"_s; // dijeron, trajeron
    } else {
        for (int p = 0; p < 6; ++p)
            f[T::Preterite][p] = join(p == 2 || p == 5 ? m_weak : m_stem, PreteriteEndings[m_kind][p]);
    }

    // The -ra subjunctive is the preterite's "-ron" form with -ra endings.
    const QString base = f[T::Preterite][5].chopped(3);
    const QString stressedBase = base.chopped(1) + accented(base.back());
    const QString endings[] = {u"ra"_s, u"ras"_s, u"ra"_s, u"ramos"_s, u"rais"_s, u"ran"_s};
    for (int p = 0; p < 6; ++p)
        f[T::PastSubjunctive][p] = (p == 3 ? stressedBase : base) + endings[p];

    if (m_model.imperative) {
        fill(T::Imperative, m_model.imperative);
    } else {
        const auto &s = f[T::PresentSubjunctive];
        f[T::Imperative] = {QString(), m_model.tu ? QString::fromUtf16(m_model.tu) : f[T::Present][2],
                            s[2], s[3], m_infinitive.chopped(1) + u'd', s[5]};
    }

    c.presentParticiple = m_model.gerund ? QString::fromUtf16(m_model.gerund)
                                         : m_kind == Ar ? join(m_stem, u"ando") : join(m_weak, u"iendo");
    c.pastParticiple = m_model.participle ? QString::fromUtf16(m_model.participle)
                                          : m_kind == Ar ? m_stem + u"ado"_s : join(m_stem, u"ido");
    return c;
}

bool isInfinitive(const QString &word)
{
    static const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyzáéíóúüñ");
    const bool allLetters = std::all_of(word.begin(), word.end(), [](QChar c) { return letters.contains(c); });
    return allLetters && word.size() >= 2
        && (word.endsWith(u"ar"_s) || word.endsWith(u"er"_s) || word.endsWith(u"ir"_s) || word.endsWith(u"ír"_s));
}

} // namespace

QString Conjugator::tenseName(int tense)
{
    static const char *const Names[TenseCount] = {
        "present", "imperfect", "future", "present subjunctive",
        "past subjunctive", "conditional", "preterite", "imperative",
    };
    return tr(Names[tense]);
}

QStringList Conjugator::modelNames()
{
    QStringList names;
    for (const Model &model : Models)
        names << QString::fromUtf16(model.name);
    return names;
}

std::optional<Conjugation> Conjugator::conjugate(const QString &infinitive, const QString &modelName, QString *error)
{
    const auto fail = [error](const QString &message) -> std::optional<Conjugation> {
        if (error)
            *error = message;
        return std::nullopt;
    };
    if (!isInfinitive(infinitive))
        return fail(tr("'%1' is no infinitive in -ar, -er or -ir").arg(infinitive));

    static const Model Regular{.name = u""};
    const Model *model = &Regular;
    if (!modelName.isEmpty()) {
        const auto found = std::find_if(std::begin(Models), std::end(Models),
                                        [&modelName](const Model &m) { return modelName == m.name; });
        if (found == std::end(Models))
            return fail(tr("unknown model '%1'").arg(modelName));
        model = &*found;
    }

    QString prefix;
    QString conjugated = infinitive;
    const QString ending = QString::fromUtf16(model->root ? model->root : model->ending ? model->ending : u"");
    if (!infinitive.endsWith(ending))
        return fail(tr("'%1' does not end in '%2' like its model '%3'").arg(infinitive, ending, modelName));
    if (model->root) {
        prefix = infinitive.chopped(ending.size());
        conjugated = ending;
    }

    const Verb verb(conjugated, *model);
    if (const QString misfit = verb.misfit(); !misfit.isEmpty())
        return fail(misfit);

    Conjugation conjugation = verb.conjugate();
    const auto finish = [&prefix](QString &form) {
        if (!form.isEmpty())
            form = withCurrentAccents(prefixed(prefix, form));
    };
    finish(conjugation.pastParticiple);
    finish(conjugation.presentParticiple);
    for (auto &tense : conjugation.forms)
        std::for_each(tense.begin(), tense.end(), finish);
    return conjugation;
}
