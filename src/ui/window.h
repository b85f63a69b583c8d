#pragma once

#include "input_model.h"
#include "layout.h"

#include <QAnyStringView>
#include <QHash>
#include <QWidget>

#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

namespace ui {

// A top-level window built from its layout table. It is created hidden, and
// each control gets the text and name of its row as it is made, so a text
// that the screen sets afterwards (in its constructor or its load step) is
// the one shown. The rows' fonts follow on the first showing, to every
// control the screen has given no font of its own. The load step runs once,
// on the first showing, before the window becomes visible. Hiding keeps every
// control's content.
//
// A screen keeps its controls in typed members, each found once, in its
// constructor, by the name of its row (see control()).
class Window : public QWidget
{
    Q_OBJECT
public:
    Window(const WindowSpec &window, std::span<const ControlSpec> controls, QWidget *parent = nullptr);

    // Has screen readers read each Window as a window, where a plain widget
    // would read as a filler. main() calls it once, before any window is made.
    static void installAccessibleRole();

    // Runs the load step if this is the first showing, then makes the window
    // visible with the focus on the first control of the tab order the first
    // time. Returns false, the window left hidden, when the load step said
    // the window must not show.
    bool showWindow();
    void hideWindow();

    // The control of this row name. A name that no row has, or a row of
    // another kind, is a mistake in the program: it throws at once, naming
    // the window and the control, rather than handing out a null pointer.
    template<class T = QWidget>
    T *control(QAnyStringView name) const
    {
        if (auto *found = qobject_cast<T *>(m_controls.value(name.toString())))
            return found;
        throw std::logic_error(
            qPrintable(QStringLiteral("%1 has no %2 named %3")
                           .arg(objectName(), QString::fromLatin1(T::staticMetaObject.className()), name.toString())));
    }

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

    QHash<QString, QWidget *> m_controls;
    InputModel m_input; // which presses move the focus, for every control
    QWidget *m_firstInTabOrder = nullptr;
    // The rows' fonts, given at the first showing (see showWindow).
    std::vector<std::pair<QWidget *, FontSpec>> m_fonts;
    bool m_loaded = false;
    bool m_loadedWell = false;
    bool m_shownBefore = false;
};

} // namespace ui
