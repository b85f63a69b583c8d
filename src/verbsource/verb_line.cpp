/*
 * Parses the options of a verb source line into Options and conjugates a verb after them.
 * conjugate hands the Conjugator a hook that writes the forms given by hand, then clears the
 * unused tenses and persons. It refuses the result when no finite form is left. The other helpers
 * split glosses and find or swap a line's model word without parsing it.
 */
#include "verb_line.h"

#include "conjugation/conjugation_model.h"
#include "conjugation/teacher_messages.h"
#include "words/grammar.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

// Tense and person keys are parsed from a single character each.
static_assert(Grammar::TenseCount <= 10 && Grammar::PersonCount <= 10,
              "a tense out of use and the persons in use are named by one digit each");

bool isModel(const QString &option)
{
    // Any option without "=" is taken as a model name.
    return !option.contains(u'=');
}

// The form of a conjugation that key names.
QString &formAt(Conjugation &conjugation, const FormKey &key)
{
    switch (key.kind) {
    case FormKey::Kind::PastParticiple: return conjugation.pastParticiple;
    case FormKey::Kind::PresentParticiple: return conjugation.presentParticiple;
    case FormKey::Kind::Finite: break;
    }
    // Every kind but the two participles names a finite form by tense and person.
    return conjugation.forms[key.tense][key.person];
}

// The tense of a key "t", which takes a tense out of use.
std::optional<Grammar::Tense> tenseKey(const QString &key)
{
    // Only a one-character key can name a tense, so "pp" or "6.2" falls through to the other keys.
    return key.size() == 1 ? Grammar::tenseFromDigit(key[0]) : std::nullopt;
}

} // namespace

bool VerbLine::isSpanishWord(const QString &word)
{
    static const QRegularExpression letters(QStringLiteral("^[a-záéíóúüñ]+$"));
    return letters.match(word).hasMatch();
}

QString VerbLine::listGloss(const QString &gloss)
{
    // The whole gloss when it has no slash.
    return gloss.section(u'/', 0, 0);
}

QStringList VerbLine::senses(const QString &gloss)
{
    // Both marks part senses: "a・b/c" gives three.
    static const QRegularExpression mark(QStringLiteral("[・/]"));
    return gloss.split(mark);
}

QString VerbLine::model(const QStringList &options)
{
    // The first model word. parse() refuses a second.
    const auto found = std::find_if(options.begin(), options.end(), isModel);
    return found == options.end() ? QString() : *found;
}

QStringList VerbLine::withModel(const QStringList &options, const QString &model)
{
    QStringList changed = options;
    changed.removeIf(isModel);
    if (!model.isEmpty())
        changed.prepend(model);
    return changed;
}

std::optional<VerbLine::Options> VerbLine::parse(const QString &infinitive, const QStringList &options, QString *error)
{
    // error is written without a test, so parse needs one.
    const auto fail = [error](const QString &message) -> std::optional<Options> {
        *error = message;
        return std::nullopt;
    };
    QString model;
    Options parsed;
    for (const QString &word : options) {
        const qsizetype equals = word.indexOf(u'=');
        if (equals < 0) {
            if (!model.isEmpty())
                return fail(TeacherMessages::secondModel(word, model));
            model = word;
            continue;
        }
        const QString key = word.left(equals);
        const QString value = word.mid(equals + 1);
        if (const std::optional<Grammar::Tense> tense = tenseKey(key)) {
            // A tense key takes only "-".
            if (value != u"-")
                return fail(TeacherMessages::formForUnusedTense(word, key));
            parsed.tenseUnused[*tense] = true;
            continue;
        }
        if (key == u"persons") {
            // Digits from 0 to PersonCount - 1, comma-separated, with no spaces.
            static const QRegularExpression list(QStringLiteral("^[0-%1](,[0-%1])*$").arg(Grammar::PersonCount - 1));
            if (!list.match(value).hasMatch())
                return fail(TeacherMessages::badPersons(word));
            // Every person is taken out of use, then the listed ones are put back: "persons=2,5"
            // leaves just those two.
            parsed.personUnused.fill(true);
            for (const QString &digit : value.split(u',')) {
                if (const std::optional<Grammar::Person> person = Grammar::personFromDigit(digit[0]))
                    parsed.personUnused[*person] = false;
            }
            continue;
        }
        const std::optional<FormKey> formKey = FormKey::parse(key);
        if (!formKey)
            return fail(TeacherMessages::unknownKey(word));
        if (value.isEmpty())
            return fail(TeacherMessages::emptyForm(key));
        if (!isSpanishWord(value))
            return fail(TeacherMessages::formNotSpanish(word, value));
        // Overrides keep the line's order, so a later one for the same key wins when they are
        // written.
        parsed.overrides.append({*formKey, value});
    }
    // The model is looked up only after every option has been read.
    if (!model.isEmpty()) {
        parsed.model = ConjugationModel::find(model);
        // A word that is no verb is told before the model it names.
        if (!parsed.model)
            return fail(Conjugator::isVerb(infinitive) ? TeacherMessages::unknownModel(model)
                                                       : TeacherMessages::notInfinitive(infinitive));
    }
    return parsed;
}

std::optional<Conjugation> VerbLine::conjugate(const QString &infinitive, const Options &options, QString *error)
{
    // Overrides and forms not in use are the base verb's; forms that
    // Spanish does not use are left empty, and are answered by an empty box.
    const auto changes = [&options](Conjugation &conjugation) {
        for (const auto &[key, form] : options.overrides)
            formAt(conjugation, key) = form;
        for (const Grammar::Tense t : Grammar::Tenses) {
            for (const Grammar::Person p : Grammar::Persons) {
                if (options.tenseUnused[t] || options.personUnused[p])
                    conjugation.forms[t][p].clear();
            }
        }
    };
    std::optional<Conjugation> conjugation = Conjugator::conjugate(infinitive, options.model, error, changes);
    if (!conjugation)
        return std::nullopt;
    // Only finite forms count, and the participles alone do not keep a verb in use.
    const bool anyInUse = std::any_of(conjugation->forms.begin(), conjugation->forms.end(), [](const auto &tense) {
        return std::any_of(tense.begin(), tense.end(), [](const QString &form) { return !form.isEmpty(); });
    });
    if (!anyInUse) {
        if (error)
            *error = TeacherMessages::nothingLeft(infinitive);
        return std::nullopt;
    }
    return conjugation;
}
