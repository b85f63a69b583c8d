/*
 * Looks a verb's forms up in a hunspell dictionary, opened only when both its files exist, and in
 * a list of exceptions read from teacher files. The review methods turn a record or a conjugation
 * into one Spanish string per field and pass them to reviewFields. reviewFields takes the last
 * word of each form and looks it up. A form the dictionary lacks gets one more chance for a
 * pronominal verb, looked up without its enclitic pronoun. A form it knows is stemmed, to tell
 * this verb's forms from other verbs'. knows and stems use m_hunspell without a test, so every
 * caller checks it first.
 */
#include "dictionary_check.h"

#include "conjugation/ascii_spelling.h"
#include "conjugation/conjugator.h"
#include "conjugation/spanish_accents.h"
#include "conjugation/teacher_messages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <hunspell.hxx>

using namespace Qt::StringLiterals;
using namespace SpanishAccents;

DictionaryCheck::DictionaryCheck(const QString &folder)
    : m_dic(QDir(folder).filePath(u"es_ES.dic"_s))
{
    const QString aff = QDir(folder).filePath(u"es_ES.aff"_s);
    // Unless both files are there, m_hunspell stays null: hasDictionary() is false,
    // knowsInfinitive() says true and every review is empty.
    if (QFileInfo(aff).isFile() && QFileInfo(m_dic).isFile())
        m_hunspell =
            std::make_unique<Hunspell>(QFile::encodeName(aff).constData(), QFile::encodeName(m_dic).constData());
}

DictionaryCheck::~DictionaryCheck() = default;

QString DictionaryCheck::missing() const
{
    // m_dic is the .dic path the constructor looked for, so the message names it even when no
    // dictionary was opened.
    return TeacherMessages::noDictionary(m_dic);
}

bool DictionaryCheck::readExceptions(const QString &path, QStringList *errors)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *errors << TeacherMessages::cannotRead(path, file.errorString());
        return false;
    }
    // Group 1 is the verb, group 2 its forms (each after spaces), group 3 the reason after "--".
    // For "caber: cupe cupiste -- irregular", group 2 is " cupe cupiste". Only lower-case Spanish
    // letters match, so a capital fails the whole line.
    static const QRegularExpression line(QStringLiteral("^([a-záéíóúüñ]+):((?: +[a-záéíóúüñ]+)+) +-- *(.*)$"));
    // errors may already hold messages from other files, so only those added here decide the
    // result.
    const qsizetype before = errors->size();
    // number counts blank and comment lines as well, so each message names the file's own line.
    for (int number = 1; !file.atEnd(); ++number) {
        const QString text = QString::fromUtf8(file.readLine()).trimmed();
        if (text.isEmpty() || text.startsWith(u'#'))
            continue;
        const QRegularExpressionMatch match = line.match(text);
        if (!match.hasMatch()) {
            *errors << TeacherMessages::atLine(path, number, TeacherMessages::exceptionShape(text));
        } else if (match.captured(3).trimmed().isEmpty()) {
            *errors << TeacherMessages::atLine(path, number, TeacherMessages::exceptionReason(match.captured(1)));
        } else {
            // operator[] creates the verb's set on first use. A verb on several lines gathers all
            // their forms, and a form given twice is kept once.
            QSet<QString> &forms = m_exceptions[match.captured(1)];
            for (const QString &form : match.captured(2).split(u' ', Qt::SkipEmptyParts))
                forms.insert(form);
        }
    }
    return errors->size() == before;
}

bool DictionaryCheck::knowsInfinitive(const QString &infinitive) const
{
    const QString verb = Conjugator::baseVerb(infinitive);
    // The exceptions are keyed by the infinitive as given, with any -se, but checked for the base
    // verb.
    return !m_hunspell || m_exceptions.value(infinitive).contains(verb) || knows(verb);
}

bool DictionaryCheck::knows(const QString &word) const
{
    return m_hunspell->spell(word.toUtf8().toStdString());
}

// An imperative or gerund with its pronoun at the end, looked up without
// it: the pronoun off, the -s of nosotros and the -d of vosotros back, and
// the accent as the shorter form has it, which may be none (levanta), the
// one written (ríe) or one on the stressed vowel (opón, of oponte).
bool DictionaryCheck::knowsWithoutPronoun(const QString &form, int field) const
{
    // The gerund has no FormPlace, so it takes the third person and its "se".
    const std::optional<VerbRecord::FormPlace> place = VerbRecord::formPlace(field);
    const Grammar::Person person = place ? place->person : Grammar::Person::ThirdSingular;
    // The gerund takes the third person's se; the imperative has no yo.
    const QString pronoun = Grammar::reflexivePronoun(person);
    if (!form.endsWith(pronoun))
        return false;
    // levántate gives the stem levánta, and levantémonos gives levantémo.
    const QString stem = form.chopped(pronoun.size());
    // The imperative's nosotros and vosotros lose a letter before the pronoun, so it is put back:
    // levantémo becomes levantemos, levanta(d)os becomes levantad.
    const QString dropped = field == VerbRecord::PresentParticiple ? QString()
        : person == Grammar::Person::FirstPlural                   ? u"s"_s
        : person == Grammar::Person::SecondPlural                  ? u"d"_s
                                                                   : QString();
    QString marked = withoutAccents(stem);
    // The stressed vowel's index is taken from the whole form. It is used only when it falls
    // inside the stem, not in the pronoun.
    if (const int stress = stressedVowel(form); stress >= 0 && stress < marked.size())
        marked[stress] = accented(marked[stress]);
    // Tried as written, with no accent, and with the stressed vowel accented. Any one the
    // dictionary knows accepts the form.
    const QStringList candidates = {stem, withoutAccents(stem), marked};
    return std::any_of(candidates.begin(), candidates.end(),
                       [this, &dropped](const QString &c) { return knows(c + dropped); });
}

QStringList DictionaryCheck::stems(const QString &word) const
{
    QStringList stems;
    // Hunspell works in UTF-8 here. A word it cannot stem gives an empty list.
    for (const std::string &stem : m_hunspell->stem(word.toUtf8().toStdString()))
        stems << QString::fromStdString(stem);
    return stems;
}

DictionaryCheck::Review DictionaryCheck::review(const VerbRecord &record) const
{
    QStringList fields;
    for (int field = 0; field < VerbRecord::FieldCount; ++field)
        fields << AsciiSpelling::toSpanish(record.field(field).trimmedText());
    return reviewFields(AsciiSpelling::toSpanish(record.verb()), fields);
}

DictionaryCheck::Review DictionaryCheck::review(const QString &infinitive, const Conjugation &conjugation) const
{
    QStringList fields = conjugation.fields();
    // The infinitive field is set to infinitive as passed.
    fields[VerbRecord::Infinitive] = infinitive;
    return reviewFields(infinitive, fields);
}

DictionaryCheck::Review DictionaryCheck::reviewFields(const QString &infinitive, const QStringList &fields) const
{
    Review review;
    if (!m_hunspell)
        return review;
    const QString verb = Conjugator::baseVerb(infinitive);
    const bool pronominal = Conjugator::isPronominal(infinitive);
    // An empty set when the infinitive has no exceptions.
    const QSet<QString> accepted = m_exceptions.value(infinitive);
    // Tells a stem that is a verb from one that is a noun or adjective (roto as a word of its
    // own).
    const auto isVerb = [](const QString &word) {
        return word.endsWith(u"ar"_s) || word.endsWith(u"er"_s) || word.endsWith(u"ir"_s) || word.endsWith(u"ír"_s);
    };
    for (int field = 0; field < VerbRecord::FieldCount; ++field) {
        if (field == VerbRecord::Reserved1 || field == VerbRecord::Reserved2)
            continue;
        // The pronoun before a form (me levanto) or after the infinitive.
        const QString form = field == VerbRecord::Infinitive ? verb : fields[field].section(u' ', -1);
        // Empty forms, those not in use, and listed exceptions are counted nowhere.
        if (form.isEmpty() || accepted.contains(form)) {
            continue;
        } else if (!knows(form)) {
            // Every field from the imperative's first person onward counts as a form that may
            // carry a pronoun at its end.
            const bool enclitic = field == VerbRecord::PresentParticiple
                || field >= VerbRecord::formField(Grammar::Tense::Imperative, Grammar::Person::FirstSingular);
            // A verb that is not pronominal gets no second look. An unknown form has an empty
            // otherVerb.
            if (!pronominal || !enclitic || !knowsWithoutPronoun(form, field))
                review.unknown.append({field, form, QString()});
            continue;
        }
        // A word of its own (roto, fui) may be any verb's form; one that
        // the dictionary only derives from other verbs is theirs, save the
        // verb this one is built on with a prefix (rellenar on llenar).
        const QStringList of = stems(form);
        // A stem the verb ends with counts as its own: rellenar ends with llenar.
        if (std::any_of(of.begin(), of.end(), [&](const QString &s) { return verb.endsWith(s) && isVerb(s); }))
            ++review.confirmed;
        else if (!of.isEmpty()
                 && std::all_of(of.begin(), of.end(), [&](const QString &s) { return s != form && isVerb(s); }))
            review.others.append({field, form, of.front()});
    }
    return review;
}
