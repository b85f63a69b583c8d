#include "ui/list_box.h"
#include "ui/text_box.h"
#include "ui/window.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <span>
#include <stdexcept>
#include <vector>

using namespace ui;
using namespace Qt::Literals::StringLiterals;

namespace {
const WindowSpec TestFrame{.name = u"testWindow"_s, .caption = u"試験"_s, .frame = {0, 0, 3000, 3000}};

// The message that building these rows throws with, or empty when none was
// thrown.
QString buildFailure(std::span<const ControlSpec> rows)
{
    try {
        Window(TestFrame).build(rows);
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
    Retitled()
        : Window(TestFrame)
    {
        const ControlSpec rows[] = {
            {.name = u"title"_s, .kind = Kind::Label, .text = u"行の文字"_s, .at = {0, 0, 1500, 300}, .into = &title},
            {.name = u"note"_s, .kind = Kind::Label, .text = u"行の文字"_s, .at = {0, 450, 1500, 300}, .into = &note},
            {.name = u"button"_s,
             .kind = Kind::Button,
             .text = u"行の文字"_s,
             .at = {0, 900, 1500, 300},
             .tab = 0,
             .accessibleName = u"行の名前"_s,
             .into = &button},
            {.name = u"box"_s,
             .kind = Kind::TextBox,
             .text = u"行の文字"_s,
             .at = {0, 1350, 1500, 300},
             .font = {Face::Mincho, 12},
             .tab = 1,
             .into = &box},
        };
        build(rows);
        title->setText(u"作る時の文字"_s);
    }

    QLabel *title = nullptr;
    QLabel *note = nullptr;
    QPushButton *button = nullptr;
    TextBox *box = nullptr;

protected:
    bool load() override
    {
        note->setText(u"読み込みの文字"_s);
        button->setText(u"読み込みの文字"_s);
        button->setAccessibleName(u"読み込みの名前"_s);
        box->setText(u"読み込みの文字"_s);
        box->setFont(QFont(u"serif"_s, 20));
        return true;
    }
};

// A window whose load step ends the program.
class Refused : public Window
{
public:
    Refused()
        : Window(TestFrame)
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
    void rowsPutTheirControlsInTheirSlots();
    void aMistakenLayoutFailsLoudly_data();
    void aMistakenLayoutFailsLoudly();
    void textsSetByTheScreenAreWhatTheLearnerSees();
    void rowsGiveTheirTextsBeforeTheFirstShowing();
    void aWindowWhoseLoadStepRefusesNeverShows();
    void screenReadersReadAWindowAsAWindow();
};

// Each row's control lands in its slot, of its kind, a control of the window
// with the row's name; the window is as large as its controls need.
void TestWindow::rowsPutTheirControlsInTheirSlots()
{
    QPushButton *button = nullptr;
    ListBox *list = nullptr;
    const ControlSpec rows[] = {
        {.name = u"button"_s,
         .kind = Kind::Button,
         .text = u"開始"_s,
         .at = {0, 0, 900, 300},
         .tab = 0,
         .into = &button},
        {.name = u"caption"_s, .kind = Kind::Label, .text = u"動詞"_s, .at = {0, 300, 900, 300}},
        {.name = u"list"_s, .kind = Kind::ListBox, .at = {0, 600, 900, 9000}, .tab = 1, .into = &list},
    };
    Window window(TestFrame);
    window.build(rows);
    QVERIFY(button && list);
    QCOMPARE(button->parent(), &window);
    QCOMPARE(button->text(), u"開始"_s);
    QCOMPARE(list->parent(), &window);
    QCOMPARE(list->objectName(), u"list"_s);
    QCOMPARE(window.findChildren<QLabel *>().size(), 1);
    QVERIFY(window.height() > list->geometry().bottom());
}

void TestWindow::aMistakenLayoutFailsLoudly_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("thrown");
    QTest::newRow("a list's slot for a button")
        << u"button in list slot"_s << u"testWindow has a slot for button that takes no QPushButton"_s;
    QTest::newRow("two rows of one name") << u"two of one name"_s << u"testWindow has two controls named box"_s;
    QTest::newRow("a label naming no row")
        << u"label for no row"_s << u"testWindow has no control named nothing for caption to name"_s;
    QTest::newRow("a label in the tab order")
        << u"label with a tab"_s << u"testWindow has a tab index on caption, which takes no focus"_s;
    QTest::newRow("two controls at one tab index")
        << u"tab given twice"_s << u"testWindow has two controls at tab index 0"_s;
    QTest::newRow("a sound table") << u"sound"_s << QString();
}

void TestWindow::aMistakenLayoutFailsLoudly()
{
    QFETCH(QString, row);
    QFETCH(QString, thrown);
    ListBox *list = nullptr;
    TextBox *box = nullptr;
    std::vector<ControlSpec> rows = {
        {.name = u"box"_s, .kind = Kind::TextBox, .at = {0, 0, 900, 300}, .tab = 0, .into = &box},
        {.name = u"caption"_s, .kind = Kind::Label, .text = u"判定"_s, .at = {0, 300, 900, 300}, .buddy = u"box"_s},
    };
    if (row == u"button in list slot")
        rows.push_back({.name = u"button"_s, .kind = Kind::Button, .at = {0, 600, 900, 300}, .into = &list});
    else if (row == u"two of one name")
        rows.push_back({.name = u"box"_s, .kind = Kind::TextBox, .at = {0, 600, 900, 300}});
    else if (row == u"label for no row")
        rows[1].buddy = u"nothing"_s;
    else if (row == u"label with a tab")
        rows[1].tab = 1;
    else if (row == u"tab given twice")
        rows.push_back({.name = u"second"_s, .kind = Kind::TextBox, .at = {0, 600, 900, 300}, .tab = 0});
    QCOMPARE(buildFailure(rows), thrown);
}

// The constructor's and the load step's texts, names and fonts are not
// replaced by the rows' when the window first shows.
void TestWindow::textsSetByTheScreenAreWhatTheLearnerSees()
{
    Retitled window;
    QVERIFY(window.showWindow());
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.title->text(), u"作る時の文字"_s);
    QCOMPARE(window.note->text(), u"読み込みの文字"_s);
    QCOMPARE(window.button->text(), u"読み込みの文字"_s);
    QCOMPARE(window.button->accessibleName(), u"読み込みの名前"_s);
    QCOMPARE(window.box->text(), u"読み込みの文字"_s);
    QCOMPARE(window.box->font().pixelSize(), -1); // the load step's point size
    QCOMPARE(window.box->font().pointSize(), 20);
    // Hidden and shown again, it keeps them.
    window.hideWindow();
    QVERIFY(window.showWindow());
    QCOMPARE(window.note->text(), u"読み込みの文字"_s);
    QCOMPARE(window.box->text(), u"読み込みの文字"_s);
}

// A control has its row's text and name from the start, and its font once
// the window shows; a label shows its text as it is, never as markup.
void TestWindow::rowsGiveTheirTextsBeforeTheFirstShowing()
{
    QLabel *label = nullptr;
    QPushButton *button = nullptr;
    const ControlSpec rows[] = {
        {.name = u"label"_s,
         .kind = Kind::Label,
         .text = u"<b>太字</b>"_s,
         .at = {0, 0, 1500, 300},
         .font = {Face::Gothic, 24},
         .into = &label},
        {.name = u"button"_s,
         .kind = Kind::Button,
         .text = u"開始"_s,
         .at = {0, 450, 900, 300},
         .tab = 0,
         .into = &button},
    };
    Window window(TestFrame);
    window.build(rows);
    QCOMPARE(label->text(), u"<b>太字</b>"_s);
    QCOMPARE(label->textFormat(), Qt::PlainText);
    QCOMPARE(label->accessibleName(), u"<b>太字</b>"_s);
    QCOMPARE(button->text(), u"開始"_s);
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
// its controls inside it in the order of the table, whatever their tab order.
void TestWindow::screenReadersReadAWindowAsAWindow()
{
    Window::installAccessibleRole();
    const ControlSpec rows[] = {
        {.name = u"caption"_s, .kind = Kind::Label, .text = u"動詞"_s, .at = {0, 0, 900, 300}},
        {.name = u"button"_s, .kind = Kind::Button, .text = u"開始"_s, .at = {0, 300, 900, 300}, .tab = 1},
        {.name = u"box"_s, .kind = Kind::TextBox, .at = {0, 600, 900, 300}, .tab = 0, .accessibleName = u"判定"_s},
    };
    Window window(TestFrame);
    window.build(rows);
    QAccessibleInterface *read = QAccessible::queryAccessibleInterface(&window);
    QVERIFY(read);
    QCOMPARE(read->role(), QAccessible::Window);
    QCOMPARE(read->text(QAccessible::Name), u"試験"_s);
    QCOMPARE(read->childCount(), 3);
    QCOMPARE(read->child(0)->text(QAccessible::Name), u"動詞"_s);
    QCOMPARE(read->child(1)->role(), QAccessible::Button);
    QCOMPARE(read->child(2)->text(QAccessible::Name), u"判定"_s);
}

QTEST_MAIN(TestWindow)
#include "test_window.moc"
