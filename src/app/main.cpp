#include "drill/hint_wait.h"
#include "screens/main_menu.h"
#include "ui/context.h"
#include "ui/message_box.h"
#include "ui/pictures.h"
#include "ui/window.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>

int main(int argc, char *argv[])
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN) && !defined(Q_OS_ANDROID)
    // Without a display Qt aborts with a long report; one line says it better.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        std::fputs("laparta: 画面（ディスプレイ）がありません。デスクトップから起動してください"
                   "（DISPLAY も WAYLAND_DISPLAY も設定されていません）。\n",
                   stderr);
        return 1;
    }
#endif
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("laparta"));
    // Lets the desktop match the windows with the launcher and its icon.
    app.setDesktopFileName(QStringLiteral("io.github.laparta.Laparta"));
    // Windows are only ever hidden and shown; the program ends through the
    // menu alone.
    app.setQuitOnLastWindowClosed(false);

    QIcon icon;
    icon.addPixmap(ui::Pictures::load(QStringLiteral(":/icons/laparta-16.xpm")));
    icon.addPixmap(ui::Pictures::load(QStringLiteral(":/icons/laparta-32.xpm")));
    app.setWindowIcon(icon);

    int endStatus = 0;
    const ui::Context context{
        .showMessage = ui::MessageBox::show,
        .end =
            [&endStatus](int status) {
                endStatus = status;
                // exit() leaves every running event loop, nested ones included;
                // unlike quit() it sends no close request to the windows. Hiding
                // them now makes the end visible at once, even from inside a
                // nested loop.
                for (QWidget *window : QApplication::topLevelWidgets())
                    window->hide();
                QCoreApplication::exit(status);
            },
        .clock = HintWait::systemClock,
        .sleep = HintWait::systemSleep,
    };

    ui::Window::installAccessibleRole();
    // The table is looked up in the working folder.
    VerbTable verbTable(QString::fromLatin1(VerbTable::FileName));
    AnswerKey answerKey;
    MainMenu menu(context, verbTable, answerKey);
    if (!menu.showWindow())
        return endStatus;
    return app.exec();
}
