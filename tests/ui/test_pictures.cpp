#include "ui/pictures.h"

#include <QFile>
#include <QTest>

class TestPictures : public QObject
{
    Q_OBJECT
private slots:
    void iconsLoadAtTheirSizes_data();
    void iconsLoadAtTheirSizes();
    void missingPictureIsNull();
    void loadingLeavesImagePluginsAlone();
};

void TestPictures::iconsLoadAtTheirSizes_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::newRow("16") << QStringLiteral(":/icons/laparta-16.xpm") << QSize(16, 16);
    QTest::newRow("32") << QStringLiteral(":/icons/laparta-32.xpm") << QSize(32, 32);
}

void TestPictures::iconsLoadAtTheirSizes()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    const QPixmap pixmap = ui::Pictures::load(path);
    QCOMPARE(pixmap.size(), size);
    // The picture itself was decoded: its corner shows the menu's yellow
    // (the 16 colours round it a little), not transparency or black.
    const QColor corner = pixmap.toImage().pixelColor(0, 0);
    QCOMPARE(corner.alpha(), 255);
    QVERIFY2(corner.red() > 240 && corner.green() > 240 && corner.blue() < 16, qPrintable(corner.name()));
}

void TestPictures::missingPictureIsNull()
{
    QVERIFY(ui::Pictures::load(QStringLiteral(":/icons/none.xpm")).isNull());
}

// Start-up stays quick only while the image format plugins stay unloaded.
void TestPictures::loadingLeavesImagePluginsAlone()
{
    ui::Pictures::load(QStringLiteral(":/icons/laparta-32.xpm"));
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        QSKIP("this system does not list a process's mapped files");
    QVERIFY(!maps.readAll().contains("/imageformats/"));
}

QTEST_MAIN(TestPictures)
#include "test_pictures.moc"
