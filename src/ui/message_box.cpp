#include "message_box.h"

#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QPushButton>

namespace ui {

void MessageBox::show(const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, Title, text, QMessageBox::Ok, QApplication::activeWindow());
    box.setObjectName(QStringLiteral("MessageBox"));
    box.setTextFormat(Qt::PlainText);
    // Some styles put a standard icon on the OK button.
    box.button(QMessageBox::Ok)->setIcon(QIcon());
    box.exec();
}

} // namespace ui
