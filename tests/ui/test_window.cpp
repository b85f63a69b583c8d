#include "ui/list_box.h"
#include "ui/window.h"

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
} // namespace

class TestWindow : public QObject
{
    Q_OBJECT
private slots:
    void controlsAreFoundByTheirRowsName();
    void aMistakenNameOrKindFailsLoudly();
    void twoRowsOfOneNameFailLoudly();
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

QTEST_MAIN(TestWindow)
#include "test_window.moc"
