#include "screens/pronoun_table.h"
#include "screens/verb_screen.h"
#include "support/test_support.h"

#include <QLabel>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTimer>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>

#include <random>

using namespace testing;
using namespace Qt::Literals::StringLiterals;

// Every kind of mouse and key input a learner gives, on the real widgets of
// the pronoun screen, whose list shows two of its seven items, and of the
// verb screen, whose list of forty verbs has a scroll bar long enough to
// show its track and to drag its thumb.
namespace {
enum class Screen { Pronouns, Verbs };
// List is List1; Tenses the verb screen's List2.
enum class Control {
    Box0,
    Box1,
    Box2,
    Box3,
    Box4,
    Box5,
    Verdict,
    List,
    Tenses,
    Start,
    Cancel,
    Hint,
    Label,
    Background,
    None
};
// ClickInactive: a click on the window before the window manager has made it
// the active one, which it does only afterwards. AltLetter: what the box
// holds replaced by "y", then Alt+o.
enum class Act {
    Click,
    ClickInactive,
    Wheel,
    Arrow,
    Track,
    Thumb,
    Tab,
    BackTab,
    Enter,
    CtrlEnter,
    AltEnter,
    AltLetter,
    Type,
    Reopen
};

const QString Prompt = QStringLiteral("代名詞を選択してください");
const QString NoVerb = QStringLiteral("動詞を選択してください");

// The controls that take the focus, in the pronoun screen's tab order.
constexpr Control TabOrder[] = {Control::Box0,    Control::Box1, Control::Box2,  Control::Box3,
                                Control::Box4,    Control::Box5, Control::Start, Control::Cancel,
                                Control::Verdict, Control::Hint, Control::List};

int boxIndex(Control c)
{
    return c >= Control::Box0 && c <= Control::Box5 ? int(c) - int(Control::Box0) : -1;
}

Control box(int i)
{
    return Control(int(Control::Box0) + i);
}

QString name(Control c)
{
    static const char *const names[] = {"box 0",      "box 1",       "box 2",    "box 3",          "box 4",
                                        "box 5",      "the verdict", "the list", "the tenses",     "開始",
                                        "キャンセル", "？",          "a label",  "the background", "no control"};
    return QString::fromUtf8(names[int(c)]);
}

struct Input
{
    Act act;
    Qt::MouseButton button = Qt::LeftButton; // for a click and the scroll bar's parts
    Control target = Control::None;          // for a click; the list for the wheel and the scroll bar
    int item = 3;                            // for a click on the list
    QString text = {};                       // for typing

    QString toString() const
    {
        static const char *const buttons[] = {"", "left", "right", "", "middle"};
        const QString press = QString::fromLatin1(buttons[button]);
        switch (act) {
        case Act::Click:
            if (target == Control::List || target == Control::Tenses)
                return QStringLiteral("%1 click on item %2 of %3").arg(press).arg(item).arg(name(target));
            return QStringLiteral("%1 click on %2").arg(press, name(target));
        case Act::ClickInactive:
            return Input{Act::Click, button, target, item}.toString() + QStringLiteral(" of the inactive window");
        case Act::Wheel: return QStringLiteral("wheel on %1").arg(name(target));
        case Act::Arrow: return QStringLiteral("%1 click on the arrow of %2").arg(press, name(target));
        case Act::Track: return QStringLiteral("%1 click on the track of %2").arg(press, name(target));
        case Act::Thumb: return QStringLiteral("%1 drag of the thumb of %2").arg(press, name(target));
        case Act::Tab: return QStringLiteral("Tab");
        case Act::BackTab: return QStringLiteral("Shift+Tab");
        case Act::Enter: return QStringLiteral("Enter");
        case Act::CtrlEnter: return QStringLiteral("Ctrl+Enter");
        case Act::AltEnter: return QStringLiteral("Alt+Enter");
        case Act::AltLetter: return QStringLiteral("replace with \"y\", then Alt+o");
        case Act::Type: return QStringLiteral("type \"%1\"").arg(text);
        case Act::Reopen: break;
        }
        return QStringLiteral("代名詞 on the menu");
    }
};

// What a learner sees of the screen.
struct Seen
{
    Control focus;
    QString boxes; // the six boxes, joined by |
    QString verdict;
    QString window;
    int selected;

    bool operator==(const Seen &) const = default;
    QString toString() const
    {
        return QStringLiteral("focus %1, boxes \"%2\", verdict \"%3\", window %4, item %5 selected")
            .arg(name(focus), boxes, verdict, window)
            .arg(selected);
    }
};

QStringList fortyVerbs()
{
    QStringList verbs;
    for (int i = 0; i < 40; ++i)
        verbs << QStringLiteral("v%1").arg(i);
    return verbs;
}

// A drill screen, open, driven with real mouse and key events.
class Drill
{
public:
    explicit Drill(Screen which = Screen::Pronouns)
        : f(fortyVerbs())
        , screen(f.open<DrillScreen>(which == Screen::Pronouns ? "Command2" : "Command1"))
        , panel(screen)
        , tenses(which == Screen::Verbs ? tenseList(screen) : nullptr)
    {
    }

    QWidget *widget(Control c) const
    {
        if (const int i = boxIndex(c); i >= 0)
            return panel.V_CONJ(i);
        switch (c) {
        case Control::Verdict: return panel.V_MSG;
        case Control::List: return panel.List1;
        case Control::Tenses: return tenses;
        case Control::Start: return panel.Command1;
        case Control::Cancel: return panel.Command2;
        case Control::Hint: return panel.Command3;
        case Control::Label: return screen->control<QLabel>(u"Label5");
        case Control::Background: return screen;
        default: return nullptr;
        }
    }

    Seen seen() const
    {
        Control focus = Control::None;
        for (Control c : TabOrder)
            if (widget(c) == focused())
                focus = c;
        if (focused() && focused() == tenses)
            focus = Control::Tenses;
        QStringList boxes;
        for (int i = 0; i < panel.boxCount(); ++i)
            boxes << panel.V_CONJ(i)->text();
        QStringList windows;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible())
                windows << w->objectName();
        return {focus, boxes.join(u'|'), panel.V_MSG->text(), windows.join(u','), panel.List1->selectedIndex()};
    }

    ui::ListBox *list(Control c) const { return static_cast<ui::ListBox *>(widget(c)); }
    QScrollBar *scrollBar(Control c) const { return list(c)->verticalScrollBar(); }

    void act(const Input &input)
    {
        QWidget *keys = focused() ? focused() : screen;
        switch (input.act) {
        case Act::ClickInactive: {
            // Another window of the desktop has the activation; the press
            // comes first, the activation after it.
            QWidget elsewhere;
            elsewhere.setGeometry(600, 400, 80, 60);
            elsewhere.show();
            elsewhere.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
            QVERIFY(!screen->isActiveWindow());
            act({Act::Click, input.button, input.target, input.item});
            QVERIFY(!screen->isActiveWindow());
            elsewhere.hide();
            QWidget *shown = screen->isVisible() ? static_cast<QWidget *>(screen) : f.menu.get();
            shown->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(shown));
            break;
        }
        case Act::Click:
            if (input.target == Control::List || input.target == Control::Tenses) {
                ui::ListBox *items = list(input.target);
                const QModelIndex index = items->model()->index(input.item, 0);
                items->scrollTo(index);
                QTest::mouseClick(items->viewport(), input.button, {}, items->visualRect(index).center());
            } else {
                const QPoint at = input.target == Control::Background ? QPoint(2, 2) : QPoint();
                QTest::mouseClick(widget(input.target), input.button, {}, at);
            }
            break;
        case Act::Wheel: {
            QWidget *viewport = list(input.target)->viewport();
            const QPoint at = viewport->rect().center();
            QWheelEvent wheel(at, viewport->mapToGlobal(at), {}, {0, -120}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
            QSpontaneKeyEvent::setSpontaneous(&wheel);
            qApp->notify(viewport, &wheel);
            break;
        }
        case Act::Arrow: {
            QScrollBar *bar = scrollBar(input.target);
            QTest::mouseClick(bar, input.button, {}, scrollBarPart(bar, QStyle::SC_ScrollBarAddLine));
            break;
        }
        case Act::Track: {
            QScrollBar *bar = scrollBar(input.target);
            QTest::mouseClick(bar, input.button, {}, scrollBarPart(bar, QStyle::SC_ScrollBarAddPage));
            break;
        }
        case Act::Thumb: {
            QScrollBar *bar = scrollBar(input.target);
            const QPoint from = scrollBarPart(bar, QStyle::SC_ScrollBarSlider);
            QTest::mousePress(bar, input.button, {}, from);
            QTest::mouseMove(bar, from + QPoint(0, 6));
            QTest::mouseRelease(bar, input.button, {}, from + QPoint(0, 6));
            break;
        }
        case Act::Tab: QTest::keyClick(keys, Qt::Key_Tab); break;
        case Act::BackTab: QTest::keyClick(keys, Qt::Key_Backtab, Qt::ShiftModifier); break;
        case Act::Enter: QTest::keyClick(keys, Qt::Key_Return); break;
        case Act::CtrlEnter: QTest::keyClick(keys, Qt::Key_Return, Qt::ControlModifier); break;
        case Act::AltEnter: QTest::keyClick(keys, Qt::Key_Return, Qt::AltModifier); break;
        case Act::AltLetter:
            QTest::keyClick(keys, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(keys, Qt::Key_Backspace);
            QTest::keyClick(keys, Qt::Key_Y);
            QTest::keyClick(keys, Qt::Key_O, Qt::AltModifier);
            break;
        case Act::Type:
            QTest::keyClick(keys, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(keys, Qt::Key_Backspace);
            QTest::keyClicks(keys, input.text);
            break;
        case Act::Reopen:
            f.open<DrillScreen>("Command2");
            // The focus comes back once Qt has made the window the active one.
            QVERIFY(QTest::qWaitFor([this] { return QApplication::activeWindow() == screen; }));
            break;
        }
    }

    MenuFixture f;
    DrillScreen *screen;
    const DrillControls panel;
    ui::ListBox *tenses;

private:
    // The middle of a part of a scroll bar, as the style draws it.
    static QPoint scrollBarPart(QScrollBar *bar, QStyle::SubControl part)
    {
        QStyleOptionSlider option;
        option.initFrom(bar);
        option.orientation = bar->orientation();
        option.minimum = bar->minimum();
        option.maximum = bar->maximum();
        option.sliderPosition = bar->sliderPosition();
        option.sliderValue = bar->value();
        option.singleStep = bar->singleStep();
        option.pageStep = bar->pageStep();
        option.upsideDown = bar->invertedAppearance();
        return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar).center();
    }
};

// The drill rules of the pronoun screen, written plainly: what each input
// leaves on the screen.
class Model
{
public:
    Control focus = Control::Box0;
    QStringList boxes = QStringList(6);
    QString verdict;
    bool shown = true;
    int selected = -1;
    QStringList prompts;

    Seen seen() const
    {
        const QString window = shown ? QStringLiteral("TOV_NOUN") : QStringLiteral("TOV_MAIN");
        return {shown ? focus : Control::None, boxes.join(u'|'), verdict, window, selected};
    }

    const FixedText20 &key(int i) const { return m_key.at(i); }

    void act(const Input &input)
    {
        const int i = boxIndex(focus);
        switch (input.act) {
        case Act::Click:
        case Act::ClickInactive:
            // Only the left button acts, and only on a control that takes the
            // focus, whether the window is already the active one or not.
            if (input.button == Qt::LeftButton && input.target != Control::Label && input.target != Control::Background)
                press(input.target, input.item);
            break;
        case Act::Wheel:
        case Act::Arrow:
        case Act::Track:
        case Act::Thumb: break; // they only scroll
        case Act::Tab:
        case Act::BackTab: {
            const auto at = std::find(std::begin(TabOrder), std::end(TabOrder), focus) - std::begin(TabOrder);
            const int count = std::size(TabOrder);
            moveFocus(TabOrder[(at + (input.act == Act::Tab ? 1 : count - 1)) % count]);
            break;
        }
        case Act::Enter:
        case Act::CtrlEnter:
        case Act::AltEnter:
            if (i >= 0 && input.act == Act::Enter)
                check(i);
            else if (focus == Control::Start || focus == Control::Cancel || focus == Control::Hint)
                click(focus); // Enter, with Ctrl or Alt or neither, presses the button with the focus
            break;
        case Act::Type:
            if (i >= 0)
                boxes[i] = input.text;
            else if (focus == Control::Verdict)
                verdict = input.text;
            break;
        case Act::AltLetter: // a key held with Alt types nothing
            if (i >= 0)
                boxes[i] = u"y"_s;
            else if (focus == Control::Verdict)
                verdict = u"y"_s;
            break;
        case Act::Reopen:
            shown = true;
            setFocus(m_focusWhenHidden);
            break;
        }
    }

private:
    void setFocus(Control c)
    {
        focus = c;
        if (boxIndex(c) >= 0)
            m_currentBox = boxIndex(c);
    }

    // Leaving the list starts the item; returns whether the press that moved
    // the focus still acts.
    bool moveFocus(Control to)
    {
        if (focus != Control::List || to == Control::List) {
            setFocus(to);
            return true;
        }
        return start() && to != Control::Start;
    }

    void press(Control target, int item)
    {
        if (!moveFocus(target) || (target == Control::List && focus != Control::List))
            return;
        if (target == Control::List)
            selected = item;
        else
            click(target);
    }

    void click(Control button)
    {
        if (button == Control::Start)
            start();
        else if (button == Control::Cancel)
            cancel();
        else if (button == Control::Hint)
            hint();
    }

    void clear()
    {
        boxes = QStringList(6);
        verdict.clear();
    }

    bool start()
    {
        clear();
        if (selected < 0) {
            prompts << Prompt;
            setFocus(Control::List);
            return false;
        }
        for (int i = 0; i < 6; ++i)
            m_key[i] = PronounTable[selected].forms[i];
        setFocus(Control::Box0);
        return true;
    }

    void check(int i)
    {
        if (FixedText20(boxes[i]) == m_key[i]) {
            verdict = DrillPanel::Right;
            if (i == 5) {
                clear();
                setFocus(Control::List);
            } else {
                setFocus(box(i + 1));
            }
        } else {
            verdict = DrillPanel::Wrong;
            boxes[i].clear();
            setFocus(box(i));
        }
    }

    void hint()
    {
        boxes[m_currentBox].clear(); // after showing the answer for a while
        setFocus(box(m_currentBox));
    }

    void cancel()
    {
        clear();
        m_key.fill(FixedText20(u""));
        m_focusWhenHidden = focus;
        shown = false;
    }

    std::array<FixedText20, 6> m_key; // never assigned: NULs
    int m_currentBox = 0;
    Control m_focusWhenHidden = Control::Box0;
};

// The situations the table starts from.
enum class State {
    NothingSelected, // the focus in List1, nothing selected in it, "abc" typed in box 0
    Prompted,        // the same after Tab left the list and showed the prompt
    TenseNoVerb,     // the verb screen: "abc" typed in box 0, then a tense selected, no verb
    UnderWay,        // the first item started, two boxes answered, "e'l" (a wrong answer) typed in box 2
    Finished,        // the first item answered in full: the focus back in List1
};

void reach(Drill &d, State state)
{
    const DrillControls &panel = d.panel;
    switch (state) {
    case State::NothingSelected:
    case State::Prompted:
        QTest::keyClicks(panel.V_CONJ(0), "abc");
        panel.List1->setFocus();
        if (state == State::Prompted)
            QTest::keyClick(focused(), Qt::Key_Tab);
        QCOMPARE(focused(), panel.List1);
        QCOMPARE(d.f.recorder.messages.size(), state == State::Prompted ? 1 : 0);
        break;
    case State::TenseNoVerb:
        QTest::keyClicks(panel.V_CONJ(0), "abc");
        clickItem(d.tenses, 2);
        QCOMPARE(focused(), d.tenses);
        QCOMPARE(d.f.recorder.messages.size(), 0);
        break;
    case State::UnderWay:
    case State::Finished:
        clickItem(panel.List1, 0);
        if (d.tenses) {
            clickItem(d.tenses, 0); // leaving the verbs asks for a tense
            clickItem(d.tenses, 0);
        }
        QTest::mouseClick(panel.Command1, Qt::LeftButton);
        for (int i = 0; i < (state == State::UnderWay ? 2 : panel.boxCount()); ++i)
            answer(d.f.answerKey[i].trimmedText());
        if (state == State::UnderWay)
            QTest::keyClicks(focused(), "e'l");
        QCOMPARE(focused(), state == State::UnderWay ? static_cast<QWidget *>(panel.V_CONJ(2)) : panel.List1);
        break;
    }
    d.scrollBar(Control::List)->setValue(0);
    if (d.tenses)
        d.scrollBar(Control::Tenses)->setValue(0);
    d.f.recorder.messages.clear();
}
} // namespace

Q_DECLARE_METATYPE(Screen)
Q_DECLARE_METATYPE(Control)
Q_DECLARE_METATYPE(Act)
Q_DECLARE_METATYPE(State)

class TestMouseAndKeys : public QObject
{
    Q_OBJECT
private slots:
    void eachInputInEachSituation_data();
    void eachInputInEachSituation();
    void randomInputsFollowTheDrillRules();
    void onlyAnEntryBoxHasARightClickMenu_data();
    void onlyAnEntryBoxHasARightClickMenu();
};

void TestMouseAndKeys::eachInputInEachSituation_data()
{
    // clang-format off
    QTest::addColumn<Screen>("screen");
    QTest::addColumn<State>("state");
    QTest::addColumn<Act>("act");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<Control>("target");
    // What results. `selected` is List1's selection; `scrolls` whether the
    // wheel or the scroll bar scrolled the list they went to.
    QTest::addColumn<Control>("focus");
    QTest::addColumn<QString>("boxes");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<bool>("scrolls");

    using enum Control;
    using enum Act;
    constexpr auto P = Screen::Pronouns, V = Screen::Verbs;
    constexpr auto L = Qt::LeftButton, R = Qt::RightButton, M = Qt::MiddleButton;
    const QString noun = "TOV_NOUN", verb = "TOV_VERB", menu = "TOV_MAIN", none, verdad = "Verdad", falso = "Falso ";
    const QString empty = "|||||", abc = "abc|||||";
    const QString underWay = "yo|tu'|e'l|||", verbUnderWay = "v0-t0p0|v0-t0p1|e'l|||";

    {
        const State s = State::UnderWay;
        QTest::newRow("under way: left on a box") << P << s << Click << L << Box4 << Box4 << underWay << verdad << noun << 0 << none << false;
        QTest::newRow("under way: right on a box") << P << s << Click << R << Box4 << Box2 << underWay << verdad << noun << 0 << none << false;
        QTest::newRow("under way: middle on a box") << P << s << Click << M << Box4 << Box2 << underWay << verdad << noun << 0 << none << false;
        QTest::newRow("under way: left on the verdict") << P << s << Click << L << Verdict << Verdict << underWay << verdad << noun << 0 << none << false;
        QTest::newRow("under way: left on ？") << P << s << Click << L << Hint << Box2 << "yo|tu'||||" << verdad << noun << 0 << none << false;
        QTest::newRow("under way: right on ？") << P << s << Click << R << Hint << Box2 << underWay << verdad << noun << 0 << none << false;
        QTest::newRow("under way: middle on ？") << P << s << Click << M << Hint << Box2 << underWay << verdad << noun << 0 << none << false;
        QTest::newRow("under way: left on 開始") << P << s << Click << L << Start << Box0 << empty << none << noun << 0 << none << false;
        QTest::newRow("under way: right on 開始") << P << s << Click << R << Start << Box2 << underWay << verdad << noun << 0 << none << false;
        QTest::newRow("under way: left on キャンセル") << P << s << Click << L << Cancel << None << empty << none << menu << 0 << none << false;
        QTest::newRow("under way: right on キャンセル") << P << s << Click << R << Cancel << Box2 << underWay << verdad << noun << 0 << none << false;
        QTest::newRow("under way: left on an item") << P << s << Click << L << List << List << underWay << verdad << noun << 3 << none << false;
        QTest::newRow("under way: right on an item") << P << s << Click << R << List << Box2 << underWay << verdad << noun << 0 << none << false;
        QTest::newRow("under way: middle on an item") << P << s << Click << M << List << Box2 << underWay << verdad << noun << 0 << none << false;
        QTest::newRow("under way: wheel on the list") << P << s << Wheel << L << List << Box2 << underWay << verdad << noun << 0 << none << true;
        QTest::newRow("under way: scroll bar arrow") << P << s << Arrow << L << List << Box2 << underWay << verdad << noun << 0 << none << true;
        QTest::newRow("under way: right on the arrow") << P << s << Arrow << R << List << Box2 << underWay << verdad << noun << 0 << none << false;
        QTest::newRow("under way: left on a label") << P << s << Click << L << Label << Box2 << underWay << verdad << noun << 0 << none << false;
        QTest::newRow("under way: left on the background") << P << s << Click << L << Background << Box2 << underWay << verdad << noun << 0 << none << false;
        QTest::newRow("under way: Tab") << P << s << Tab << L << None << Box3 << underWay << verdad << noun << 0 << none << false;
        QTest::newRow("under way: Enter") << P << s << Enter << L << None << Box2 << "yo|tu'||||" << falso << noun << 0 << none << false;
        QTest::newRow("under way: Ctrl+Enter") << P << s << CtrlEnter << L << None << Box2 << underWay << verdad << noun << 0 << none << false;
        QTest::newRow("under way: Alt+Enter") << P << s << AltEnter << L << None << Box2 << underWay << verdad << noun << 0 << none << false;
        QTest::newRow("verbs under way: scroll bar track") << V << s << Track << L << List << Box2 << verbUnderWay << verdad << verb << 0 << none << true;
        QTest::newRow("verbs under way: scroll bar thumb") << V << s << Thumb << L << List << Box2 << verbUnderWay << verdad << verb << 0 << none << true;
        QTest::newRow("verbs under way: middle on the track") << V << s << Track << M << List << Box2 << verbUnderWay << verdad << verb << 0 << none << false;
        QTest::newRow("verbs under way: arrow of the tenses") << V << s << Arrow << L << Tenses << Box2 << verbUnderWay << verdad << verb << 0 << none << true;
        QTest::newRow("verbs under way: right on a tense") << V << s << Click << R << Tenses << Box2 << verbUnderWay << verdad << verb << 0 << none << false;
    }
    {
        const State s = State::Finished;
        QTest::newRow("finished: left on キャンセル") << P << s << Click << L << Cancel << None << empty << none << menu << 0 << none << false;
        QTest::newRow("finished: right on キャンセル") << P << s << Click << R << Cancel << List << empty << none << noun << 0 << none << false;
        QTest::newRow("finished: middle on キャンセル") << P << s << Click << M << Cancel << List << empty << none << noun << 0 << none << false;
        QTest::newRow("finished: left on ？") << P << s << Click << L << Hint << Box0 << empty << none << noun << 0 << none << false;
        QTest::newRow("finished: right on ？") << P << s << Click << R << Hint << List << empty << none << noun << 0 << none << false;
        QTest::newRow("finished: left on 開始") << P << s << Click << L << Start << Box0 << empty << none << noun << 0 << none << false;
        QTest::newRow("finished: right on 開始") << P << s << Click << R << Start << List << empty << none << noun << 0 << none << false;
        QTest::newRow("finished: left on a box") << P << s << Click << L << Box3 << Box0 << empty << none << noun << 0 << none << false;
        QTest::newRow("finished: right on a box") << P << s << Click << R << Box3 << List << empty << none << noun << 0 << none << false;
        QTest::newRow("finished: left on an item") << P << s << Click << L << List << List << empty << none << noun << 3 << none << false;
        QTest::newRow("finished: right on an item") << P << s << Click << R << List << List << empty << none << noun << 0 << none << false;
        QTest::newRow("finished: wheel on the list") << P << s << Wheel << L << List << List << empty << none << noun << 0 << none << true;
        QTest::newRow("finished: scroll bar arrow") << P << s << Arrow << L << List << List << empty << none << noun << 0 << none << true;
        QTest::newRow("finished: left on a label") << P << s << Click << L << Label << List << empty << none << noun << 0 << none << false;
        QTest::newRow("finished: Tab") << P << s << Tab << L << None << Box0 << empty << none << noun << 0 << none << false;
        QTest::newRow("finished: Shift+Tab") << P << s << BackTab << L << None << Box0 << empty << none << noun << 0 << none << false;
        QTest::newRow("finished: Enter") << P << s << Enter << L << None << List << empty << none << noun << 0 << none << false;
        QTest::newRow("verbs finished: scroll bar track") << V << s << Track << L << List << List << empty << none << verb << 0 << none << true;
        QTest::newRow("verbs finished: scroll bar thumb") << V << s << Thumb << L << List << List << empty << none << verb << 0 << none << true;
        QTest::newRow("verbs finished: arrow of the tenses") << V << s << Arrow << L << Tenses << List << empty << none << verb << 0 << none << true;
        QTest::newRow("verbs finished: thumb of the tenses") << V << s << Thumb << L << Tenses << List << empty << none << verb << 0 << none << true;
        QTest::newRow("verbs finished: left on a tense") << V << s << Click << L << Tenses << Box0 << empty << none << verb << 0 << none << false;
        QTest::newRow("verbs finished: right on キャンセル") << V << s << Click << R << Cancel << List << empty << none << verb << 0 << none << false;
    }
    {
        const State s = State::NothingSelected;
        QTest::newRow("nothing selected: left on 開始") << P << s << Click << L << Start << List << empty << none << noun << -1 << Prompt << false;
        QTest::newRow("nothing selected: right on 開始") << P << s << Click << R << Start << List << abc << none << noun << -1 << none << false;
        QTest::newRow("nothing selected: left on キャンセル") << P << s << Click << L << Cancel << List << empty << none << noun << -1 << Prompt << false;
        QTest::newRow("nothing selected: middle on キャンセル") << P << s << Click << M << Cancel << List << abc << none << noun << -1 << none << false;
        QTest::newRow("nothing selected: left on a box") << P << s << Click << L << Box3 << List << empty << none << noun << -1 << Prompt << false;
        QTest::newRow("nothing selected: right on a box") << P << s << Click << R << Box3 << List << abc << none << noun << -1 << none << false;
        QTest::newRow("nothing selected: left on an item") << P << s << Click << L << List << List << abc << none << noun << 3 << none << false;
        QTest::newRow("nothing selected: right on an item") << P << s << Click << R << List << List << abc << none << noun << -1 << none << false;
        QTest::newRow("nothing selected: middle on an item") << P << s << Click << M << List << List << abc << none << noun << -1 << none << false;
        QTest::newRow("nothing selected: wheel on the list") << P << s << Wheel << L << List << List << abc << none << noun << -1 << none << true;
        QTest::newRow("nothing selected: scroll bar arrow") << P << s << Arrow << L << List << List << abc << none << noun << -1 << none << true;
        QTest::newRow("nothing selected: left on the background") << P << s << Click << L << Background << List << abc << none << noun << -1 << none << false;
        QTest::newRow("nothing selected: Tab") << P << s << Tab << L << None << List << empty << none << noun << -1 << Prompt << false;
        QTest::newRow("nothing selected: Enter") << P << s << Enter << L << None << List << abc << none << noun << -1 << none << false;
        // Leaving the verb list without a verb keeps the boxes.
        QTest::newRow("verbs, nothing selected: left on a box") << V << s << Click << L << Box3 << List << abc << none << verb << -1 << NoVerb << false;
        QTest::newRow("verbs, nothing selected: scroll bar track") << V << s << Track << L << List << List << abc << none << verb << -1 << none << true;
        QTest::newRow("verbs, nothing selected: scroll bar thumb") << V << s << Thumb << L << List << List << abc << none << verb << -1 << none << true;
    }
    {
        const State s = State::TenseNoVerb;
        QTest::newRow("tense, no verb: scroll bar arrow") << V << s << Arrow << L << List << Tenses << abc << none << verb << -1 << none << true;
        QTest::newRow("tense, no verb: scroll bar track") << V << s << Track << L << List << Tenses << abc << none << verb << -1 << none << true;
        QTest::newRow("tense, no verb: scroll bar thumb") << V << s << Thumb << L << List << Tenses << abc << none << verb << -1 << none << true;
        QTest::newRow("tense, no verb: wheel on the verbs") << V << s << Wheel << L << List << Tenses << abc << none << verb << -1 << none << true;
        QTest::newRow("tense, no verb: arrow of the tenses") << V << s << Arrow << L << Tenses << Tenses << abc << none << verb << -1 << none << true;
        QTest::newRow("tense, no verb: right on a verb") << V << s << Click << R << List << Tenses << abc << none << verb << -1 << none << false;
        // The press went to the prompt and selects nothing.
        QTest::newRow("tense, no verb: left on a verb") << V << s << Click << L << List << List << empty << none << verb << -1 << NoVerb << false;
    }
    {
        const State s = State::Prompted;
        QTest::newRow("prompted: left on ？") << P << s << Click << L << Hint << List << empty << none << noun << -1 << Prompt << false;
        QTest::newRow("prompted: right on ？") << P << s << Click << R << Hint << List << empty << none << noun << -1 << none << false;
        QTest::newRow("prompted: scroll bar arrow") << P << s << Arrow << L << List << List << empty << none << noun << -1 << none << true;
        QTest::newRow("prompted: left on an item") << P << s << Click << L << List << List << empty << none << noun << 3 << none << false;
        QTest::newRow("prompted: Ctrl+Enter") << P << s << CtrlEnter << L << None << List << empty << none << noun << -1 << none << false;
        QTest::newRow("prompted: Shift+Tab") << P << s << BackTab << L << None << List << empty << none << noun << -1 << Prompt << false;
    }
    {
        // A press that comes before the window is made the active one acts as
        // on the active window: leaving a list runs the list's step.
        const Act I = ClickInactive;
        QTest::newRow("inactive, under way: left on a box") << P << State::UnderWay << I << L << Box4 << Box4 << underWay << verdad << noun << 0 << none << false;
        QTest::newRow("inactive, under way: left on 開始") << P << State::UnderWay << I << L << Start << Box0 << empty << none << noun << 0 << none << false;
        QTest::newRow("inactive, under way: left on キャンセル") << P << State::UnderWay << I << L << Cancel << None << empty << none << menu << 0 << none << false;
        QTest::newRow("inactive, under way: left on an item") << P << State::UnderWay << I << L << List << List << underWay << verdad << noun << 3 << none << false;
        QTest::newRow("inactive, under way: right on a box") << P << State::UnderWay << I << R << Box4 << Box2 << underWay << verdad << noun << 0 << none << false;
        QTest::newRow("inactive, finished: left on a box") << P << State::Finished << I << L << Box3 << Box0 << empty << none << noun << 0 << none << false;
        QTest::newRow("inactive, finished: left on 開始") << P << State::Finished << I << L << Start << Box0 << empty << none << noun << 0 << none << false;
        QTest::newRow("inactive, finished: left on ？") << P << State::Finished << I << L << Hint << Box0 << empty << none << noun << 0 << none << false;
        QTest::newRow("inactive, finished: left on キャンセル") << P << State::Finished << I << L << Cancel << None << empty << none << menu << 0 << none << false;
        QTest::newRow("inactive, finished: left on an item") << P << State::Finished << I << L << List << List << empty << none << noun << 3 << none << false;
        QTest::newRow("inactive, finished: right on a box") << P << State::Finished << I << R << Box3 << List << empty << none << noun << 0 << none << false;
        QTest::newRow("inactive, nothing selected: left on a box") << P << State::NothingSelected << I << L << Box3 << List << empty << none << noun << -1 << Prompt << false;
        QTest::newRow("inactive, nothing selected: left on an item") << P << State::NothingSelected << I << L << List << List << abc << none << noun << 3 << none << false;
        QTest::newRow("inactive, verbs, nothing selected: left on a box") << V << State::NothingSelected << I << L << Box3 << List << abc << none << verb << -1 << NoVerb << false;
        QTest::newRow("inactive, verbs finished: left on a tense") << V << State::Finished << I << L << Tenses << Box0 << empty << none << verb << 0 << none << false;
        QTest::newRow("inactive, tense, no verb: left on a verb") << V << State::TenseNoVerb << I << L << List << List << empty << none << verb << -1 << NoVerb << false;
    }
    {
        // A key held with Alt types nothing, and checks nothing.
        const Act A = AltLetter;
        QTest::newRow("under way: y, then Alt+o") << P << State::UnderWay << A << L << None << Box2 << "yo|tu'|y|||" << verdad << noun << 0 << none << false;
    }
    // clang-format on
}

// One input in one situation: the focus moves only for a left press on a
// control that takes it, and so a list's step runs only then (or on Tab).
void TestMouseAndKeys::eachInputInEachSituation()
{
    QFETCH(Screen, screen);
    QFETCH(State, state);
    QFETCH(Act, act);
    QFETCH(Qt::MouseButton, button);
    QFETCH(Control, target);
    QFETCH(Control, focus);
    QFETCH(QString, boxes);
    QFETCH(QString, verdict);
    QFETCH(QString, window);
    QFETCH(int, selected);
    QFETCH(QString, prompt);
    QFETCH(bool, scrolls);

    Drill d(screen);
    reach(d, state);
    d.act({act, button, target});
    QCOMPARE(d.seen().toString(), (Seen{focus, boxes, verdict, window, selected}.toString()));
    QCOMPARE(d.f.recorder.messages, prompt.isEmpty() ? QStringList() : QStringList{prompt});
    // Clicking an item may scroll the list to it first; the wheel and the
    // scroll bar scroll it themselves.
    if (act == Act::Wheel || act == Act::Arrow || act == Act::Track || act == Act::Thumb)
        QCOMPARE(d.scrollBar(target)->value() > 0, scrolls);
}

// A few hundred random inputs of every kind, each checked against the model.
// LAPARTA_SEED repeats a run.
void TestMouseAndKeys::randomInputsFollowTheDrillRules()
{
    bool given = false;
    const uint seed = qEnvironmentVariableIntValue("LAPARTA_SEED", &given);
    const std::mt19937::result_type start = given ? seed : 20240611u;
    qInfo("seed %u (LAPARTA_SEED=%u repeats this run)", unsigned(start), unsigned(start));
    std::mt19937 random(start);
    const auto pick = [&random](int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(random)); };

    Drill d;
    Model model;
    QStringList steps;
    for (int step = 0; step < 400; ++step) {
        Input input{Act::Reopen};
        const int box = boxIndex(model.focus);
        const Qt::MouseButton button =
            std::array{Qt::LeftButton, Qt::LeftButton, Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}[pick(5)];
        if (model.shown) {
            switch (pick(10)) {
            case 0:
            case 1:
            case 2: {
                static constexpr Control targets[] = {
                    Control::Box0, Control::Box1,    Control::Box2,  Control::Box3,      Control::Box4,
                    Control::Box5, Control::Verdict, Control::List,  Control::List,      Control::Start,
                    Control::Hint, Control::Cancel,  Control::Label, Control::Background};
                const Control target = targets[pick(std::size(targets))];
                // Now and then the window manager activates the window only
                // after the press.
                input = {pick(8) ? Act::Click : Act::ClickInactive, button, target, pick(7)};
                break;
            }
            case 3:
                input = {std::array{Act::Wheel, Act::Arrow, Act::Track, Act::Thumb}[pick(4)], button, Control::List};
                break;
            case 4: input = {pick(2) ? Act::Tab : Act::BackTab}; break;
            case 5:
            case 6:
            case 7: {
                // Mostly the right answer, when there is one to type.
                const QString right = box >= 0 ? model.key(box).trimmedText() : QString();
                const bool typeable = !right.isEmpty() && !right.contains(QChar(0));
                input = {Act::Type, Qt::NoButton, Control::None, 0, typeable && pick(4) ? right : QStringLiteral("x")};
                break;
            }
            default:
                input = {std::array{Act::Enter, Act::Enter, Act::Enter, Act::CtrlEnter, Act::AltEnter,
                                    Act::AltLetter}[pick(6)]};
                break;
            }
        }
        steps << input.toString();
        d.act(input);
        model.act(input);
        const Seen seen = d.seen();
        if (!(seen == model.seen()) || d.f.recorder.messages != model.prompts) {
            QFAIL(qPrintable(QStringLiteral("seed %1, after %2 steps:\n  %3\nthe screen shows %4 and %5 prompts;\n"
                                            "the rules say %6 and %7 prompts")
                                 .arg(start)
                                 .arg(steps.size())
                                 .arg(steps.join(QStringLiteral("\n  ")), seen.toString())
                                 .arg(d.f.recorder.messages.size())
                                 .arg(model.seen().toString())
                                 .arg(model.prompts.size())));
        }
    }
}

void TestMouseAndKeys::onlyAnEntryBoxHasARightClickMenu_data()
{
    QTest::addColumn<Control>("target");
    QTest::addColumn<bool>("onScrollBar");
    QTest::addColumn<bool>("menu");
    QTest::newRow("another entry box") << Control::Box3 << false << true;
    QTest::newRow("an item") << Control::List << false << false;
    QTest::newRow("the list's scroll bar") << Control::List << true << false;
    QTest::newRow("開始") << Control::Start << false << false;
}

// The right button on an entry box opens its menu of cut, copy and paste,
// without taking the focus; elsewhere it opens nothing.
void TestMouseAndKeys::onlyAnEntryBoxHasARightClickMenu()
{
    QFETCH(Control, target);
    QFETCH(bool, onScrollBar);
    QFETCH(bool, menu);
    Drill d;
    reach(d, State::UnderWay);
    QWidget *pressed =
        target == Control::List ? (onScrollBar ? d.scrollBar(target) : d.list(target)->viewport()) : d.widget(target);
    // A menu that shows is seen and closed at the next turn of the event
    // loop, its own if it waits for a choice.
    bool menuShown = false;
    QTimer::singleShot(0, pressed, [&menuShown] {
        if (QWidget *popup = QApplication::activePopupWidget()) {
            menuShown = true;
            popup->close();
        }
    });
    const QPoint at = pressed->rect().center();
    // As a desktop gives it: the press, then the request for a menu.
    QTest::mousePress(pressed, Qt::RightButton, {}, at);
    QContextMenuEvent request(QContextMenuEvent::Mouse, at, pressed->mapToGlobal(at));
    QSpontaneKeyEvent::setSpontaneous(&request);
    qApp->notify(pressed, &request);
    QTest::mouseRelease(pressed, Qt::RightButton, {}, at);
    QCoreApplication::processEvents();

    QCOMPARE(menuShown, menu);
    // The box keeps the window's focus; it has it again once the window is
    // active again after the menu.
    QCOMPARE(d.screen->focusWidget(), d.panel.V_CONJ(2));
    QCOMPARE(d.seen().boxes, QStringLiteral("yo|tu'|e'l|||"));
}

QTEST_MAIN(TestMouseAndKeys)
#include "test_mouse_and_keys.moc"
