#include "verb_line.h"

#include "conjugation/teacher_messages.h"
#include "words/grammar.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>

namespace {

static_assert(Grammar::TenseCount <= 10 && Grammar::PersonCount <= 10,
              "an override names its tense and its person by one digit each");

bool isModel(const QString &option)
{
    return !option.contains(u'=');
}

// The form of a conjugation that an override "key=form" replaces: "pp"
// and "ger" are the participles, "t.p" is Grammar::Tense t, Grammar::Person
// p. Nothing for any other key.
QString *overridden(Conjugation &conjugation, const QString &key)
{
    if (key == u"pp")
        return &conjugation.pastParticiple;
    if (key == u"ger")
        return &conjugation.presentParticiple;
    static const QRegularExpression form(
        QStringLiteral("^([0-%1])\\.([0-%2])$").arg(Grammar::TenseCount - 1).arg(Grammar::PersonCount - 1));
    if (!form.match(key).hasMatch())
        return nullptr;
    const std::optional<Grammar::Tense> tense = Grammar::tenseFromDigit(key[0]);
    const std::optional<Grammar::Person> person = Grammar::personFromDigit(key[2]);
    if (!tense || !person)
        return nullptr;
    return &conjugation.forms[*tense][*person];
}

// The tense of a key "t", which takes a tense out of use.
std::optional<Grammar::Tense> tenseKey(const QString &key)
{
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
    return gloss.section(u'/', 0, 0);
}

QStringList VerbLine::senses(const QString &gloss)
{
    static const QRegularExpression mark(QStringLiteral("[・/]"));
    return gloss.split(mark);
}

QString VerbLine::model(const QStringList &options)
{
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

std::optional<Conjugation> VerbLine::conjugate(const QString &infinitive, const QStringList &options, QString *error)
{
    const auto fail = [error](const QString &message) -> std::optional<Conjugation> {
        *error = message;
        return std::nullopt;
    };
    QString model;
    QList<std::pair<QString, QString>> overrides;
    Grammar::ByTense<bool> tenseInUse;
    tenseInUse.fill(true);
    Grammar::ByPerson<bool> personInUse;
    personInUse.fill(true);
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
            if (value != u"-")
                return fail(TeacherMessages::formForUnusedTense(word, key));
            tenseInUse[*tense] = false;
            continue;
        }
        if (key == u"persons") {
            static const QRegularExpression list(QStringLiteral("^[0-%1](,[0-%1])*$").arg(Grammar::PersonCount - 1));
            if (!list.match(value).hasMatch())
                return fail(TeacherMessages::badPersons(word));
            personInUse.fill(false);
            for (const QString &digit : value.split(u',')) {
                if (const std::optional<Grammar::Person> person = Grammar::personFromDigit(digit[0]))
                    personInUse[*person] = true;
            }
            continue;
        }
        Conjugation keyOnly; // the key is checked now, the form set once conjugated
        if (!overridden(keyOnly, key))
            return fail(TeacherMessages::unknownKey(word));
        if (value.isEmpty())
            return fail(TeacherMessages::emptyForm(key));
        if (!isSpanishWord(value))
            return fail(TeacherMessages::formNotSpanish(word, value));
        overrides.append({key, value});
    }

    // Overrides and forms not in use are the base verb's; forms that
    // Spanish does not use are left empty, and are answered by an empty box.
    const auto changes = [&overrides, &tenseInUse, &personInUse](Conjugation &conjugation) {
        for (const auto &[key, form] : overrides)
            *overridden(conjugation, key) = form;
        for (const Grammar::Tense t : Grammar::Tenses) {
            for (const Grammar::Person p : Grammar::Persons) {
                if (!tenseInUse[t] || !personInUse[p])
                    conjugation.forms[t][p].clear();
            }
        }
    };
    QString problem;
    std::optional<Conjugation> conjugation = Conjugator::conjugate(infinitive, model, &problem, changes);
    if (!conjugation)
        return fail(problem);
    const bool anyInUse = std::any_of(conjugation->forms.begin(), conjugation->forms.end(), [](const auto &tense) {
        return std::any_of(tense.begin(), tense.end(), [](const QString &form) { return !form.isEmpty(); });
    });
    if (!anyInUse)
        return fail(TeacherMessages::nothingLeft(infinitive));
    return conjugation;
}
