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
// List is the item list; Tenses the verb screen's tense list.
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
    MenuPronouns, // 代名詞 on the menu
    None
};
// ClickInactive: a click on the window before the window manager has made it
// the active one, which it does only afterwards. LeftAroundOther: the left
// button held on the control while another button is pressed and released;
// LeftInsideOther: the left button clicked while another is held. AltLetter:
// what the box holds replaced by "y", then Alt+o. Undo and Redo: Ctrl+Z and
// Ctrl+Shift+Z. Rewrite: the teacher rewrites the verb table in place, its
// verbs named after the input's text; Cut: the table cut to the input's item
// records.
enum class Act {
    Click,
    ClickInactive,
    LeftAroundOther,
    LeftInsideOther,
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
    Undo,
    Redo,
    Type,
    Reopen,
    Rewrite,
    Cut
};

const QString Prompt = QStringLiteral("代名詞を選択してください");
const QString NoVerb = QStringLiteral("動詞を選択してください");
const QString NoTense = QStringLiteral("時制を選択してください");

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
    static const char *const names[] = {
        "box 0",      "box 1", "box 2",      "box 3", "box 4",   "box 5",          "the verdict",        "the list",
        "the tenses", "開始",  "キャンセル", "？",    "a label", "the background", "代名詞 on the menu", "no control"};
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
        case Act::LeftAroundOther:
            return Input{Act::Click, Qt::LeftButton, target, item}.toString()
                + QStringLiteral(" with a %1 click inside it").arg(press);
        case Act::LeftInsideOther:
            return Input{Act::Click, Qt::LeftButton, target, item}.toString()
                + QStringLiteral(" inside a %1 click").arg(press);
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
        case Act::Undo: return QStringLiteral("Ctrl+Z");
        case Act::Redo: return QStringLiteral("Ctrl+Shift+Z");
        case Act::Type: return QStringLiteral("type \"%1\"").arg(text);
        case Act::Rewrite: return QStringLiteral("the table rewritten with verbs %1...").arg(text);
        case Act::Cut: return QStringLiteral("the table cut to %1 records").arg(item);
        case Act::Reopen: break;
        }
        return QStringLiteral("the drill's button on the menu");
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

QStringList fortyVerbs(char letter = 'v')
{
    QStringList verbs;
    for (int i = 0; i < 40; ++i)
        verbs << QStringLiteral("%1%2").arg(letter).arg(i);
    return verbs;
}

// A drill screen, open, driven with real mouse and key events.
class Drill
{
public:
    explicit Drill(Screen which = Screen::Pronouns)
        : f(fortyVerbs())
        , menuButton(which == Screen::Pronouns ? u"代名詞"_s : u"動詞"_s)
        , screen(f.open<DrillScreen>(menuButton))
        , panel(screen)
        , tenses(which == Screen::Verbs ? tenseList(screen) : nullptr)
    {
    }

    QWidget *widget(Control c) const
    {
        if (const int i = boxIndex(c); i >= 0)
            return panel.entryBox(i);
        switch (c) {
        case Control::Verdict: return panel.verdictBox;
        case Control::List: return panel.itemList;
        case Control::Tenses: return tenses;
        case Control::Start: return panel.startButton;
        case Control::Cancel: return panel.cancelButton;
        case Control::Hint: return panel.hintButton;
        case Control::Label: return verdictLabel();
        case Control::Background: return screen;
        case Control::MenuPronouns: return f.button(u"代名詞"_s);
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
            boxes << panel.entryBox(i)->text();
        QStringList windows;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible())
                windows << w->windowTitle();
        return {focus, boxes.join(u'|'), panel.verdictBox->text(), windows.join(u','), panel.itemList->selectedIndex()};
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
        case Act::Click: {
            const auto [pressed, at] = place(input);
            QTest::mouseClick(pressed, input.button, {}, at);
            break;
        }
        case Act::LeftAroundOther:
        case Act::LeftInsideOther: {
            // As the desktop gives them: every event to the control pressed
            // first, which holds the mouse until every button is up.
            const auto [pressed, at] = place(input);
            const bool around = input.act == Act::LeftAroundOther;
            const Qt::MouseButton outer = around ? Qt::LeftButton : input.button;
            const Qt::MouseButton inner = around ? input.button : Qt::LeftButton;
            QTest::mousePress(pressed, outer, {}, at);
            QTest::mousePress(pressed, inner, {}, at);
            QTest::mouseRelease(pressed, inner, {}, at);
            QTest::mouseRelease(pressed, outer, {}, at);
            if (input.target == Control::MenuPronouns && screen->isVisible())
                QVERIFY(QTest::qWaitFor([this] { return QApplication::activeWindow() == screen; }));
            break;
        }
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
        case Act::Undo: QTest::keyClick(keys, Qt::Key_Z, Qt::ControlModifier); break;
        case Act::Redo: QTest::keyClick(keys, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); break;
        case Act::Type:
            QTest::keyClick(keys, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(keys, Qt::Key_Backspace);
            QTest::keyClicks(keys, input.text);
            break;
        case Act::Rewrite: {
            QFile file(f.folder.table());
            QVERIFY(file.open(QIODevice::ReadWrite)); // the same file, not a new one in its place
            QVERIFY(file.write(tableOf(fortyVerbs(input.text.at(0).toLatin1()))) > 0);
            break;
        }
        case Act::Cut: QVERIFY(QFile::resize(f.folder.table(), qint64(input.item) * VerbRecord::Size)); break;
        case Act::Reopen:
            f.open<DrillScreen>(menuButton);
            // The focus comes back once Qt has made the window the active one.
            QVERIFY(QTest::qWaitFor([this] { return QApplication::activeWindow() == screen; }));
            break;
        }
    }

    MenuFixture f;
    const QString menuButton;
    DrillScreen *screen;
    const DrillControls panel;
    ui::ListBox *tenses;

private:
    // The label that names the verdict box.
    QLabel *verdictLabel() const
    {
        for (QLabel *label : screen->findChildren<QLabel *>())
            if (label->buddy() == panel.verdictBox)
                return label;
        return nullptr;
    }

    // Where a click on the input's target lands: an item of a list is
    // scrolled into view first, and the background is pressed near its corner.
    std::pair<QWidget *, QPoint> place(const Input &input) const
    {
        if (input.target == Control::List || input.target == Control::Tenses) {
            ui::ListBox *items = list(input.target);
            const QModelIndex index = items->model()->index(input.item, 0);
            items->scrollTo(index);
            return {items->viewport(), items->visualRect(index).center()};
        }
        return {widget(input.target), input.target == Control::Background ? QPoint(2, 2) : QPoint()};
    }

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

// The drill rules of the pronoun screen and the verb screen, written plainly:
// what each input leaves on the screen. The verb screen's answers are the
// forms of the verb's record as the table holds it now: its verbs are named
// "<letter><n>", and the first `kept` of them are in the file.
class Model
{
public:
    Model(Screen which, const QString &tablePath)
        : m_verbs(which == Screen::Verbs)
        , m_tablePath(tablePath)
    {
    }

    Control focus = Control::Box0;
    QStringList boxes = QStringList(6);
    QString verdict;
    bool shown = true;
    int selected = -1;
    int tense = -1;
    QStringList prompts;
    // The program has ended, after a message.
    bool ended = false;
    // The verb table: the letter its verbs' names begin with, and how many
    // of its forty records are whole in the file.
    char letter = 'v';
    int kept = 40;

    Seen seen() const
    {
        const QString drill = m_verbs ? u"動詞の活用練習"_s : u"代名詞の活用練習"_s;
        const QString window = shown ? drill : u"ラパルタ"_s;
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
            if (input.button == Qt::LeftButton)
                leftClick(input.target, input.item);
            break;
        case Act::LeftAroundOther:
        case Act::LeftInsideOther: // the other button changes nothing
            leftClick(input.target, input.item);
            break;
        case Act::Wheel:
        case Act::Arrow:
        case Act::Track:
        case Act::Thumb: break; // they only scroll
        case Act::Tab:
        case Act::BackTab: {
            std::vector<Control> order(std::begin(TabOrder), std::end(TabOrder));
            if (m_verbs)
                order.push_back(Control::Tenses);
            const auto at = std::find(order.begin(), order.end(), focus) - order.begin();
            const auto count = order.size();
            moveFocus(order[(at + (input.act == Act::Tab ? 1 : count - 1)) % count]);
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
        case Act::Undo:
        case Act::Redo: break; // in the table only, where nothing is left to undo or redo
        case Act::AltLetter:   // a key held with Alt types nothing
            if (i >= 0)
                boxes[i] = u"y"_s;
            else if (focus == Control::Verdict)
                verdict = u"y"_s;
            break;
        case Act::Reopen: reopen(); break;
        case Act::Rewrite:
            letter = input.text.at(0).toLatin1();
            kept = 40;
            break;
        case Act::Cut: kept = input.item; break;
        }
    }

private:
    void setFocus(Control c)
    {
        focus = c;
        if (boxIndex(c) >= 0)
            m_currentBox = boxIndex(c);
    }

    static bool isList(Control c) { return c == Control::List || c == Control::Tenses; }

    // Leaving a list starts the item; returns whether the press that moved
    // the focus still acts.
    bool moveFocus(Control to)
    {
        if (!isList(focus) || to == focus) {
            setFocus(to);
            return true;
        }
        return leaveList() && to != Control::Start;
    }

    // Leaving the verb list empties the boxes only once the item has started.
    bool leaveList()
    {
        if (!m_verbs || focus == Control::Tenses)
            return start();
        if (!startItem())
            return false;
        clear();
        return true;
    }

    void leftClick(Control target, int item)
    {
        if (target == Control::MenuPronouns && !shown)
            reopen();
        else if (shown && target != Control::Label && target != Control::Background && target != Control::MenuPronouns)
            press(target, item);
    }

    void reopen()
    {
        shown = true;
        setFocus(m_focusWhenHidden);
    }

    void press(Control target, int item)
    {
        if (!moveFocus(target) || (isList(target) && focus != target))
            return;
        if (target == Control::List)
            selected = item;
        else if (target == Control::Tenses)
            tense = item;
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
        return startItem();
    }

    bool startItem()
    {
        if (selected < 0) {
            prompts << (m_verbs ? NoVerb : Prompt);
            setFocus(Control::List);
            return false;
        }
        if (m_verbs && selected >= kept) {
            prompts << QStringLiteral("動詞表 %1 が使用中に短くなりました。").arg(m_tablePath);
            ended = true;
            return false;
        }
        if (m_verbs && tense < 0) {
            prompts << NoTense;
            setFocus(Control::Tenses);
            return false;
        }
        for (int i = 0; i < 6; ++i) {
            m_key[i] = m_verbs ? QStringLiteral("%1%2-t%3p%4").arg(letter).arg(selected).arg(tense).arg(i)
                               : PronounTable[selected].forms[i];
        }
        setFocus(Control::Box0);
        return true;
    }

    void check(int i)
    {
        if (FixedText20(boxes[i]) == m_key[i]) {
            verdict = u"Verdad"_s;
            if (i == 5) {
                clear();
                setFocus(Control::List);
            } else {
                setFocus(box(i + 1));
            }
        } else {
            verdict = u"Falso "_s;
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

    const bool m_verbs;
    const QString m_tablePath;
    std::array<FixedText20, 6> m_key; // never assigned: NULs
    int m_currentBox = 0;
    Control m_focusWhenHidden = Control::Box0;
};

// The situations the table starts from.
enum class State {
    NothingSelected, // the focus in the item list, nothing selected in it, "abc" typed in box 0
    Prompted,        // the same after Tab left the list and showed the prompt
    TenseNoVerb,     // the verb screen: "abc" typed in box 0, then a tense selected, no verb
    UnderWay,        // the first item started, two boxes answered, "e'l" (a wrong answer) typed in box 2
    Hinted,          // the same, then ？: box 2 has shown its answer and is empty
    Cancelled,       // the same as under way, then キャンセル: the menu shows
    Finished,        // the first item answered in full: the focus back in the item list
};

void reach(Drill &d, State state)
{
    const DrillControls &panel = d.panel;
    switch (state) {
    case State::NothingSelected:
    case State::Prompted:
        QTest::keyClicks(panel.entryBox(0), "abc");
        panel.itemList->setFocus();
        if (state == State::Prompted)
            QTest::keyClick(focused(), Qt::Key_Tab);
        QCOMPARE(focused(), panel.itemList);
        QCOMPARE(d.f.recorder.messages.size(), state == State::Prompted ? 1 : 0);
        break;
    case State::TenseNoVerb:
        QTest::keyClicks(panel.entryBox(0), "abc");
        clickItem(d.tenses, 2);
        QCOMPARE(focused(), d.tenses);
        QCOMPARE(d.f.recorder.messages.size(), 0);
        break;
    case State::UnderWay:
    case State::Hinted:
    case State::Cancelled:
    case State::Finished:
        clickItem(panel.itemList, 0);
        if (d.tenses) {
            clickItem(d.tenses, 0); // leaving the verbs asks for a tense
            clickItem(d.tenses, 0);
        }
        QTest::mouseClick(panel.startButton, Qt::LeftButton);
        for (int i = 0; i < (state == State::Finished ? panel.boxCount() : 2); ++i)
            answer(d.f.answerKey[i].trimmedText());
        if (state == State::Finished) {
            QCOMPARE(focused(), panel.itemList);
            break;
        }
        QTest::keyClicks(focused(), "e'l");
        QCOMPARE(focused(), panel.entryBox(2));
        if (state == State::Hinted) {
            QTest::mouseClick(panel.hintButton, Qt::LeftButton);
            QCOMPARE(panel.entryBox(2)->text(), QString());
        }
        if (state == State::Cancelled) {
            QTest::mouseClick(panel.cancelButton, Qt::LeftButton);
            QVERIFY(d.f.menu->isVisible());
        }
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
    void randomInputsFollowTheDrillRules_data();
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
    // What results. `selected` is the item list's selection; `scrolls` whether the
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
    const QString noun = "代名詞の活用練習", verb = "動詞の活用練習", menu = "ラパルタ", none, verdad = "Verdad", falso = "Falso ";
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
    {
        // Another button pressed during a left click, or held across it,
        // changes nothing: the left click acts as it would alone.
        const Act A = LeftAroundOther, I = LeftInsideOther;
        const State u = State::UnderWay, n = State::NothingSelected, f = State::Finished, c = State::Cancelled;
        QTest::newRow("under way: left on 開始 around a right click") << P << u << A << R << Start << Box0 << empty << none << noun << 0 << none << false;
        QTest::newRow("under way: left on キャンセル around a middle click") << P << u << A << M << Cancel << None << empty << none << menu << 0 << none << false;
        QTest::newRow("under way: left on ？ around a right click") << P << u << A << R << Hint << Box2 << "yo|tu'||||" << verdad << noun << 0 << none << false;
        QTest::newRow("under way: left on an item around a right click") << P << u << A << R << List << List << underWay << verdad << noun << 3 << none << false;
        QTest::newRow("under way: left on a box around a middle click") << P << u << A << M << Box4 << Box4 << underWay << verdad << noun << 0 << none << false;
        QTest::newRow("under way: left on 開始 inside a right click") << P << u << I << R << Start << Box0 << empty << none << noun << 0 << none << false;
        QTest::newRow("under way: left on ？ inside a middle click") << P << u << I << M << Hint << Box2 << "yo|tu'||||" << verdad << noun << 0 << none << false;
        QTest::newRow("under way: left on a box inside a middle click") << P << u << I << M << Box4 << Box4 << underWay << verdad << noun << 0 << none << false;
        QTest::newRow("under way: left on an item inside a right click") << P << u << I << R << List << List << underWay << verdad << noun << 3 << none << false;
        QTest::newRow("nothing selected: left on 開始 around a right click") << P << n << A << R << Start << List << empty << none << noun << -1 << Prompt << false;
        QTest::newRow("nothing selected: left on an item around a middle click") << P << n << A << M << List << List << abc << none << noun << 3 << none << false;
        QTest::newRow("finished: left on a box around a right click") << P << f << A << R << Box3 << Box0 << empty << none << noun << 0 << none << false;
        QTest::newRow("verbs finished: left on a tense around a right click") << V << f << A << R << Tenses << Box0 << empty << none << verb << 0 << none << false;
        QTest::newRow("verbs finished: left on a tense inside a middle click") << V << f << I << M << Tenses << Box0 << empty << none << verb << 0 << none << false;
        // The drill window comes back with the focus where it was.
        QTest::newRow("cancelled: left on 代名詞 around a right click") << P << c << A << R << MenuPronouns << Cancel << empty << none << noun << 0 << none << false;
        QTest::newRow("cancelled: left on 代名詞 around a middle click") << P << c << A << M << MenuPronouns << Cancel << empty << none << noun << 0 << none << false;
        QTest::newRow("cancelled: left on 代名詞 inside a right click") << P << c << I << R << MenuPronouns << Cancel << empty << none << noun << 0 << none << false;
        QTest::newRow("cancelled: right on 代名詞") << P << c << Click << R << MenuPronouns << None << empty << none << menu << 0 << none << false;
    }
    {
        // The hint's answer is gone from the box for good: no editing key
        // brings it back, and the box checks what the learner types.
        const State s = State::Hinted;
        QTest::newRow("hinted: Ctrl+Z") << P << s << Undo << L << None << Box2 << "yo|tu'||||" << verdad << noun << 0 << none << false;
        QTest::newRow("hinted: Ctrl+Shift+Z") << P << s << Redo << L << None << Box2 << "yo|tu'||||" << verdad << noun << 0 << none << false;
        QTest::newRow("hinted: Enter") << P << s << Enter << L << None << Box2 << "yo|tu'||||" << falso << noun << 0 << none << false;
        QTest::newRow("hinted: Tab") << P << s << Tab << L << None << Box3 << "yo|tu'||||" << verdad << noun << 0 << none << false;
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

void TestMouseAndKeys::randomInputsFollowTheDrillRules_data()
{
    QTest::addColumn<Screen>("screen");
    QTest::newRow("pronouns") << Screen::Pronouns;
    QTest::newRow("verbs") << Screen::Verbs;
}

// A few hundred random inputs of every kind, each checked against the model:
// clicks with the other buttons pressed in between, and now and then the
// verb table rewritten or cut while the drill runs. A start that finds its
// verb cut away ends the run, as it ends the program. LAPARTA_SEED repeats a
// run.
void TestMouseAndKeys::randomInputsFollowTheDrillRules()
{
    QFETCH(Screen, screen);
    bool given = false;
    const uint seed = qEnvironmentVariableIntValue("LAPARTA_SEED", &given);
    const std::mt19937::result_type start = given ? seed : 20240611u;
    qInfo("seed %u (LAPARTA_SEED=%u repeats this run)", unsigned(start), unsigned(start));
    std::mt19937 random(start);
    const auto pick = [&random](int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(random)); };

    Drill d(screen);
    Model model(screen, d.f.folder.table());
    QStringList steps;
    for (int step = 0; step < 400 && !model.ended; ++step) {
        Input input{Act::Reopen};
        const int box = boxIndex(model.focus);
        const Qt::MouseButton button =
            std::array{Qt::LeftButton, Qt::LeftButton, Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}[pick(5)];
        if (model.shown) {
            switch (pick(11)) {
            case 0:
            case 1:
            case 2: {
                static constexpr Control targets[] = {
                    Control::Box0, Control::Box1,    Control::Box2,  Control::Box3,       Control::Box4,
                    Control::Box5, Control::Verdict, Control::List,  Control::List,       Control::Start,
                    Control::Hint, Control::Cancel,  Control::Label, Control::Background, Control::Tenses};
                const Control target = targets[pick(std::size(targets) - (screen == Screen::Verbs ? 0 : 1))];
                // Now and then the window manager activates the window only
                // after the press; now and then another button is pressed
                // during a left click.
                static constexpr Act clicks[] = {Act::Click,           Act::Click,          Act::Click,
                                                 Act::Click,           Act::Click,          Act::ClickInactive,
                                                 Act::LeftAroundOther, Act::LeftInsideOther};
                const Act click = clicks[pick(std::size(clicks))];
                const bool other = click == Act::LeftAroundOther || click == Act::LeftInsideOther;
                input = {click, other ? std::array{Qt::RightButton, Qt::MiddleButton}[pick(2)] : button, target,
                         pick(7)};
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
            case 8:
            case 9:
                input = {std::array{Act::Enter, Act::Enter, Act::Enter, Act::CtrlEnter, Act::AltEnter,
                                    Act::AltLetter}[pick(6)]};
                break;
            default:
                // The teacher rebuilds the table with other names, or cuts it
                // shorter.
                if (pick(2) && model.kept > 0)
                    input = {Act::Cut, Qt::NoButton, Control::None, model.kept - 1 - pick(std::min(model.kept, 10))};
                else
                    input = {Act::Rewrite, Qt::NoButton, Control::None, 0,
                             QString(QChar(model.letter == 'v' ? 'w' : 'v'))};
                break;
            }
        }
        steps << input.toString();
        d.act(input);
        model.act(input);
        const Seen seen = d.seen();
        const QList<int> ends = model.ended ? QList<int>{1} : QList<int>();
        // A program that has ended shows nothing more: only its message counts.
        if ((!model.ended && !(seen == model.seen())) || d.f.recorder.messages != model.prompts
            || d.f.recorder.ends != ends) {
            QFAIL(qPrintable(QStringLiteral("seed %1, after %2 steps:\n  %3\nthe screen shows %4 and %5 messages, "
                                            "%6 ends;\nthe rules say %7 and %8 messages, %9 ends")
                                 .arg(start)
                                 .arg(steps.size())
                                 .arg(steps.join(QStringLiteral("\n  ")), seen.toString())
                                 .arg(d.f.recorder.messages.size())
                                 .arg(d.f.recorder.ends.size())
                                 .arg(model.seen().toString())
                                 .arg(model.prompts.size())
                                 .arg(ends.size())));
        }
    }
    qInfo("%d steps, %d messages%s", int(steps.size()), int(model.prompts.size()),
          model.ended ? ", then the program ended" : "");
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
    QCOMPARE(d.screen->focusWidget(), d.panel.entryBox(2));
    QCOMPARE(d.seen().boxes, QStringLiteral("yo|tu'|e'l|||"));
}

QTEST_MAIN(TestMouseAndKeys)
#include "test_mouse_and_keys.moc"
