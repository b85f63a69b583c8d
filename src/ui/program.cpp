#include "program.h"

#include "message_box.h"

#include <QApplication>
#include <QWidget>

#include <cstdio>

namespace ui {

namespace {
Program::EndHandler &endHandler()
{
    static Program::EndHandler instance;
    return instance;
}
bool ended = false;
int status = 0;
} // namespace

void Program::end(int exitStatus)
{
    ended = true;
    status = exitStatus;
    if (endHandler()) {
        endHandler()(exitStatus);
        return;
    }
    // exit() leaves every running event loop, nested ones included; unlike
    // quit() it sends no close request to the windows. Hiding them now makes
    // the end visible at once, even from inside a nested loop.
    for (QWidget *window : QApplication::topLevelWidgets())
        window->hide();
    QCoreApplication::exit(exitStatus);
}

void Program::fail(const QString &message)
{
    std::fprintf(stderr, "%s\n", qPrintable(message));
    std::fflush(stderr);
    MessageBox::show(message);
    end(1);
}

bool Program::hasEnded()
{
    return ended;
}

int Program::exitStatus()
{
    return status;
}

void Program::setEndHandler(EndHandler handler)
{
    endHandler() = std::move(handler);
    ended = false;
    status = 0;
}

} // namespace ui
