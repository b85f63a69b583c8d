#include "table_check.h"

#include "conjugator.h"
#include "words/verb_record.h"
#include "words/verb_table.h"

#include <QHash>

#include <algorithm>
#include <array>

namespace {

bool isPrintableAscii(QByteArrayView bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return c >= 0x20 && c <= 0x7e; });
}

// Which of a record's forms are empty, [tense][person].
using EmptyForms = std::array<std::array<bool, Grammar::PersonCount>, Grammar::TenseCount>;

EmptyForms emptyForms(const VerbRecord &record)
{
    EmptyForms empty;
    for (int t = 0; t < Grammar::TenseCount; ++t) {
        for (int p = 0; p < Grammar::PersonCount; ++p)
            empty[t][p] = record.form(t, p).trimmedText().isEmpty();
    }
    return empty;
}

bool allEmpty(const EmptyForms &empty)
{
    return std::all_of(empty.begin(), empty.end(), [](const auto &tense) {
        return std::all_of(tense.begin(), tense.end(), [](bool e) { return e; });
    });
}

// Whether a form may be empty on purpose. The imperative has no first
// person; a verb may lack whole tenses (soler has no future) or whole
// persons (acontecer has only the third; the imperative, which never has
// a first person, does not count). A single form missing anywhere else is
// a fault.
bool mayBeEmpty(const EmptyForms &empty, int tense, int person)
{
    const auto &forms = empty[tense];
    const bool noForm = tense == Grammar::Imperative && person == 0;
    const bool tenseNotInUse =
        std::all_of(forms.begin() + (tense == Grammar::Imperative ? 1 : 0), forms.end(), [](bool e) { return e; });
    const bool personNotInUse =
        std::all_of(empty.begin(), empty.begin() + Grammar::Imperative, [person](const auto &t) { return t[person]; });
    return noForm || tenseNotInUse || personNotInUse;
}

} // namespace

QString TableCheck::fieldName(int field)
{
    switch (field) {
    case VerbRecord::Infinitive: return QStringLiteral("infinitive");
    case VerbRecord::PastParticiple: return QStringLiteral("past participle");
    case VerbRecord::PresentParticiple: return QStringLiteral("present participle");
    case VerbRecord::Reserved1:
    case VerbRecord::Reserved2: return QStringLiteral("reserved");
    }
    const int form = field - VerbRecord::FirstForm;
    return QStringLiteral("%1, person %2")
        .arg(Conjugator::tenseName(form / Grammar::PersonCount))
        .arg(form % Grammar::PersonCount);
}

QStringList TableCheck::problems(QByteArrayView table)
{
    QStringList problems;
    if (table.isEmpty())
        return {QStringLiteral("the table is empty")};
    const qsizetype records = table.size() / VerbRecord::Size;
    if (table.size() % VerbRecord::Size != 0) {
        problems << QStringLiteral(
                        "its size, %1 bytes, is not a whole number of %2-byte records (%3 records and %4 bytes)")
                        .arg(table.size())
                        .arg(VerbRecord::Size)
                        .arg(records)
                        .arg(table.size() % VerbRecord::Size);
    }
    if (records > VerbTable::MaxRecords)
        problems << QStringLiteral("it has %1 records; only %2 can be listed").arg(records).arg(VerbTable::MaxRecords);

    QHash<QString, qsizetype> seen; // infinitive → record
    for (qsizetype n = 1; n <= records; ++n) {
        const VerbRecord record = VerbRecord::fromBytes(table.sliced((n - 1) * VerbRecord::Size, VerbRecord::Size));
        const EmptyForms empty = emptyForms(record);
        if (allEmpty(empty))
            problems << QStringLiteral("record %1: no form in use").arg(n);
        const auto emptyOnPurpose = [&empty](int field) {
            const int form = field - VerbRecord::FirstForm;
            return form >= 0 && mayBeEmpty(empty, form / Grammar::PersonCount, form % Grammar::PersonCount);
        };
        for (int field = 0; field < VerbRecord::FieldCount; ++field) {
            if (field == VerbRecord::Reserved1 || field == VerbRecord::Reserved2)
                continue;
            const QByteArrayView bytes = record.fieldBytes(field);
            const QString where = QStringLiteral("record %1, %2").arg(n).arg(fieldName(field));
            const QString text = record.field(field).trimmedText();
            if (bytes.contains('\0')) {
                problems << QStringLiteral("%1: padded with NUL bytes instead of spaces").arg(where);
            } else if (record.fieldHasEncodingError(field)) {
                problems << QStringLiteral("%1: not valid code page 932").arg(where);
            } else if (field != VerbRecord::Infinitive && !isPrintableAscii(bytes)) {
                problems << QStringLiteral("%1: '%2' is not plain ASCII").arg(where, text);
            } else if (bytes.startsWith(' ') && !text.isEmpty()) {
                problems << QStringLiteral("%1: '%2' starts with a space").arg(where, text);
            } else if (text.isEmpty() && !emptyOnPurpose(field)) {
                problems << QStringLiteral("%1: empty").arg(where);
            }
        }

        const QString infinitive = record.infinitive().trimmedText().section(u' ', 0, 0);
        if (infinitive.isEmpty())
            continue;
        if (const qsizetype first = seen.value(infinitive); first != 0)
            problems << QStringLiteral("record %1: the infinitive '%2' is already record %3")
                            .arg(n)
                            .arg(infinitive)
                            .arg(first);
        else
            seen.insert(infinitive, n);
    }
    return problems;
}
