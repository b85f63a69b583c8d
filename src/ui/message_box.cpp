#include "message_box.h"

#include <QApplication>
#include <QMessageBox>

namespace ui {

namespace {
MessageBox::Handler &handler()
{
    static MessageBox::Handler instance;
    return instance;
}
} // namespace

void MessageBox::show(const QString &text)
{
    if (handler()) {
        handler()(text);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, Title, text, QMessageBox::Ok, QApplication::activeWindow());
    box.setObjectName(QStringLiteral("MessageBox"));
    box.exec();
}

void MessageBox::setHandler(Handler h)
{
    handler() = std::move(h);
}

} // namespace ui
