// Tables a learner or teacher may hand the program by mistake, each with what
// must come of it: refused with a reason that names the file, or read as far
// as it is sound. Whatever happens, the table is left as it was.

#include "support/test_support.h"

#include <QCryptographicHash>
#include <QDirIterator>

#include <functional>
#include <sys/stat.h>
#include <unistd.h>

using namespace testing;

namespace {
const QString Name = QString::fromLatin1(VerbTable::FileName);

// What field `field` of record `record` must read as, and whether it must be
// marked as not valid code page 932.
struct FieldReads
{
    int record;
    int field;
    QString text;
    bool bad = false;
};

struct HostileTable
{
    const char *name;
    std::function<void()> make;
    // Refused at open() with a reason containing this; empty when it opens.
    QString refusal;
    int count = 0;
    // Part of a warning open() gives; empty when it gives none.
    QString warning;
    std::vector<FieldReads> fields;
    // Done between open() and read(): the file is cut to this many bytes, and
    // the last record must then fail to read.
    qint64 shrinkTo = -1;
};

void writeFile(const QString &name, const QByteArray &bytes)
{
    QFile file(name);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(name));
}

// A sparse file of `length` bytes holding `record` as record `n`.
void writeSparse(qint64 length, int n, const QByteArray &record)
{
    QFile file(Name);
    if (!file.open(QIODevice::WriteOnly) || !file.resize(length) || !file.seek(qint64(n - 1) * VerbRecord::Size)
        || file.write(record) != record.size())
        qFatal("cannot write the sparse table");
}

// One record of spaces with the given fields' raw bytes.
QByteArray rawRecord(std::initializer_list<std::pair<int, QByteArray>> fields)
{
    QByteArray record(VerbRecord::Size, ' ');
    for (const auto &[field, bytes] : fields)
        record.replace(VerbRecord::fieldOffset(field), bytes.size(), bytes);
    return record;
}

QByteArray verb(const QString &infinitive)
{
    return markedRecord(infinitive).bytes().toByteArray();
}

QString spaces(int n)
{
    return QString(n, u' ');
}

const QString Bad = QString(QChar::ReplacementCharacter);
const QString Nul = QString(QChar(0));

const std::vector<HostileTable> &hostileTables()
{
    static const std::vector<HostileTable> tables{
        {.name = "a folder", .make = [] { QDir().mkdir(Name); }, .refusal = "フォルダー"},
        {.name = "a link to a folder",
         .make = [] { QDir().mkdir("verbs"); symlink("verbs", VerbTable::FileName); },
         .refusal = "フォルダー"},
        // Opening a pipe for reading would wait for a writer for ever.
        {.name = "a fifo", .make = [] { mkfifo(VerbTable::FileName, 0644); }, .refusal = "普通のファイルではありません"},
        {.name = "a link to a fifo",
         .make = [] { mkfifo("pipe", 0644); symlink("pipe", VerbTable::FileName); },
         .refusal = "普通のファイルではありません"},
        // Reading it would never end.
        {.name = "a link to /dev/zero",
         .make = [] { symlink("/dev/zero", VerbTable::FileName); },
         .refusal = "普通のファイルではありません"},
        // No empty table may be created where the link points.
        {.name = "a dangling link",
         .make = [] { symlink("nowhere.dat", VerbTable::FileName); },
         .refusal = "リンク先"},
        {.name = "a link loop",
         .make = [] { symlink(VerbTable::FileName, VerbTable::FileName); },
         .refusal = "リンク先"},
        // No table, and no empty one can be made: the folder is gone.
        {.name = "a removed working folder",
         .make = [] { rmdir(QFile::encodeName(QDir::currentPath()).constData()); },
         .refusal = "空の動詞表を作れません"},

        {.name = "half a record",
         .make = [] { writeFile(Name, verb("comer").left(530)); },
         .count = 0,
         .warning = "この部分は使いません"},
        {.name = "a truncated last record that counts",
         .make = [] { writeFile(Name, verb("comer") + verb("vivir").left(600)); },
         .count = 2,
         .warning = "足りない部分は空白として読みます",
         .fields = {{2, VerbRecord::Infinitive, "vivir" + spaces(15)},
                    {2, VerbRecord::formField(1, 5), "vivir-t1p5" + spaces(10)},
                    {2, VerbRecord::formField(4, 0), "vivir-t4p0" + spaces(10)},
                    {2, VerbRecord::formField(4, 1), spaces(20)},
                    {2, VerbRecord::formField(7, 5), spaces(20)}}},
        {.name = "a truncated last record left out",
         .make = [] { writeFile(Name, verb("comer") + verb("vivir").left(500)); },
         .count = 1,
         .warning = "この部分は使いません",
         .fields = {{1, VerbRecord::formField(7, 5), "comer-t7p5" + spaces(10)}}},

        {.name = "a sparse file of 40000 records",
         .make = [] { writeSparse(qint64(40000) * VerbRecord::Size, 32767, verb("vivir")); },
         .count = VerbTable::MaxRecords,
         .warning = "40000 件のレコードのうち、最初の 32767 件",
         .fields = {{1, VerbRecord::Infinitive, QString(20, QChar(0))},
                    {32767, VerbRecord::Infinitive, "vivir" + spaces(15)}}},
        {.name = "a sparse file of 4 GiB",
         .make = [] { writeSparse(qint64(4) << 30, 32767, verb("vivir")); },
         .count = VerbTable::MaxRecords,
         .warning = "4051855 件のレコードのうち、最初の 32767 件",
         .fields = {{32767, VerbRecord::formField(7, 5), "vivir-t7p5" + spaces(10)}}},

        // A bad field is marked where its bad bytes are; the fields after it,
        // Japanese ones too, read and are judged on their own.
        {.name = "invalid code page 932",
         .make = [] { writeFile(Name, rawRecord({{0, "hablar \xff\xfd\x85\x40"}, {1, "\x98\x62\x82\xb7"}})); },
         .count = 1,
         .fields = {{1, VerbRecord::Infinitive, "hablar " + Bad.repeated(3) + spaces(10), true},
                    {1, VerbRecord::PastParticiple, QStringLiteral("話す") + spaces(18)}}},
        // A lead byte ends the field; the next field begins with a byte that
        // would be its trail byte, and must not be swallowed.
        {.name = "lone lead bytes at field ends",
         .make = [] {
             writeFile(Name, rawRecord({{0, QByteArray("hablar").leftJustified(19, ' ') + "\x98"},
                                        {1, "bebido"},
                                        {4, QByteArray(19, ' ') + "\x82"},
                                        {5, "\x82\xa0hablo"}}));
         },
         .count = 1,
         .fields = {{1, VerbRecord::Infinitive, "hablar" + spaces(13) + Bad, true},
                    {1, VerbRecord::PastParticiple, "bebido" + spaces(14)},
                    {1, VerbRecord::Reserved2, spaces(19) + Bad, true},
                    {1, VerbRecord::formField(0, 0), QStringLiteral("あhablo") + spaces(14)}}},
        // NULs are kept, so a NUL-padded answer never equals a typed one.
        {.name = "NUL-padded fields",
         .make = [] { writeFile(Name, rawRecord({{0, QByteArray("hablar").leftJustified(20, '\0')}, {5, QByteArray(20, '\0')}})); },
         .count = 1,
         .fields = {{1, VerbRecord::Infinitive, "hablar" + Nul.repeated(14)},
                    {1, VerbRecord::formField(0, 0), Nul.repeated(20)}}},
        // Japanese in UTF-8 is not code page 932: it turns into other
        // characters, and a bad byte among them marks the field.
        {.name = "UTF-8 Japanese",
         .make = [] { writeFile(Name, rawRecord({{0, QStringLiteral("hablar 話す").toUtf8()}, {5, "hablo"}})); },
         .count = 1,
         .fields = {{1, VerbRecord::Infinitive, QStringLiteral("hablar 隧ｱ縺") + Bad + spaces(9), true},
                    {1, VerbRecord::formField(0, 0), "hablo" + spaces(15)}}},
        // A text file renamed: it reads as records of text, without complaint
        // when its length happens to be whole records.
        {.name = "a text file",
         .make = [] { writeFile(Name, QByteArray("hablar,hablado,hablando\n").repeated(45).left(1060)); },
         .count = 1,
         .fields = {{1, VerbRecord::Infinitive, "hablar,hablado,habla"},
                    {1, VerbRecord::PastParticiple, "ndo\nhablar,hablado,h"}}},

        // The file shrinks after it was opened and counted.
        {.name = "shrinks to one record after open()",
         .make = [] { writeFile(Name, verb("comer") + verb("vivir") + verb("hablar")); },
         .count = 3,
         .shrinkTo = VerbRecord::Size},
        {.name = "shrinks to nothing after open()",
         .make = [] { writeFile(Name, verb("comer") + verb("vivir")); },
         .count = 2,
         .shrinkTo = 0},
    };
    return tables;
}

// Everything in the working folder: kind, size, modification time to the
// nanosecond, and the contents of small files.
QStringList folderState()
{
    QStringList state;
    QDirIterator it(QDir::currentPath(), QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        const QString path = it.next();
        struct stat st = {};
        if (lstat(QFile::encodeName(path).constData(), &st) != 0)
            qFatal("cannot stat %s", qPrintable(path));
        QString entry = QStringLiteral("%1 %2 %3 %4.%5")
                            .arg(it.fileName())
                            .arg(st.st_mode)
                            .arg(st.st_size)
                            .arg(st.st_mtim.tv_sec)
                            .arg(st.st_mtim.tv_nsec);
        QFile file(path);
        if (S_ISREG(st.st_mode) && st.st_size <= (1 << 20) && file.open(QIODevice::ReadOnly))
            entry += ' ' + QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1).toHex();
        state << entry;
    }
    state.sort();
    return state;
}
} // namespace

class TestHostileTables : public QObject
{
    Q_OBJECT
private slots:
    void hostileTable_data();
    void hostileTable();
};

void TestHostileTables::hostileTable_data()
{
    QTest::addColumn<int>("index");
    for (size_t i = 0; i < hostileTables().size(); ++i)
        QTest::newRow(hostileTables()[i].name) << int(i);
}

void TestHostileTables::hostileTable()
{
    QFETCH(int, index);
    const HostileTable &t = hostileTables()[index];
    TableFolder folder;
    t.make();
    QStringList before = folderState();

    VerbTable table;
    if (!t.refusal.isEmpty()) {
        QVERIFY(!table.open());
        QVERIFY2(table.errorString().startsWith(Name + ": "), qPrintable(table.errorString()));
        QVERIFY2(table.errorString().contains(t.refusal), qPrintable(table.errorString()));
        QVERIFY(!table.read(1));
        QCOMPARE(folderState(), before);
        return;
    }

    QVERIFY2(table.open(), qPrintable(table.errorString()));
    QCOMPARE(table.recordCount(), t.count);
    if (t.warning.isEmpty()) {
        QCOMPARE(table.warnings(), QStringList());
    } else {
        const QString warnings = table.warnings().join('\n');
        QVERIFY2(warnings.contains(t.warning), qPrintable(warnings));
        for (const QString &warning : table.warnings())
            QVERIFY2(warning.startsWith(Name + ": "), qPrintable(warning));
    }

    if (t.shrinkTo >= 0) {
        QVERIFY(QFile::resize(Name, t.shrinkTo));
        before = folderState();
        QVERIFY(!table.read(t.count));
        QVERIFY2(table.errorString().contains("短くなりました"), qPrintable(table.errorString()));
    } else {
        // As the verb lists do: every record, every field.
        for (int n = 1; n <= t.count; ++n) {
            QVERIFY2(table.read(n), qPrintable(table.errorString()));
            for (int f = 0; f < VerbRecord::FieldCount; ++f)
                QCOMPARE(table.record().field(f).text().size(), FixedText20::Length);
        }
        QVERIFY(!table.read(t.count + 1));
    }

    for (const FieldReads &expected : t.fields) {
        QVERIFY(table.read(expected.record));
        const QString where = QStringLiteral("record %1 field %2").arg(expected.record).arg(expected.field);
        QVERIFY2(table.record().field(expected.field) == FixedText20(expected.text), qPrintable(where));
        QCOMPARE(table.record().field(expected.field).text(), expected.text);
        QVERIFY2(table.record().fieldHasEncodingError(expected.field) == expected.bad, qPrintable(where));
    }

    table.close();
    QCOMPARE(folderState(), before);
}

QTEST_GUILESS_MAIN(TestHostileTables)
#include "test_hostile_tables.moc"
