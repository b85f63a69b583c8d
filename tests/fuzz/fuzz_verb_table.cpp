// libFuzzer target: the input's bytes, read from memory as the verb table,
// are opened, read record by record and decoded field by field. Everything read is
// checked against the bytes themselves, and against what "verbtable check"
// says of the same bytes.

#include "verbsource/table_check.h"
#include "words/cp932.h"
#include "words/verb_table.h"

#include <QBuffer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {
void check(bool ok, const char *what, int record = 0, int field = -1)
{
    if (ok)
        return;
    std::fprintf(stderr, "fuzz_verb_table: %s (record %d, field %d)\n", what, record, field);
    std::abort();
}

// The record count as the file format defines it: the length divided in
// floating point, rounded to nearest with halves to even, then capped.
int expectedCount(qint64 length)
{
    const double count = std::nearbyint(double(length) / VerbRecord::Size);
    return int(std::min<double>(count, VerbTable::MaxRecords));
}

// Record n as it must read: its bytes, and spaces past the end of the file.
QByteArray expectedRecord(const QByteArray &file, int n)
{
    return file.mid(qint64(n - 1) * VerbRecord::Size, VerbRecord::Size).leftJustified(VerbRecord::Size, ' ');
}

void checkField(const VerbRecord &record, int n, int f)
{
    const QByteArrayView bytes = record.fieldBytes(f);
    bool hadError = false;
    const QString text = Cp932::decode(bytes, &hadError);
    check(text.size() <= bytes.size(), "decoded to more characters than bytes", n, f);
    check(hadError == record.fieldHasEncodingError(f), "encoding error reported inconsistently", n, f);
    // U+FFFD has no code page 932 form, so it marks exactly the bad bytes.
    check(hadError == text.contains(QChar::ReplacementCharacter), "bad bytes not marked", n, f);
    if (std::all_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) < 0x80; }))
        check(text == QString::fromLatin1(bytes), "ASCII changed in decoding", n, f);
    if (!hadError) {
        bool ok = false;
        const QByteArray again = Cp932::encode(text, &ok);
        check(ok && Cp932::decode(again) == text, "valid text does not survive encoding", n, f);
    }
    check(record.field(f) == FixedText20(text), "field is not its decoded text fitted to 20", n, f);
}

void readTable(const QByteArray &bytes)
{
    // A table the check passes is one the program reads without a warning,
    // with every field it uses valid and padded with spaces.
    const bool sound = TableCheck::problems(bytes).isEmpty();

    auto buffer = std::make_unique<QBuffer>();
    buffer->setData(bytes);
    check(buffer->open(QIODevice::ReadOnly), "cannot open the buffer");
    VerbTable table(QString::fromLatin1(VerbTable::FileName));
    check(table.open(std::move(buffer)), "a table in memory did not open");
    check(!sound || (table.partRecordBytes() == 0 && !table.recordsLeftOut()),
          "the check passed a table the program warns about");
    check(table.recordCount() == expectedCount(bytes.size()), "wrong record count");
    check(table.partRecordBytes() == bytes.size() % VerbRecord::Size, "part-record size wrong");
    for (int n = 1; n <= table.recordCount(); ++n) {
        check(table.read(n), "a counted record did not read", n);
        check(table.record().bytes() == expectedRecord(bytes, n), "record bytes differ from the file", n);
        for (int f = 0; f < VerbRecord::FieldCount; ++f) {
            checkField(table.record(), n, f);
            if (sound && f != VerbRecord::Reserved1 && f != VerbRecord::Reserved2) {
                check(!table.record().fieldHasEncodingError(f) && !table.record().fieldBytes(f).contains('\0'),
                      "the check passed a bad field", n, f);
            }
        }
    }
    check(!table.read(0) && !table.read(table.recordCount() + 1), "read outside the table succeeded");
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    readTable(QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size)));
    return 0;
}
