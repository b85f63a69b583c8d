#pragma once

#include <QColor>
#include <QLineEdit>

#include <functional>

namespace ui {

// A single-line text box. Its key-press hook sees the character code of each
// typed character (InputModel::characterCode: InputModel::CarriageReturn for Enter) before the box
// does, and swallows the key by setting the code to 0.
class TextBox : public QLineEdit
{
    Q_OBJECT
public:
    explicit TextBox(QWidget *parent = nullptr);

    using KeyPressHandler = std::function<void(int &code)>;
    void onKeyPress(KeyPressHandler handler) { m_keyPress = std::move(handler); }
    void onFocusGained(std::function<void()> handler) { m_focusGained = std::move(handler); }

    QColor textColour() const;
    void setTextColour(const QColor &colour);
    // Shows the text from its first character, whatever its length.
    void setTextFromStart(const QString &text);
    // Shows a result, such as a verdict, and has screen readers speak it: the
    // box's accessible name becomes its label followed by the result, and the
    // name change is what a screen reader hears while the focus stays in
    // another box. Emptying the box gives it back its label alone.
    void setResult(const QString &text, const QColor &colour);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    KeyPressHandler m_keyPress;
    std::function<void()> m_focusGained;
    QString m_label;
};

} // namespace ui
