#include "table_check.h"

#include "conjugator.h"
#include "words/verb_record.h"
#include "words/verb_table.h"

#include <QCoreApplication>
#include <QHash>

#include <algorithm>
#include <cstring>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("TableCheck", text);
}

bool isPrintableAscii(QByteArrayView bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return c >= 0x20 && c <= 0x7e; });
}

} // namespace

QString TableCheck::fieldName(int field)
{
    switch (field) {
    case VerbRecord::Infinitive:
        return tr("infinitive");
    case VerbRecord::PastParticiple:
        return tr("past participle");
    case VerbRecord::PresentParticiple:
        return tr("present participle");
    case VerbRecord::Reserved1:
    case VerbRecord::Reserved2:
        return tr("reserved");
    }
    const int form = field - VerbRecord::FirstForm;
    return tr("%1, person %2").arg(Conjugator::tenseName(form / VerbRecord::PersonCount)).arg(form % VerbRecord::PersonCount);
}

QStringList TableCheck::problems(QByteArrayView table)
{
    QStringList problems;
    if (table.isEmpty())
        return {tr("the table is empty")};
    const qsizetype records = table.size() / VerbRecord::Size;
    if (table.size() % VerbRecord::Size != 0) {
        problems << tr("its size, %1 bytes, is not a whole number of %2-byte records (%3 records and %4 bytes)")
                        .arg(table.size())
                        .arg(VerbRecord::Size)
                        .arg(records)
                        .arg(table.size() % VerbRecord::Size);
    }
    if (records > VerbTable::MaxRecords)
        problems << tr("it has %1 records; only %2 can be listed").arg(records).arg(VerbTable::MaxRecords);

    QHash<QString, qsizetype> seen; // infinitive → record
    const int noForm = VerbRecord::formField(Conjugator::Imperative, 0);
    for (qsizetype n = 1; n <= records; ++n) {
        VerbRecord record;
        std::memcpy(record.data(), table.data() + (n - 1) * VerbRecord::Size, VerbRecord::Size);
        for (int field = 0; field < VerbRecord::FieldCount; ++field) {
            if (field == VerbRecord::Reserved1 || field == VerbRecord::Reserved2)
                continue;
            const QByteArrayView bytes = record.fieldBytes(field);
            const QString where = tr("record %1, %2").arg(n).arg(fieldName(field));
            const QString text = record.field(field).trimmedText();
            if (bytes.contains('\0')) {
                problems << tr("%1: padded with NUL bytes instead of spaces").arg(where);
            } else if (record.fieldHasEncodingError(field)) {
                problems << tr("%1: not valid code page 932").arg(where);
            } else if (field != VerbRecord::Infinitive && !isPrintableAscii(bytes)) {
                problems << tr("%1: '%2' is not plain ASCII").arg(where, text);
            } else if (bytes.startsWith(' ') && !text.isEmpty()) {
                problems << tr("%1: '%2' starts with a space").arg(where, text);
            } else if (text.isEmpty() && field != noForm) {
                problems << tr("%1: empty").arg(where);
            }
        }

        const QString infinitive = record.infinitive().trimmedText().section(u' ', 0, 0);
        if (infinitive.isEmpty())
            continue;
        if (const qsizetype first = seen.value(infinitive); first != 0)
            problems << tr("record %1: the infinitive '%2' is already record %3").arg(n).arg(infinitive).arg(first);
        else
            seen.insert(infinitive, n);
    }
    return problems;
}
