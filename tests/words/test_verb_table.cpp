#include "words/verb_table.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {
// A record whose every field names its place: "r<n>f<field>".
QByteArray markedRecord(int n)
{
    VerbRecord record;
    for (int f = 0; f < VerbRecord::FieldCount; ++f)
        record.setField(f, QStringLiteral("r%1f%2").arg(n).arg(f));
    return record.bytes().toByteArray();
}

void writeTable(const QByteArray &bytes)
{
    QFile file(QString::fromLatin1(VerbTable::FileName));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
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
    void refusesWhatIsNotARegularFile_data();
    void refusesWhatIsNotARegularFile();
    void readFailsWhenTheFileShrinks();
    void readOutsideTheTableFails();
    void opensAReadOnlyTableAndNeverWritesIt();
    void moreRecordsThanFitAreCapped();
    void reopeningKeepsTheOldHandleOpen();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_oldDir;
};

void TestVerbTable::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_oldDir = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_dir->path()));
}

void TestVerbTable::cleanup()
{
    QDir::setCurrent(m_oldDir);
    m_dir.reset();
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
    QFile file(QString::fromLatin1(VerbTable::FileName));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.resize(length));
    file.close();
    VerbTable table;
    QVERIFY2(table.open(), qPrintable(table.errorString()));
    QCOMPARE(table.recordCount(), count);
    QCOMPARE(table.recordLength(), 1060);
    if (count > 0)
        QVERIFY(table.read(count));
}

void TestVerbTable::readsEveryFieldFromItsOffset()
{
    writeTable(markedRecord(1) + markedRecord(2) + markedRecord(3));
    VerbTable table;
    QVERIFY(table.open());
    QCOMPARE(table.recordCount(), 3);
    for (int n : {2, 1, 3}) {
        QVERIFY(table.read(n));
        const VerbRecord &r = table.record();
        QCOMPARE(r.infinitive().text(), QStringLiteral("r%1f0").arg(n).leftJustified(20));
        QCOMPARE(r.pastParticiple().trimmedText(), QStringLiteral("r%1f1").arg(n));
        QCOMPARE(r.presentParticiple().trimmedText(), QStringLiteral("r%1f2").arg(n));
        for (int t = 0; t < 8; ++t)
            for (int p = 0; p < 6; ++p)
                QCOMPARE(r.form(t, p).trimmedText(), QStringLiteral("r%1f%2").arg(n).arg(5 + 6 * t + p));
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
    writeTable(markedRecord(1) + markedRecord(2).left(600));
    VerbTable table;
    QVERIFY(table.open());
    QCOMPARE(table.recordCount(), 2);
    QCOMPARE(table.warnings().size(), 1);
    QVERIFY(table.read(2));
    QCOMPARE(table.record().infinitive().trimmedText(), QStringLiteral("r2f0"));
    QCOMPARE(table.record().form(7, 5).text(), QString(20, u' '));
    QVERIFY(table.read(1));
    QCOMPARE(table.record().form(7, 5).trimmedText(), QStringLiteral("r1f52"));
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

void TestVerbTable::refusesWhatIsNotARegularFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("folder") << "folder" << "フォルダー";
    QTest::newRow("fifo") << "fifo" << "普通のファイル";
    QTest::newRow("dangling link") << "dangling" << "リンク先";
    QTest::newRow("link loop") << "loop" << "";
}

void TestVerbTable::refusesWhatIsNotARegularFile()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    const char *name = VerbTable::FileName;
    if (kind == "folder")
        QVERIFY(QDir().mkdir(name));
    else if (kind == "fifo")
        QCOMPARE(mkfifo(name, 0644), 0); // opening it for reading would block
    else if (kind == "dangling")
        QCOMPARE(symlink("nowhere.dat", name), 0);
    else
        QCOMPARE(symlink(name, name), 0);

    VerbTable table;
    QVERIFY(!table.open());
    QVERIFY2(table.errorString().startsWith(QLatin1String("esp_verb.dat: ")), qPrintable(table.errorString()));
    QVERIFY2(table.errorString().contains(reason), qPrintable(table.errorString()));
    QVERIFY(!QFileInfo(QString::fromLatin1(name)).isFile());
}

void TestVerbTable::readFailsWhenTheFileShrinks()
{
    QByteArray bytes;
    for (int n = 1; n <= 200; ++n)
        bytes += markedRecord(n);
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
    QCOMPARE(table.record().infinitive().trimmedText(), QStringLiteral("r5f0"));
}

void TestVerbTable::readOutsideTheTableFails()
{
    writeTable(markedRecord(1));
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
    const QByteArray bytes = markedRecord(1) + markedRecord(2);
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
    QFile file(QString::fromLatin1(VerbTable::FileName));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.resize(qint64(40000) * 1060));
    QVERIFY(file.seek(qint64(32766) * 1060));
    file.write(markedRecord(32767));
    file.close();
    VerbTable table;
    QVERIFY(table.open());
    QCOMPARE(table.recordCount(), VerbTable::MaxRecords);
    QVERIFY(table.warnings().join(' ').contains("32767"));
    QVERIFY(table.read(32767));
    QCOMPARE(table.record().infinitive().trimmedText(), QStringLiteral("r32767f0"));
    QVERIFY(!table.read(32768));
}

void TestVerbTable::reopeningKeepsTheOldHandleOpen()
{
    writeTable(markedRecord(1));
    VerbTable table;
    QVERIFY(table.open());
    const QFile *first = table.dataFile();
    QVERIFY(table.open());
    QVERIFY(table.dataFile() != first);
    QVERIFY(table.read(1));
}

QTEST_GUILESS_MAIN(TestVerbTable)
#include "test_verb_table.moc"
