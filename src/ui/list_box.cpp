#include "list_box.h"

#include <QFocusEvent>
#include <QHelpEvent>
#include <QTextDocument>
#include <QToolTip>

namespace ui {

namespace {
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
    // The view marks its first row as current on a keyboard focus; with nothing
    // selected that would make the first Down key skip the first item.
    if (selectedIndex() < 0)
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
}

// Tab and Shift+Tab: the focus goes on in the tab order as usual, and the
// step runs for the control it reached, with no press to answer for.
bool ListBox::focusNextPrevChild(bool next)
{
    if (!QListView::focusNextPrevChild(next))
        return false;
    QWidget *reached = window()->focusWidget();
    if (m_leavingStep && reached && reached != this)
        m_leavingStep(reached);
    return true;
}

bool ListBox::leaveFor(QWidget *next)
{
    if (!m_leavingStep) {
        next->setFocus(Qt::MouseFocusReason);
        return true;
    }
    // The step runs before the focus moves, not on a focus event: a window
    // that the window manager has not yet activated gets no focus events, and
    // the step must run all the same.
    return m_leavingStep(next);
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
    if (index.isValid() && isCutOff(index)) {
        // A tooltip reads markup; an item from the table shows as the text it is.
        const QString whole = Qt::convertFromPlainText(withoutTrailingSpaces(item(index.row())), Qt::WhiteSpacePre);
        QToolTip::showText(help->globalPos(), whole, viewport(), visualRect(index));
    } else {
        QToolTip::hideText();
    }
    return true;
}

// Measured only for the item under the mouse, when a tooltip is asked for.
bool ListBox::isCutOff(const QModelIndex &index) const
{
    // The item's text begins this far in from the left of its row.
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    const QRect row = visualRect(index);
    const int textRight =
        row.left() + margin + fontMetrics().horizontalAdvance(withoutTrailingSpaces(item(index.row())));
    return textRight > std::min(row.right(), viewport()->width() - 1) + 1;
}

} // namespace ui
