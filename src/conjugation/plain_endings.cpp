/*
 * Builds a verb's regular forms by plain concatenation of stem and table ending, with none of
 * ModelVerb's spelling changes, working on the infinitive's base verb. It returns nothing when
 * Conjugator::regular rejects the infinitive; otherwise it fills every tense, flattens
 * one-syllable finite forms to current accents and, for a pronominal verb, passes the result
 * through Conjugator::pronominal.
 */
#include "plain_endings.h"

#include "ending_tables.h"
#include "spanish_accents.h"

using namespace Qt::StringLiterals;
using namespace EndingTables;

namespace {

// Lets a QString stem take a table ending directly by converting the UTF-16 view.
QString operator+(const QString &stem, std::u16string_view ending)
{
    return stem + QStringView(ending).toString();
}

} // namespace

std::optional<Conjugation> PlainEndings::conjugate(const QString &infinitive)
{
    // A pronominal infinitive is conjugated as its base verb; the pronouns are added at the end.
    const QString verb = Conjugator::baseVerb(infinitive);
    // The conjugator's own forms say whether it knows the verb.
    if (!Conjugator::regular(infinitive))
        return std::nullopt;
    const VerbClass kind = verb.endsWith(u"ar"_s) ? Ar : verb.endsWith(u"er"_s) ? Er : Ir;
    const QString stem = verb.chopped(2);
    // reír gives the future stem reir, so reiré; the imperative below starts from it too: reir
    // less r plus d is reid.
    QString future = verb;
    future.replace(u'í', u'i');

    using T = Grammar::Tense;
    Conjugation c;
    auto &f = c.forms;
    for (const Grammar::Person p : Grammar::Persons) {
        f[T::Present][p] = stem + Present[kind][p];
        f[T::Imperfect][p] = stem + Imperfect[kind][p];
        f[T::Future][p] = future + Future[p];
        f[T::PresentSubjunctive][p] = stem + Subjunctive[kind][p];
        f[T::Conditional][p] = future + Conditional[p];
        f[T::Preterite][p] = stem + Preterite[kind][p];
    }
    f[T::PastSubjunctive] = pastSubjunctiveOf(f[T::Preterite][Grammar::Person::ThirdPlural]);
    const auto &s = f[T::PresentSubjunctive];
    f[T::Imperative] = {QString(),
                        f[T::Present][Grammar::Person::ThirdSingular],
                        s[Grammar::Person::ThirdSingular],
                        s[Grammar::Person::FirstPlural],
                        future.chopped(1) + u'd',
                        s[Grammar::Person::ThirdPlural]};
    // Plain too: le+ido gives leido, not leído, and the accent pass below, which walks only
    // c.forms, leaves both participles as built.
    c.pastParticiple = stem + (kind == Ar ? u"ado"_s : u"ido"_s);
    c.presentParticiple = stem + (kind == Ar ? u"ando"_s : u"iendo"_s);

    // fi+ó gives fió, whose i and ó make one syllable, so it becomes fio.
    for (auto &tense : c.forms) {
        for (QString &form : tense)
            form = SpanishAccents::withCurrentAccents(form);
    }
    return Conjugator::isPronominal(infinitive) ? Conjugator::pronominal(c) : c;
}
