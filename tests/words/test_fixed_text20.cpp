#include "words/fixed_text20.h"

#include <QTest>

class TestFixedText20 : public QObject
{
    Q_OBJECT
private slots:
    void assignmentFitsTwentyCharacters_data();
    void assignmentFitsTwentyCharacters();
    void neverAssignedHoldsNuls();
    void comparison_data();
    void comparison();
};

void TestFixedText20::assignmentFitsTwentyCharacters_data()
{
    QTest::addColumn<QString>("assigned");
    QTest::addColumn<QString>("held");
    QTest::newRow("short is filled") << "yo"
                                     << "yo                  ";
    QTest::newRow("empty is spaces") << "" << QString(20, u' ');
    QTest::newRow("exactly twenty") << "abcdefghijklmnopqrst"
                                    << "abcdefghijklmnopqrst";
    QTest::newRow("long is cut") << "abcdefghijklmnopqrstuvwxyz"
                                 << "abcdefghijklmnopqrst";
    QTest::newRow("japanese") << "hablar 話す" << QStringLiteral("hablar 話す").leftJustified(20);
}

void TestFixedText20::assignmentFitsTwentyCharacters()
{
    QFETCH(QString, assigned);
    QFETCH(QString, held);
    FixedText20 text;
    text = assigned;
    QCOMPARE(text.text(), held);
    QCOMPARE(text.text().size(), 20);
}

void TestFixedText20::neverAssignedHoldsNuls()
{
    const FixedText20 never;
    QCOMPARE(never.text(), QString(20, QChar(0)));
    QVERIFY(!(never == FixedText20(u"")));
    QCOMPARE(never.trimmedText(), QString());
}

void TestFixedText20::comparison_data()
{
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("equal");
    QTest::newRow("same") << "yo"
                          << "yo" << true;
    QTest::newRow("trailing spaces do not count") << "yo"
                                                  << "yo   " << true;
    QTest::newRow("leading spaces do") << "yo"
                                       << " yo" << false;
    QTest::newRow("case does") << "yo"
                               << "Yo" << false;
    QTest::newRow("accent apostrophe") << "tu'"
                                       << "tu" << false;
    QTest::newRow("only the first twenty count") << "abcdefghijklmnopqrst"
                                                 << "abcdefghijklmnopqrstXYZ" << true;
    QTest::newRow("empty matches spaces") << ""
                                          << "" << true;
}

void TestFixedText20::comparison()
{
    QFETCH(QString, expected);
    QFETCH(QString, typed);
    QFETCH(bool, equal);
    QCOMPARE(FixedText20(expected) == FixedText20(typed), equal);
}

QTEST_GUILESS_MAIN(TestFixedText20)
#include "test_fixed_text20.moc"
