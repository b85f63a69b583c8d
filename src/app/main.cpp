#include "screens/main_menu.h"
#include "ui/program.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("laparta"));
    // Windows are only ever hidden and shown; the program ends through the
    // menu alone.
    app.setQuitOnLastWindowClosed(false);

    QIcon icon;
    icon.addFile(QStringLiteral(":/icons/laparta-16.xpm"), QSize(16, 16));
    icon.addFile(QStringLiteral(":/icons/laparta-32.xpm"), QSize(32, 32));
    app.setWindowIcon(icon);

    MainMenu menu;
    menu.showForm();
    if (ui::Program::hasEnded())
        return ui::Program::exitStatus();
    return app.exec();
}
