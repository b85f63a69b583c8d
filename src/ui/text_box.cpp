#include "text_box.h"

#include <QKeyEvent>

namespace ui {

TextBox::TextBox(QWidget *parent)
    : QLineEdit(parent)
{
}

QColor TextBox::textColour() const
{
    return palette().color(QPalette::Text);
}

void TextBox::setTextColour(const QColor &colour)
{
    QPalette p = palette();
    p.setColor(QPalette::Text, colour);
    setPalette(p);
}

void TextBox::setTextFromStart(const QString &text)
{
    setText(text);
    setCursorPosition(0);
}

void TextBox::keyPressEvent(QKeyEvent *event)
{
    int code = 0;
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        code = 13;
    else if (!event->text().isEmpty())
        code = event->text().at(0).unicode();

    if (code != 0 && m_keyPress) {
        m_keyPress(code);
        if (code == 0) {
            event->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

void TextBox::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    if (m_focusGained)
        m_focusGained();
}

} // namespace ui
