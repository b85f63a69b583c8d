#include "ui/fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QTest>

class TestFonts : public QObject
{
    Q_OBJECT
private slots:
    void eachFaceAsksForOneInstalledFamily_data();
    void eachFaceAsksForOneInstalledFamily();
};

void TestFonts::eachFaceAsksForOneInstalledFamily_data()
{
    QTest::addColumn<int>("face");
    QTest::addColumn<QString>("design");
    QTest::addColumn<QString>("notDesign");
    // The Japanese system fonts or, where they are missing, the free IPA
    // fonts of the same design, installed with the program.
    QTest::newRow("PGothic") << int(ui::Face::PGothic) << QStringLiteral("PGothic") << QString();
    QTest::newRow("Gothic") << int(ui::Face::Gothic) << QStringLiteral("Gothic") << QStringLiteral("PGothic");
    QTest::newRow("Mincho") << int(ui::Face::Mincho) << QStringLiteral("Mincho") << QString();
}

// Only one family, and one the system has: a missing family, or a second
// one behind the first, sends every first painting through fontconfig's
// sorting of all fonts.
void TestFonts::eachFaceAsksForOneInstalledFamily()
{
    QFETCH(int, face);
    QFETCH(QString, design);
    QFETCH(QString, notDesign);
    const QFont font = ui::Fonts::font({ui::Face(face), 12});
    QCOMPARE(font.families().size(), 1);
    const QString family = font.families().front();
    QVERIFY2(QFontDatabase::families().contains(family), qPrintable(family));
    QCOMPARE(QFontInfo(font).family(), family);
    QVERIFY2(family.contains(design) && (notDesign.isEmpty() || !family.contains(notDesign)), qPrintable(family));
    QCOMPARE(font.pixelSize(), 16); // 12 points at 96 dots per inch
}

QTEST_MAIN(TestFonts)
#include "test_fonts.moc"
