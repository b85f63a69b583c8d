#include "drill/hint_wait.h"

#include <QTest>

#include <cmath>

class TestHintWait : public QObject
{
    Q_OBJECT
private slots:
    void waitLastsFromTheRoundedSecondToTheNext_data();
    void waitLastsFromTheRoundedSecondToTheNext();
};

void TestHintWait::waitLastsFromTheRoundedSecondToTheNext_data()
{
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("waited");
    QTest::newRow("rounds down") << 10.4 << 0.6;
    QTest::newRow("rounds up") << 10.6 << 1.4;
    QTest::newRow("half to even, down") << 10.5 << 0.5;
    QTest::newRow("half to even, up") << 11.5 << 1.5;
    QTest::newRow("on the second") << 12.0 << 1.0;
    QTest::newRow("just before midnight") << 86399.3 << 0.7;
    QTest::newRow("across midnight") << 86399.7 << 1.3;
}

void TestHintWait::waitLastsFromTheRoundedSecondToTheNext()
{
    QFETCH(double, start);
    QFETCH(double, waited);

    // A clock that moves only when the wait sleeps, wrapping at midnight; the
    // sleeps come in slices, as a real timer may wake early. A wait that
    // goes on far too long, or sleeps for no time, is stopped.
    struct NeverEnds
    {
    };
    double elapsed = 0;
    const auto clock = [&] { return std::fmod(start + elapsed, HintWait::SecondsPerDay); };
    int sleeps = 0;
    const auto sleep = [&](int ms) {
        if (ms <= 0 || elapsed > 10.0)
            throw NeverEnds();
        ++sleeps;
        elapsed += std::min(ms, 400) / 1000.0;
    };
    try {
        HintWait::wait(clock, sleep);
    } catch (const NeverEnds &) {
        QFAIL(qPrintable(
            QStringLiteral("the wait went on: %1 sleeps, %2 s of the test's clock").arg(sleeps).arg(elapsed)));
    }
    QVERIFY(sleeps > 0);
    QVERIFY2(std::abs(elapsed - waited) < 0.0015, qPrintable(QString::number(elapsed)));
}

QTEST_GUILESS_MAIN(TestHintWait)
#include "test_hint_wait.moc"
