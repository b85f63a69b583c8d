#include "ui/list_box.h"
#include "ui/text_box.h"
#include "ui/window.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <stdexcept>

using namespace ui;
using namespace Qt::Literals::StringLiterals;

namespace {
const WindowSpec TestFrame{.name = u"TOV_TEST"_s, .caption = u"試験"_s, .frame = {0, 0, 3000, 3000}};

// The message a mistaken lookup throws with, or empty when none was thrown.
template<class T>
QString lookupFailure(const Window &window, const char *name)
{
    try {
        window.control<T>(name);
    } catch (const std::logic_error &error) {
        return QString::fromUtf8(error.what());
    }
    return {};
}
// A window whose constructor and load step give its controls texts of their
// own, as a screen does with what it reads.
class Retitled : public Window
{
public:
    static inline const ControlSpec Rows[] = {
        {.name = u"Label1"_s, .kind = Kind::Label, .text = u"行の文字"_s, .at = {0, 0, 1500, 300}, .tab = 0},
        {.name = u"Label2"_s, .kind = Kind::Label, .text = u"行の文字"_s, .at = {0, 450, 1500, 300}, .tab = 1},
        {.name = u"Command1"_s,
         .kind = Kind::Button,
         .text = u"行の文字"_s,
         .at = {0, 900, 1500, 300},
         .tab = 2,
         .accessibleName = u"行の名前"_s},
        {.name = u"V_CONJ(0)"_s,
         .kind = Kind::TextBox,
         .text = u"行の文字"_s,
         .at = {0, 1350, 1500, 300},
         .font = {Face::Mincho, 12},
         .tab = 3},
    };

    Retitled()
        : Window(TestFrame, Rows)
    {
        control<QLabel>(u"Label1")->setText(u"作る時の文字"_s);
    }

protected:
    bool load() override
    {
        control<QLabel>(u"Label2")->setText(u"読み込みの文字"_s);
        control<QPushButton>(u"Command1")->setText(u"読み込みの文字"_s);
        control<QPushButton>(u"Command1")->setAccessibleName(u"読み込みの名前"_s);
        control<TextBox>(u"V_CONJ(0)")->setText(u"読み込みの文字"_s);
        control<TextBox>(u"V_CONJ(0)")->setFont(QFont(u"serif"_s, 20));
        return true;
    }
};

// A window whose load step ends the program.
class Refused : public Window
{
public:
    Refused()
        : Window(TestFrame, {})
    {
    }
    int loads = 0;

protected:
    bool load() override
    {
        ++loads;
        return false;
    }
};
} // namespace

class TestWindow : public QObject
{
    Q_OBJECT
private slots:
    void controlsAreFoundByTheirRowsName();
    void aMistakenNameOrKindFailsLoudly();
    void twoRowsOfOneNameFailLoudly();
    void textsSetByTheScreenAreWhatTheLearnerSees();
    void rowsGiveTheirTextsBeforeTheFirstShowing();
    void aWindowWhoseLoadStepRefusesNeverShows();
    void screenReadersReadAWindowAsAWindow();
};

void TestWindow::controlsAreFoundByTheirRowsName()
{
    const ControlSpec rows[] = {
        {.name = u"Command1"_s, .kind = Kind::Button, .text = u"開始"_s, .at = {0, 0, 900, 300}, .tab = 0},
        {.name = u"List1"_s, .kind = Kind::ListBox, .at = {0, 600, 900, 900}, .tab = 1},
    };
    Window window(TestFrame, rows);
    QCOMPARE(window.control<QPushButton>("Command1")->objectName(), u"Command1"_s);
    QCOMPARE(window.control<ListBox>("List1")->objectName(), u"List1"_s);
    QCOMPARE(window.control("List1"), window.control<ListBox>("List1"));
}

void TestWindow::aMistakenNameOrKindFailsLoudly()
{
    const ControlSpec rows[] = {
        {.name = u"Command1"_s, .kind = Kind::Button, .text = u"開始"_s, .at = {0, 0, 900, 300}, .tab = 0},
    };
    Window window(TestFrame, rows);
    QCOMPARE(lookupFailure<QPushButton>(window, "Command2"), u"TOV_TEST has no QPushButton named Command2"_s);
    QCOMPARE(lookupFailure<ListBox>(window, "Command1"), u"TOV_TEST has no ui::ListBox named Command1"_s);
    QCOMPARE(lookupFailure<QPushButton>(window, "Command1"), QString());
}

void TestWindow::twoRowsOfOneNameFailLoudly()
{
    const ControlSpec rows[] = {
        {.name = u"V_MSG"_s, .kind = Kind::TextBox, .at = {0, 0, 900, 300}, .tab = 0},
        {.name = u"V_MSG"_s, .kind = Kind::TextBox, .at = {0, 600, 900, 300}, .tab = 1},
    };
    QVERIFY_THROWS_EXCEPTION(std::logic_error, Window(TestFrame, rows));
}

// The constructor's and the load step's texts, names and fonts are not
// replaced by the rows' when the window first shows.
void TestWindow::textsSetByTheScreenAreWhatTheLearnerSees()
{
    Retitled window;
    QVERIFY(window.showWindow());
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.control<QLabel>(u"Label1")->text(), u"作る時の文字"_s);
    QCOMPARE(window.control<QLabel>(u"Label2")->text(), u"読み込みの文字"_s);
    QCOMPARE(window.control<QPushButton>(u"Command1")->text(), u"読み込みの文字"_s);
    QCOMPARE(window.control<QPushButton>(u"Command1")->accessibleName(), u"読み込みの名前"_s);
    QCOMPARE(window.control<TextBox>(u"V_CONJ(0)")->text(), u"読み込みの文字"_s);
    QCOMPARE(window.control<TextBox>(u"V_CONJ(0)")->font().pixelSize(), -1); // the load step's point size
    QCOMPARE(window.control<TextBox>(u"V_CONJ(0)")->font().pointSize(), 20);
    // Hidden and shown again, it keeps them.
    window.hideWindow();
    QVERIFY(window.showWindow());
    QCOMPARE(window.control<QLabel>(u"Label2")->text(), u"読み込みの文字"_s);
    QCOMPARE(window.control<TextBox>(u"V_CONJ(0)")->text(), u"読み込みの文字"_s);
}

// A control has its row's text and name from the start, and its font once
// the window shows; a label shows its text as it is, never as markup.
void TestWindow::rowsGiveTheirTextsBeforeTheFirstShowing()
{
    const ControlSpec rows[] = {
        {.name = u"Label1"_s,
         .kind = Kind::Label,
         .text = u"<b>太字</b>"_s,
         .at = {0, 0, 1500, 300},
         .font = {Face::Gothic, 24},
         .tab = 0},
        {.name = u"Command1"_s, .kind = Kind::Button, .text = u"開始"_s, .at = {0, 450, 900, 300}, .tab = 1},
    };
    Window window(TestFrame, rows);
    auto *label = window.control<QLabel>(u"Label1");
    QCOMPARE(label->text(), u"<b>太字</b>"_s);
    QCOMPARE(label->textFormat(), Qt::PlainText);
    QCOMPARE(label->accessibleName(), u"<b>太字</b>"_s);
    QCOMPARE(window.control<QPushButton>(u"Command1")->text(), u"開始"_s);
    QCOMPARE(window.accessibleName(), u"試験"_s);
    QVERIFY(window.showWindow());
    QCOMPARE(label->font().pixelSize(), 32);
}

void TestWindow::aWindowWhoseLoadStepRefusesNeverShows()
{
    Refused window;
    QVERIFY(!window.showWindow());
    QVERIFY(!window.isVisible());
    QVERIFY(!window.showWindow());
    QVERIFY(!window.isVisible());
    QCOMPARE(window.loads, 1);
}

// Once installed, as main() does: a window is a frame to a screen reader,
// its controls inside it.
void TestWindow::screenReadersReadAWindowAsAWindow()
{
    Window::installAccessibleRole();
    const ControlSpec rows[] = {
        {.name = u"Command1"_s, .kind = Kind::Button, .text = u"開始"_s, .at = {0, 0, 900, 300}, .tab = 0},
    };
    Window window(TestFrame, rows);
    QAccessibleInterface *read = QAccessible::queryAccessibleInterface(&window);
    QVERIFY(read);
    QCOMPARE(read->role(), QAccessible::Window);
    QCOMPARE(read->text(QAccessible::Name), u"試験"_s);
    QCOMPARE(read->childCount(), 1);
    QCOMPARE(read->child(0)->role(), QAccessible::Button);
}

QTEST_MAIN(TestWindow)
#include "test_window.moc"
