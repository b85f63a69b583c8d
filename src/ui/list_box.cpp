#include "list_box.h"

#include "message_box.h"

#include <QApplication>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QTimer>

namespace ui {

namespace {
// Drops the rest of one mouse press. When a click on another control took the
// focus from a list and the list's hook answered with a message box or sent
// the focus elsewhere, the click itself must not act as well: a button would
// run its handler a second time, a list would change its selection behind the
// message.
class PressSwallower : public QObject
{
public:
    static void armOnce()
    {
        static PressSwallower instance;
        qApp->installEventFilter(&instance);
        // A press is delivered right after the focus change it caused; if none
        // is on its way, stand down at the next turn of the event loop.
        QTimer::singleShot(0, &instance, [] { qApp->removeEventFilter(&instance); });
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
            qApp->removeEventFilter(this);
            return true;
        }
        return false;
    }
};
} // namespace

ListBox::ListBox(QWidget *parent)
    : QListView(parent)
{
    setModel(&m_model);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Every row has the same height, which lets a list of tens of thousands of
    // verbs lay itself out without measuring each one.
    setUniformItemSizes(true);
    // Items keep their trailing spaces; a name wider than the list is cut at
    // the edge rather than scrolled sideways or shortened with an ellipsis.
    setTextElideMode(Qt::ElideNone);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void ListBox::addItems(const QStringList &items)
{
    QStringList all = m_model.stringList();
    all += items;
    m_model.setStringList(all);
}

int ListBox::count() const
{
    return m_model.rowCount();
}

QString ListBox::item(int index) const
{
    return m_model.index(index).data().toString();
}

int ListBox::selectedIndex() const
{
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().row();
}

void ListBox::setSelectedIndex(int index)
{
    if (index < 0) {
        selectionModel()->clearSelection();
        return;
    }
    const QModelIndex i = m_model.index(index);
    selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect);
    scrollTo(i);
}

void ListBox::focusInEvent(QFocusEvent *event)
{
    QListView::focusInEvent(event);
    m_focusReceived = true;
    // The view marks its first row as current on a keyboard focus; with nothing
    // selected that would make the first Down key skip the first item.
    if (selectedIndex() < 0)
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
}

void ListBox::focusOutEvent(QFocusEvent *event)
{
    QListView::focusOutEvent(event);
    QWidget *next = QApplication::focusWidget();
    if (!m_focusLost || m_inHook || !next || next == this || next->window() != window())
        return;
    // When another list's hook takes the focus back while it is on its way
    // here, this list never really had it and has nothing to leave.
    if (!std::exchange(m_focusReceived, false))
        return;

    const bool byMouse = QGuiApplication::mouseButtons() != Qt::NoButton;
    const int messagesBefore = MessageBox::shownCount();
    m_inHook = true;
    m_focusLost();
    m_inHook = false;
    if (byMouse && (MessageBox::shownCount() != messagesBefore || window()->focusWidget() != next))
        PressSwallower::armOnce();
}

} // namespace ui
