#pragma once

#include <QListView>
#include <QStringListModel>

#include <functional>

namespace ui {

// A list of texts in the order they were added, with at most one selected.
// Its focus-lost hook runs when the focus moves to another control of the
// same window (by mouse, Tab or a handler), never because a message box or
// another window took it; where the hook puts the focus, it stays.
class ListBox : public QListView
{
    Q_OBJECT
public:
    explicit ListBox(QWidget *parent = nullptr);

    void addItems(const QStringList &items);
    int count() const;
    QString item(int index) const;
    // The selected item, -1 when none is.
    int selectedIndex() const;
    void setSelectedIndex(int index);

    void onFocusLost(std::function<void()> handler) { m_focusLost = std::move(handler); }

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    QStringListModel m_model;
    std::function<void()> m_focusLost;
    bool m_inHook = false;
    bool m_focusReceived = false;
};

} // namespace ui
