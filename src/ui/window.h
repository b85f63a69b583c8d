#pragma once

#include "input_model.h"
#include "layout.h"

#include <QAnyStringView>
#include <QHash>
#include <QWidget>

#include <functional>
#include <span>
#include <stdexcept>
#include <vector>

namespace ui {

// A top-level window built from its layout table. It is created hidden; its
// load step runs once, on the first showing, before it becomes visible. The
// controls get the texts, fonts and names of their rows, and show, just after the
// window itself first shows. Hiding keeps every control's content.
//
// A screen keeps its controls in typed members, each found once, in its
// constructor, by the name of its row (see control()).
class Window : public QWidget
{
    Q_OBJECT
public:
    Window(const WindowSpec &window, std::span<const ControlSpec> controls, QWidget *parent = nullptr);

    // Runs the load step if this is the first showing, then makes the window
    // visible with the focus on the first control of the tab order the first
    // time. A load step that ended the program leaves the window hidden: this
    // is the one place that looks.
    void showWindow();
    void hideWindow();

    // The control of this row name. A name that no row has, or a row of
    // another kind, is a mistake in the program: it throws at once, naming
    // the window and the control, rather than handing out a null pointer.
    template<class T = QWidget>
    T *control(QAnyStringView name) const
    {
        if (auto *found = qobject_cast<T *>(m_controls.value(name.toString())))
            return found;
        throw std::logic_error(qPrintable(QStringLiteral("%1 has no %2 named %3")
                                              .arg(objectName(), QString::fromLatin1(T::staticMetaObject.className()),
                                                   name.toString())));
    }

protected:
    // The load step, run once before the window first shows. It may end the
    // program (through Program), and then the window never shows.
    virtual void load() {}
    // Runs for every request to close the window, whatever its cause; the
    // window stays open unless this hides it or ends the program.
    virtual void closeRequest() {}

    void closeEvent(QCloseEvent *event) override;

private:
    QWidget *createControl(const ControlSpec &row);

    QHash<QString, QWidget *> m_controls;
    InputModel m_input; // which presses move the focus, for every control
    QWidget *m_firstInTabOrder = nullptr;
    std::vector<std::function<void()>> m_onFirstShowing; // texts, fonts, names and showing of the controls
    bool m_loaded = false;
    bool m_shownBefore = false;
};

} // namespace ui
