#include "text_box.h"

#include "input_model.h"

#include <QKeyEvent>

namespace ui {

TextBox::TextBox(QWidget *parent)
    : QLineEdit(parent)
{
    // Answers are Spanish in plain ASCII: a Japanese input method that is on
    // should pass Latin letters through as typed. The input method stays
    // enabled, so whatever it still composes shows in the box and is checked
    // as it is, and the learner can switch it off there as anywhere else.
    setInputMethodHints(Qt::ImhLatinOnly | Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase);
    connect(this, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (text.isEmpty() && !m_label.isNull())
            setAccessibleName(m_label);
    });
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

void TextBox::setResult(const QString &text, const QColor &colour)
{
    if (m_label.isNull())
        m_label = accessibleName();
    setTextColour(colour);
    setText(text);
    // Qt has no announcement event yet; setting the name notifies a name
    // change every time, so a repeated "Falso " is spoken again.
    setAccessibleName(m_label + u' ' + text.trimmed());
}

void TextBox::keyPressEvent(QKeyEvent *event)
{
    int code = InputModel::characterCode(event);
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
