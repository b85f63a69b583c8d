#pragma once

#include "layout.h"

#include <QHash>
#include <QWidget>

#include <functional>
#include <span>
#include <vector>

namespace ui {

// A top-level window built from its layout table. It is created hidden; its
// load step runs once, on the first showing, before it becomes visible. The
// controls get the texts and names of their rows, and show, just after the
// window itself first shows. Hiding keeps every control's content.
class Window : public QWidget
{
    Q_OBJECT
public:
    Window(const WindowSpec &window, std::span<const ControlSpec> controls, QWidget *parent = nullptr);

    // Runs the load step if this is the first showing, then makes the window
    // visible (unless the load step ended the program) with the focus on the
    // first control of the tab order the first time.
    void showWindow();
    void hideWindow();

    void onLoad(std::function<void()> handler) { m_load = std::move(handler); }
    // Runs for every request to close the window; the window stays open unless
    // the handler hides or ends it.
    void onCloseRequest(std::function<void()> handler) { m_closeRequest = std::move(handler); }

    template<class T = QWidget>
    T *control(const QString &name) const
    {
        return qobject_cast<T *>(m_controls.value(name));
    }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QWidget *createControl(const ControlSpec &row);

    QHash<QString, QWidget *> m_controls;
    QWidget *m_firstInTabOrder = nullptr;
    std::vector<std::function<void()>> m_onFirstShowing; // texts, names and showing of the controls
    std::function<void()> m_load;
    std::function<void()> m_closeRequest;
    bool m_loaded = false;
    bool m_shownBefore = false;
};

} // namespace ui
