#pragma once

#include <QObject>

class QKeyEvent;
class QWidget;

namespace ui {

// How the mouse and the keys act on the controls of a window, as on the
// classic desktop the drills were made for.
//
// Mouse (this class, over every control of the window)
// - Only a left press (or double click) on a control that takes the focus
//   moves the focus there: a button, an entry box, a list's items or the
//   empty part of a list. Qt itself gives the focus on no press at all.
// - When that takes the focus out of a list, the list's leaving step runs
//   first (ListBox::leaveFor; the drills' step is DrillPanel's), puts the
//   focus where it belongs and says whether the press still goes on to its
//   control. This holds the same whether the window manager activates the
//   window before or after it delivers the press. A list itself takes a press
//   only while it holds the focus afterwards: a step that sent the focus
//   elsewhere leaves the list's selection as it was.
// - A list's scroll bar (arrows, track and thumb) and the wheel scroll, and
//   move no focus. Labels, pictures and the window's background and frame
//   take no focus.
// - The right and middle buttons move no focus, press no button, change no
//   selection and paste nothing, and leave a left click that is under way
//   as it was. An entry box keeps its right-click menu.
// - The moves and the release of a press that went no further go no further.
//
// Keys
// - Tab and Shift+Tab move the focus in Qt's tab order; leaving a list that
//   way runs its step too, once the focus has moved on (ListBox). Every
//   other key goes to the control with the focus.
// - An entry box hears each key as its character code (characterCode, here)
//   through its key-press hook, which swallows the key by setting the code
//   to 0 (TextBox). A key held with Alt types nothing (this class).
class InputModel : public QObject
{
    Q_OBJECT
public:
    // The character codes of Enter, as an entry box's key-press hook hears them.
    static constexpr int CarriageReturn = 13; // Enter: checks the answer
    static constexpr int LineFeed = 10;       // Ctrl+Enter: checks nothing

    explicit InputModel(QObject *parent = nullptr);

    // Puts a control of the window under this model.
    void watch(QWidget *control);

    // The character code of a key, as the entry box's key-press hook hears
    // it: CarriageReturn for Enter (Return or the keypad's), LineFeed for
    // Ctrl+Enter; none (0) for a key held with Alt.
    static int characterCode(const QKeyEvent *event);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Moves the focus for a left press on this widget; returns whether the
    // press goes on to it.
    bool leftPress(QWidget *pressed);
    // Whether a key held with Alt would type a character.
    static bool typesWithAlt(const QKeyEvent *event);

    // Whether the last left press went on to its control; its moves and its
    // release follow it. The other buttons never go on.
    bool m_leftDelivered = true;
};

} // namespace ui
