#include "verb_source.h"

#include "ascii_spelling.h"
#include "conjugator.h"
#include "spanish_order.h"
#include "table_check.h"
#include "words/cp932.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>
#include <array>

namespace {

bool isSpanishWord(const QString &word)
{
    static const QRegularExpression letters(QStringLiteral("^[a-záéíóúüñ]+$"));
    return letters.match(word).hasMatch();
}

// The form of a conjugation that an override "key=form" replaces: "pp"
// and "ger" are the participles, "t.p" is tense t (0 to 7), person p (0 to
// 5). Nothing for any other key.
QString *overridden(Conjugation &conjugation, const QString &key)
{
    if (key == u"pp")
        return &conjugation.pastParticiple;
    if (key == u"ger")
        return &conjugation.presentParticiple;
    static const QRegularExpression form(QStringLiteral("^([0-7])\\.([0-5])$"));
    const QRegularExpressionMatch match = form.match(key);
    if (!match.hasMatch())
        return nullptr;
    return &conjugation.forms[match.captured(1).toInt()][match.captured(2).toInt()];
}

// A tense "t" (0 to 7), or -1.
int tenseKey(const QString &key)
{
    return key.size() == 1 && key[0] >= u'0' && key[0] <= u'7' ? key[0].digitValue() : -1;
}

// Takes "level=N" out of a line's options: the verb's level (1 to 9), 0
// when the line gives none, or -1 with the problem told.
int takeLevel(QStringList &options, QString *problem)
{
    const auto isLevel = [](const QString &option) { return option.startsWith(u"level="); };
    const auto found = std::find_if(options.begin(), options.end(), isLevel);
    if (found == options.end())
        return 0;
    const QString option = *found;
    options.erase(found);
    static const QRegularExpression number(QStringLiteral("^level=[1-9]$"));
    if (!number.match(option).hasMatch()) {
        *problem = QStringLiteral("'%1': the level is a number from 1 to 9, such as level=1").arg(option);
        return -1;
    }
    if (const auto second = std::find_if(options.begin(), options.end(), isLevel); second != options.end()) {
        *problem = QStringLiteral("a second level '%1' (the first is '%2')").arg(*second, option);
        return -1;
    }
    return option.back().digitValue();
}

} // namespace

void VerbSource::error(int line, const QString &message)
{
    m_errors << QStringLiteral("%1:%2: %3").arg(m_path).arg(line).arg(message);
}

bool VerbSource::read(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        m_records.clear();
        m_errors = QStringList{QStringLiteral("%1: cannot read: %2").arg(path, file.errorString())};
        return false;
    }
    return read(file, path);
}

bool VerbSource::read(QIODevice &device, const QString &name)
{
    m_path = name;
    m_records.clear();
    m_recordLines.clear();
    m_recordLevels.clear();
    m_errors.clear();
    m_previous.clear();
    m_lines.clear();
    m_glosses.clear();

    for (int number = 1; !device.atEnd(); ++number) {
        // Each line decoded on its own, so that a bad one can be named.
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString line = utf8.decode(device.readLine());
        if (utf8.hasError())
            error(number, QStringLiteral("not valid UTF-8; save the file as UTF-8"));
        else
            readLine(line, number);
    }
    if (m_errors.isEmpty() && m_records.empty())
        m_errors << QStringLiteral("%1: no verbs").arg(name);
    return m_errors.isEmpty();
}

void VerbSource::readLine(const QString &text, int number)
{
    static const QRegularExpression space(QStringLiteral("\\s+"));
    const QString content = text.section(u'#', 0, 0);
    // A control character would reach the table, whose check refuses it
    // without knowing the line.
    const auto control = std::find_if(content.begin(), content.end(),
                                      [](QChar c) { return c.category() == QChar::Other_Control && !c.isSpace(); });
    if (control != content.end()) {
        const QString code = QString::number(control->unicode(), 16).toUpper().rightJustified(4, u'0');
        error(number, QStringLiteral("a control character (U+%1)").arg(code));
        return;
    }
    const QStringList words = content.split(space, Qt::SkipEmptyParts);
    if (words.isEmpty())
        return;
    if (words.size() < 2) {
        error(number, QStringLiteral("expected an infinitive and its gloss, found '%1'").arg(words.join(u' ')));
        return;
    }
    const QString &infinitive = words[0];
    const QString &gloss = words[1];
    if (!isSpanishWord(infinitive)) {
        error(number, QStringLiteral("'%1' is not a verb in lower-case Spanish letters").arg(infinitive));
        return;
    }

    if (const int line = m_lines.value(infinitive); line != 0) {
        error(number, QStringLiteral("'%1' is already on line %2").arg(infinitive).arg(line));
        return;
    }
    m_lines.insert(infinitive, number);
    if (!m_previous.isEmpty() && SpanishOrder::compare(m_previous, infinitive) > 0)
        error(number,
              QStringLiteral("'%1' is out of alphabetical order: it belongs before '%2' (line %3)")
                  .arg(infinitive, m_previous)
                  .arg(m_previousLine));
    m_previous = infinitive;
    m_previousLine = number;

    QStringList options = words.mid(2);
    QString problem;
    const int level = takeLevel(options, &problem);
    if (level < 0) {
        error(number, problem);
        return;
    }
    const std::optional<Conjugation> conjugation = conjugate(infinitive, options, number);
    if (conjugation)
        addRecord(infinitive, gloss, *conjugation, level, number);
}

std::optional<Conjugation> VerbSource::conjugate(const QString &infinitive, const QStringList &options, int number)
{
    const auto fail = [this, number](const QString &message) -> std::optional<Conjugation> {
        error(number, message);
        return std::nullopt;
    };
    QString model;
    QList<std::pair<QString, QString>> overrides;
    std::array<bool, Grammar::TenseCount> tenseInUse;
    tenseInUse.fill(true);
    std::array<bool, Grammar::PersonCount> personInUse;
    personInUse.fill(true);
    for (const QString &word : options) {
        const qsizetype equals = word.indexOf(u'=');
        if (equals < 0) {
            if (!model.isEmpty())
                return fail(QStringLiteral("a second model '%1' (the first is '%2')").arg(word, model));
            model = word;
            continue;
        }
        const QString key = word.left(equals);
        const QString value = word.mid(equals + 1);
        if (const int tense = tenseKey(key); tense >= 0) {
            if (value != u"-")
                return fail(
                    QStringLiteral("'%1' marks a tense not in use and takes no form: write %2=-").arg(word, key));
            tenseInUse[tense] = false;
            continue;
        }
        if (key == u"persons") {
            static const QRegularExpression list(QStringLiteral("^[0-5](,[0-5])*$"));
            if (!list.match(value).hasMatch())
                return fail(QStringLiteral("'%1': list the persons in use, 0 to 5, such as persons=2,5").arg(word));
            personInUse.fill(false);
            for (const QString &person : value.split(u','))
                personInUse[person.toInt()] = true;
            continue;
        }
        Conjugation keyOnly; // the key is checked now, the form set once conjugated
        if (!overridden(keyOnly, key))
            return fail(QStringLiteral(
                            "unknown form '%1': use pp, ger, tense.person such as 6.2, a tense not in use such as 2=-, "
                            "or persons=")
                            .arg(key));
        if (!isSpanishWord(value))
            return fail(QStringLiteral("the form '%1' is not in lower-case Spanish letters").arg(value));
        overrides.append({key, value});
    }

    // Overrides and forms not in use are the base verb's; forms that
    // Spanish does not use are left empty, and are answered by an empty box.
    const auto changes = [&overrides, &tenseInUse, &personInUse](Conjugation &conjugation) {
        for (const auto &[key, form] : overrides)
            *overridden(conjugation, key) = form;
        for (int t = 0; t < Grammar::TenseCount; ++t) {
            for (int p = 0; p < Grammar::PersonCount; ++p) {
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
        return fail(QStringLiteral("no form of '%1' is left in use").arg(infinitive));
    return conjugation;
}

void VerbSource::addRecord(const QString &infinitive, const QString &gloss, const Conjugation &conjugation, int level,
                           int number)
{
    // Every field in Spanish letters.
    QString fields[VerbRecord::FieldCount];
    fields[VerbRecord::PastParticiple] = conjugation.pastParticiple;
    fields[VerbRecord::PresentParticiple] = conjugation.presentParticiple;
    for (int t = 0; t < Grammar::TenseCount; ++t) {
        for (int p = 0; p < Grammar::PersonCount; ++p)
            fields[VerbRecord::formField(t, p)] = conjugation.forms[t][p];
    }

    VerbRecord record;
    const QString verb = AsciiSpelling::fromSpanish(infinitive);
    bool glossOk = false;
    Cp932::encode(gloss, &glossOk);
    if (!glossOk) {
        error(number, QStringLiteral("the gloss '%1' cannot be written in code page 932").arg(gloss));
        return;
    }
    // The gloss is shown beside the verb only when both fit.
    if (!record.setField(VerbRecord::Infinitive, verb + u' ' + gloss)
        && !record.setField(VerbRecord::Infinitive, verb)) {
        error(
            number,
            QStringLiteral("the infinitive '%1' is longer than %2 characters").arg(verb).arg(VerbRecord::FieldLength));
        return;
    }
    for (int field = VerbRecord::PastParticiple; field < VerbRecord::FieldCount; ++field) {
        if (field == VerbRecord::Reserved1 || field == VerbRecord::Reserved2)
            continue;
        const QString form = AsciiSpelling::fromSpanish(fields[field]);
        if (!record.setField(field, form)) {
            error(number,
                  QStringLiteral("the form '%1' (%2) is longer than %3 characters")
                      .arg(form, TableCheck::fieldName(field))
                      .arg(VerbRecord::FieldLength));
            return;
        }
    }
    m_records.push_back(record);
    m_glosses.insert(infinitive, gloss);
    m_recordLines.push_back(number);
    m_recordLevels.push_back(level);
}
