#include "words/cp932.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestCp932 : public QObject
{
    Q_OBJECT
private slots:
    void decoding_data();
    void decoding();
    void encodingRefusesWhatItCannotWrite();
    void decodingJudgesEachFieldOnItsOwn();
    void keepsControlCodesBesideJapanese();
};

void TestCp932::decoding_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("error");
    QTest::newRow("ascii") << QByteArray("hablar") << "hablar" << false;
    QTest::newRow("nul kept") << QByteArray("yo\0\0", 4) << QStringLiteral("yo") + QChar(0) + QChar(0) << false;
    QTest::newRow("kanji") << QByteArray("\x98\x62\x82\xb7") << "話す" << false;
    QTest::newRow("yen sign byte is backslash") << QByteArray("\x5c") << "\\" << false;
    QTest::newRow("lone lead byte at the end") << QByteArray("ab\x81") << QStringLiteral("ab\uFFFD") << true;
    // 0xa0 and 0xff are no characters of code page 932, each on its own.
    QTest::newRow("invalid bytes") << QByteArray("\xff\xa0x") << QStringLiteral("\uFFFD\uFFFDx") << true;
}

void TestCp932::decoding()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QFETCH(bool, error);
    bool hadError = false;
    const QString decoded = Cp932::decode(bytes, &hadError);
    QCOMPARE(decoded, text);
    QCOMPARE(hadError, error);
}

void TestCp932::encodingRefusesWhatItCannotWrite()
{
    bool ok = false;
    QCOMPARE(Cp932::encode(u"話す", &ok), QByteArray("\x98\x62\x82\xb7"));
    QVERIFY(ok);
    Cp932::encode(u"\U0001F600", &ok);
    QVERIFY(!ok);

    // A failure is not carried over to the next text, either way.
    QCOMPARE(Cp932::encode(u"持つ", &ok), QByteArray("\x8e\x9d\x82\xc2"));
    QVERIFY(ok);
    bool hadError = false;
    Cp932::decode("\x81", &hadError);
    QVERIFY(hadError);
    QCOMPARE(Cp932::decode("\x98\x62", &hadError), u"話");
    QVERIFY(!hadError);
}

// Fields are decoded one after another by one converter, as a table is
// listed: every field's error, or its absence, is its own, however the
// fields before it went.
void TestCp932::decodingJudgesEachFieldOnItsOwn()
{
    const struct
    {
        QByteArray bytes;
        QString text;
        bool error;
    } fields[] = {
        {"\x98\x62 ok", u"話 ok"_s, false},
        {"bad \x81", u"bad \uFFFD"_s, true},
        // A lead byte before a space: the space is kept, not swallowed.
        {"\x81\x20 bad", u"\uFFFD  bad"_s, true},
        {"\x98\x62", u"話"_s, false},
        {"\x98\x62", u"話"_s, false},
        {"x\xa0\xfd", u"x\uFFFD\uFFFD"_s, true},
        {"\x82\xb7", u"す"_s, false},
    };
    Cp932 codec;
    for (const auto &field : fields) {
        bool hadError = !field.error;
        QCOMPARE(codec.decodeField(field.bytes, &hadError), field.text);
        QVERIFY2(hadError == field.error, field.bytes.toHex(' ').constData());
    }
}

void TestCp932::keepsControlCodesBesideJapanese()
{
    // Every byte below 0x80 is its ASCII character, in a field of plain ASCII
    // as in one that also holds Japanese.
    const QByteArray bytes("\x1a\x1c\x7f\0\x82\xa0", 6);
    const QString text = QStringLiteral("\x1a\x1c\x7f") + QChar(0) + QStringLiteral("あ");
    bool hadError = true;
    QCOMPARE(Cp932::decode(bytes, &hadError), text);
    QVERIFY(!hadError);
    QCOMPARE(Cp932::decode(bytes.left(4)), text.left(4));
    bool ok = false;
    QCOMPARE(Cp932::encode(text, &ok), bytes);
    QVERIFY(ok);

    // A bad byte beside a control code is marked; the control code is kept.
    QCOMPARE(Cp932::decode("\x7f\x82\x1a", &hadError), QStringLiteral("\x7f\uFFFD\x1a"));
    QVERIFY(hadError);
}

QTEST_GUILESS_MAIN(TestCp932)
#include "test_cp932.moc"
