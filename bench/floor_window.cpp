// The floor for start-up: the least Qt Widgets program that shows one empty
// window of the main menu's size, titled like it and with its fonts. The
// program's own start-up is measured against this one (bench/measure.py).
#include <QApplication>
#include <QFont>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QFont font;
    font.setFamilies({QStringLiteral("ＭＳ ゴシック"), QStringLiteral("MS Gothic"), QStringLiteral("IPAGothic")});
    font.setPixelSize(16);
    app.setFont(font);

    QWidget window;
    window.setWindowTitle(QStringLiteral("ラパルタ"));
    window.resize(523, 323);
    window.show();
    return app.exec();
}
