/*
 * Conjugates one infinitive after a ConjugationModel. The constructor fixes the verb's class,
 * whether it takes a y, and three stems: the plain stem, the strong stem used where the stress
 * falls on it, and the weak stem of -ir verbs. conjugate() then fills each tense either from the
 * model's own space-separated forms or by putting the regular endings on one of these stems
 * through join(), which makes the spelling and vowel adjustments. The -ra subjunctive is then
 * derived from the preterite's third plural, and the imperative from the present and present
 * subjunctive. The object keeps a reference to the model, which must outlive it.
 */
#include "model_verb.h"

#include "spanish_accents.h"
#include "teacher_messages.h"

#include <QStringList>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace SpanishAccents;
using namespace EndingTables;

namespace {

// A lone "-" becomes an empty string, so a person the model leaves without a form still keeps its
// place in the positional list.
QStringList split(const char16_t *forms)
{
    QStringList list = QString::fromUtf16(forms).split(u' ');
    std::replace(list.begin(), list.end(), QStringLiteral("-"), QString());
    return list;
}

} // namespace

// An infinitive ending in neither -ar nor -er counts as -ir, so reír and oír do too. m_y holds
// when the model asks for it and for -uir and -üir verbs (construir, argüir), but not seguir or
// delinquir, whose u is silent. The stem is the infinitive less two letters: reír gives re.
ModelVerb::ModelVerb(const QString &infinitive, const ConjugationModel &model)
    : m_infinitive(infinitive)
    , m_model(model)
    , m_kind(infinitive.endsWith(u"ar"_s)       ? EndingTables::Ar
                 : infinitive.endsWith(u"er"_s) ? EndingTables::Er
                                                : EndingTables::Ir)
    , m_y(model.y || infinitive.endsWith(u"üir"_s)
          || (infinitive.endsWith(u"uir"_s) && !infinitive.endsWith(u"guir"_s) && !infinitive.endsWith(u"quir"_s)))
    , m_stem(infinitive.chopped(2))
{
    // These are set in the body because strongStem and weakStem read m_stem, m_kind, m_y and
    // m_model, which must already be initialized.
    m_strong = strongStem();
    m_weak = weakStem();
}

// The vowel that a stem change or accent falls on: the stem's last, where
// the u of gu and qu is no vowel (seguir changes its e).
int ModelVerb::changingVowel() const
{
    for (int i = m_stem.size() - 1; i >= 0; --i) {
        // Only a final u after g or q is skipped: for segu the loop passes the u at 3 and the g at
        // 2 and returns 1, the e.
        const bool silentU = m_stem[i] == u'u' && i == m_stem.size() - 1 && i > 0 && isOneOf(m_stem[i - 1], u"gq");
        if (isVowel(m_stem[i]) && !silentU)
            return i;
    }
    return -1;
}

// Whether the stem's vowel at i follows a strong vowel, directly or across
// an h, which does not part vowels in spelling.
bool ModelVerb::afterStrongVowel(int i) const
{
    // For prohib the i at 4 has an h at 3 before it, so the o at 2 is tested and the result is
    // true; for reun the u at 2 follows the e at 1.
    const int before = i > 0 && m_stem[i - 1] == u'h' ? i - 2 : i - 1;
    return before >= 0 && isStrong(m_stem[before]);
}

QString ModelVerb::misfit() const
{
    // With no vowel in the stem the index is -1 and vowel stays a null QChar, which no case
    // accepts; in the Accent case the short circuit keeps afterStrongVowel from being called with
    // -1.
    const int i = changingVowel();
    const QChar vowel = i < 0 ? QChar() : m_stem[i];
    bool fits = true;
    switch (m_model.change) {
    case StemChange::None: break;
    case StemChange::EIe:
    case StemChange::EI: fits = vowel == u'e'; break;
    case StemChange::OUe: fits = vowel == u'o'; break;
    case StemChange::UUe: fits = vowel == u'u'; break;
    case StemChange::IIe: fits = vowel == u'i'; break;
    // Worked cases: envi (enviar) has its i last in an -ar stem and fits; pis (pisar) has its i at
    // 1, neither last nor after a strong vowel, so a message is returned.
    case StemChange::Accent:
        // An i or u apart from a strong vowel before it, the h between
        // notwithstanding (aíslo, reúno, prohíbo), or from the ending's
        // vowel (envío, actúo), never one standing alone (pisar).
        fits = (vowel == u'i' || vowel == u'u') && (afterStrongVowel(i) || (m_kind == Ar && i == m_stem.size() - 1));
        break;
    }
    // An empty string signals that the model fits.
    if (fits)
        return {};
    return TeacherMessages::noChangingVowel(m_infinitive, QString::fromUtf16(m_model.name));
}

QString ModelVerb::strongStem() const
{
    const int i = changingVowel();
    // A stem without a vowel is returned unchanged whatever the model's change.
    if (i < 0)
        return m_stem;
    QString stem = m_stem;
    switch (m_model.change) {
    case StemChange::None: break;
    case StemChange::EIe:
        // pens gives piens; err, whose e is its first letter, gives yerr.
        stem.replace(i, 1, i == 0 ? u"ye"_s : u"ie"_s); // errar: yerro
        break;
    case StemChange::OUe:
        // ol (oler) gives huel; avergonz, with a g before its o at 5, gives avergüenz so the g
        // stays hard and the u is still heard; cont gives cuent.
        stem.replace(i, 1, i == 0 ? u"hue"_s : (i > 0 && stem[i - 1] == u'g') ? u"üe"_s : u"ue"_s); // huelo, avergüenzo
        break;
    case StemChange::EI:
        // For reír the stem re has its e last, so it becomes rí and the yo form reads río; ped
        // gives pid.
        stem[i] = i == stem.size() - 1 ? u'í' : u'i'; // río, pido
        break;
    case StemChange::UUe: stem.replace(i, 1, u"ue"_s); break;
    case StemChange::IIe: stem.replace(i, 1, u"ie"_s); break;
    case StemChange::Accent: stem[i] = accented(stem[i]); break;
    }
    // The u of a -uir verb is stressed before its y, and written so after
    // a strong vowel: rehúyo.
    if (m_y && m_model.change == StemChange::None && i == stem.size() - 1 && stem[i] == u'u' && afterStrongVowel(i))
        stem[i] = u'ú';
    return stem;
}

QString ModelVerb::weakStem() const
{
    const int i = changingVowel();
    // Only -ir verbs get a weak stem that differs from the plain one, and not when the model
    // changes the stem only under stress; sent gives sint and dorm gives durm, while the other
    // kinds of change leave the stem as it is.
    if (m_kind != Ir || i < 0 || m_model.stressedOnly)
        return m_stem;
    QString stem = m_stem;
    if (m_model.change == StemChange::EIe || m_model.change == StemChange::EI)
        stem[i] = u'i';
    else if (m_model.change == StemChange::OUe)
        stem[i] = u'u';
    return stem;
}

QString ModelVerb::subjunctiveStem() const
{
    // A stem given by the model wins; otherwise the yo form less its final o, so tengo gives teng.
    // A yo form not ending in o yields an empty string, which conjugate takes as the sign to build
    // the subjunctive from the strong and weak stems.
    if (m_model.subjunctiveStem)
        return QString::fromUtf16(m_model.subjunctiveStem);
    const QString yo = QString::fromUtf16(m_model.yo);
    return yo.endsWith(u'o') ? yo.chopped(1) : QString();
}

// Joins a stem and an ending, keeping the stem's sound (busqué, llegué,
// empecé, averigüé, cojo, sigo, delinco, venzo, conozco) and the vowels apart
// (leyó, leído, construyo, gruñó, rio).
QString ModelVerb::join(QString stem, QStringView ending) const
{
    // With either part empty the two are simply concatenated, which also keeps stem.back() below
    // from being read on an empty string.
    if (stem.isEmpty() || ending.isEmpty())
        return stem + ending.toString();
    const QChar first = ending.front();
    // -ar verbs keep the stem's sound before e: busc+é gives busqué, lleg+é llegué, empez+é
    // empecé, averigu+é averigüé.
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
        // -er and -ir verbs keep it before a and o: sigu+o gives sigo, delinqu+o delinco, cog+o
        // cojo, venc+o venzo, and with the model's zc flag conoc+o gives conozco, the z inserted
        // before the c.
        if (stem.endsWith(u"gu"_s))
            stem.chop(1);
        else if (stem.endsWith(u"qu"_s))
            stem.replace(stem.size() - 2, 2, u"c"_s); // delinco
        else if (stem.endsWith(u'c') && m_model.zc)
            stem.insert(stem.size() - 1, u'z');
        else if (stem.endsWith(u'c'))
            stem.back() = u'z';
        else if (stem.endsWith(u'g'))
            stem.back() = u'j';
    }

    // Before y, the ü of argüir is heard anyway: arguyo, arguyó.
    const QString beforeY = stem.endsWith(u'ü') ? stem.chopped(1) + u'u' : stem;
    const QChar last = stem.back();
    // first is the ending's first letter, last the stem's last after any change above. An i
    // followed by a vowel is dropped after ñ, i or ll (gruñ+ió gives gruñó) and becomes y after a
    // strong vowel or a -uir verb's u (le+ió gives leyó, constru+ió construyó, argü+ió arguyó).
    if (first == u'i' && ending.size() > 1 && isVowel(ending[1])) {
        if (last == u'ñ' || last == u'i' || stem.endsWith(u"ll"_s))
            return stem + ending.mid(1).toString();
        if (isStrong(last) || (m_y && isOneOf(last, u"uúü")))
            return beforeY + u'y' + ending.mid(1).toString();
    } else if (first == u'i' && isStrong(last)) {
        return stem + u'í' + ending.mid(1).toString();
    } else if (m_y && isVowel(last) && isOneOf(first, u"aeoáéó")) {
        return beforeY + u'y' + ending.toString();
    }
    return stem + ending.toString();
}

Conjugation ModelVerb::conjugate() const
{
    using T = Grammar::Tense;
    Conjugation c;
    auto &f = c.forms;
    // Every person but nosotros and vosotros is stressed on the stem, so those take the strong
    // stem: piens-o but pens-amos.
    const auto stressed = [](Grammar::Person p) {
        return p != Grammar::Person::FirstPlural && p != Grammar::Person::SecondPlural;
    };
    // Copies by position into the tense's persons; the model's string must hold no more words than
    // there are persons.
    const auto fill = [&f](T tense, const char16_t *forms) {
        const QStringList list = split(forms);
        std::copy(list.begin(), list.end(), f[tense].begin());
    };

    if (m_model.present) {
        fill(T::Present, m_model.present);
    } else {
        for (const Grammar::Person p : Grammar::Persons)
            f[T::Present][p] = join(stressed(p) ? m_strong : m_stem, Present[m_kind][p]);
        // A model's yo form replaces only the first singular; the other persons stay regular after
        // the stem change, as ten gives tien-es beside tengo.
        if (m_model.yo)
            f[T::Present][Grammar::Person::FirstSingular] = QString::fromUtf16(m_model.yo);
    }

    if (m_model.imperfect) {
        fill(T::Imperfect, m_model.imperfect);
    } else {
        for (const Grammar::Person p : Grammar::Persons)
            f[T::Imperfect][p] = join(m_stem, Imperfect[m_kind][p]);
    }

    // Future and conditional share one stem, the model's or the whole infinitive, with í made
    // plain: reír gives reiré and reiría.
    QString future = m_model.future ? QString::fromUtf16(m_model.future) : m_infinitive;
    future.replace(u'í', u'i');
    for (const Grammar::Person p : Grammar::Persons) {
        f[T::Future][p] = future + QStringView(Future[p]).toString();
        f[T::Conditional][p] = future + QStringView(Conditional[p]).toString();
    }

    const QString subjunctive = subjunctiveStem();
    if (m_model.subjunctive) {
        fill(T::PresentSubjunctive, m_model.subjunctive);
    } else {
        for (const Grammar::Person p : Grammar::Persons) {
            const QStringView ending = Subjunctive[m_kind][p];
            // With a stem from the yo form every person takes it unchanged (teng-a, teng-amos);
            // otherwise stressed persons take the strong stem and nosotros and vosotros the weak
            // one, so sentir gives sienta but sintamos.
            f[T::PresentSubjunctive][p] = !subjunctive.isEmpty() ? subjunctive + ending.toString()
                                                                 : join(stressed(p) ? m_strong : m_weak, ending);
        }
    }

    if (m_model.preterite) {
        fill(T::Preterite, m_model.preterite);
    } else if (m_model.preteriteStem) {
        const QString stem = QString::fromUtf16(m_model.preteriteStem);
        for (const Grammar::Person p : Grammar::Persons)
            f[T::Preterite][p] = stem + QStringView(StemPreterite[p]).toString();
        // Only the third plural is rewritten: after j it takes -eron, giving dijeron where
        // StemPreterite alone would give dijieron.
        if (stem.endsWith(u'j'))
            f[T::Preterite][Grammar::Person::ThirdPlural] = stem + u"eron"_s; // dijeron, trajeron
    } else {
        // Both third persons take the weak stem (sintió, sintieron, durmió); the others take the
        // plain stem.
        for (const Grammar::Person p : Grammar::Persons)
            f[T::Preterite][p] =
                join(p == Grammar::Person::ThirdSingular || p == Grammar::Person::ThirdPlural ? m_weak : m_stem,
                     Preterite[m_kind][p]);
    }

    // Read from whatever third plural was just built, given by the model or not, so this must
    // follow the preterite.
    f[T::PastSubjunctive] = pastSubjunctiveOf(f[T::Preterite][Grammar::Person::ThirdPlural]);

    if (m_model.imperative) {
        fill(T::Imperative, m_model.imperative);
    } else {
        const auto &s = f[T::PresentSubjunctive];
        // No yo form. Tú is the model's own or the present's third singular (habla, piensa);
        // usted, nosotros and ustedes are present-subjunctive forms; vosotros is the infinitive
        // with its r turned to d (hablad).
        f[T::Imperative] = {QString(),
                            m_model.tu ? QString::fromUtf16(m_model.tu) : f[T::Present][Grammar::Person::ThirdSingular],
                            s[Grammar::Person::ThirdSingular],
                            s[Grammar::Person::FirstPlural],
                            m_infinitive.chopped(1) + u'd',
                            s[Grammar::Person::ThirdPlural]};
    }

    // -er and -ir verbs go through join with the weak stem: le+iendo gives leyendo, sint+iendo
    // sintiendo.
    c.presentParticiple = m_model.gerund ? QString::fromUtf16(m_model.gerund)
        : m_kind == Ar                   ? join(m_stem, u"ando")
                                         : join(m_weak, u"iendo");
    c.pastParticiple = m_model.participle ? QString::fromUtf16(m_model.participle)
        : m_kind == Ar                    ? m_stem + u"ado"_s
                                          : irregularParticiple();
    // An -er or -ir verb outside the families below gets stem plus ido through join, which accents
    // the i after a strong vowel: leído.
    if (c.pastParticiple.isEmpty())
        c.pastParticiple = join(m_stem, u"ido");
    return c;
}

// The participles that whole families of verbs share: escrito and every
// -scribir verb's, abierto and cubierto with theirs, vuelto and suelto
// with the -olver verbs that change o to ue, muerto; roto is romper's
// alone (corrompido). Empty for every other verb.
QString ModelVerb::irregularParticiple() const
{
    const bool oUe = m_model.change == StemChange::OUe;
    // escribir less its last three letters is escri, plus to: escrito; describir gives descrito.
    if (m_infinitive.endsWith(u"scribir"_s))
        return m_infinitive.chopped(3) + u"to"_s;
    // abrir gives ab plus ierto, abierto; cubrir gives cubierto.
    if (m_infinitive.endsWith(u"abrir"_s) || m_infinitive.endsWith(u"cubrir"_s))
        return m_infinitive.chopped(3) + u"ierto"_s;
    // Only for o→ue models: volver less olver is v, plus uelto: vuelto; resolver gives resuelto.
    if (oUe && m_infinitive.endsWith(u"olver"_s))
        return m_infinitive.chopped(5) + u"uelto"_s;
    // morir less five letters is empty, so the result is muerto.
    if (oUe && m_infinitive.endsWith(u"morir"_s))
        return m_infinitive.chopped(5) + u"muerto"_s;
    // Only the exact infinitive matches; corromper falls through to the regular participle.
    if (m_infinitive == u"romper")
        return u"roto"_s;
    return {};
}
