// The verb table file: how it is counted and read, and what comes of tables
// a learner or teacher may hand the program by mistake: refused with a reason
// that names the file, or read as far as it is sound. Whatever happens, the
// table is left as it was.

#include "support/test_support.h"

#include <QCryptographicHash>
#include <QDirIterator>

#include <functional>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

using namespace testing;

namespace {
const QString Name = QString::fromLatin1(VerbTable::FileName);

// Record n of a test table: the marked record of the verb "r<n>".
QByteArray record(int n)
{
    return markedRecord(QStringLiteral("r%1").arg(n)).bytes().toByteArray();
}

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
         .make = [] { writeTable(verb("comer").left(530)); },
         .count = 0,
         .warning = "この部分は使いません"},
        {.name = "a truncated last record that counts",
         .make = [] { writeTable(verb("comer") + verb("vivir").left(600)); },
         .count = 2,
         .warning = "足りない部分は空白として読みます",
         .fields = {{2, VerbRecord::Infinitive, "vivir" + spaces(15)},
                    {2, VerbRecord::formField(1, 5), "vivir-t1p5" + spaces(10)},
                    {2, VerbRecord::formField(4, 0), "vivir-t4p0" + spaces(10)},
                    {2, VerbRecord::formField(4, 1), spaces(20)},
                    {2, VerbRecord::formField(7, 5), spaces(20)}}},
        {.name = "a truncated last record left out",
         .make = [] { writeTable(verb("comer") + verb("vivir").left(500)); },
         .count = 1,
         .warning = "この部分は使いません",
         .fields = {{1, VerbRecord::formField(7, 5), "comer-t7p5" + spaces(10)}}},

        {.name = "a sparse file of 40000 records",
         .make = [] { writeSparseTable(qint64(40000) * VerbRecord::Size, 32767, verb("vivir")); },
         .count = VerbTable::MaxRecords,
         .warning = "40000 件のレコードのうち、最初の 32767 件",
         .fields = {{1, VerbRecord::Infinitive, QString(20, QChar(0))},
                    {32767, VerbRecord::Infinitive, "vivir" + spaces(15)}}},
        {.name = "a sparse file of 4 GiB",
         .make = [] { writeSparseTable(qint64(4) << 30, 32767, verb("vivir")); },
         .count = VerbTable::MaxRecords,
         .warning = "4051855 件のレコードのうち、最初の 32767 件",
         .fields = {{32767, VerbRecord::formField(7, 5), "vivir-t7p5" + spaces(10)}}},

        // A bad field is marked where its bad bytes are; the fields after it,
        // Japanese ones too, read and are judged on their own.
        {.name = "invalid code page 932",
         .make = [] { writeTable(rawRecord({{0, "hablar \xff\xfd\x85\x40"}, {1, "\x98\x62\x82\xb7"}})); },
         .count = 1,
         .fields = {{1, VerbRecord::Infinitive, "hablar " + Bad.repeated(3) + spaces(10), true},
                    {1, VerbRecord::PastParticiple, QStringLiteral("話す") + spaces(18)}}},
        // A lead byte ends the field; the next field begins with a byte that
        // would be its trail byte, and must not be swallowed.
        {.name = "lone lead bytes at field ends",
         .make = [] {
             writeTable(rawRecord({{0, QByteArray("hablar").leftJustified(19, ' ') + "\x98"},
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
         .make = [] { writeTable(rawRecord({{0, QByteArray("hablar").leftJustified(20, '\0')}, {5, QByteArray(20, '\0')}})); },
         .count = 1,
         .fields = {{1, VerbRecord::Infinitive, "hablar" + Nul.repeated(14)},
                    {1, VerbRecord::formField(0, 0), Nul.repeated(20)}}},
        // Japanese in UTF-8 is not code page 932: it turns into other
        // characters, and a bad byte among them marks the field.
        {.name = "UTF-8 Japanese",
         .make = [] { writeTable(rawRecord({{0, QStringLiteral("hablar 話す").toUtf8()}, {5, "hablo"}})); },
         .count = 1,
         .fields = {{1, VerbRecord::Infinitive, QStringLiteral("hablar 隧ｱ縺") + Bad + spaces(9), true},
                    {1, VerbRecord::formField(0, 0), "hablo" + spaces(15)}}},
        // A text file renamed: it reads as records of text, without complaint
        // when its length happens to be whole records.
        {.name = "a text file",
         .make = [] { writeTable(QByteArray("hablar,hablado,hablando\n").repeated(45).left(1060)); },
         .count = 1,
         .fields = {{1, VerbRecord::Infinitive, "hablar,hablado,habla"},
                    {1, VerbRecord::PastParticiple, "ndo\nhablar,hablado,h"}}},

        // The file shrinks after it was opened and counted.
        {.name = "shrinks to one record after open()",
         .make = [] { writeTable(verb("comer") + verb("vivir") + verb("hablar")); },
         .count = 3,
         .shrinkTo = VerbRecord::Size},
        {.name = "shrinks to nothing after open()",
         .make = [] { writeTable(verb("comer") + verb("vivir")); },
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

class TestVerbTable : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void recordCountRoundsHalfToEven_data();
    void recordCountRoundsHalfToEven();
    void readsEveryFieldFromItsOffset();
    void decodesJapaneseAndKeepsNulPadding();
    void aPartRecordReadsAsSpacesBeyondTheEnd();
    void missingFileIsCreatedEmpty();
    void hostileTable_data();
    void hostileTable();
    void readFailsWhenTheFileShrinks();
    void readOutsideTheTableFails();
    void opensAReadOnlyTableAndNeverWritesIt();
    void moreRecordsThanFitAreCapped();
    void reopeningKeepsTheOldHandleOpen();

private:
    std::optional<TableFolder> m_folder;
};

void TestVerbTable::init()
{
    m_folder.emplace();
}

void TestVerbTable::cleanup()
{
    m_folder.reset();
}

void TestVerbTable::recordCountRoundsHalfToEven_data()
{
    QTest::addColumn<qint64>("length");
    QTest::addColumn<int>("count");
    QTest::newRow("empty") << qint64(0) << 0;
    QTest::newRow("529") << qint64(529) << 0;
    QTest::newRow("530, half of one") << qint64(530) << 0;
    QTest::newRow("531") << qint64(531) << 1;
    QTest::newRow("one") << qint64(1060) << 1;
    QTest::newRow("one and a half") << qint64(1590) << 2;
    QTest::newRow("two and a half") << qint64(2650) << 2;
    QTest::newRow("three and a half") << qint64(3710) << 4;
    QTest::newRow("32767 records") << qint64(32767) * 1060 << 32767;
    QTest::newRow("32768 records are capped") << qint64(32768) * 1060 << 32767;
    QTest::newRow("4 GiB") << (qint64(4) << 30) << 32767;
}

void TestVerbTable::recordCountRoundsHalfToEven()
{
    QFETCH(qint64, length);
    QFETCH(int, count);
    QCOMPARE(VerbTable::countRecords(length), count);

    // The same through a real (sparse) file.
    writeSparseTable(length);
    VerbTable table;
    QVERIFY2(table.open(), qPrintable(table.errorString()));
    QCOMPARE(table.recordCount(), count);
    QCOMPARE(table.recordLength(), 1060);
    if (count > 0)
        QVERIFY(table.read(count));
}

void TestVerbTable::readsEveryFieldFromItsOffset()
{
    writeTable(record(1) + record(2) + record(3));
    VerbTable table;
    QVERIFY(table.open());
    QCOMPARE(table.recordCount(), 3);
    for (int n : {2, 1, 3}) {
        QVERIFY(table.read(n));
        const VerbRecord &r = table.record();
        QCOMPARE(r.infinitive().text(), QStringLiteral("r%1").arg(n).leftJustified(20));
        QCOMPARE(r.pastParticiple().trimmedText(), QStringLiteral("r%1-pp").arg(n));
        QCOMPARE(r.presentParticiple().trimmedText(), QStringLiteral("r%1-pr").arg(n));
        for (int t = 0; t < 8; ++t)
            for (int p = 0; p < 6; ++p)
                QCOMPARE(r.form(t, p).trimmedText(), QStringLiteral("r%1-t%2p%3").arg(n).arg(t).arg(p));
    }

    // Record n's tense t, person p form sits at byte (n-1)*1060 + 100 + 120t + 20p.
    QByteArray bytes(3 * 1060, ' ');
    bytes.replace(2 * 1060 + 100 + 120 * 7 + 20 * 5, 5, "hallo");
    writeTable(bytes);
    QVERIFY(table.open());
    QVERIFY(table.read(3));
    QCOMPARE(table.record().form(7, 5).trimmedText(), QStringLiteral("hallo"));
}

void TestVerbTable::decodesJapaneseAndKeepsNulPadding()
{
    QByteArray record(1060, ' ');
    record.replace(0, 11, "hablar \x98\x62\x82\xb7");
    record.replace(20, 20, QByteArray("hablado") + QByteArray(13, '\0'));
    writeTable(record);
    VerbTable table;
    QVERIFY(table.open());
    QVERIFY(table.read(1));
    QCOMPARE(table.record().infinitive().text(), QStringLiteral("hablar 話す").leftJustified(20));
    QCOMPARE(table.record().pastParticiple().text(), QStringLiteral("hablado") + QString(13, QChar(0)));
    QVERIFY(!(table.record().pastParticiple() == FixedText20(u"hablado")));
}

void TestVerbTable::aPartRecordReadsAsSpacesBeyondTheEnd()
{
    writeTable(record(1) + record(2).left(600));
    VerbTable table;
    QVERIFY(table.open());
    QCOMPARE(table.recordCount(), 2);
    QCOMPARE(table.warnings().size(), 1);
    QVERIFY(table.read(2));
    QCOMPARE(table.record().infinitive().trimmedText(), QStringLiteral("r2"));
    QCOMPARE(table.record().form(7, 5).text(), QString(20, u' '));
    QVERIFY(table.read(1));
    QCOMPARE(table.record().form(7, 5).trimmedText(), QStringLiteral("r1-t7p5"));
}

void TestVerbTable::missingFileIsCreatedEmpty()
{
    VerbTable table;
    QVERIFY(table.open());
    QCOMPARE(table.recordCount(), 0);
    QFileInfo created(QString::fromLatin1(VerbTable::FileName));
    QVERIFY(created.isFile());
    QCOMPARE(created.size(), 0);
    QVERIFY(!table.read(1));
}

void TestVerbTable::readFailsWhenTheFileShrinks()
{
    QByteArray bytes;
    for (int n = 1; n <= 200; ++n)
        bytes += record(n);
    writeTable(bytes);
    VerbTable table;
    QVERIFY(table.open());
    QCOMPARE(table.recordCount(), 200);
    QVERIFY(table.read(1));
    QVERIFY(QFile::resize(QString::fromLatin1(VerbTable::FileName), 1060 * 100));
    QVERIFY(!table.read(150));
    QVERIFY(table.errorString().contains("短くなりました"));
    // Records that are still there can be read again.
    QVERIFY(table.read(5));
    QCOMPARE(table.record().infinitive().trimmedText(), QStringLiteral("r5"));
}

void TestVerbTable::readOutsideTheTableFails()
{
    writeTable(record(1));
    VerbTable table;
    QVERIFY(!table.read(1)); // not open yet
    QVERIFY(table.open());
    QVERIFY(!table.read(0));
    QVERIFY(!table.read(2));
    QVERIFY(table.read(1));
    table.close();
    QVERIFY(!table.read(1));
}

void TestVerbTable::opensAReadOnlyTableAndNeverWritesIt()
{
    const QByteArray bytes = record(1) + record(2);
    writeTable(bytes);
    const QString name = QString::fromLatin1(VerbTable::FileName);
    QVERIFY(QFile::setPermissions(name, QFileDevice::ReadOwner));
    const QDateTime modified = QFileInfo(name).lastModified();
    {
        VerbTable table;
        QVERIFY(table.open());
        QVERIFY(!table.dataFile()->isWritable());
        QVERIFY(table.read(2));
        QVERIFY(table.read(1));
        table.close();
    }
    QFile file(name);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), bytes);
    QCOMPARE(QFileInfo(name).lastModified(), modified);
}

void TestVerbTable::moreRecordsThanFitAreCapped()
{
    writeSparseTable(qint64(40000) * 1060, 32767, record(32767));
    VerbTable table;
    QVERIFY(table.open());
    QCOMPARE(table.recordCount(), VerbTable::MaxRecords);
    QVERIFY(table.warnings().join(' ').contains("32767"));
    QVERIFY(table.read(32767));
    QCOMPARE(table.record().infinitive().trimmedText(), QStringLiteral("r32767"));
    QVERIFY(!table.read(32768));
}

void TestVerbTable::reopeningKeepsTheOldHandleOpen()
{
    writeTable(record(1));
    VerbTable table;
    QVERIFY(table.open());
    const QFile *first = table.dataFile();
    QVERIFY(table.open());
    QVERIFY(table.dataFile() != first);
    QVERIFY(table.read(1));
}

void TestVerbTable::hostileTable_data()
{
    QTest::addColumn<int>("index");
    for (size_t i = 0; i < hostileTables().size(); ++i)
        QTest::newRow(hostileTables()[i].name) << int(i);
}

void TestVerbTable::hostileTable()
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
        QVERIFY(!QFileInfo(Name).isFile());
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

QTEST_GUILESS_MAIN(TestVerbTable)
#include "test_verb_table.moc"
