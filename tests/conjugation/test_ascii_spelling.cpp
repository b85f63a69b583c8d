/*
 * Checks, row by row, that AsciiSpelling writes accented Spanish in ASCII and back again. bothWays
 * applies fromSpanish to one column and toSpanish to the other, so every row tests both
 * directions.
 */
#include "conjugation/ascii_spelling.h"

#include <QTest>

class TestAsciiSpelling : public QObject
{
    Q_OBJECT
private slots:
    void bothWays_data();
    void bothWays();
};

void TestAsciiSpelling::bothWays_data()
{
    QTest::addColumn<QString>("spanish");
    QTest::addColumn<QString>("ascii");
    QTest::newRow("plain") << "hablar"
                           << "hablar";
    QTest::newRow("every accent") << "á é í ó ú"
                                  << "a' e' i' o' u'";
    QTest::newRow("eñe") << "enseñáramos"
                         << "ensen~a'ramos";
    QTest::newRow("diaeresis") << "averigüé"
                               << "averigu:e'";
    QTest::newRow("gloss kept") << "reír 笑う"
                                << "rei'r 笑う";
    QTest::newRow("empty") << ""
                           << "";
}

void TestAsciiSpelling::bothWays()
{
    QFETCH(QString, spanish);
    QFETCH(QString, ascii);
    QCOMPARE(AsciiSpelling::fromSpanish(spanish), ascii);
    // The reverse compare makes each row a round trip: text outside the accent marks, such as the
    // Japanese gloss, must pass through both directions unchanged.
    QCOMPARE(AsciiSpelling::toSpanish(ascii), spanish);
}

QTEST_GUILESS_MAIN(TestAsciiSpelling)
#include "test_ascii_spelling.moc"
