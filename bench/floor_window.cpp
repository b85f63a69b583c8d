// The floor for start-up: the least Qt Widgets program that shows one window
// of the main menu's size and colour, titled like it, with one Japanese label
// in the menu's title font. The program's own start-up is measured against
// this one (bench/measure.py).
#include <QApplication>
#include <QFont>
#include <QLabel>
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
    QPalette yellow = window.palette();
    yellow.setColor(QPalette::Window, Qt::yellow);
    window.setPalette(yellow);
    window.setAutoFillBackground(true);

    QLabel label(QStringLiteral("ラパルタソフト"), &window);
    font.setPixelSize(32);
    label.setFont(font);
    label.setGeometry(64, 48, 385, 33);

    window.show();
    return app.exec();
}
