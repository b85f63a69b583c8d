#pragma once

#include <QListView>
#include <QStringListModel>

#include <functional>

namespace ui {

// A list of texts in the order they were added, with at most one selected;
// the learner can change the selection but not clear it. Its focus-lost hook
// runs when the focus moves to another control of the same window (by mouse,
// Tab or a handler), never because a message box or another window took it;
// where the hook puts the focus, it stays. An item cut off at the list's edge
// shows whole in a tooltip.
class ListBox : public QListView
{
    Q_OBJECT
public:
    // What the focus-lost hook did, as the click whose press took the focus
    // away needs to know. The click goes on to its control (a button clicks,
    // after the hook) unless the hook showed a message box, which the
    // learner's click went to, or already did what the click would do.
    enum class Left {
        Quiet,
        ShowedMessage,
        DidTheClick,
    };
    // Told the control the focus went to.
    using FocusLostHandler = std::function<Left(QWidget *next)>;

    explicit ListBox(QWidget *parent = nullptr);

    void addItems(const QStringList &items);
    int count() const;
    QString item(int index) const;
    // The selected item, -1 when none is.
    int selectedIndex() const;

    void onFocusLost(FocusLostHandler handler) { m_focusLost = std::move(handler); }

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex &index,
                                                         const QEvent *event = nullptr) const override;

private:
    bool holdsWindowFocus() const;
    bool isCutOff(const QModelIndex &index) const;

    QStringListModel m_model;
    FocusLostHandler m_focusLost;
    bool m_inHook = false;
    bool m_focusReceived = false;
};

} // namespace ui
