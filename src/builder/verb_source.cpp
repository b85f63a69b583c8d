#include "verb_source.h"

#include "ascii_spelling.h"
#include "conjugator.h"
#include "words/cp932.h"
#include "table_check.h"

#include <QCollator>
#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("VerbSource", text);
}

// Spanish order: accents do not count unless the words are otherwise equal,
// and ñ comes after n.
const QCollator &spanishOrder()
{
    static const QCollator collator(QLocale(QLocale::Spanish, QLocale::Spain));
    return collator;
}

bool isSpanishWord(const QString &word)
{
    static const QRegularExpression letters(QStringLiteral("^[a-záéíóúüñ]+$"));
    return letters.match(word).hasMatch();
}

// Where an override "key=form" goes: "pp" and "ger" are the participles,
// "t.p" is tense t (0 to 7), person p (0 to 5).
int overrideField(const QString &key)
{
    if (key == u"pp")
        return VerbRecord::PastParticiple;
    if (key == u"ger")
        return VerbRecord::PresentParticiple;
    static const QRegularExpression form(QStringLiteral("^([0-7])\\.([0-5])$"));
    const QRegularExpressionMatch match = form.match(key);
    if (!match.hasMatch())
        return -1;
    return VerbRecord::formField(match.captured(1).toInt(), match.captured(2).toInt());
}

} // namespace

void VerbSource::error(int line, const QString &message)
{
    m_errors << QStringLiteral("%1:%2: %3").arg(m_path).arg(line).arg(message);
}

bool VerbSource::read(const QString &path)
{
    m_path = path;
    m_records.clear();
    m_errors.clear();
    m_previous.clear();
    m_lines.clear();

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        m_errors << tr("%1: cannot read: %2").arg(path, file.errorString());
        return false;
    }
    for (int number = 1; !file.atEnd(); ++number) {
        // Each line decoded on its own, so that a bad one can be named.
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString line = utf8.decode(file.readLine());
        if (utf8.hasError())
            error(number, tr("not valid UTF-8; save the file as UTF-8"));
        else
            readLine(line, number);
    }
    if (m_errors.isEmpty() && m_records.empty())
        m_errors << tr("%1: no verbs").arg(path);
    return m_errors.isEmpty();
}

void VerbSource::readLine(const QString &text, int number)
{
    static const QRegularExpression space(QStringLiteral("\\s+"));
    const QString content = text.section(u'#', 0, 0);
    // A control character would reach the table, whose check refuses it
    // without knowing the line.
    const auto control = std::find_if(content.begin(), content.end(), [](QChar c) {
        return c.category() == QChar::Other_Control && !c.isSpace();
    });
    if (control != content.end()) {
        const QString code = QString::number(control->unicode(), 16).toUpper().rightJustified(4, u'0');
        error(number, tr("a control character (U+%1)").arg(code));
        return;
    }
    const QStringList words = content.split(space, Qt::SkipEmptyParts);
    if (words.isEmpty())
        return;
    if (words.size() < 2) {
        error(number, tr("expected an infinitive and its gloss, found '%1'").arg(words.join(u' ')));
        return;
    }
    const QString infinitive = words[0];
    const QString gloss = words[1];
    if (!isSpanishWord(infinitive)) {
        error(number, tr("'%1' is not a verb in lower-case Spanish letters").arg(infinitive));
        return;
    }

    if (const int line = m_lines.value(infinitive); line != 0) {
        error(number, tr("'%1' is already on line %2").arg(infinitive).arg(line));
        return;
    }
    m_lines.insert(infinitive, number);
    if (!m_previous.isEmpty() && spanishOrder().compare(m_previous, infinitive) > 0)
        error(number, tr("'%1' is out of alphabetical order: it belongs before '%2' (line %3)")
                          .arg(infinitive, m_previous)
                          .arg(m_previousLine));
    m_previous = infinitive;
    m_previousLine = number;

    QString model;
    QList<std::pair<int, QString>> overrides;
    for (const QString &word : words.mid(2)) {
        const qsizetype equals = word.indexOf(u'=');
        if (equals < 0) {
            if (!model.isEmpty()) {
                error(number, tr("a second model '%1' (the first is '%2')").arg(word, model));
                return;
            }
            model = word;
            continue;
        }
        const int field = overrideField(word.left(equals));
        const QString form = word.mid(equals + 1);
        if (field < 0) {
            error(number, tr("unknown form '%1': use pp, ger or tense.person such as 6.2").arg(word.left(equals)));
            return;
        }
        if (!isSpanishWord(form)) {
            error(number, tr("the form '%1' is not in lower-case Spanish letters").arg(form));
            return;
        }
        overrides.append({field, form});
    }

    QString problem;
    const std::optional<Conjugation> conjugation = Conjugator::conjugate(infinitive, model, &problem);
    if (!conjugation) {
        error(number, problem);
        return;
    }

    // Every field in the table's spelling, overrides last.
    QString fields[VerbRecord::FieldCount];
    fields[VerbRecord::PastParticiple] = conjugation->pastParticiple;
    fields[VerbRecord::PresentParticiple] = conjugation->presentParticiple;
    for (int t = 0; t < Conjugator::TenseCount; ++t) {
        for (int p = 0; p < Conjugator::PersonCount; ++p)
            fields[VerbRecord::formField(t, p)] = conjugation->forms[t][p];
    }
    for (const auto &[field, form] : overrides)
        fields[field] = form;

    VerbRecord record;
    const QString verb = AsciiSpelling::fromSpanish(infinitive);
    bool glossOk = false;
    Cp932::encode(gloss, &glossOk);
    if (!glossOk) {
        error(number, tr("the gloss '%1' cannot be written in code page 932").arg(gloss));
        return;
    }
    // The gloss is shown beside the verb only when both fit.
    if (!record.setField(VerbRecord::Infinitive, verb + u' ' + gloss) && !record.setField(VerbRecord::Infinitive, verb)) {
        error(number, tr("the infinitive '%1' is longer than %2 characters").arg(verb).arg(VerbRecord::FieldLength));
        return;
    }
    for (int field = VerbRecord::PastParticiple; field < VerbRecord::FieldCount; ++field) {
        if (field == VerbRecord::Reserved1 || field == VerbRecord::Reserved2)
            continue;
        const QString form = AsciiSpelling::fromSpanish(fields[field]);
        if (!record.setField(field, form)) {
            error(number, tr("the form '%1' (%2) is longer than %3 characters")
                              .arg(form, TableCheck::fieldName(field))
                              .arg(VerbRecord::FieldLength));
            return;
        }
    }
    m_records.push_back(record);
}
