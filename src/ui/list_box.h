#pragma once

#include <QListView>
#include <QStringListModel>

#include <functional>

namespace ui {

// A list of texts in the order they were added, with at most one selected;
// the learner can change the selection but not clear it. Its focus-lost hook
// runs when the focus moves to another control of the same window (by mouse,
// Tab or a handler), never because a message box or another window took it;
// where the hook puts the focus, it stays. Which inputs move the focus is
// InputModel's rule. An item cut off at the list's edge shows whole in a
// tooltip, as plain text.
class ListBox : public QListView
{
    Q_OBJECT
public:
    // Told the control the focus went to; returns whether a press that moved
    // the focus there still goes on to that control.
    using FocusLostHandler = std::function<bool(QWidget *next)>;

    explicit ListBox(QWidget *parent = nullptr);

    void addItems(const QStringList &items);
    int count() const;
    QString item(int index) const;
    // The selected item, -1 when none is.
    int selectedIndex() const;

    void onFocusLost(FocusLostHandler handler) { m_focusLost = std::move(handler); }
    // Moves the focus from this list to `next`, for a press on `next`; returns
    // what the focus-lost hook said of the press (true when it did not run).
    bool moveFocusFor(QWidget *next);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex &index,
                                                         const QEvent *event = nullptr) const override;

private:
    bool isCutOff(const QModelIndex &index) const;

    QStringListModel m_model;
    FocusLostHandler m_focusLost;
    bool m_inHook = false;
    bool m_focusReceived = false;
    bool m_pressGoesOn = true; // the hook's answer, for moveFocusFor
};

} // namespace ui
