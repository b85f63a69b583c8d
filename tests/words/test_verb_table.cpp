// The verb table file: how it is counted and read, and what comes of tables
// a learner or teacher may hand the program by mistake: refused with the kind
// of problem and the file's name, or read as far as it is sound. Whatever
// happens, the table is left as it was.

#include "support/argument_order.h"
#include "support/table_fixtures.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QTest>

#include <functional>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

using namespace testing;

namespace {

// A tense and a person given in the wrong order do not compile: form()
// takes the tense first, and the form arrays are indexed the same way.
static_assert(FormByTenseAndPerson<VerbRecord> && !FormByPersonAndTense<VerbRecord>);
template<typename Record>
concept FormFieldByPersonAndTense = requires
{
    Record::formField(Grammar::Person::FirstSingular, Grammar::Tense::Present);
};
static_assert(!FormFieldByPersonAndTense<VerbRecord>);
template<typename Array>
concept IndexedByPerson = requires(const Array &array)
{
    array[Grammar::Person::FirstSingular];
};
template<typename Array>
concept IndexedByNumber = requires(const Array &array)
{
    array[0];
};
static_assert(IndexedByPerson<Grammar::ByPerson<QString>> && !IndexedByPerson<Grammar::ByTense<QString>>);
static_assert(!IndexedByNumber<Grammar::ByPerson<QString>> && !IndexedByNumber<Grammar::ByTense<QString>>);
using Kind = VerbTable::ErrorKind;

const QString Name = QString::fromLatin1(VerbTable::FileName);

// A path in the test's folder, as the system calls want it.
QByteArray in(const QDir &dir, const QString &name)
{
    return QFile::encodeName(dir.filePath(name));
}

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

// What open() finds at the end of a table beyond its whole records.
enum class PartRecord { None, Counted, LeftOut };

struct HostileTable
{
    const char *name;
    std::function<void(const QDir &dir)> make;
    // Refused at open() with this kind; None when it opens.
    Kind refusal = Kind::None;
    int count = 0;
    PartRecord part = PartRecord::None;
    // The records the length counts, when more than can be listed.
    qint64 counted = 0;
    std::vector<FieldReads> fields;
    // Done between open() and read(): the file is cut to this many bytes, and
    // the last record must then fail to read.
    qint64 shrinkTo = -1;
    // A refused link: the missing file it leads to, or the loop's links after
    // the table's own path, as names in the test's folder.
    QStringList links = {};
    // A loop at a folder on the way: the target it keeps from being reached;
    // `links` are then the folder and the loop's links after it.
    QString through = {};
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
    // clang-format off
    static const std::vector<HostileTable> tables{
        {.name = "a folder", .make = [](const QDir &dir) { dir.mkdir(Name); }, .refusal = Kind::IsFolder},
        {.name = "a link to a folder",
         .make = [](const QDir &dir) { dir.mkdir("verbs"); symlink("verbs", in(dir, Name)); },
         .refusal = Kind::IsFolder},
        // Opening a pipe for reading would wait for a writer for ever.
        {.name = "a fifo", .make = [](const QDir &dir) { mkfifo(in(dir, Name), 0644); }, .refusal = Kind::NotAFile},
        {.name = "a link to a fifo",
         .make = [](const QDir &dir) { mkfifo(in(dir, "pipe"), 0644); symlink("pipe", in(dir, Name)); },
         .refusal = Kind::NotAFile},
        // Reading it would never end.
        {.name = "a link to /dev/zero",
         .make = [](const QDir &dir) { symlink("/dev/zero", in(dir, Name)); },
         .refusal = Kind::NotAFile},
        // No empty table may be created where the link points.
        {.name = "a dangling link",
         .make = [](const QDir &dir) { symlink("nowhere.dat", in(dir, Name)); },
         .refusal = Kind::NotFound,
         .links = {"nowhere.dat"}},
        // The missing file is the one at the end, not the link on the way.
        {.name = "a chain of links to a missing file",
         .make = [](const QDir &dir) { symlink("a", in(dir, Name)); symlink("b", in(dir, "a")); },
         .refusal = Kind::NotFound,
         .links = {"b"}},
        {.name = "a link to itself",
         .make = [](const QDir &dir) { symlink(VerbTable::FileName, in(dir, Name)); },
         .refusal = Kind::LinkLoop,
         .links = {Name}},
        {.name = "a loop of two links",
         .make = [](const QDir &dir) { symlink("a", in(dir, Name)); symlink(VerbTable::FileName, in(dir, "a")); },
         .refusal = Kind::LinkLoop,
         .links = {"a", Name}},
        // The loop need not come back to the table's own name.
        {.name = "a link into a loop",
         .make = [](const QDir &dir) { symlink("a", in(dir, Name)); symlink("b", in(dir, "a")); symlink("a", in(dir, "b")); },
         .refusal = Kind::LinkLoop,
         .links = {"a", "b", "a"}},
        // The loop is at a folder on the way to the target, not at a link's
        // own step: the system gives up on the path as it does on a loop.
        {.name = "a link into a folder that is a loop",
         .make = [](const QDir &dir) { symlink("sub/esp_verb.dat", in(dir, Name)); symlink("sub", in(dir, "sub")); },
         .refusal = Kind::LinkLoop,
         .links = {"sub", "sub"},
         .through = "sub/esp_verb.dat"},
        {.name = "a link deep into a folder that is a loop",
         .make = [](const QDir &dir) { symlink("sub/a/b/esp_verb.dat", in(dir, Name)); symlink("sub", in(dir, "sub")); },
         .refusal = Kind::LinkLoop,
         .links = {"sub", "sub"},
         .through = "sub/a/b/esp_verb.dat"},
        {.name = "a chain of links into a loop of two folders",
         .make = [](const QDir &dir) {
             symlink("a", in(dir, Name));
             symlink("d1/verbs.dat", in(dir, "a"));
             symlink("d2", in(dir, "d1"));
             symlink("d1", in(dir, "d2"));
         },
         .refusal = Kind::LinkLoop,
         .links = {"d1", "d2", "d1"},
         .through = "d1/verbs.dat"},
        {.name = "a link into a folder whose link is dangling",
         .make = [](const QDir &dir) { symlink("gone/esp_verb.dat", in(dir, Name)); symlink("nowhere", in(dir, "gone")); },
         .refusal = Kind::NotFound,
         .links = {"gone/esp_verb.dat"}},
        {.name = "a link through a folder's link to a table",
         .make = [](const QDir &dir) {
             dir.mkdir("real");
             writeTable(dir.filePath("real/verbs.dat"), verb("comer"));
             symlink("real", in(dir, "d"));
             symlink("d/verbs.dat", in(dir, Name));
         },
         .count = 1,
         .fields = {{1, VerbRecord::Infinitive, "comer" + spaces(15)}}},
        {.name = "a chain of links to a table",
         .make = [](const QDir &dir) {
             writeTable(dir.filePath("verbs.dat"), verb("comer"));
             symlink("a", in(dir, Name));
             symlink("verbs.dat", in(dir, "a"));
         },
         .count = 1,
         .fields = {{1, VerbRecord::Infinitive, "comer" + spaces(15)}}},
        // No table, and no empty one can be made: the folder is gone.
        {.name = "a removed folder",
         .make = [](const QDir &dir) { rmdir(QFile::encodeName(dir.path()).constData()); },
         .refusal = Kind::CannotCreate},

        {.name = "half a record",
         .make = [](const QDir &dir) { writeTable(dir.filePath(Name), verb("comer").left(530)); },
         .count = 0,
         .part = PartRecord::LeftOut},
        {.name = "a truncated last record that counts",
         .make = [](const QDir &dir) { writeTable(dir.filePath(Name), verb("comer") + verb("vivir").left(600)); },
         .count = 2,
         .part = PartRecord::Counted,
         .fields = {{2, VerbRecord::Infinitive, "vivir" + spaces(15)},
                    {2, VerbRecord::formField(Grammar::Tense::Imperfect, Grammar::Person::ThirdPlural), "vivir-t1p5" + spaces(10)},
                    {2, VerbRecord::formField(Grammar::Tense::PastSubjunctive, Grammar::Person::FirstSingular), "vivir-t4p0" + spaces(10)},
                    {2, VerbRecord::formField(Grammar::Tense::PastSubjunctive, Grammar::Person::SecondSingular), spaces(20)},
                    {2, VerbRecord::formField(Grammar::Tense::Imperative, Grammar::Person::ThirdPlural), spaces(20)}}},
        {.name = "a truncated last record left out",
         .make = [](const QDir &dir) { writeTable(dir.filePath(Name), verb("comer") + verb("vivir").left(500)); },
         .count = 1,
         .part = PartRecord::LeftOut,
         .fields = {{1, VerbRecord::formField(Grammar::Tense::Imperative, Grammar::Person::ThirdPlural), "comer-t7p5" + spaces(10)}}},

        {.name = "a sparse file of 40000 records",
         .make = [](const QDir &dir) { writeSparseTable(dir.filePath(Name), qint64(40000) * VerbRecord::Size, 32767, verb("vivir")); },
         .count = VerbTable::MaxRecords,
         .counted = 40000,
         .fields = {{1, VerbRecord::Infinitive, QString(20, QChar(0))},
                    {32767, VerbRecord::Infinitive, "vivir" + spaces(15)}}},
        {.name = "a sparse file of 4 GiB",
         .make = [](const QDir &dir) { writeSparseTable(dir.filePath(Name), qint64(4) << 30, 32767, verb("vivir")); },
         .count = VerbTable::MaxRecords,
         .part = PartRecord::Counted,
         .counted = 4051856,
         .fields = {{32767, VerbRecord::formField(Grammar::Tense::Imperative, Grammar::Person::ThirdPlural), "vivir-t7p5" + spaces(10)}}},

        // A bad field is marked where its bad bytes are; the fields after it,
        // Japanese ones too, read and are judged on their own.
        {.name = "invalid code page 932",
         .make = [](const QDir &dir) { writeTable(dir.filePath(Name), rawRecord({{0, "hablar \xff\xfd\x85\x40"}, {1, "\x98\x62\x82\xb7"}})); },
         .count = 1,
         .fields = {{1, VerbRecord::Infinitive, "hablar " + Bad.repeated(3) + spaces(10), true},
                    {1, VerbRecord::PastParticiple, QStringLiteral("話す") + spaces(18)}}},
        // A lead byte ends the field; the next field begins with a byte that
        // would be its trail byte, and must not be swallowed.
        {.name = "lone lead bytes at field ends",
         .make = [](const QDir &dir) {
             writeTable(dir.filePath(Name), rawRecord({{0, QByteArray("hablar").leftJustified(19, ' ') + "\x98"},
                                        {1, "bebido"},
                                        {4, QByteArray(19, ' ') + "\x82"},
                                        {5, "\x82\xa0hablo"}}));
         },
         .count = 1,
         .fields = {{1, VerbRecord::Infinitive, "hablar" + spaces(13) + Bad, true},
                    {1, VerbRecord::PastParticiple, "bebido" + spaces(14)},
                    {1, VerbRecord::Reserved2, spaces(19) + Bad, true},
                    {1, VerbRecord::formField(Grammar::Tense::Present, Grammar::Person::FirstSingular), QStringLiteral("あhablo") + spaces(14)}}},
        // NULs are kept, so a NUL-padded answer never equals a typed one.
        {.name = "NUL-padded fields",
         .make = [](const QDir &dir) { writeTable(dir.filePath(Name), rawRecord({{0, QByteArray("hablar").leftJustified(20, '\0')}, {5, QByteArray(20, '\0')}})); },
         .count = 1,
         .fields = {{1, VerbRecord::Infinitive, "hablar" + Nul.repeated(14)},
                    {1, VerbRecord::formField(Grammar::Tense::Present, Grammar::Person::FirstSingular), Nul.repeated(20)}}},
        // Japanese in UTF-8 is not code page 932: it turns into other
        // characters, and a bad byte among them marks the field.
        {.name = "UTF-8 Japanese",
         .make = [](const QDir &dir) { writeTable(dir.filePath(Name), rawRecord({{0, QStringLiteral("hablar 話す").toUtf8()}, {5, "hablo"}})); },
         .count = 1,
         .fields = {{1, VerbRecord::Infinitive, QStringLiteral("hablar 隧ｱ縺") + Bad + spaces(9), true},
                    {1, VerbRecord::formField(Grammar::Tense::Present, Grammar::Person::FirstSingular), "hablo" + spaces(15)}}},
        // A text file renamed: it reads as records of text, without complaint
        // when its length happens to be whole records.
        {.name = "a text file",
         .make = [](const QDir &dir) { writeTable(dir.filePath(Name), QByteArray("hablar,hablado,hablando\n").repeated(45).left(1060)); },
         .count = 1,
         .fields = {{1, VerbRecord::Infinitive, "hablar,hablado,habla"},
                    {1, VerbRecord::PastParticiple, "ndo\nhablar,hablado,h"}}},

        // The file shrinks after it was opened and counted.
        {.name = "shrinks to one record after open()",
         .make = [](const QDir &dir) { writeTable(dir.filePath(Name), verb("comer") + verb("vivir") + verb("hablar")); },
         .count = 3,
         .shrinkTo = VerbRecord::Size},
        {.name = "shrinks to nothing after open()",
         .make = [](const QDir &dir) { writeTable(dir.filePath(Name), verb("comer") + verb("vivir")); },
         .count = 2,
         .shrinkTo = 0},
    };
    // clang-format on
    return tables;
}

QString describe(const VerbTable::Error &error)
{
    return QStringLiteral("%1: problem %2 (%3)").arg(error.fileName).arg(int(error.kind)).arg(error.systemText);
}

// Everything in the folder: kind, size, modification time to the
// nanosecond, and the contents of small files.
QStringList folderState(const QDir &dir)
{
    QStringList state;
    QDirIterator it(dir.path(), QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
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
    void numbersReadFromTextNameOnlyTheirForms();
    void decodesJapaneseAndKeepsNulPadding();
    void aPartRecordReadsAsSpacesBeyondTheEnd();
    void missingFileIsCreatedEmpty();
    void hostileTable_data();
    void hostileTable();
    void aChangedTableReadsAsItIsNow_data();
    void aChangedTableReadsAsItIsNow();
    void aListFindsACutAtItsNextFetch();
    void readOutsideTheTableFails();
    void opensAReadOnlyTableAndNeverWritesIt();
    void moreRecordsThanFitAreCapped();
    void reopeningKeepsTheOldHandleOpen();
    void readsATableFromADevice();
    void aFailingReadIsAReadError();

private:
    QString path() const { return m_folder->table(); }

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
    writeSparseTable(path(), length);
    VerbTable table(path());
    QVERIFY2(table.open(), qPrintable(describe(table.error())));
    QCOMPARE(table.recordCount(), count);
    if (count > 0)
        QVERIFY(table.read(count));
}

void TestVerbTable::readsEveryFieldFromItsOffset()
{
    writeTable(path(), record(1) + record(2) + record(3));
    VerbTable table(path());
    QVERIFY(table.open());
    QCOMPARE(table.recordCount(), 3);
    for (int n : {2, 1, 3}) {
        QVERIFY(table.read(n));
        const VerbRecord &r = table.record();
        QCOMPARE(r.infinitive().text(), QStringLiteral("r%1").arg(n).leftJustified(20));
        QCOMPARE(r.pastParticiple().trimmedText(), QStringLiteral("r%1-pp").arg(n));
        QCOMPARE(r.presentParticiple().trimmedText(), QStringLiteral("r%1-pr").arg(n));
        for (const Grammar::Tense t : Grammar::Tenses)
            for (const Grammar::Person p : Grammar::Persons)
                QCOMPARE(r.form(t, p).trimmedText(),
                         QStringLiteral("r%1-t%2p%3").arg(n).arg(Grammar::index(t)).arg(Grammar::index(p)));
    }

    // Record n's tense t, person p form sits at byte (n-1)*1060 + 100 + 120t + 20p.
    QByteArray bytes(3 * 1060, ' ');
    bytes.replace(2 * 1060 + 100 + 120 * 7 + 20 * 5, 5, "hallo");
    writeTable(path(), bytes);
    QVERIFY(table.open());
    QVERIFY(table.read(3));
    QCOMPARE(table.record().form(Grammar::Tense::Imperative, Grammar::Person::ThirdPlural).trimmedText(),
             QStringLiteral("hallo"));
}

// A field number or a digit of the source becomes a tense or a person
// once, where it is read: every form's field names its own place, and
// numbers out of range, other characters and other scripts' digits name none.
void TestVerbTable::numbersReadFromTextNameOnlyTheirForms()
{
    for (int field = 0; field < VerbRecord::FieldCount; ++field) {
        const std::optional<VerbRecord::FormPlace> place = VerbRecord::formPlace(field);
        QCOMPARE(place.has_value(), field >= VerbRecord::FirstForm);
        if (place)
            QCOMPARE(VerbRecord::formField(place->tense, place->person), field);
    }
    QVERIFY(!VerbRecord::formPlace(VerbRecord::FieldCount));
    QVERIFY(!VerbRecord::formPlace(-1));

    QCOMPARE(Grammar::tenseFromDigit(u'0'), Grammar::Tense::Present);
    QCOMPARE(Grammar::tenseFromDigit(u'6'), Grammar::Tense::Preterite);
    QCOMPARE(Grammar::tenseFromDigit(u'7'), Grammar::Tense::Imperative);
    QCOMPARE(Grammar::personFromDigit(u'2'), Grammar::Person::ThirdSingular);
    QCOMPARE(Grammar::personFromDigit(u'5'), Grammar::Person::ThirdPlural);
    for (const QChar other : {u'8', u'9', u'a', u'.', u'/', u'６', u'٢'})
        QVERIFY2(!Grammar::tenseFromDigit(other), qPrintable(QString(other)));
    for (const QChar other : {u'6', u'-', u'２'})
        QVERIFY2(!Grammar::personFromDigit(other), qPrintable(QString(other)));
}

void TestVerbTable::decodesJapaneseAndKeepsNulPadding()
{
    QByteArray record(1060, ' ');
    record.replace(0, 11, "hablar \x98\x62\x82\xb7");
    record.replace(20, 20, QByteArray("hablado") + QByteArray(13, '\0'));
    writeTable(path(), record);
    VerbTable table(path());
    QVERIFY(table.open());
    QVERIFY(table.read(1));
    QCOMPARE(table.record().infinitive().text(), QStringLiteral("hablar 話す").leftJustified(20));
    QCOMPARE(table.record().pastParticiple().text(), QStringLiteral("hablado") + QString(13, QChar(0)));
    QVERIFY(!(table.record().pastParticiple() == FixedText20(u"hablado")));
}

void TestVerbTable::aPartRecordReadsAsSpacesBeyondTheEnd()
{
    writeTable(path(), record(1) + record(2).left(600));
    VerbTable table(path());
    QVERIFY(table.open());
    QCOMPARE(table.recordCount(), 2);
    QCOMPARE(table.partRecordBytes(), 600);
    QVERIFY(table.partRecordCounts());
    QVERIFY(table.read(2));
    QCOMPARE(table.record().infinitive().trimmedText(), QStringLiteral("r2"));
    QCOMPARE(table.record().form(Grammar::Tense::Imperative, Grammar::Person::ThirdPlural).text(), QString(20, u' '));
    QVERIFY(table.read(1));
    QCOMPARE(table.record().form(Grammar::Tense::Imperative, Grammar::Person::ThirdPlural).trimmedText(),
             QStringLiteral("r1-t7p5"));
}

void TestVerbTable::missingFileIsCreatedEmpty()
{
    VerbTable table(path());
    QVERIFY(table.open());
    QCOMPARE(table.recordCount(), 0);
    QFileInfo created(path());
    QVERIFY(created.isFile());
    QCOMPARE(created.size(), 0);
    QVERIFY(!table.read(1));
}

void TestVerbTable::aChangedTableReadsAsItIsNow_data()
{
    QTest::addColumn<int>("records");
    QTest::addColumn<int>("partBytes");  // of one more record at the end
    QTest::addColumn<bool>("listFirst"); // every record read in order before the change
    QTest::addColumn<bool>("rewritten"); // every record renamed in place, "r<n>" to "w<n>"
    QTest::addColumn<qint64>("cutTo");   // -1: not cut
    QTest::addColumn<int>("asked");
    const qint64 R = VerbRecord::Size;
    const qint64 uncut = -1;
    // Records are read ahead 64 at a time: after a list of 100 records the
    // last 36 are in memory, after the first read the first 64.
    QTest::newRow("read ahead, cut before it") << 100 << 0 << true << false << 10 * R << 91;
    QTest::newRow("read ahead, cut inside it") << 100 << 0 << true << false << 90 * R + 500 << 91;
    QTest::newRow("read ahead, cut a byte into it") << 100 << 0 << true << false << 91 * R - 1 << 91;
    QTest::newRow("read ahead, cut right after it") << 100 << 0 << true << false << 91 * R << 91;
    QTest::newRow("read ahead, cut after it") << 100 << 0 << true << false << 95 * R << 91;
    QTest::newRow("read ahead, cut by a byte") << 100 << 0 << true << false << 100 * R - 1 << 100;
    QTest::newRow("among the first read ahead") << 100 << 0 << false << false << 10 * R << 5;
    QTest::newRow("not read ahead, cut before it") << 100 << 0 << false << false << 10 * R << 91;
    QTest::newRow("not read ahead, cut after it") << 100 << 0 << false << false << 80 * R << 70;
    QTest::newRow("cut to nothing") << 100 << 0 << true << false << qint64(0) << 1;
    QTest::newRow("a part-record, cut inside it") << 1 << 600 << true << false << R + 599 << 2;
    QTest::newRow("a part-record, as it was") << 1 << 600 << true << false << R + 600 << 2;
    QTest::newRow("grown") << 100 << 0 << true << false << 101 * R << 91;
    // A teacher rebuilds the table while the list shows.
    QTest::newRow("rewritten, read ahead") << 100 << 0 << true << true << uncut << 91;
    QTest::newRow("rewritten, among the first read ahead") << 100 << 0 << false << true << uncut << 5;
    QTest::newRow("rewritten, not read ahead") << 100 << 0 << false << true << uncut << 91;
    QTest::newRow("rewritten and cut after it") << 100 << 0 << true << true << 95 * R << 91;
    QTest::newRow("rewritten and cut before it") << 100 << 0 << true << true << 10 * R << 91;
    QTest::newRow("rewritten, a part-record") << 1 << 600 << true << true << uncut << 2;
}

// A record is read from the file as it is now, whatever was read ahead
// before: a record that is still whole in it reads, with what it holds now,
// and one that is not, in part or at all, fails. A part-record that the count
// includes must be there as far as it went.
void TestVerbTable::aChangedTableReadsAsItIsNow()
{
    QFETCH(int, records);
    QFETCH(int, partBytes);
    QFETCH(bool, listFirst);
    QFETCH(bool, rewritten);
    QFETCH(qint64, cutTo);
    QFETCH(int, asked);
    const auto tableNamed = [&](char letter) {
        QByteArray bytes;
        for (int n = 1; n <= records; ++n)
            bytes += markedRecord(QStringLiteral("%1%2").arg(letter).arg(n)).bytes().toByteArray();
        return bytes
            + markedRecord(QStringLiteral("%1%2").arg(letter).arg(records + 1)).bytes().first(partBytes).toByteArray();
    };
    const QByteArray bytes = tableNamed('r');
    writeTable(path(), bytes);
    VerbTable table(path());
    QVERIFY(table.open());
    QVERIFY(table.read(1));
    for (int n = 2; listFirst && n <= table.recordCount(); ++n)
        QVERIFY(table.readInOrder(n));
    if (rewritten) {
        QFile file(path());
        QVERIFY(file.open(QIODevice::ReadWrite)); // the same file, not a new one in its place
        QCOMPARE(file.write(tableNamed('w')), bytes.size());
    }
    if (cutTo >= 0)
        QVERIFY(QFile::resize(path(), cutTo));

    const qint64 length = cutTo >= 0 ? cutTo : bytes.size();
    // Every read tells it, not only the first.
    for (int n : {asked, asked, 1}) {
        const bool whole = std::min(qint64(n) * VerbRecord::Size, qint64(bytes.size())) <= length;
        QCOMPARE(table.read(n), whole);
        if (whole) {
            QCOMPARE(table.record().infinitive().trimmedText(),
                     QStringLiteral("%1%2").arg(rewritten ? 'w' : 'r').arg(n));
        } else {
            QCOMPARE(table.error().kind, Kind::Shrank);
            QCOMPARE(table.error().fileName, path());
            QCOMPARE(table.error().record, n);
        }
    }
}

// A list being filled finds a cut when it fetches its next records, though
// the records it asks for are still in the file.
void TestVerbTable::aListFindsACutAtItsNextFetch()
{
    QByteArray bytes;
    for (int n = 1; n <= 100; ++n)
        bytes += record(n);
    writeTable(path(), bytes);
    VerbTable table(path());
    QVERIFY(table.open());
    for (int n = 1; n <= 64; ++n)
        QVERIFY(table.readInOrder(n));
    QVERIFY(QFile::resize(path(), 70 * VerbRecord::Size));
    QVERIFY(!table.readInOrder(65));
    QCOMPARE(table.error().kind, Kind::Shrank);
    QCOMPARE(table.error().record, 65);
}

void TestVerbTable::readOutsideTheTableFails()
{
    writeTable(path(), record(1));
    VerbTable table(path());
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
    writeTable(path(), bytes);
    const QString name = path();
    QVERIFY(QFile::setPermissions(name, QFileDevice::ReadOwner));
    const QDateTime modified = QFileInfo(name).lastModified();
    {
        VerbTable table(path());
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
    writeSparseTable(path(), qint64(40000) * 1060, 32767, record(32767));
    VerbTable table(path());
    QVERIFY(table.open());
    QCOMPARE(table.recordCount(), VerbTable::MaxRecords);
    QVERIFY(table.recordsLeftOut());
    QCOMPARE(table.countedRecords(), 40000);
    QVERIFY(table.read(32767));
    QCOMPARE(table.record().infinitive().trimmedText(), QStringLiteral("r32767"));
    QVERIFY(!table.read(32768));
}

void TestVerbTable::reopeningKeepsTheOldHandleOpen()
{
    writeTable(path(), record(1));
    VerbTable table(path());
    QVERIFY(table.open());
    const QIODevice *first = table.dataFile();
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
    const QDir dir(folder.path());
    t.make(dir);
    QStringList before = folderState(dir);

    VerbTable table(folder.table());
    if (t.refusal != Kind::None) {
        QVERIFY(!table.open());
        QCOMPARE(table.error().kind, t.refusal);
        QCOMPARE(table.error().fileName, folder.table());
        QStringList links;
        for (const QString &link : t.links)
            links << dir.filePath(link);
        if (t.refusal == Kind::NotFound)
            QCOMPARE(QStringList{table.error().linkTarget}, links);
        if (t.refusal == Kind::LinkLoop && t.through.isEmpty()) {
            QCOMPARE(table.error().linkChain, QStringList{folder.table()} + links);
            QCOMPARE(table.error().linkTarget, QString());
        }
        if (t.refusal == Kind::LinkLoop && !t.through.isEmpty()) {
            QCOMPARE(table.error().linkChain, links);
            QCOMPARE(table.error().linkTarget, dir.filePath(t.through));
            QVERIFY(!table.error().systemText.isEmpty());
        }
        QVERIFY(!table.read(1));
        QVERIFY(!QFileInfo(folder.table()).isFile());
        QCOMPARE(folderState(dir), before);
        return;
    }

    QVERIFY2(table.open(), qPrintable(describe(table.error())));
    QCOMPARE(table.recordCount(), t.count);
    QCOMPARE(table.partRecordBytes() != 0, t.part != PartRecord::None);
    QCOMPARE(table.partRecordCounts(), t.part == PartRecord::Counted);
    QCOMPARE(table.recordsLeftOut(), t.counted != 0);
    if (t.counted != 0)
        QCOMPARE(table.countedRecords(), t.counted);

    if (t.shrinkTo >= 0) {
        QVERIFY(QFile::resize(folder.table(), t.shrinkTo));
        before = folderState(dir);
        QVERIFY(!table.read(t.count));
        QCOMPARE(table.error().kind, Kind::Shrank);
    } else {
        // As the verb lists do: every record, every field.
        for (int n = 1; n <= t.count; ++n) {
            QVERIFY2(table.readInOrder(n), qPrintable(describe(table.error())));
            for (int f = 0; f < VerbRecord::FieldCount; ++f)
                QCOMPARE(table.record().field(f).text().size(), FixedText20::Length);
        }
        QVERIFY(!table.read(t.count + 1));
        QCOMPARE(table.error().kind, Kind::NoSuchRecord);
    }

    for (const FieldReads &expected : t.fields) {
        QVERIFY(table.read(expected.record));
        const QString where = QStringLiteral("record %1 field %2").arg(expected.record).arg(expected.field);
        QVERIFY2(table.record().field(expected.field) == FixedText20(expected.text), qPrintable(where));
        QCOMPARE(table.record().field(expected.field).text(), expected.text);
        QVERIFY2(table.record().fieldHasEncodingError(expected.field) == expected.bad, qPrintable(where));
    }

    table.close();
    QCOMPARE(folderState(dir), before);
}

// A table in memory reads as the same bytes in a file do.
void TestVerbTable::readsATableFromADevice()
{
    auto buffer = std::make_unique<QBuffer>();
    buffer->setData(record(1) + record(2).left(600));
    QVERIFY(buffer->open(QIODevice::ReadOnly));
    VerbTable table(QStringLiteral("memory"));
    QVERIFY(table.open(std::move(buffer)));
    QCOMPARE(table.recordCount(), 2);
    QVERIFY(table.read(2));
    QCOMPARE(table.record().infinitive().trimmedText(), QStringLiteral("r2"));
    QCOMPARE(table.record().form(Grammar::Tense::Imperative, Grammar::Person::ThirdPlural).text(), QString(20, u' '));
}

namespace {
// A device whose reads fail, as a failing disk's do.
class FailingDevice : public QIODevice
{
public:
    explicit FailingDevice(qint64 size)
        : m_size(size)
    {
        open(QIODevice::ReadOnly);
    }
    qint64 size() const override { return m_size; }

protected:
    qint64 readData(char *, qint64) override
    {
        setErrorString(QStringLiteral("Input/output error"));
        return -1;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    qint64 m_size;
};
} // namespace

void TestVerbTable::aFailingReadIsAReadError()
{
    VerbTable table(path());
    QVERIFY(table.open(std::make_unique<FailingDevice>(3 * VerbRecord::Size)));
    QCOMPARE(table.recordCount(), 3);
    QVERIFY(!table.read(2));
    QCOMPARE(table.error().kind, Kind::ReadError);
    QCOMPARE(table.error().fileName, path());
    QCOMPARE(table.error().systemText, QStringLiteral("Input/output error"));
}

QTEST_GUILESS_MAIN(TestVerbTable)
#include "test_verb_table.moc"
