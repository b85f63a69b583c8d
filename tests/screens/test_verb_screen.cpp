/*
 * Drives the verb conjugation drill window through its real controls, as a learner would. Each
 * test builds a MenuFixture over a temporary verb table, opens the window with the menu's 動詞
 * button, then clicks, hovers and types into it. Most tables hold marked records, so the right
 * answer for verb v, tense t and person p is the text "v-t<t>p<p>", and a test can type it without
 * any conjugation data. The fixture's Recorder collects message texts instead of showing boxes and
 * drives the hint's clock, so tests compare recorded texts and what duringWait saw. startItem is
 * the shared setup for every test that needs a started item.
 */
#include "screens/verb_screen.h"
#include "support/test_support.h"
#include "ui/message_box.h"

#include <QMessageBox>
#include <QTimer>
#include <QToolTip>
#include <QWindow>

using namespace testing;
using Grammar::Tense;
using ui::colours::Blue;
using ui::colours::Red;

// Lets Grammar::Tense be a column of the data tables below, read back with QFETCH.
Q_DECLARE_METATYPE(Grammar::Tense)

namespace {
// The texts the window asks with when the focus leaves a list that has no selection; tests compare
// them with what the recorder collected.
const QString NoVerb = QStringLiteral("動詞を選択してください");
const QString NoTense = QStringLiteral("時制を選択してください");
} // namespace

// Each private slot is one test run by QTest, and each _data slot feeds rows to the slot of the
// same name.
class TestVerbScreen : public QObject
{
    Q_OBJECT
private slots:
    void firstShowingListsVerbsAndTenses();
    void answersAreTheFormsOfTheSelectedVerbAndTense_data();
    void answersAreTheFormsOfTheSelectedVerbAndTense();
    void wrongAnswerClearsTheBoxInRed();
    void typedAnswerComparison_data();
    void typedAnswerComparison();
    void enterIsSwallowedAndOtherKeysActAsUsual();
    void neverStartedKeyAcceptsNothing();
    void cancelBlanksTheKeyAndKeepsTheWindow();
    void closingTheWindowActsAsCancel();
    void focusCannotLeaveAListWithoutSelection();
    void realMessageBoxFromTheListIsShownOnce();
    void verbThenListOfTensesAsksForATense();
    void leavingTensesWithoutAVerbAsksForAVerb();
    void leavingTheVerbListWithBothSelectedRestartsTheItem();
    void sameInfinitiveTwiceLeadsToEachRecord();
    void clickOnTheOtherListAfterAStartKeepsItsSelection();
    void cutOffVerbsShowWholeInATooltip();
    void markupInTheTableShowsAsText_data();
    void markupInTheTableShowsAsText();
    void hintShowsTheAnswerInRedDuringTheWait();
    void hintBeforeAnyBoxHadTheFocusShowsTheFirst();

private:
    // Selects verb and tense with the mouse, the way a learner does, and starts.
    void startItem(MenuFixture &f, VerbScreen *screen, int verb, Grammar::Tense tense);
};

// The tense list is clicked twice because the first click only takes the focus out of the verb
// list, which records NoTense without selecting. The Start click then takes the focus out of the
// tense list, which fills the answer key.
void TestVerbScreen::startItem(MenuFixture &f, VerbScreen *screen, int verb, Grammar::Tense tense)
{
    clickItem(controlsOf(screen).itemList, verb);
    const int row = int(Grammar::index(tense));                        // the tense list is in the order of the tenses
    clickItem(tenseList(screen), row);                                 // leaving the verbs asks for a tense
    clickItem(tenseList(screen), row);                                 // now the tense is selected
    QTest::mouseClick(controlsOf(screen).startButton, Qt::LeftButton); // leaving the tenses starts
    // Clears that NoTense, so a test's checks on messages see only what the test itself caused.
    f.recorder.messages.clear();
    QCOMPARE(focused(), controlsOf(screen).entryBox(0));
}

void TestVerbScreen::firstShowingListsVerbsAndTenses()
{
    // "hablar 話す" is a verb with a gloss, to check that the list shows the infinitive field as it
    // is.
    MenuFixture f({"hablar 話す", "comer", "vivir"});
    auto *screen = f.open<VerbScreen>("動詞");
    QVERIFY(!f.menu->isVisible());
    QCOMPARE(screen->windowTitle(), QStringLiteral("動詞の活用練習"));
    QCOMPARE(controlsOf(screen).itemList->count(), 3);
    // Items are padded to 20 characters, so "vivir" is shown followed by 15 spaces.
    QCOMPARE(controlsOf(screen).itemList->item(0), QStringLiteral("hablar 話す").leftJustified(20));
    QCOMPARE(controlsOf(screen).itemList->item(2), QStringLiteral("vivir").leftJustified(20));
    QCOMPARE(controlsOf(screen).itemList->selectedIndex(), -1);
    // Eight tenses, from 直説法現在 at row 0 to 命令法 at row 7.
    QCOMPARE(tenseList(screen)->count(), 8);
    QCOMPARE(tenseList(screen)->item(0), QStringLiteral("直説法現在"));
    QCOMPARE(tenseList(screen)->item(7), QStringLiteral("命令法"));
    QCOMPARE(focused(), controlsOf(screen).entryBox(0));
    // A fixed rectangle for box 3, so any change to the window's layout shows up here.
    QCOMPARE(controlsOf(screen).entryBox(3)->geometry(), QRect(248, 168, 161, 33));
    QCOMPARE(controlsOf(screen).entryBox(0)->textColour(), Blue);
    QCOMPARE(controlsOf(screen).entryBox(4)->accessibleName(), QStringLiteral("２人称 複数"));

    // Opening it again after Cancel shows the same window without loading again.
    const QIODevice *handle = f.verbTable.dataFile();
    QTest::mouseClick(controlsOf(screen).cancelButton, Qt::LeftButton);
    QVERIFY(f.menu->isVisible());
    QVERIFY(!screen->isVisible());
    // The menu button brings back the hidden window object instead of building a new one.
    QCOMPARE(f.open<VerbScreen>("動詞"), screen);
    QCOMPARE(f.verbTable.dataFile(), handle);
    QCOMPARE(controlsOf(screen).itemList->count(), 3);
}

void TestVerbScreen::answersAreTheFormsOfTheSelectedVerbAndTense_data()
{
    QTest::addColumn<int>("verb");
    QTest::addColumn<Tense>("tense");
    QTest::newRow("first verb, present") << 0 << Tense::Present;
    QTest::newRow("second verb, future") << 1 << Tense::Future;
    QTest::newRow("last verb, imperative") << 2 << Tense::Imperative;
}

void TestVerbScreen::answersAreTheFormsOfTheSelectedVerbAndTense()
{
    QFETCH(int, verb);
    QFETCH(Tense, tense);
    const QStringList verbs{"hablar", "comer", "vivir"};
    MenuFixture f(verbs);
    auto *screen = f.open<VerbScreen>("動詞");
    startItem(f, screen, verb, tense);

    // Each right answer moves the focus one box on, so box p must have the focus when its turn
    // comes.
    for (int p = 0; p < 6; ++p) {
        QCOMPARE(focused(), controlsOf(screen).entryBox(p));
        // For example, the row "second verb, future" types "comer-t<index of Future>p0" into box
        // 0.
        answer(QStringLiteral("%1-t%2p%3").arg(verbs[verb]).arg(Grammar::index(tense)).arg(p));
        // The sixth answer completes the item, so Verdad and the kept text are only checked after
        // the first five.
        if (p < 5) {
            QCOMPARE(controlsOf(screen).verdictBox->text(), QStringLiteral("Verdad"));
            QCOMPARE(controlsOf(screen).verdictBox->textColour(), Blue);
            QCOMPARE(controlsOf(screen).entryBox(p)->text(),
                     QStringLiteral("%1-t%2p%3").arg(verbs[verb]).arg(Grammar::index(tense)).arg(p));
        }
    }
    // The last right answer completes the item.
    for (int p = 0; p < 6; ++p)
        QCOMPARE(controlsOf(screen).entryBox(p)->text(), QString());
    // Completing the item clears all six boxes and the verdict and puts the focus back on the verb
    // list, without any message.
    QCOMPARE(controlsOf(screen).verdictBox->text(), QString());
    QCOMPARE(focused(), controlsOf(screen).itemList);
    QVERIFY(f.recorder.messages.isEmpty());
}

void TestVerbScreen::wrongAnswerClearsTheBoxInRed()
{
    MenuFixture f({"hablar"});
    auto *screen = f.open<VerbScreen>("動詞");
    startItem(f, screen, 0, Tense::Imperfect);
    // Box 0 is right and the focus moves to box 1, where "hablaba" does not match "hablar-t1p1".
    answer("hablar-t1p0");
    answer("hablaba");
    // "Falso " carries a trailing space, giving it the same six characters as "Verdad".
    QCOMPARE(controlsOf(screen).verdictBox->text(), QStringLiteral("Falso "));
    QCOMPARE(controlsOf(screen).verdictBox->textColour(), Red);
    QCOMPARE(controlsOf(screen).entryBox(1)->text(), QString());
    QCOMPARE(focused(), controlsOf(screen).entryBox(1));
    // A wrong answer clears only its own box, so the earlier right answer stays.
    QCOMPARE(controlsOf(screen).entryBox(0)->text(), QStringLiteral("hablar-t1p0"));
    // Another try, right this time, turns the verdict blue again.
    answer("hablar-t1p1");
    QCOMPARE(controlsOf(screen).verdictBox->text(), QStringLiteral("Verdad"));
    QCOMPARE(controlsOf(screen).verdictBox->textColour(), Blue);
    QCOMPARE(focused(), controlsOf(screen).entryBox(2));
}

// Each row sets the expected present first-person form and the text typed in box 0.
void TestVerbScreen::typedAnswerComparison_data()
{
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("right");
    // Trailing spaces are dropped before comparing, but leading ones are not.
    QTest::newRow("trailing space is fine") << "yo"
                                            << "yo " << true;
    QTest::newRow("leading space is not") << "yo"
                                          << " yo" << false;
    QTest::newRow("case counts") << "yo"
                                 << "Yo" << false;
    QTest::newRow("accent apostrophe counts") << "tu'"
                                              << "tu" << false;
    // The expected text is 20 letters; the three extra typed letters lie past the 20 compared, so
    // the answer counts as right.
    QTest::newRow("beyond twenty is ignored") << "abcdefghijklmnopqrst"
                                              << "abcdefghijklmnopqrstuvw" << true;
    QTest::newRow("empty field, empty box") << ""
                                            << "" << true;
}

void TestVerbScreen::typedAnswerComparison()
{
    QFETCH(QString, expected);
    QFETCH(QString, typed);
    QFETCH(bool, right);
    VerbRecord record = markedRecord("ser");
    // Replaces only the form box 0 asks for, so the row's expected text is the one checked.
    record.setField(VerbRecord::formField(Grammar::Tense::Present, Grammar::Person::FirstSingular), expected);
    MenuFixture f({record});
    auto *screen = f.open<VerbScreen>("動詞");
    startItem(f, screen, 0, Tense::Present);
    answer(typed);
    QCOMPARE(controlsOf(screen).verdictBox->text(), right ? QStringLiteral("Verdad") : QStringLiteral("Falso "));
}

void TestVerbScreen::enterIsSwallowedAndOtherKeysActAsUsual()
{
    MenuFixture f({"hablar"});
    auto *screen = f.open<VerbScreen>("動詞");
    startItem(f, screen, 0, Tense::Present);
    ui::TextBox *box = controlsOf(screen).entryBox(0);
    // Escape leaves "hab" as it is, and Backspace then removes one letter, giving "ha".
    QTest::keyClicks(box, "hab");
    QTest::keyClick(box, Qt::Key_Escape);
    QTest::keyClick(box, Qt::Key_Backspace);
    QCOMPARE(box->text(), QStringLiteral("ha"));
    // Keypad Enter checks the answer just as Return does: "ha" is wrong, so the box is cleared.
    QTest::keyClick(box, Qt::Key_Enter, Qt::KeypadModifier); // keypad Enter checks too
    QCOMPARE(controlsOf(screen).verdictBox->text(), QStringLiteral("Falso "));
    QCOMPARE(box->text(), QString());
    QTest::keyClicks(box, "x");
    // Tab moves on without checking, so "x" stays in the box and the old verdict stays too.
    QTest::keyClick(box, Qt::Key_Tab);
    QCOMPARE(focused(), controlsOf(screen).entryBox(1));
    QCOMPARE(box->text(), QStringLiteral("x"));
    QCOMPARE(controlsOf(screen).verdictBox->text(), QStringLiteral("Falso "));
}

void TestVerbScreen::neverStartedKeyAcceptsNothing()
{
    MenuFixture f({"hablar"});
    auto *screen = f.open<VerbScreen>("動詞");
    // With no item ever started, neither an empty answer nor the marked form is accepted.
    answer("");
    QCOMPARE(controlsOf(screen).verdictBox->text(), QStringLiteral("Falso "));
    answer("hablar-t0p0");
    QCOMPARE(controlsOf(screen).verdictBox->text(), QStringLiteral("Falso "));

    // The hint shows the key's NULs without breaking the box.
    QString during;
    // duringWait runs inside the recorder's sleep, so it sees the box while the hint is shown.
    f.recorder.duringWait = [&] { during = controlsOf(screen).entryBox(0)->text(); };
    QTest::mouseClick(controlsOf(screen).hintButton, Qt::LeftButton);
    QCOMPARE(during, QString(20, QChar(0)));
    QCOMPARE(controlsOf(screen).entryBox(0)->text(), QString());
    answer("x");
    QCOMPARE(controlsOf(screen).verdictBox->text(), QStringLiteral("Falso "));
}

void TestVerbScreen::cancelBlanksTheKeyAndKeepsTheWindow()
{
    MenuFixture f({"hablar", "comer"});
    auto *screen = f.open<VerbScreen>("動詞");
    // Verb 1 with PresentSubjunctive, whose row in the tense list is 3, as "comer-t3p0" shows.
    startItem(f, screen, 1, Tense::PresentSubjunctive);
    answer("comer-t3p0");
    QTest::mouseClick(controlsOf(screen).cancelButton, Qt::LeftButton);
    QVERIFY(!screen->isVisible());
    QVERIFY(f.menu->isVisible());
    for (int p = 0; p < 6; ++p)
        QCOMPARE(f.answerKey[p].text(), QString(20, u' '));

    // Back again without a new start: the blanked key takes an empty box.
    QCOMPARE(f.open<VerbScreen>("動詞"), screen);
    QCOMPARE(controlsOf(screen).entryBox(0)->text(), QString());
    QCOMPARE(controlsOf(screen).verdictBox->text(), QString());
    // The selections in both lists stay after Cancel, but the boxes and the verdict are empty.
    QCOMPARE(controlsOf(screen).itemList->selectedIndex(), 1);
    QCOMPARE(tenseList(screen)->selectedIndex(), 3);
    // The focus is set by hand because answer types into whichever widget has the focus.
    controlsOf(screen).entryBox(0)->setFocus();
    answer("");
    // The key is 20 spaces, and trailing spaces are dropped, so an empty answer matches it.
    QCOMPARE(controlsOf(screen).verdictBox->text(), QStringLiteral("Verdad"));
}

void TestVerbScreen::closingTheWindowActsAsCancel()
{
    MenuFixture f({"hablar"});
    auto *screen = f.open<VerbScreen>("動詞");
    startItem(f, screen, 0, Tense::Present);
    // Closes the window through its native handle, as the title bar does.
    screen->windowHandle()->close();
    QVERIFY(!screen->isVisible());
    QVERIFY(f.menu->isVisible());
    QCOMPARE(f.answerKey[0].text(), QString(20, u' '));
    // Closing only hides the drill window; the program is not ended.
    QVERIFY(f.recorder.ends.isEmpty());
}

void TestVerbScreen::focusCannotLeaveAListWithoutSelection()
{
    MenuFixture f({"hablar"});
    auto *screen = f.open<VerbScreen>("動詞");
    controlsOf(screen).entryBox(1)->setFocus();
    QTest::keyClicks(focused(), "abc");
    // A click on the list's empty part gives it the focus and selects nothing.
    ui::ListBox *list = controlsOf(screen).itemList;
    // With only one verb, a point 3 pixels above the viewport's bottom lies below every item.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(5, list->viewport()->height() - 3));
    QCOMPARE(focused(), list);
    QCOMPARE(list->selectedIndex(), -1);
    QVERIFY(f.recorder.messages.isEmpty());

    // Leaving the verb list with nothing selected records NoVerb and keeps the focus in the list.
    QTest::keyClick(focused(), Qt::Key_Tab);
    QCOMPARE(f.recorder.messages, QStringList{NoVerb});
    QCOMPARE(focused(), controlsOf(screen).itemList);
    // Leaving the verb list without a verb leaves the boxes as they were.
    QCOMPARE(controlsOf(screen).entryBox(1)->text(), QStringLiteral("abc"));

    // A click elsewhere is no way out either, and acts no further.
    QTest::mouseClick(controlsOf(screen).cancelButton, Qt::LeftButton);
    // The click on Cancel is turned back too: NoVerb is recorded again and the window stays shown.
    QCOMPARE(f.recorder.messages, (QStringList{NoVerb, NoVerb}));
    QCOMPARE(focused(), controlsOf(screen).itemList);
    QVERIFY(screen->isVisible());
    // A click on a box is the third attempt and records a third NoVerb.
    QTest::mouseClick(controlsOf(screen).entryBox(4), Qt::LeftButton);
    QCOMPARE(f.recorder.messages.size(), 3);
    QCOMPARE(focused(), controlsOf(screen).itemList);
}

void TestVerbScreen::realMessageBoxFromTheListIsShownOnce()
{
    MenuFixture f({"hablar"});
    // The real message box is put in place of the recorder, so a modal box actually appears.
    f.recorder.context.showMessage = ui::MessageBox::show;
    auto *screen = f.open<VerbScreen>("動詞");
    controlsOf(screen).itemList->setFocus();
    QTRY_COMPARE(focused(), controlsOf(screen).itemList);
    QStringList texts;
    // Polls every 10 ms until a modal box is active, then records its text and closes it with
    // Return; it is captured by reference so it can schedule itself again.
    std::function<void()> dismiss = [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            texts << box->text();
            QTest::keyClick(box, Qt::Key_Return);
        } else {
            QTimer::singleShot(10, dismiss);
        }
    };
    QTimer::singleShot(0, dismiss);
    // The click on box 2 takes the focus out of the verb list with no verb selected, which brings
    // up the box while mouseClick is still running.
    QTest::mouseClick(controlsOf(screen).entryBox(2), Qt::LeftButton);
    QTRY_COMPARE(texts, QStringList{NoVerb});
    // The list keeps the window's focus; it has it again once the window is active.
    QCOMPARE(screen->focusWidget(), controlsOf(screen).itemList);
    // Closing the box gives the focus back to the list; this wait shows that this does not bring
    // up a second box.
    QTest::qWait(50); // nothing else comes up after the box has gone
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(texts, QStringList{NoVerb});
}

void TestVerbScreen::verbThenListOfTensesAsksForATense()
{
    MenuFixture f({"hablar", "comer"});
    auto *screen = f.open<VerbScreen>("動詞");
    clickItem(controlsOf(screen).itemList, 1);
    // The first click on a tense only takes the focus out of the verb list, which asks for a tense
    // and leaves the focus in the tense list.
    clickItem(tenseList(screen), 4);
    QCOMPARE(f.recorder.messages, QStringList{NoTense});
    QCOMPARE(focused(), tenseList(screen));
    // Once the tense is chosen, the item is the verb chosen first.
    clickItem(tenseList(screen), 4);
    QTest::mouseClick(controlsOf(screen).startButton, Qt::LeftButton);
    QCOMPARE(focused(), controlsOf(screen).entryBox(0));
    answer("comer-t4p0");
    QCOMPARE(controlsOf(screen).verdictBox->text(), QStringLiteral("Verdad"));
    // Starting after the tense is chosen adds no further message.
    QCOMPARE(f.recorder.messages, QStringList{NoTense});
}

void TestVerbScreen::leavingTensesWithoutAVerbAsksForAVerb()
{
    MenuFixture f({"hablar"});
    auto *screen = f.open<VerbScreen>("動詞");
    // The focus starts in box 0, so this first click selects the tense at once.
    clickItem(tenseList(screen), 2);
    QCOMPARE(tenseList(screen)->selectedIndex(), 2);
    QTest::mouseClick(controlsOf(screen).entryBox(0), Qt::LeftButton);
    // Leaving the tense list with no verb selected asks for a verb and sends the focus to the verb
    // list.
    QCOMPARE(f.recorder.messages, QStringList{NoVerb});
    QCOMPARE(focused(), controlsOf(screen).itemList);
}

void TestVerbScreen::leavingTheVerbListWithBothSelectedRestartsTheItem()
{
    MenuFixture f({"hablar", "comer"});
    auto *screen = f.open<VerbScreen>("動詞");
    startItem(f, screen, 0, Tense::Preterite);
    for (int p = 0; p < 6; ++p)
        answer(QStringLiteral("hablar-t6p%1").arg(p));
    QCOMPARE(focused(), controlsOf(screen).itemList);
    // Overwrites a key field, so the refilled value after Tab proves the item was started again.
    f.answerKey[0] = u"changed";

    QTest::keyClick(focused(), Qt::Key_Tab);
    QCOMPARE(focused(), controlsOf(screen).entryBox(0));
    // The key is filled again from both selections, and the verdict is cleared.
    QCOMPARE(f.answerKey[0].trimmedText(), QStringLiteral("hablar-t6p0"));
    QCOMPARE(controlsOf(screen).verdictBox->text(), QString());
    QVERIFY(f.recorder.messages.isEmpty());
}

void TestVerbScreen::sameInfinitiveTwiceLeadsToEachRecord()
{
    VerbRecord first = markedRecord("ir");
    VerbRecord second = markedRecord("ir");
    second.setField(VerbRecord::formField(Grammar::Tense::Present, Grammar::Person::FirstSingular), u"voy");
    MenuFixture f({first, second});
    auto *screen = f.open<VerbScreen>("動詞");
    // Both rows show the same text, so only the row index tells the two records apart.
    QCOMPARE(controlsOf(screen).itemList->item(0), controlsOf(screen).itemList->item(1));
    startItem(f, screen, 1, Tense::Present);
    // Row 1 leads to the second record, whose present first-person form was changed to "voy".
    QCOMPARE(f.answerKey[0].trimmedText(), QStringLiteral("voy"));
    QTest::mouseClick(controlsOf(screen).cancelButton, Qt::LeftButton);
    screen = f.open<VerbScreen>("動詞");
    clickItem(controlsOf(screen).itemList, 0);
    QTest::mouseClick(controlsOf(screen).startButton, Qt::LeftButton); // the tense is still selected
    // Row 0 leads to the first record, whose forms are still the marked ones.
    QCOMPARE(f.answerKey[0].trimmedText(), QStringLiteral("ir-t0p0"));
}

// A press on one list takes the focus out of the other, whose step starts the
// item from both selections and puts the focus into the first box. The press
// then leaves the list it landed on as it was, so both lists go on showing the
// item the boxes drill; a second click selects there.
void TestVerbScreen::clickOnTheOtherListAfterAStartKeepsItsSelection()
{
    MenuFixture f({"hablar", "comer"});
    AnswerKey &key = f.answerKey;
    auto *screen = f.open<VerbScreen>("動詞");
    startItem(f, screen, 0, Tense::Present);
    for (int p = 0; p < 6; ++p)
        answer(QStringLiteral("hablar-t0p%1").arg(p));
    QCOMPARE(focused(), controlsOf(screen).itemList);

    // From the verbs to a tense.
    clickItem(tenseList(screen), 3);
    QCOMPARE(focused(), controlsOf(screen).entryBox(0));
    QCOMPARE(tenseList(screen)->selectedIndex(), 0);
    QCOMPARE(key[0].trimmedText(), QStringLiteral("hablar-t0p0"));
    // The focus now comes from a box, so this click selects tense 3.
    clickItem(tenseList(screen), 3);
    QCOMPARE(focused(), tenseList(screen));
    QCOMPARE(tenseList(screen)->selectedIndex(), 3);

    // From the tenses to a verb.
    clickItem(controlsOf(screen).itemList, 1);
    QCOMPARE(focused(), controlsOf(screen).entryBox(0));
    QCOMPARE(controlsOf(screen).itemList->selectedIndex(), 0);
    QCOMPARE(key[0].trimmedText(), QStringLiteral("hablar-t3p0"));
    clickItem(controlsOf(screen).itemList, 1);
    QCOMPARE(focused(), controlsOf(screen).itemList);
    QCOMPARE(controlsOf(screen).itemList->selectedIndex(), 1);
    // Start takes the focus out of the verb list, which starts comer with tense 3.
    QTest::mouseClick(controlsOf(screen).startButton, Qt::LeftButton);
    QCOMPARE(key[0].trimmedText(), QStringLiteral("comer-t3p0"));
    QCOMPARE(f.recorder.messages, QStringList());
}

// The verb list is narrow: a verb with its gloss may not fit. Hovering over
// such an item shows it whole; an item that fits shows no tooltip.
void TestVerbScreen::cutOffVerbsShowWholeInATooltip()
{
    MenuFixture f({"ir 行く", "abrazar 抱きしめる"});
    auto *screen = f.open<VerbScreen>("動詞");
    // "ir 行く" fits in the list, so resting on it shows no tooltip.
    QCOMPARE(hoverItem(controlsOf(screen).itemList, 0), QString());
    QCOMPARE(hoverItem(tenseList(screen), 1), QString()); // 直説法不完了過去 fits
    // The wide item shows its text whole in the tooltip.
    QCOMPARE(hoverItem(controlsOf(screen).itemList, 1), QStringLiteral("abrazar 抱きしめる"));
    // Moving on to an item that fits takes the tooltip away.
    hoverItem(controlsOf(screen).itemList, 0);
    // The tooltip hides after a delay, so the check waits for it.
    QTRY_VERIFY(!QToolTip::isVisible());
    // Hovering never selects an item.
    QCOMPARE(controlsOf(screen).itemList->selectedIndex(), -1);
}

void TestVerbScreen::markupInTheTableShowsAsText_data()
{
    // Infinitives of twenty characters, too wide for the list.
    QTest::addColumn<QString>("infinitive");
    // Each value is exactly 20 characters, so the list shows it without padding.
    QTest::newRow("an image and a heading") << "<img src=a.png><h1>x";
    QTest::newRow("entities and bold") << "&lt;b&gt;<b>bold</b>";
    QTest::newRow("entities alone") << "&amp;&amp;&amp;&amp;";
    QTest::newRow("a document") << "<!doctype html><p>xy";
}

// What the table holds is shown as it is, in the list and in the tooltip,
// whatever it looks like: no image is loaded, no heading drawn.
void TestVerbScreen::markupInTheTableShowsAsText()
{
    QFETCH(QString, infinitive);
    QCOMPARE(infinitive.size(), 20);
    // "ir" gives a plain row whose height row 0 is compared with.
    MenuFixture f({infinitive, "ir"});
    auto *screen = f.open<VerbScreen>("動詞");
    ui::ListBox *list = controlsOf(screen).itemList;
    QCOMPARE(list->item(0), infinitive);
    // The item is drawn as one line of its characters, as high as a plain one.
    QVERIFY(list->sizeHintForColumn(0) >= list->fontMetrics().horizontalAdvance(infinitive));
    QCOMPARE(list->sizeHintForRow(0), list->sizeHintForRow(1));
    // shownToolTip reads anything that looks like markup as HTML, so this equality holds only if
    // the window keeps the tooltip from being read as markup.
    QCOMPARE(hoverItem(list, 0), infinitive);
}

void TestVerbScreen::hintShowsTheAnswerInRedDuringTheWait()
{
    MenuFixture f({"hablar"});
    auto *screen = f.open<VerbScreen>("動詞");
    startItem(f, screen, 0, Tense::Present);
    // Box 0 is right; the click then puts the focus on box 3, where "xx" is typed.
    answer("hablar-t0p0");
    QTest::mouseClick(controlsOf(screen).entryBox(3), Qt::LeftButton);
    QTest::keyClicks(focused(), "xx");

    struct Seen
    {
        QString text;
        QColor colour;
        int cursor = -1;
        QWidget *focus = nullptr;
    } seen;
    // The clock starts at 36000.2 so that the length of the wait can be read off the result.
    f.recorder.now = 36000.2;
    f.recorder.duringWait = [&] {
        ui::TextBox *box = controlsOf(screen).entryBox(3);
        seen = {box->text(), box->textColour(), box->cursorPosition(), focused()};
    };
    QTest::mouseClick(controlsOf(screen).hintButton, Qt::LeftButton);
    // The hint's sleeps add up to 0.8 s, moving the clock from 36000.2 to 36001.0.
    QCOMPARE(f.recorder.now, 36001.0);
    // During the wait, the typed "xx" is replaced by the right form padded to 20 characters.
    QCOMPARE(seen.text, QStringLiteral("hablar-t0p3").leftJustified(20));
    QCOMPARE(seen.colour, Red);
    QCOMPARE(seen.cursor, 0); // shown from its first character
    QCOMPARE(seen.focus, controlsOf(screen).entryBox(3));
    // After the wait, box 3 is empty, blue again and still has the focus, ready for the answer.
    QCOMPARE(controlsOf(screen).entryBox(3)->text(), QString());
    QCOMPARE(controlsOf(screen).entryBox(3)->textColour(), Blue);
    QCOMPARE(focused(), controlsOf(screen).entryBox(3));
    answer("hablar-t0p3");
    QCOMPARE(controlsOf(screen).verdictBox->text(), QStringLiteral("Verdad"));
}

void TestVerbScreen::hintBeforeAnyBoxHadTheFocusShowsTheFirst()
{
    MenuFixture f({"hablar"});
    // Set before opening, so the hint shows this value and not a filled key.
    f.answerKey[0] = u"primero";
    auto *screen = f.open<VerbScreen>("動詞");
    QString during;
    f.recorder.duringWait = [&] { during = controlsOf(screen).entryBox(0)->text(); };
    QTest::mouseClick(controlsOf(screen).hintButton, Qt::LeftButton);
    // A hint right after opening shows key field 0 in box 0, padded to 20 characters.
    QCOMPARE(during, QStringLiteral("primero").leftJustified(20));
}

// Creates the application object that the widgets need and runs every private slot.
QTEST_MAIN(TestVerbScreen)
#include "test_verb_screen.moc"
