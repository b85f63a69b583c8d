/*
 * Turns an infinitive and an optionally named model into a full Conjugation. conjugate strips -se,
 * checks the letters and the ending, and picks the model through modelFor. It then splits off any
 * prefix before an irregular root and has ModelVerb conjugate the root. formsOf puts the prefix
 * back and rewrites the accents. After that come the line's changes, and last the pronouns through
 * pronominal. regular takes the same path with the regular pattern and none of the model checks. A
 * failure returns nullopt with a TeacherMessages text.
 */
#include "conjugator.h"

#include "conjugation_model.h"
#include "model_verb.h"
#include "spanish_accents.h"
#include "teacher_messages.h"
#include "words/verb_record.h"

#include <QStringList>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace SpanishAccents;

namespace {

// Needs at least two characters, all from the lower-case set, and an -ar, -er, -ir or -ír ending.
// An empty word passes all_of but fails the size test. Upper case, spaces and hyphens fail.
bool isInfinitive(const QString &word)
{
    static const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyzáéíóúüñ");
    const bool allLetters = std::all_of(word.begin(), word.end(), [](QChar c) { return letters.contains(c); });
    return allLetters && word.size() >= 2
        && (word.endsWith(u"ar"_s) || word.endsWith(u"er"_s) || word.endsWith(u"ir"_s) || word.endsWith(u"ír"_s));
}

// The forms that a model's rules give, with prefix before each and written
// with today's accents.
Conjugation formsOf(const ModelVerb &modelVerb, const QString &prefix)
{
    Conjugation conjugation = modelVerb.conjugate();
    // Empty forms, such as the imperative's first person, are skipped, so they stay empty instead
    // of going through prefixing and accenting.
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

QStringList namesOf(const QList<const ConjugationModel *> &models)
{
    QStringList names;
    for (const ConjugationModel *model : models)
        names << QString::fromUtf16(model->name);
    return names;
}

// The model that a verb follows: the one its line names, which must be one
// of those the verb is built on, if any; else the one its infinitive
// implies (contener follows tener unasked); else the regular pattern.
const ConjugationModel *modelFor(const QString &infinitive, const ConjugationModel *named, QString *problem)
{
    if (named) {
        const QList<const ConjugationModel *> builtOn = ConjugationModel::builtOn(infinitive);
        // A class of the same change gives the same forms (erguir pedir).
        const bool sameClass = builtOn.size() == 1 && !builtOn.front()->root && !named->root
            && builtOn.front()->change == named->change && builtOn.front()->stressedOnly == named->stressedOnly;
        // A verb built on nothing, such as hablar with pensar, passes here unchecked. Whether it
        // fits the model is left to ModelVerb::misfit.
        if (!builtOn.isEmpty() && !builtOn.contains(named) && !sameClass) {
            *problem = TeacherMessages::builtOnOther(infinitive, namesOf(builtOn), QString::fromUtf16(named->name));
            return nullptr;
        }
        return named;
    }
    // No model gives the regular pattern, and one model is taken unasked. Several models, as for
    // maldecir, is an error that lists them.
    const QList<const ConjugationModel *> implied = ConjugationModel::implied(infinitive);
    if (implied.isEmpty())
        return &ConjugationModel::regular();
    if (implied.size() == 1)
        return implied.front();
    *problem = TeacherMessages::builtOnSeveral(infinitive, namesOf(implied));
    return nullptr;
}

} // namespace

QStringList Conjugation::fields() const
{
    // Starts with FieldCount empty strings. Fields not written here, such as the infinitive and
    // the reserved ones, stay empty.
    QStringList fields(VerbRecord::FieldCount);
    fields[VerbRecord::PastParticiple] = pastParticiple;
    fields[VerbRecord::PresentParticiple] = presentParticiple;
    for (const Grammar::Tense t : Grammar::Tenses) {
        for (const Grammar::Person p : Grammar::Persons)
            fields[VerbRecord::formField(t, p)] = forms[t][p];
    }
    return fields;
}

bool Conjugator::isPronominal(const QString &infinitive)
{
    // levantarse → levantar passes. A bare "se" leaves an empty string, which fails isInfinitive.
    return infinitive.endsWith(u"se"_s) && isInfinitive(infinitive.chopped(2));
}

bool Conjugator::isVerb(const QString &infinitive)
{
    return isInfinitive(baseVerb(infinitive));
}

QString Conjugator::baseVerb(const QString &infinitive)
{
    return isPronominal(infinitive) ? infinitive.chopped(2) : infinitive;
}

std::optional<Conjugation> Conjugator::conjugate(const QString &infinitive, const ConjugationModel *named,
                                                 QString *error, const Changes &changes)
{
    // The error pointer may be null; the message is then dropped, and only the nullopt remains.
    const auto fail = [error](const QString &message) -> std::optional<Conjugation> {
        if (error)
            *error = message;
        return std::nullopt;
    };
    const QString verb = baseVerb(infinitive);
    if (!isInfinitive(verb))
        return fail(TeacherMessages::notInfinitive(infinitive));

    QString problem;
    const ConjugationModel *model = modelFor(verb, named, &problem);
    if (!model)
        return fail(problem);
    // The root is the irregular model's root, else the class ending, else empty for the regular
    // pattern.
    const QString root = QString::fromUtf16(model->root ? model->root : model->ending ? model->ending : u"");
    // An -ír verb is accepted only with a model whose root or ending ends in ír, as reír's "eír"
    // or oír's "oír". Under the regular pattern, with its empty root, it fails.
    if (verb.endsWith(u"ír"_s) && !root.endsWith(u"ír"_s))
        return fail(TeacherMessages::unknownIrVerb(verb));

    // A verb built on an irregular one is its root with a prefix.
    QString prefix;
    QString conjugated = verb;
    const QString otherRoot = QString::fromUtf16(model->otherRoot ? model->otherRoot : u"");
    // With otherRoot, podrir is split on podrir and pudrir on pudrir. Both are then conjugated as
    // pudrir. mantener is split on tener, giving the prefix "man".
    const QString written = !otherRoot.isEmpty() && verb.endsWith(otherRoot) ? otherRoot : root;
    // A class model needs its ending, so hablar naming conocer fails on "cer". The empty root of
    // the regular pattern matches any verb.
    if (!verb.endsWith(written))
        return fail(TeacherMessages::wrongEnding(verb, written, QString::fromUtf16(model->name)));
    // Only irregular models split the verb. Class models and the regular pattern conjugate the
    // whole verb with an empty prefix.
    if (model->root) {
        prefix = verb.chopped(written.size());
        conjugated = root;
    }

    const ModelVerb modelVerb(conjugated, *model);
    if (const QString misfit = modelVerb.misfit(); !misfit.isEmpty())
        return fail(misfit);

    Conjugation conjugation = formsOf(modelVerb, prefix);
    // Changes come before the pronouns, so forms given by hand are written without them. The -se
    // test uses the original infinitive, not the base verb.
    if (changes)
        changes(conjugation);
    return isPronominal(infinitive) ? pronominal(conjugation) : conjugation;
}

std::optional<Conjugation> Conjugator::regular(const QString &infinitive)
{
    const QString verb = baseVerb(infinitive);
    if (!isInfinitive(verb))
        return std::nullopt;
    // Takes no model, no -ír check and no changes: tener gives teno here.
    const Conjugation conjugation = formsOf(ModelVerb(verb, ConjugationModel::regular()), QString());
    return isPronominal(infinitive) ? pronominal(conjugation) : conjugation;
}

Conjugation Conjugator::pronominal(const Conjugation &base)
{
    Conjugation c = base;
    for (Grammar::Tense t : Grammar::Tenses) {
        for (Grammar::Person p : Grammar::Persons) {
            // Every finite non-empty form gets its pronoun and a space (me levanto). The
            // imperative is handled below, and the past participle is never touched.
            if (t != Grammar::Tense::Imperative && !c.forms[t][p].isEmpty())
                c.forms[t][p] = Grammar::reflexivePronoun(p) + u' ' + c.forms[t][p];
        }
    }

    // The affirmative imperative takes the pronoun at its end. Nosotros
    // loses its -s (levantémonos) and vosotros its -d (levantaos), save
    // idos, the only form that keeps it.
    auto &imperative = c.forms[Grammar::Tense::Imperative];
    for (Grammar::Person p : Grammar::Persons) {
        QString &form = imperative[p];
        const QString pronoun = Grammar::reflexivePronoun(p);
        if (form.isEmpty())
            continue;
        if (p == Grammar::Person::SecondPlural && form == u"id")
            form = u"idos"_s;
        else if ((p == Grammar::Person::FirstPlural && form.endsWith(u's'))
                 || (p == Grammar::Person::SecondPlural && form.endsWith(u'd')))
            form = withEnclitic(form, pronoun, 1);
        else
            form = withEnclitic(form, pronoun);
    }
    // The gerund always takes se, the third-person pronoun: levantándose.
    if (!c.presentParticiple.isEmpty())
        c.presentParticiple =
            withEnclitic(c.presentParticiple, Grammar::reflexivePronoun(Grammar::Person::ThirdSingular));
    return c;
}
