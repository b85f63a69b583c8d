#pragma once

#include <QObject>

class QKeyEvent;
class QWidget;

namespace ui {

// How the mouse and the keys act on the controls of a window, as on the
// classic desktop the drills were made for. The whole rule is here:
//
// Mouse
// - Only a left press (or double click) on a control that takes the focus
//   moves the focus there: a button, an entry box, a list's items or the
//   empty part of a list.
// - When that takes the focus out of a list, the list's focus-lost step runs
//   first and says whether the press still goes on to its control. A list
//   itself takes a press only while it holds the focus afterwards: a step
//   that sent the focus elsewhere leaves the list's selection as it was.
// - A list's scroll bar (arrows, track and thumb) and the wheel scroll, and
//   move no focus. Labels, pictures and the window's background and frame
//   take no focus.
// - The right and middle buttons move no focus, press no button, change no
//   selection and paste nothing. An entry box keeps its right-click menu.
// - The moves and the release of a press that went no further go no further.
//
// Keys
// - Tab and Shift+Tab move the focus in tab order, and leaving a list that way
//   runs its step too. Every other key goes to the control with the focus.
// - An entry box hears each key as its character code (characterCode).
//
// A window's InputModel watches each of its controls; Qt itself then gives
// the focus on no press at all.
class InputModel : public QObject
{
    Q_OBJECT
public:
    explicit InputModel(QObject *parent = nullptr);

    // Puts a control of the window under this model.
    void watch(QWidget *control);

    // The character code of a key, as the entry box's key-press hook hears
    // it: 13 for Enter (Return or the keypad's), 10 for Ctrl+Enter, which
    // checks nothing; none (0) for a key held with Alt, which types nothing.
    static int characterCode(const QKeyEvent *event);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Moves the focus for a left press on this widget; returns whether the
    // press goes on to it.
    bool leftPress(QWidget *pressed);

    // Whether the last press went on; the rest of it follows.
    bool m_pressGoesOn = true;
};

} // namespace ui
