#pragma once

#include <QListView>
#include <QStringListModel>

#include <functional>

namespace ui {

// A list of texts in the order they were added, with at most one selected;
// the learner can change the selection but not clear it. Its leaving step
// runs when the learner takes the focus to another control of the same
// window: for a press, before the focus moves (leaveFor); for Tab and
// Shift+Tab, once it has moved. Never because a message box or another
// window took the focus, nor when the program moves it.
// Where the step puts the focus, it stays. Which inputs move the focus is
// InputModel's rule. An item cut off at the list's edge shows whole in a
// tooltip, as plain text.
class ListBox : public QListView
{
    Q_OBJECT
public:
    // Told the control the focus goes to, puts the focus where it belongs and
    // returns whether a press on that control still acts.
    using LeavingStep = std::function<bool(QWidget *next)>;

    explicit ListBox(QWidget *parent = nullptr);

    void addItems(const QStringList &items);
    int count() const;
    QString item(int index) const;
    // The selected item, -1 when none is.
    int selectedIndex() const;

    void onLeaving(LeavingStep step) { m_leavingStep = std::move(step); }
    // For a press on `next` while this list has its window's focus, active or
    // not: runs the leaving step, which moves the focus, and returns its
    // answer. Without a step the focus goes to `next` and the press acts.
    bool leaveFor(QWidget *next);

protected:
    void focusInEvent(QFocusEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    bool viewportEvent(QEvent *event) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex &index,
                                                         const QEvent *event = nullptr) const override;

private:
    bool isCutOff(const QModelIndex &index) const;

    QStringListModel m_model;
    LeavingStep m_leavingStep;
};

} // namespace ui
