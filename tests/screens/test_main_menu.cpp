#include "screens/main_menu.h"
#include "screens/verb_screen.h"
#include "support/test_support.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>

using namespace testing;

class TestMainMenu : public QObject
{
    Q_OBJECT
private slots:
    void showsWithTheFocusOnTheVerbButton();
    void layoutFollowsItsTable();
    void exitButtonEndsAtOnceWithoutACloseRequest();
    void closeRequestClosesTheTableAndEnds();
    void emptyTableSaysSoAndNeverShowsTheMenu_data();
    void emptyTableSaysSoAndNeverShowsTheMenu();
    void unreadableTableIsReportedAndEnds();
    void partRecordOpensStraightIntoTheMenu_data();
    void partRecordOpensStraightIntoTheMenu();
    void recordsLeftOutAreToldBeforeTheMenu();
    void realMessageBoxIsModalWithTitleAndOk();
};

void TestMainMenu::showsWithTheFocusOnTheVerbButton()
{
    MenuFixture f({"hablar"});
    MainMenu &menu = *f.menu;
    QCOMPARE(menu.windowTitle(), QStringLiteral("ラパルタ"));
    QCOMPARE(menu.objectName(), QStringLiteral("TOV_MAIN"));
    QCOMPARE(QApplication::focusWidget(), menu.Command1);
    QCOMPARE(menu.Command1->text(), QStringLiteral("動詞"));
    QCOMPARE(menu.verbTable().recordCount(), 1);
    QVERIFY(f.recorder.messages.isEmpty());
    QVERIFY(f.recorder.ends.isEmpty());

    // Tab follows the table's order: 動詞, 代名詞, 終了, その他, 分詞.
    const QList<QPushButton *> order{menu.Command2, menu.Command3, menu.Command4, menu.Command5, menu.Command1};
    for (QPushButton *next : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
}

void TestMainMenu::layoutFollowsItsTable()
{
    TableFolder folder;
    folder.writeVerbs({"hablar"});
    MainMenu menu;
    // The controls get their texts, and show, with their window.
    menu.showWindow();
    // Twips to pixels: 15 to one.
    QCOMPARE(menu.Command3->geometry(), QRect(408, 240, 89, 73));
    QCOMPARE(menu.control<QLabel>("Label1")->text(), QStringLiteral("ラパルタソフト"));
    QCOMPARE(menu.control<QLabel>("Label1")->palette().color(QPalette::Window), QColor(255, 255, 128));
    QCOMPARE(menu.palette().color(QPalette::Window), QColor(255, 255, 0));
    QCOMPARE(menu.control<QLabel>("Label2(0)")->text(), QStringLiteral("V1.0.0"));
    QVERIFY(!menu.control<QLabel>("Picture1")->pixmap().isNull());
    QCOMPARE(menu.control<QLabel>("Picture1")->pixmap().size(), QSize(32, 32));
    const QFont title = menu.control<QLabel>("Label1")->font();
    QVERIFY2(QFontInfo(title).family().contains("Gothic"), qPrintable(QFontInfo(title).family()));
    QCOMPARE(title.pixelSize(), 32);
    const QFont proportional = menu.Command2->font();
    QVERIFY2(QFontInfo(proportional).family().contains("PGothic"), qPrintable(QFontInfo(proportional).family()));
    // Every control lies inside the client area.
    for (QWidget *child : menu.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        QVERIFY2(menu.rect().contains(child->geometry()), qPrintable(child->objectName()));
        QVERIFY2(child->isVisible(), qPrintable(child->objectName()));
    }
}

void TestMainMenu::exitButtonEndsAtOnceWithoutACloseRequest()
{
    MenuFixture f({"hablar"});
    MainMenu &menu = *f.menu;
    QTest::mouseClick(menu.Command3, Qt::LeftButton);
    QCOMPARE(f.recorder.ends, QList<int>{0});
    // No close request ran: the table is still open.
    QVERIFY(menu.verbTable().dataFile()->isOpen());
}

void TestMainMenu::closeRequestClosesTheTableAndEnds()
{
    MenuFixture f({"hablar"});
    MainMenu &menu = *f.menu;
    // As the title bar's close button does: the request cannot be refused.
    menu.windowHandle()->close();
    QCOMPARE(f.recorder.ends, QList<int>{0});
    QVERIFY(!menu.verbTable().dataFile()->isOpen());
}

void TestMainMenu::emptyTableSaysSoAndNeverShowsTheMenu_data()
{
    QTest::addColumn<int>("bytes"); // -1: no file at all
    QTest::newRow("no file") << -1;
    QTest::newRow("empty file") << 0;
    QTest::newRow("half a record") << 530;
}

void TestMainMenu::emptyTableSaysSoAndNeverShowsTheMenu()
{
    QFETCH(int, bytes);
    TableFolder folder;
    if (bytes >= 0)
        folder.write(QByteArray(bytes, 'x'));
    Recorder recorder;
    MainMenu menu;
    menu.showWindow();
    QCOMPARE(recorder.messages, QStringList{QStringLiteral("活用表データがありません")});
    QCOMPARE(recorder.ends.size(), 1);
    QVERIFY(recorder.ends.first() != 0);
    QVERIFY(!menu.isVisible());
    QVERIFY(!menu.verbTable().dataFile()->isOpen());
    QCOMPARE(QFileInfo(QString::fromLatin1(VerbTable::FileName)).size(), qMax(bytes, 0));
}

void TestMainMenu::unreadableTableIsReportedAndEnds()
{
    TableFolder folder;
    QVERIFY(QDir().mkdir(VerbTable::FileName));
    Recorder recorder;
    MainMenu menu;
    menu.showWindow();
    QCOMPARE(recorder.messages.size(), 1);
    QVERIFY2(recorder.messages.first().startsWith("esp_verb.dat: "), qPrintable(recorder.messages.first()));
    QCOMPARE(recorder.ends, QList<int>{1});
    QVERIFY(!menu.isVisible());
}

void TestMainMenu::partRecordOpensStraightIntoTheMenu_data()
{
    QTest::addColumn<int>("bytes");
    QTest::addColumn<int>("records");
    QTest::newRow("531 bytes") << 531 << 1;
    QTest::newRow("1.5 records") << 1590 << 2;
    QTest::newRow("2.5 records") << 2650 << 2;
}

// A part-record that the count includes is a record like the others, and one
// it leaves out is no record at all: neither is worth a message.
void TestMainMenu::partRecordOpensStraightIntoTheMenu()
{
    QFETCH(int, bytes);
    QFETCH(int, records);
    TableFolder folder;
    folder.write(tableOf({"hablar", "comer", "vivir"}).left(bytes));
    Recorder recorder;
    MainMenu menu;
    menu.showWindow();
    QVERIFY(QTest::qWaitForWindowActive(&menu));
    QCOMPARE(recorder.messages, QStringList());
    QCOMPARE(QApplication::focusWidget(), menu.Command1);
    QCOMPARE(menu.verbTable().recordCount(), records);

    // The verb list shows the part-record that counts.
    QTest::mouseClick(menu.Command1, Qt::LeftButton);
    auto *verbs = static_cast<VerbScreen *>(menu.TOV_VERB.get());
    QCOMPARE(verbs->panel.List1->count(), records);
    QCOMPARE(verbs->panel.List1->item(records - 1).trimmed(), QStringList({"hablar", "comer"}).at(records - 1));
    QCOMPARE(recorder.messages, QStringList());
    QVERIFY(recorder.ends.isEmpty());
}

void TestMainMenu::recordsLeftOutAreToldBeforeTheMenu()
{
    TableFolder folder;
    writeSparseTable(qint64(40000) * VerbRecord::Size);
    Recorder recorder;
    MainMenu menu;
    menu.showWindow();
    QCOMPARE(recorder.messages.size(), 1);
    QVERIFY2(recorder.messages.first().contains("40000 件のレコードのうち、最初の 32767 件"), qPrintable(recorder.messages.first()));
    QVERIFY(recorder.ends.isEmpty());
    QVERIFY(menu.isVisible());
    QCOMPARE(menu.verbTable().recordCount(), VerbTable::MaxRecords);
}

void TestMainMenu::realMessageBoxIsModalWithTitleAndOk()
{
    TableFolder folder;
    ui::Program::setEndHandler([](int) {});
    QString title, text;
    int buttons = 0;
    bool modal = false;
    bool hasIcon = true;
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        title = box->windowTitle();
        text = box->text();
        buttons = box->buttons().size();
        modal = box->isModal();
        hasIcon = box->icon() != QMessageBox::NoIcon;
        QTest::keyClick(box, Qt::Key_Return);
    });
    MainMenu menu;
    menu.showWindow(); // returns only once the box has been dismissed
    ui::Program::setEndHandler({});
    QCOMPARE(title, QStringLiteral("ラパルタ"));
    QCOMPARE(text, QStringLiteral("活用表データがありません"));
    QCOMPARE(buttons, 1);
    QVERIFY(modal);
    QVERIFY(!hasIcon);
}

QTEST_MAIN(TestMainMenu)
#include "test_main_menu.moc"
