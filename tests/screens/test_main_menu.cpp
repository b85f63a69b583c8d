#include "screens/main_menu.h"
#include "screens/table_messages.h"
#include "screens/verb_screen.h"
#include "support/test_support.h"
#include "ui/message_box.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

using namespace testing;

Q_DECLARE_METATYPE(std::function<void(const QString &)>)

namespace {
// The window's label, or button, that reads this text; the test fails
// without one.
template<class Control>
Control *reading(const QWidget &window, const QString &text)
{
    for (Control *control : window.findChildren<Control *>())
        if (control->text() == text)
            return control;
    qFatal("no control reads %s", qPrintable(text));
}

QLabel *labelReading(const QWidget &window, const char *text)
{
    return reading<QLabel>(window, QString::fromUtf8(text));
}

QPushButton *buttonReading(const QWidget &window, const char *text)
{
    return reading<QPushButton>(window, QString::fromUtf8(text));
}

// The window's one picture.
const QLabel *picture(const QWidget &window)
{
    for (const QLabel *label : window.findChildren<QLabel *>())
        if (!label->pixmap().isNull())
            return label;
    qFatal("no picture in %s", qPrintable(window.objectName()));
}
} // namespace

class TestMainMenu : public QObject
{
    Q_OBJECT
private slots:
    void showsWithTheFocusOnTheVerbButton();
    void buttonsOpenTheirDrills();
    void layoutFollowsItsTable();
    void exitButtonEndsAtOnceWithoutACloseRequest();
    void closeRequestClosesTheTableAndEnds();
    void emptyTableSaysSoAndNeverShowsTheMenu_data();
    void emptyTableSaysSoAndNeverShowsTheMenu();
    void unreadableTableIsToldInJapaneseAndEnds_data();
    void unreadableTableIsToldInJapaneseAndEnds();
    void tableChangedWhileInUse_data();
    void tableChangedWhileInUse();
    void partRecordOpensStraightIntoTheMenu_data();
    void partRecordOpensStraightIntoTheMenu();
    void recordsLeftOutAreToldBeforeTheMenu_data();
    void recordsLeftOutAreToldBeforeTheMenu();
    void realMessageBoxIsModalWithTitleAndOk();
    void messageNamingAMarkupPathShowsItAsText();
};

void TestMainMenu::showsWithTheFocusOnTheVerbButton()
{
    MenuFixture f({"hablar"});
    MainMenu &menu = *f.menu;
    QCOMPARE(menu.windowTitle(), QStringLiteral("ラパルタ"));
    QCOMPARE(QApplication::focusWidget(), f.button("動詞"));
    QCOMPARE(f.verbTable.recordCount(), 1);
    QVERIFY(f.recorder.messages.isEmpty());
    QVERIFY(f.recorder.ends.isEmpty());

    // Tab goes round the buttons, 終了 among them, in the order of their tab
    // indices, from 動詞 back to it.
    QStringList order;
    for (size_t i = 0; i < MainMenu::drills().size() + 1; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        auto *button = qobject_cast<QPushButton *>(QApplication::focusWidget());
        QVERIFY(button);
        order << button->text();
    }
    QCOMPARE(order, (QStringList{"代名詞", "終了", "その他", "分詞", "動詞"}));
}

// The menu's buttons as the learner sees them, from the left: each caption
// and the window it opens, whose キャンセル brings the menu back; 終了 last.
void TestMainMenu::buttonsOpenTheirDrills()
{
    MenuFixture f({"hablar"});
    const QList<std::pair<QString, QString>> expected{{"動詞", "動詞の活用練習"},
                                                      {"分詞", "分詞の活用練習"},
                                                      {"代名詞", "代名詞の活用練習"},
                                                      {"その他", "その他の活用練習"},
                                                      {"終了", {}}};
    QList<QPushButton *> buttons = f.menu->findChildren<QPushButton *>();
    std::sort(buttons.begin(), buttons.end(),
              [](const QPushButton *a, const QPushButton *b) { return a->geometry().left() < b->geometry().left(); });
    QCOMPARE(buttons.size(), expected.size());
    for (qsizetype i = 0; i < buttons.size(); ++i) {
        QPushButton *button = buttons[i];
        const auto &[caption, window] = expected[i];
        QCOMPARE(button->text(), caption);
        QCOMPARE(button->accessibleName(), caption);
        QCOMPARE(button->geometry().top(), 240);
        QVERIFY(f.menu->rect().contains(button->geometry()));
        QVERIFY(i == 0 || button->geometry().left() > buttons[i - 1]->geometry().right());
        if (window.isEmpty())
            continue;

        QTest::mouseClick(button, Qt::LeftButton);
        DrillScreen *screen = shownWindow();
        QVERIFY2(screen, qPrintable(caption));
        QCOMPARE(screen->windowTitle(), window);
        QVERIFY(!f.menu->isVisible());
        QTest::mouseClick(controlsOf(screen).cancelButton, Qt::LeftButton);
        QVERIFY(f.menu->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(f.menu.get()));
    }
}

void TestMainMenu::layoutFollowsItsTable()
{
    TableFolder folder;
    folder.writeVerbs({"hablar"});
    Recorder recorder;
    VerbTable table(folder.table());
    AnswerKey key;
    MainMenu menu(recorder.context, table, key);
    menu.showWindow();
    // Twips to pixels: 15 to one. 終了 stands after the drills' buttons,
    // 1440 twips apart from 360.
    const int drills = int(MainMenu::drills().size());
    QCOMPARE(buttonReading(menu, "終了")->geometry(), QRect(ui::pixels(360 + 1440 * drills), 240, 89, 73));
    QLabel *heading = labelReading(menu, "ラパルタソフト");
    QCOMPARE(heading->palette().color(QPalette::Window), QColor(255, 255, 128));
    QCOMPARE(menu.palette().color(QPalette::Window), QColor(255, 255, 0));
    QVERIFY(labelReading(menu, "V1.0.0"));
    const QLabel *icon = picture(menu);
    QCOMPARE(icon->pixmap().size(), QSize(32, 32));
    const QFont title = heading->font();
    QVERIFY2(QFontInfo(title).family().contains("Gothic"), qPrintable(QFontInfo(title).family()));
    QCOMPARE(title.pixelSize(), 32);
    const QFont proportional = buttonReading(menu, "代名詞")->font();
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
    QTest::mouseClick(f.button("終了"), Qt::LeftButton);
    QCOMPARE(f.recorder.ends, QList<int>{0});
    // No close request ran: the table is still open.
    QVERIFY(f.verbTable.dataFile()->isOpen());
}

void TestMainMenu::closeRequestClosesTheTableAndEnds()
{
    MenuFixture f({"hablar"});
    MainMenu &menu = *f.menu;
    // As the title bar's close button does: the request cannot be refused.
    menu.windowHandle()->close();
    QCOMPARE(f.recorder.ends, QList<int>{0});
    QVERIFY(!f.verbTable.dataFile()->isOpen());
}

void TestMainMenu::emptyTableSaysSoAndNeverShowsTheMenu_data()
{
    QTest::addColumn<int>("bytes"); // -1: no file at all
    // The note for standard error, beside the message box's fixed text;
    // FOLDER and FILE stand for the table's folder and path.
    QTest::addColumn<QString>("note");
    QTest::newRow("no file")
        << -1
        << "動詞表 esp_verb.dat がないため、空のファイルを作りました。動詞表は、起動したフォルダー "
           "FOLDER だけで探します。動詞表のあるフォルダーで起動してください。";
    QTest::newRow("empty file") << 0 << "動詞表 FILE は空です（0 バイト）。";
    QTest::newRow("half a record") << 530 << "動詞表 FILE には、レコードが 1 つもありません（530 バイト）。";
}

void TestMainMenu::emptyTableSaysSoAndNeverShowsTheMenu()
{
    QFETCH(int, bytes);
    TableFolder folder;
    if (bytes >= 0)
        folder.write(QByteArray(bytes, 'x'));
    Recorder recorder;
    VerbTable table(folder.table());
    AnswerKey key;
    MainMenu menu(recorder.context, table, key);
    menu.showWindow();
    QCOMPARE(recorder.messages, QStringList{QStringLiteral("活用表データがありません")});
    QFETCH(QString, note);
    const QFileInfo file(folder.table());
    QCOMPARE(TableMessages::noRecords(table),
             note.replace(QStringLiteral("FOLDER"), file.absolutePath())
                 .replace(QStringLiteral("FILE"), file.absoluteFilePath()));
    QCOMPARE(recorder.ends.size(), 1);
    QVERIFY(recorder.ends.first() != 0);
    QVERIFY(!menu.isVisible());
    QVERIFY(!table.dataFile()->isOpen());
    QCOMPARE(QFileInfo(folder.table()).size(), qMax(bytes, 0));
}

void TestMainMenu::unreadableTableIsToldInJapaneseAndEnds_data()
{
    QTest::addColumn<std::function<void(const QString &table)>>("make");
    // %1: the table's path; %2: nowhere.dat and %3: a, in the table's folder
    QTest::addColumn<QString>("message");
    using Make = std::function<void(const QString &)>;
    QTest::newRow("a folder") << Make([](const QString &table) { QDir().mkdir(table); })
                              << "%1 はフォルダーで、動詞表ではありません。";
    QTest::newRow("a fifo") << Make([](const QString &table) { mkfifo(QFile::encodeName(table).constData(), 0644); })
                            << "%1 は普通のファイルではありません。動詞表として読めません。";
    QTest::newRow("a dangling link") << Make([](const QString &table) { QFile::link("nowhere.dat", table); })
                                     << "動詞表 %1 のリンク先 %2 が見つかりません。";
    QTest::newRow("a loop of two links") << Make([](const QString &table) {
        QFile::link(QStringLiteral("a"), table);
        QFile::link(QString::fromLatin1(VerbTable::FileName), QFileInfo(table).dir().filePath(QStringLiteral("a")));
    }) << "動詞表 %1 はシンボリックリンクが循環しています（%1 → %3 → %1）。";
    QTest::newRow("a link into a folder that is a loop")
        << Make([](const QString &table) {
               QFile::link(QStringLiteral("a/esp_verb.dat"), table);
               QFile::link(QStringLiteral("a"), QFileInfo(table).dir().filePath(QStringLiteral("a")));
           })
        << "動詞表 %1 のリンク先 %3/esp_verb.dat は、途中のフォルダーでシンボリックリンクが循環していて開けません（%3 "
           "→ %3）。";
    QTest::newRow("a removed folder") << Make([](const QString &table) {
        QDir(QFileInfo(table).path()).removeRecursively();
    }) << "動詞表 %1 がなく、空の動詞表も作れません。";
    // Run as root, this row is skipped: tests/run-unprivileged.sh runs it again
    // as an ordinary user.
    QTest::newRow("no permission") << Make([](const QString &table) {
        writeTable(table, tableOf({"hablar"}));
        QFile::setPermissions(table, {});
    }) << "動詞表 %1 を読む許可がありません。";
}

// The learner is told what is wrong with the table in Japanese, naming it;
// the system's own words go only to standard error. No menu shows.
void TestMainMenu::unreadableTableIsToldInJapaneseAndEnds()
{
    QFETCH(std::function<void(const QString &)>, make);
    QFETCH(QString, message);
    // Root reads whatever the permissions say.
    if (geteuid() == 0 && QByteArrayView(QTest::currentDataTag()) == "no permission")
        QSKIP("root reads the table whatever its permissions say; this row runs as nobody on its own");
    TableFolder folder;
    make(folder.table());
    Recorder recorder;
    VerbTable table(folder.table());
    AnswerKey key;
    MainMenu menu(recorder.context, table, key);
    QVERIFY(!menu.showWindow());
    // Links are named by their whole paths.
    const QDir dir(folder.path());
    QCOMPARE(recorder.messages,
             QStringList{QString(message)
                             .replace(QStringLiteral("%1"), folder.table())
                             .replace(QStringLiteral("%2"), dir.filePath(QStringLiteral("nowhere.dat")))
                             .replace(QStringLiteral("%3"), dir.filePath(QStringLiteral("a")))});
    QCOMPARE(recorder.ends, QList<int>{1});
    QVERIFY(!menu.isVisible());
}

void TestMainMenu::tableChangedWhileInUse_data()
{
    QTest::addColumn<int>("records");
    QTest::addColumn<int>("verb");
    QTest::addColumn<bool>("rewritten");  // every verb renamed in place, "v<n>" to "w<n>"
    QTest::addColumn<int>("keptRecords"); // -1: not cut
    QTest::addColumn<bool>("ends");
    // After the list is filled the last records are still in memory, read
    // ahead, and the first ones are not; 開始 reads the file either way.
    QTest::newRow("a verb near the end, cut before it") << 100 << 91 << false << 10 << true;
    QTest::newRow("a verb in the middle, cut before it") << 200 << 150 << false << 100 << true;
    QTest::newRow("a verb near the start, still in the file") << 100 << 5 << false << 10 << false;
    QTest::newRow("a verb near the end, still in the file") << 100 << 91 << false << 95 << false;
    QTest::newRow("the first verb, cut to three") << 6 << 1 << false << 3 << false;
    QTest::newRow("cut right after the verb") << 100 << 91 << false << 91 << false;
    QTest::newRow("rewritten in place, the first verb") << 6 << 1 << true << -1 << false;
    QTest::newRow("rewritten in place, a verb near the end") << 100 << 91 << true << -1 << false;
    QTest::newRow("rewritten and cut after the verb") << 100 << 91 << true << 95 << false;
    QTest::newRow("rewritten and cut before the verb") << 100 << 91 << true << 10 << true;
}

// The learner starts a verb; the table is changed; 開始 reads the verb again
// from the file. A verb still in it starts with its forms as they are now;
// one cut away ends the program with a message.
void TestMainMenu::tableChangedWhileInUse()
{
    QFETCH(int, records);
    QFETCH(int, verb);
    QFETCH(bool, rewritten);
    QFETCH(int, keptRecords);
    QFETCH(bool, ends);
    const auto verbsNamed = [records](char letter) {
        QStringList verbs;
        for (int n = 1; n <= records; ++n)
            verbs << QStringLiteral("%1%2").arg(letter).arg(n);
        return verbs;
    };
    MenuFixture f(verbsNamed('v'));
    auto *screen = f.open<VerbScreen>("動詞");
    clickItem(controlsOf(screen).itemList, verb - 1);
    clickItem(tenseList(screen), 0); // leaving the verbs asks for a tense
    clickItem(tenseList(screen), 0);
    QTest::mouseClick(controlsOf(screen).startButton, Qt::LeftButton);
    QCOMPARE(focused(), controlsOf(screen).entryBox(0));
    f.recorder.messages.clear();

    if (rewritten) {
        QFile file(f.folder.table());
        QVERIFY(file.open(QIODevice::ReadWrite)); // the same file, not a new one in its place
        const QByteArray bytes = tableOf(verbsNamed('w'));
        QCOMPARE(file.write(bytes), bytes.size());
    }
    if (keptRecords >= 0)
        QVERIFY(QFile::resize(f.folder.table(), qint64(keptRecords) * VerbRecord::Size));
    QTest::mouseClick(controlsOf(screen).startButton, Qt::LeftButton);
    if (ends) {
        QCOMPARE(f.recorder.messages,
                 QStringList{QStringLiteral("動詞表 %1 が使用中に短くなりました。").arg(f.folder.table())});
        QCOMPARE(f.recorder.ends, QList<int>{1});
        return;
    }
    QCOMPARE(f.recorder.messages, QStringList());
    QCOMPARE(f.recorder.ends, QList<int>());
    QCOMPARE(focused(), controlsOf(screen).entryBox(0));
    const QString now = QStringLiteral("%1%2-t0p0").arg(rewritten ? 'w' : 'v').arg(verb);
    const QString before = QStringLiteral("v%1-t0p0").arg(verb);
    if (rewritten) {
        answer(before);
        QCOMPARE(controlsOf(screen).verdictBox->text(), QStringLiteral("Falso "));
    }
    answer(now);
    QCOMPARE(controlsOf(screen).verdictBox->text(), QStringLiteral("Verdad"));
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
    VerbTable table(folder.table());
    AnswerKey key;
    MainMenu menu(recorder.context, table, key);
    menu.showWindow();
    QVERIFY(QTest::qWaitForWindowActive(&menu));
    QCOMPARE(recorder.messages, QStringList());
    QCOMPARE(QApplication::focusWidget(), buttonReading(menu, "動詞"));
    QCOMPARE(table.recordCount(), records);

    // The verb list shows the part-record that counts.
    QTest::mouseClick(buttonReading(menu, "動詞"), Qt::LeftButton);
    auto *verbs = shownWindow<VerbScreen>();
    QVERIFY(verbs);
    QCOMPARE(controlsOf(verbs).itemList->count(), records);
    QCOMPARE(controlsOf(verbs).itemList->item(records - 1).trimmed(), QStringList({"hablar", "comer"}).at(records - 1));
    QCOMPARE(recorder.messages, QStringList());
    QVERIFY(recorder.ends.isEmpty());
}

void TestMainMenu::recordsLeftOutAreToldBeforeTheMenu_data()
{
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("message"); // empty: none; %1 the table's path
    const qint64 record = VerbRecord::Size;
    QTest::newRow("40000 records") << 40000 * record
                                   << "動詞表 %1 の 40000 件のレコードのうち、最初の 32767 件だけを使います。";
    // 600 bytes are more than half a record: they count as record 32768.
    QTest::newRow("32767 records and a counted part")
        << 32767 * record + 600 << "動詞表 %1 の 32768 件のレコードのうち、最初の 32767 件だけを使います。";
    QTest::newRow("32767 records and a part left out") << 32767 * record + 500 << QString();
    QTest::newRow("32767 records") << 32767 * record << QString();
}

void TestMainMenu::recordsLeftOutAreToldBeforeTheMenu()
{
    QFETCH(qint64, bytes);
    QFETCH(QString, message);
    TableFolder folder;
    writeSparseTable(folder.table(), bytes);
    Recorder recorder;
    VerbTable table(folder.table());
    AnswerKey key;
    MainMenu menu(recorder.context, table, key);
    QVERIFY(menu.showWindow());
    QCOMPARE(recorder.messages, message.isEmpty() ? QStringList() : QStringList{message.arg(folder.table())});
    QVERIFY(recorder.ends.isEmpty());
    QVERIFY(menu.isVisible());
    QCOMPARE(table.recordCount(), VerbTable::MaxRecords);
}

// What the learner sees of a message box: taken from the real box while it
// shows, then dismissed with Enter.
struct SeenBox
{
    QString title;
    QString text;
    int buttons = 0;
    bool modal = false;
    bool icon = true;
    bool okIcon = true;
    Qt::TextFormat format = Qt::AutoText;
};

static void watchNextBox(SeenBox &seen)
{
    QTimer::singleShot(0, [&seen] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        const auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        QVERIFY(label);
        seen = {.title = box->windowTitle(),
                .text = label->text(),
                .buttons = int(box->buttons().size()),
                .modal = box->isModal(),
                .icon = box->icon() != QMessageBox::NoIcon,
                .okIcon = box->button(QMessageBox::Ok) && !box->button(QMessageBox::Ok)->icon().isNull(),
                .format = label->textFormat()};
        QTest::keyClick(box, Qt::Key_Return);
    });
}

// A style that puts standard icons on dialog buttons, as some desktops' do,
// for as long as it lives.
class IconButtonsStyle : public QProxyStyle
{
public:
    IconButtonsStyle()
        : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
    {
    }
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returned) const override
    {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

struct StyleWithIconButtons
{
    StyleWithIconButtons() { QApplication::setStyle(new IconButtonsStyle); }
    ~StyleWithIconButtons() { QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion"))); }
};

void TestMainMenu::realMessageBoxIsModalWithTitleAndOk()
{
    const StyleWithIconButtons style;
    TableFolder folder;
    Recorder recorder;
    recorder.context.showMessage = ui::MessageBox::show;
    SeenBox seen;
    watchNextBox(seen);
    VerbTable table(folder.table());
    AnswerKey key;
    MainMenu menu(recorder.context, table, key);
    QVERIFY(!menu.showWindow()); // returns only once the box has been dismissed
    QCOMPARE(seen.title, QStringLiteral("ラパルタ"));
    QCOMPARE(seen.text, QStringLiteral("活用表データがありません"));
    QCOMPARE(seen.buttons, 1);
    QVERIFY(seen.modal);
    QVERIFY(!seen.icon);
    QVERIFY(!seen.okIcon);
    QVERIFY(!menu.isVisible());
}

// A path that looks like markup is shown as it is: a dangling link whose
// target is an image tag loads no picture and names the tag.
void TestMainMenu::messageNamingAMarkupPathShowsItAsText()
{
    TableFolder folder;
    const QString markup = QStringLiteral("<img src=x.png><h1>big</h1>");
    QVERIFY(QFile::link(markup, folder.table()));
    Recorder recorder;
    recorder.context.showMessage = ui::MessageBox::show;
    SeenBox seen;
    watchNextBox(seen);
    VerbTable table(folder.table());
    AnswerKey key;
    MainMenu menu(recorder.context, table, key);
    QVERIFY(!menu.showWindow());
    QCOMPARE(
        seen.text,
        QStringLiteral("動詞表 %1 のリンク先 %2/%3 が見つかりません。").arg(folder.table(), folder.path(), markup));
    QCOMPARE(seen.format, Qt::PlainText);
    QCOMPARE(recorder.ends, QList<int>{1});
}

QTEST_MAIN(TestMainMenu)
#include "test_main_menu.moc"
