#include "list_box.h"

#include <QApplication>
#include <QFocusEvent>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QToolTip>

namespace ui {

namespace {
// Drops the rest of one mouse press: the press whose focus change ran a
// list's hook, delivered right after the hook returns, when the hook's
// message box took the learner's click or the hook did what it would do.
class PressSwallower : public QObject
{
public:
    static void armOnce()
    {
        static PressSwallower instance;
        qApp->installEventFilter(&instance);
        // If no press is on its way, stand down at the next turn of the event loop.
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

QString withoutTrailingSpaces(QString text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == u' ')
        --end;
    text.truncate(end);
    return text;
}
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

    m_inHook = true;
    const Left left = m_focusLost(next);
    m_inHook = false;
    // A mouse press moves the focus before it reaches the control pressed.
    if (event->reason() == Qt::MouseFocusReason && left != Left::Quiet)
        PressSwallower::armOnce();
}

bool ListBox::holdsWindowFocus() const
{
    return window()->focusWidget() == this;
}

// A press reaches a list that does not hold the focus only when the hook of
// the list it came from sent the focus elsewhere, having started an item: the
// list keeps its selection, so the lists go on showing the item started.
void ListBox::mousePressEvent(QMouseEvent *event)
{
    if (holdsWindowFocus())
        QListView::mousePressEvent(event);
}

void ListBox::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() == Qt::NoButton || holdsWindowFocus())
        QListView::mouseMoveEvent(event);
}

void ListBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (holdsWindowFocus())
        QListView::mouseDoubleClickEvent(event);
}

QItemSelectionModel::SelectionFlags ListBox::selectionCommand(const QModelIndex &index, const QEvent *event) const
{
    // Ctrl+click or Ctrl+Space on the selected item would deselect it, and a
    // place without an item would only clear the selection: the learner
    // changes the selection but never takes it away.
    const QItemSelectionModel::SelectionFlags command = QListView::selectionCommand(index, event);
    if (!index.isValid() || command.testAnyFlags(QItemSelectionModel::Deselect | QItemSelectionModel::Toggle))
        return QItemSelectionModel::NoUpdate;
    return command;
}

bool ListBox::viewportEvent(QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return QListView::viewportEvent(event);
    const auto *help = static_cast<QHelpEvent *>(event);
    const QModelIndex index = indexAt(help->pos());
    if (index.isValid() && isCutOff(index))
        QToolTip::showText(help->globalPos(), withoutTrailingSpaces(item(index.row())), viewport(), visualRect(index));
    else
        QToolTip::hideText();
    return true;
}

// Measured only for the item under the mouse, when a tooltip is asked for.
bool ListBox::isCutOff(const QModelIndex &index) const
{
    // The item's text begins this far in from the left of its row.
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    const QRect row = visualRect(index);
    const int textRight = row.left() + margin + fontMetrics().horizontalAdvance(withoutTrailingSpaces(item(index.row())));
    return textRight > std::min(row.right(), viewport()->width() - 1) + 1;
}

} // namespace ui
