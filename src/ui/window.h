#pragma once

#include "input_model.h"
#include "layout.h"

#include <QWidget>

#include <span>
#include <utility>
#include <vector>

namespace ui {

// A top-level window built from its layout table. It is created hidden;
// build() then makes the table's controls, and each control gets the text and
// name of its row as it is made, so a text that the screen sets afterwards (in
// its constructor or its load step) is the one shown. The rows' fonts follow
// on the first showing, to every control the screen has given no font of its
// own. The load step runs once, on the first showing, before the window
// becomes visible. Hiding keeps every control's content.
class Window : public QWidget
{
    Q_OBJECT
public:
    explicit Window(const WindowSpec &window, QWidget *parent = nullptr);

    // Makes the controls of the layout table, in its order, which is the order
    // screen readers read them in. Each row with a slot puts its control
    // there, so whoever gave the slots holds the controls as typed members
    // from here on. Called once, by the class that holds the slots, in its
    // constructor. A slot of another kind than its row, two rows of one name,
    // a label's buddy that no row names, a tab index on a control that takes
    // no focus, or two controls at one tab index is a mistake in the program:
    // it throws at once, naming the window and the row.
    void build(std::span<const ControlSpec> rows);

    // Has screen readers read each Window as a window, where a plain widget
    // would read as a filler. main() calls it once, before any window is made.
    static void installAccessibleRole();

    // Runs the load step if this is the first showing, then makes the window
    // visible with the focus on the first control of the tab order the first
    // time. Returns false, the window left hidden, when the load step said
    // the window must not show.
    bool showWindow();
    void hideWindow();

protected:
    // The load step, run once before the window first shows. Returns false
    // when the window must never show: the step has ended the program.
    virtual bool load() { return true; }
    // Runs for every request to close the window, whatever its cause; the
    // window stays open unless this hides it or ends the program.
    virtual void closeRequest() { }

    void closeEvent(QCloseEvent *event) override;

private:
    QWidget *createControl(const ControlSpec &row);
    // A mistake in the layout table, said with the window's name.
    [[noreturn]] void layoutFault(const QString &what) const;

    Twips m_frame;
    InputModel m_input; // which presses move the focus, for every control
    QWidget *m_firstInTabOrder = nullptr;
    // The rows' fonts, given at the first showing (see showWindow).
    std::vector<std::pair<QWidget *, FontSpec>> m_fonts;
    bool m_loaded = false;
    bool m_loadedWell = false;
    bool m_shownBefore = false;
};

} // namespace ui
