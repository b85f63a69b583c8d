#include "input_model.h"

#include "list_box.h"
#include "text_box.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>

namespace ui {

InputModel::InputModel(QObject *parent)
    : QObject(parent)
{
}

void InputModel::watch(QWidget *control)
{
    if (!qobject_cast<QAbstractButton *>(control) && !qobject_cast<TextBox *>(control)
        && !qobject_cast<ListBox *>(control))
        return;
    // Qt gives the focus on a press of any button, and to a list for a press
    // on its scroll bar; the tab order alone stays Qt's, and a left press
    // gives the focus here.
    control->setFocusPolicy(Qt::TabFocus);
    control->installEventFilter(this);
    if (auto *list = qobject_cast<ListBox *>(control)) {
        list->viewport()->installEventFilter(this);
        list->verticalScrollBar()->installEventFilter(this);
        list->horizontalScrollBar()->installEventFilter(this);
    }
}

int InputModel::characterCode(const QKeyEvent *event)
{
    if (event->modifiers() & Qt::AltModifier)
        return 0;
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        return event->modifiers() & Qt::ControlModifier ? LineFeed : CarriageReturn;
    return event->text().isEmpty() ? 0 : event->text().at(0).unicode();
}

bool InputModel::typesWithAlt(const QKeyEvent *event)
{
    return event->modifiers() & Qt::AltModifier && !event->text().isEmpty() && event->text().at(0).isPrint();
}

bool InputModel::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // Another button, even during a left click, is dropped and leaves
        // the left click as it was.
        if (static_cast<QMouseEvent *>(event)->button() != Qt::LeftButton)
            return true;
        m_leftDelivered = leftPress(static_cast<QWidget *>(watched));
        return !m_leftDelivered;
    case QEvent::MouseMove: {
        const Qt::MouseButtons held = static_cast<QMouseEvent *>(event)->buttons();
        return held != Qt::NoButton && !(held & Qt::LeftButton && m_leftDelivered);
    }
    case QEvent::MouseButtonRelease:
        return static_cast<QMouseEvent *>(event)->button() != Qt::LeftButton || !m_leftDelivered;
    case QEvent::KeyPress:
        // Alt with a key types nothing into an entry box; Alt+Enter, which
        // types nothing either, is the box's to ignore.
        return qobject_cast<TextBox *>(watched) && typesWithAlt(static_cast<QKeyEvent *>(event));
    case QEvent::ContextMenu:
        // A scroll bar's menu of places to scroll to goes too.
        return !qobject_cast<TextBox *>(watched);
    default: return false;
    }
}

bool InputModel::leftPress(QWidget *pressed)
{
    if (qobject_cast<QScrollBar *>(pressed))
        return true;
    // A press on a list's items or on its empty part lands on its viewport.
    auto *list = qobject_cast<ListBox *>(pressed);
    if (!list)
        list = qobject_cast<ListBox *>(pressed->parentWidget());
    QWidget *control = list ? list : pressed;

    // The window's focus, not the application's: a press may come to a window
    // before the window manager has made it the active one.
    auto *leaving = qobject_cast<ListBox *>(control->window()->focusWidget());
    if (leaving && leaving != control) {
        if (!leaving->leaveFor(control))
            return false;
    } else {
        control->setFocus(Qt::MouseFocusReason);
    }
    return !list || control->window()->focusWidget() == list;
}

} // namespace ui
