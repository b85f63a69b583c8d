#pragma once

// Fixtures for the window tests: a context that records message boxes and
// the program's end and stands in for the hint's clock, a menu shown over a
// table, and a drill window's controls as its panel hands them over.

#include "drill/drill_screen.h"
#include "screens/main_menu.h"
#include "screens/verb_screen.h"
#include "support/table_fixtures.h"
#include "ui/context.h"

#include <QApplication>
#include <QHelpEvent>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>
#include <QToolTip>

#include <functional>
#include <memory>

namespace testing {

// A context for the windows under test: message boxes and the program's end
// are recorded instead of shown or done, and the hint's clock moves only when
// the hint sleeps, after a look at the screen (duringWait), so no test waits
// a real second. A hint's wait lasts a sleep or two of at most a second and
// a half; one that never ends stops the test at once, without waiting for
// Qt's limit.
class Recorder
{
public:
    Recorder()
        : context{
            .showMessage = [this](const QString &text) { messages << text; },
            .end = [this](int status) { ends << status; },
            .clock = [this] { return now; },
            .sleep =
                [this](int ms) {
                    if (ms <= 0 || ms > 1500 || ++sleeps > MaxSleeps)
                        qFatal("the hint's wait went on: sleep %d of %d ms", sleeps, ms);
                    duringWait();
                    now += ms / 1000.0;
                },
        }
    {
    }
    Recorder(const Recorder &) = delete;
    Recorder &operator=(const Recorder &) = delete;

    // More sleeps than a test's hints take, however many.
    static constexpr int MaxSleeps = 10000;

    QStringList messages;
    QList<int> ends;
    double now = 100.0;
    int sleeps = 0;
    std::function<void()> duringWait = [] {};
    // A test may put the real message box in, or anything else.
    ui::Context context;
};

// The controls every drill window shows, as its panel hands them over.
class DrillControls
{
public:
    explicit DrillControls(const DrillScreen *screen)
        : itemList(screen->panel().itemList())
        , verdictBox(screen->panel().verdictBox())
        , startButton(screen->panel().startButton())
        , cancelButton(screen->panel().cancelButton())
        , hintButton(screen->panel().hintButton())
        , m_panel(screen->panel())
    {
    }

    ui::ListBox *const itemList;
    ui::TextBox *const verdictBox;
    QPushButton *const startButton;  // 開始
    QPushButton *const cancelButton; // キャンセル
    QPushButton *const hintButton;   // ？
    ui::TextBox *entryBox(int i) const { return m_panel.entryBox(i); }
    int boxCount() const { return m_panel.boxCount(); }

private:
    const DrillPanel &m_panel;
};

inline DrillControls controlsOf(const DrillScreen *screen)
{
    return DrillControls(screen);
}

// The verb screen's tense list, the panel's choice list; null on the other
// drills.
inline ui::ListBox *tenseList(const DrillScreen *screen)
{
    return screen->panel().choiceList();
}

// The window of this kind that shows, if one does.
template<class Screen = DrillScreen>
Screen *shownWindow()
{
    for (QWidget *window : QApplication::topLevelWidgets())
        if (auto *screen = qobject_cast<Screen *>(window); screen && screen->isVisible())
            return screen;
    return nullptr;
}

// A menu over a table of the given verbs, shown, with a recorder for its
// messages; opens drill windows through the menu's own buttons.
class MenuFixture
{
public:
    explicit MenuFixture(const QStringList &verbs) { start(tableOf(verbs)); }
    // A table of records made by hand.
    explicit MenuFixture(std::initializer_list<VerbRecord> records) { start(tableOf(records)); }

    // The menu's button with this caption: a drill's, or 終了.
    QPushButton *button(const QString &caption) const
    {
        const auto drills = MainMenu::drills();
        for (size_t i = 0; i < drills.size(); ++i)
            if (drills[i].caption == caption)
                return menu->drillButton(i);
        if (caption == QStringLiteral("終了"))
            return menu->exitButton();
        qFatal("the menu has no button %s", qPrintable(caption));
    }

    // Clicks the menu's button with this caption and returns the drill
    // window that shows.
    template<class Screen = DrillScreen>
    Screen *open(const QString &caption)
    {
        QTest::mouseClick(button(caption), Qt::LeftButton);
        Screen *screen = shownWindow<Screen>();
        if (!screen || !QTest::qWaitForWindowActive(screen))
            qFatal("the drill window did not show");
        return screen;
    }

    TableFolder folder;
    Recorder recorder;
    VerbTable verbTable{folder.table()};
    AnswerKey answerKey;
    std::unique_ptr<MainMenu> menu;

private:
    void start(const QByteArray &table)
    {
        folder.write(table);
        menu = std::make_unique<MainMenu>(recorder.context, verbTable, answerKey);
        menu->showWindow();
        if (!QTest::qWaitForWindowActive(menu.get()))
            qFatal("the menu did not show");
    }
};

inline QWidget *focused()
{
    return QApplication::focusWidget();
}

// Clicks an item of a list, as the user does.
inline void clickItem(ui::ListBox *list, int row)
{
    const QModelIndex index = list->model()->index(row, 0);
    list->scrollTo(index);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
}

// What a tooltip shows, as the learner reads it: a tooltip takes what looks
// like markup for markup. Empty when no tooltip shows.
inline QString shownToolTip()
{
    if (!QToolTip::isVisible())
        return {};
    QTextDocument shown;
    if (Qt::mightBeRichText(QToolTip::text()))
        shown.setHtml(QToolTip::text());
    else
        shown.setPlainText(QToolTip::text());
    return shown.toPlainText();
}

// Rests the mouse on an item of a list, as the user does to see it whole;
// returns the tooltip that then shows.
inline QString hoverItem(ui::ListBox *list, int row)
{
    const QPoint at = list->visualRect(list->model()->index(row, 0)).center();
    QHelpEvent event(QEvent::ToolTip, at, list->viewport()->mapToGlobal(at));
    QApplication::sendEvent(list->viewport(), &event);
    return shownToolTip();
}

// Types into the control that has the focus and presses Enter.
inline void answer(const QString &text)
{
    QTest::keyClicks(focused(), text);
    QTest::keyClick(focused(), Qt::Key_Return);
}

} // namespace testing
