#include "screens/article_screen.h"
#include "screens/participle_screen.h"
#include "screens/pronoun_screen.h"
#include "screens/verb_screen.h"
#include "support/test_support.h"

#include <QHash>
#include <QInputMethodEvent>
#include <QWindow>

#include <stdexcept>
#include <vector>

using namespace testing;
using namespace Qt::Literals::StringLiterals;

namespace {
// The windows a learner can see.
QStringList visibleWindows()
{
    QStringList names;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible())
            names << w->windowTitle();
    return names;
}

// The drills of the menu's table, by the captions of their buttons; a drill
// added to the table is tested here with no edit.
QStringList drills()
{
    QStringList captions;
    for (const MainMenu::Drill &drill : MainMenu::drills())
        captions << drill.caption;
    return captions;
}

// What a learner meets in each drill over a table of two verbs: how many
// items its list holds, and what 開始 says with none selected. A drill added
// to the menu needs its line here.
struct DrillFacts
{
    int items;
    QString selectPrompt;
};

DrillFacts factsOf(const QString &drill)
{
    static const QHash<QString, DrillFacts> facts{
        {u"動詞"_s, {2, u"動詞を選択してください"_s}},
        {u"分詞"_s, {2, u"動詞を選択してください"_s}},
        {u"代名詞"_s, {7, u"代名詞を選択してください"_s}},
        {u"その他"_s, {4, u"項目を選択してください"_s}},
    };
    if (!facts.contains(drill))
        qFatal("test_drill_screens has no facts of the drill %s: add its item count and prompt to factsOf",
               qPrintable(drill));
    return facts.value(drill);
}

// Selects item k with the mouse and presses 開始.
void startItem(const DrillControls &panel, int k)
{
    clickItem(panel.itemList, k);
    QTest::mouseClick(panel.startButton, Qt::LeftButton);
}

// Starts the first item with the mouse, as a learner does (on the verb screen
// the first tense too, after the prompt for it), and answers every box: the
// item is done and the focus is back in the item list.
void finishFirstItem(DrillScreen *screen, AnswerKey &key)
{
    const DrillControls panel(screen);
    clickItem(panel.itemList, 0);
    if (ui::ListBox *tenses = tenseList(screen)) {
        clickItem(tenses, 0); // leaving the verbs asks for a tense
        clickItem(tenses, 0);
    }
    QTest::mouseClick(panel.startButton, Qt::LeftButton);
    for (int i = 0; i < panel.boxCount(); ++i)
        answer(key[i].trimmedText());
}

enum Button { Start, Cancel, Hint };

QPushButton *button(const DrillControls &panel, Button which)
{
    switch (which) {
    case Start: return panel.startButton;
    case Cancel: return panel.cancelButton;
    case Hint: break;
    }
    return panel.hintButton;
}

void addDrillAndButtonRows()
{
    QTest::addColumn<QString>("drill");
    QTest::addColumn<Button>("which");
    const std::pair<Button, const char *> buttons[] = {{Start, "開始"}, {Cancel, "キャンセル"}, {Hint, "？"}};
    for (const QString &drill : drills())
        for (const auto &[which, caption] : buttons)
            QTest::addRow("%s, %s", qPrintable(drill), caption) << drill << which;
}

// A drill window of the given table, as a newcomer writes a new one; it
// drills nothing.
class ScratchDrill : public DrillScreen
{
public:
    ScratchDrill(const Surroundings &surroundings, DrillPanel::Layout controls, int boxCount)
        : DrillScreen({.name = u"scratch"_s, .caption = u"試し"_s, .frame = Frame}, surroundings,
                      {.layout = controls, .boxCount = boxCount, .selectPrompt = u"選択してください"_s})
    {
    }

protected:
    bool loadKey(int) override { return false; }
};

// A table with one entry box and every control of the panel.
std::vector<ui::ControlSpec> oneBox(DrillPanel::Controls &panel)
{
    std::vector<ui::ControlSpec> rows = {
        {.name = DrillPanel::ItemListName,
         .kind = ui::Kind::ListBox,
         .at = {960, 720, 2055, 1020},
         .tab = 0,
         .into = &panel.itemList},
        DrillPanel::entryBoxRow(panel, 0, 1320, 2520, 1, u"答え"_s),
    };
    const auto shared = DrillPanel::sharedControls(
        panel, {.startLeft = 1800, .startTab = 2, .cancelTab = 3, .verdictTab = 4, .hintTab = 5});
    rows.insert(rows.end(), shared.begin(), shared.end());
    return rows;
}

std::vector<ui::ControlSpec> oneBoxWithoutHint(DrillPanel::Controls &panel)
{
    std::vector<ui::ControlSpec> rows = oneBox(panel);
    std::erase_if(rows, [](const ui::ControlSpec &row) { return row.name == DrillPanel::HintName; });
    return rows;
}

// What a hint showed in its box while it waited.
struct HintSeen
{
    int waits = 0;
    QString text;
    QColor colour;
    QWidget *focus = nullptr;
};
} // namespace

Q_DECLARE_METATYPE(Button)

class TestDrillScreens : public QObject
{
    Q_OBJECT
private slots:
    void everySetLoadsItsFormsIntoItsBoxes_data();
    void everySetLoadsItsFormsIntoItsBoxes();
    void pronounAnswersMustBeWhole();
    void aKeyHeldWithAltTypesNothing();
    void participlesAreTheSecondAndThirdFields();
    void cancelBlanksExactlyTheEntriesItUses();
    void eachWindowLoadsOnceAndOneWindowShowsAtATime();
    void leavingTheListAfterAnItemStartsItAgain();
    void oneClickAfterAFinishedItem_data();
    void oneClickAfterAFinishedItem();
    void clickAfterThePromptIsDropped_data();
    void clickAfterThePromptIsDropped();
    void learnerCannotClearASelection_data();
    void learnerCannotClearASelection();
    void layoutsFollowTheirTables();
    void aDrillTableLeavingOutAPanelControlFailsLoudly();
    void entryBoxesAskTheInputMethodForLatinText();
    void textFromTheInputMethodIsCheckedAsItIs();

private:
    // Records what the next hint shows while it waits.
    HintSeen *watchHint(MenuFixture &f, const DrillControls &panel);

    HintSeen m_hintSeen;
};

HintSeen *TestDrillScreens::watchHint(MenuFixture &f, const DrillControls &panel)
{
    m_hintSeen = {};
    f.recorder.duringWait = [this, &panel] {
        if (m_hintSeen.waits++ == 0)
            m_hintSeen = {1, panel.entryBox(0)->text(), panel.entryBox(0)->textColour(), focused()};
    };
    return &m_hintSeen;
}

void TestDrillScreens::everySetLoadsItsFormsIntoItsBoxes_data()
{
    QTest::addColumn<QString>("drill");
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("forms");
    QTest::newRow("subject") << "代名詞" << 0 << "主語代名詞"
                             << QStringList{"yo", "tu'", "e'l,ella", "nosotros", "vosotros", "ellos,ellas"};
    QTest::newRow("possessive m sg") << "代名詞" << 1 << "所有代名詞(男性単数)"
                                     << QStringList{"mi", "tu", "su", "nuestro", "vuestro", "su"};
    QTest::newRow("possessive f sg") << "代名詞" << 2 << "所有代名詞(女性単数)"
                                     << QStringList{"mi", "tu", "su", "nuestra", "vuestra", "su"};
    QTest::newRow("possessive m pl") << "代名詞" << 3 << "所有代名詞(男性複数)"
                                     << QStringList{"mis", "tus", "sus", "nuestros", "vuestros", "sus"};
    QTest::newRow("possessive f pl") << "代名詞" << 4 << "所有代名詞(女性複数)"
                                     << QStringList{"mis", "tus", "sus", "nuestras", "vuestras", "sus"};
    QTest::newRow("direct object") << "代名詞" << 5 << "直接補語代名詞"
                                   << QStringList{"me", "te", "lo,la", "nos", "os", "los,las"};
    QTest::newRow("indirect object") << "代名詞" << 6 << "間接補語代名詞"
                                     << QStringList{"me", "te", "le", "nos", "os", "les"};
    QTest::newRow("indefinite") << "その他" << 0 << "不定冠詞" << QStringList{"un", "una", "unos", "unas"};
    QTest::newRow("definite") << "その他" << 1 << "定冠詞" << QStringList{"el", "la", "los", "las"};
    QTest::newRow("este") << "その他" << 2 << "questo" << QStringList{"este", "esta", "estos", "estas"};
    QTest::newRow("aquel") << "その他" << 3 << "quello" << QStringList{"aquel", "aquella", "aquellos", "aquellas"};
}

void TestDrillScreens::everySetLoadsItsFormsIntoItsBoxes()
{
    QFETCH(QString, drill);
    QFETCH(int, item);
    QFETCH(QString, caption);
    QFETCH(QStringList, forms);
    MenuFixture f({"hablar"});
    auto *screen = f.open<DrillScreen>(drill);
    const DrillControls panel(screen);
    QCOMPARE(panel.boxCount(), forms.size());
    QCOMPARE(panel.itemList->item(item), caption);
    startItem(panel, item);
    QCOMPARE(focused(), panel.entryBox(0));
    QVERIFY(f.recorder.messages.isEmpty());

    for (int i = 0; i < forms.size(); ++i) {
        QCOMPARE(focused(), panel.entryBox(i));
        answer(forms[i]);
        if (i + 1 < forms.size())
            QCOMPARE(panel.verdictBox->text(), QStringLiteral("Verdad"));
    }
    // The last box completes the set.
    for (int i = 0; i < forms.size(); ++i)
        QCOMPARE(panel.entryBox(i)->text(), QString());
    QCOMPARE(panel.verdictBox->text(), QString());
    QCOMPARE(focused(), panel.itemList);
}

void TestDrillScreens::pronounAnswersMustBeWhole()
{
    MenuFixture f({"hablar"});
    auto *screen = f.open<PronounScreen>("代名詞");
    startItem(controlsOf(screen), 0);
    answer("yo");
    answer("tu"); // without its accent
    QCOMPARE(controlsOf(screen).verdictBox->text(), QStringLiteral("Falso "));
    answer("tu'");
    answer("e'l"); // one of two forms
    QCOMPARE(controlsOf(screen).verdictBox->text(), QStringLiteral("Falso "));
    answer("e'l, ella"); // with a space after the comma
    QCOMPARE(controlsOf(screen).verdictBox->text(), QStringLiteral("Falso "));
    answer("e'l,ella");
    QCOMPARE(controlsOf(screen).verdictBox->text(), QStringLiteral("Verdad"));
    QCOMPARE(focused(), controlsOf(screen).entryBox(3));
}

// A letter typed with Alt held goes nowhere: "y" then Alt+o leaves "y" in
// the box, and Enter finds it wrong; Alt+Enter checks nothing.
void TestDrillScreens::aKeyHeldWithAltTypesNothing()
{
    MenuFixture f({"hablar"});
    auto *screen = f.open<PronounScreen>("代名詞");
    startItem(controlsOf(screen), 0); // 主語代名詞: yo first
    QTest::keyClick(focused(), Qt::Key_Y);
    QTest::keyClick(focused(), Qt::Key_O, Qt::AltModifier);
    QCOMPARE(controlsOf(screen).entryBox(0)->text(), QStringLiteral("y"));
    QTest::keyClick(focused(), Qt::Key_Return, Qt::AltModifier);
    QCOMPARE(controlsOf(screen).verdictBox->text(), QString());
    QTest::keyClick(focused(), Qt::Key_Return);
    QCOMPARE(controlsOf(screen).verdictBox->text(), QStringLiteral("Falso "));
    QCOMPARE(controlsOf(screen).entryBox(0)->text(), QString());
    answer("yo");
    QCOMPARE(controlsOf(screen).verdictBox->text(), QStringLiteral("Verdad"));
}

void TestDrillScreens::participlesAreTheSecondAndThirdFields()
{
    MenuFixture f({"hablar", "comer", "vivir"});
    auto *screen = f.open<ParticipleScreen>("分詞");
    QCOMPARE(controlsOf(screen).itemList->count(), 3);
    QCOMPARE(controlsOf(screen).itemList->item(1), QStringLiteral("comer").leftJustified(20));
    QCOMPARE(focused(), controlsOf(screen).entryBox(0));
    startItem(controlsOf(screen), 1);
    answer("comer-pr"); // the present participle in the past participle's box
    QCOMPARE(controlsOf(screen).verdictBox->text(), QStringLiteral("Falso "));
    answer("comer-pp");
    QCOMPARE(controlsOf(screen).verdictBox->text(), QStringLiteral("Verdad"));
    QCOMPARE(focused(), controlsOf(screen).entryBox(1));
    answer("comer-pr");
    QCOMPARE(controlsOf(screen).entryBox(0)->text(), QString());
    QCOMPARE(controlsOf(screen).verdictBox->text(), QString());
    QCOMPARE(focused(), controlsOf(screen).itemList);
}

void TestDrillScreens::cancelBlanksExactlyTheEntriesItUses()
{
    MenuFixture f({"hablar"});
    AnswerKey &key = f.answerKey;
    const QString spaces(20, u' ');

    // A pronoun item fills all six entries; the participle screen's Cancel
    // blanks only the two it uses.
    auto *pronouns = f.open<PronounScreen>("代名詞");
    startItem(controlsOf(pronouns), 6);
    QTest::mouseClick(controlsOf(pronouns).cancelButton, Qt::LeftButton);
    auto *participles = f.open<ParticipleScreen>("分詞");
    for (int i = 0; i < 6; ++i)
        key[i] = QStringLiteral("entry %1").arg(i);
    startItem(controlsOf(participles), 0);
    QCOMPARE(key[0].trimmedText(), QStringLiteral("hablar-pp"));
    QTest::mouseClick(controlsOf(participles).cancelButton, Qt::LeftButton);
    QCOMPARE(key[0].text(), spaces);
    QCOMPARE(key[1].text(), spaces);
    for (int i = 2; i < 6; ++i)
        QCOMPARE(key[i].trimmedText(), QStringLiteral("entry %1").arg(i));

    // A pronoun Cancel after a participle item blanks all six.
    f.open<PronounScreen>("代名詞");
    QTest::mouseClick(controlsOf(pronouns).cancelButton, Qt::LeftButton);
    for (int i = 0; i < 6; ++i)
        QCOMPARE(key[i].text(), spaces);
    // And the article screen's, four.
    key[4] = u"keep";
    auto *articles = f.open<ArticleScreen>("その他");
    QTest::mouseClick(controlsOf(articles).cancelButton, Qt::LeftButton);
    QCOMPARE(key[4].trimmedText(), QStringLiteral("keep"));
}

void TestDrillScreens::eachWindowLoadsOnceAndOneWindowShowsAtATime()
{
    MenuFixture f({"hablar", "comer"});
    QCOMPARE(visibleWindows(), QStringList{"ラパルタ"});
    QStringList seen;
    for (int round = 0; round < 2; ++round) {
        for (const QString &drill : drills()) {
            auto *screen = f.open<DrillScreen>(drill);
            QCOMPARE(visibleWindows(), QStringList{screen->windowTitle()});
            if (round == 0) {
                QVERIFY2(!seen.contains(screen->windowTitle()), qPrintable(drill));
                seen << screen->windowTitle();
            }
            const DrillControls panel(screen);
            const int items = panel.itemList->count();
            QCOMPARE(items, factsOf(drill).items);
            // Leave once by キャンセル and once by the title bar.
            if (round == 0)
                QTest::mouseClick(panel.cancelButton, Qt::LeftButton);
            else
                screen->windowHandle()->close();
            QCOMPARE(visibleWindows(), QStringList{"ラパルタ"});
            QCOMPARE(panel.itemList->count(), items); // nothing was loaded twice
        }
    }
    QVERIFY(f.recorder.ends.isEmpty());
}

void TestDrillScreens::leavingTheListAfterAnItemStartsItAgain()
{
    MenuFixture f({"hablar"});
    auto *screen = f.open<ArticleScreen>("その他");
    startItem(controlsOf(screen), 1);
    for (const char *form : {"el", "la", "los", "las"})
        answer(form);
    QCOMPARE(focused(), controlsOf(screen).itemList);
    f.answerKey[0] = u"changed";
    QTest::keyClick(focused(), Qt::Key_Tab);
    QCOMPARE(focused(), controlsOf(screen).entryBox(0));
    QCOMPARE(f.answerKey[0].trimmedText(), QStringLiteral("el"));
    QVERIFY(f.recorder.messages.isEmpty());

    // Without a selection the list keeps the focus and says what is missing.
    QTest::mouseClick(controlsOf(screen).cancelButton, Qt::LeftButton);
    auto *pronouns = f.open<PronounScreen>("代名詞");
    controlsOf(pronouns).itemList->setFocus();
    QTest::keyClick(focused(), Qt::Key_Tab);
    QCOMPARE(f.recorder.messages, QStringList{"代名詞を選択してください"});
    QCOMPARE(focused(), controlsOf(pronouns).itemList);
}

void TestDrillScreens::oneClickAfterAFinishedItem_data()
{
    addDrillAndButtonRows();
}

// The focus is back in the item list after an item; one click on a button first
// leaves the list, which starts the item again, and then acts.
void TestDrillScreens::oneClickAfterAFinishedItem()
{
    QFETCH(QString, drill);
    QFETCH(Button, which);
    MenuFixture f({"hablar"});
    auto *screen = f.open<DrillScreen>(drill);
    const DrillControls panel(screen);
    AnswerKey &key = f.answerKey;
    finishFirstItem(screen, key);
    QCOMPARE(focused(), panel.itemList);
    f.recorder.messages.clear();
    const FixedText20 first = key[0];
    key[0] = u"changed";
    HintSeen *hint = watchHint(f, panel);

    // The press takes the focus out of the list, whose step starts the item
    // again before the button sees the press.
    QTest::mousePress(button(panel, which), Qt::LeftButton);
    QCOMPARE(key[0], first);
    QCOMPARE(focused(), panel.entryBox(0));
    key[0] = u"once"; // 開始 would load it again
    QTest::mouseRelease(button(panel, which), Qt::LeftButton);

    QCOMPARE(f.recorder.messages, QStringList());
    switch (which) {
    case Start:
        QCOMPARE(key[0].trimmedText(), QStringLiteral("once"));
        QCOMPARE(focused(), panel.entryBox(0));
        QVERIFY(screen->isVisible());
        break;
    case Cancel:
        QCOMPARE(visibleWindows(), QStringList{"ラパルタ"});
        for (int i = 0; i < panel.boxCount(); ++i)
            QCOMPARE(key[i].text(), QString(20, u' '));
        break;
    case Hint:
        QVERIFY(hint->waits > 0);
        QCOMPARE(hint->text, QStringLiteral("once").leftJustified(20));
        QCOMPARE(hint->colour, ui::colours::Red);
        QCOMPARE(hint->focus, panel.entryBox(0));
        // After the wait the box is empty and blue again.
        QCOMPARE(panel.entryBox(0)->text(), QString());
        QCOMPARE(panel.entryBox(0)->textColour(), ui::colours::Blue);
        QCOMPARE(focused(), panel.entryBox(0));
        break;
    }
    for (int i = 1; i < panel.boxCount(); ++i)
        QCOMPARE(panel.entryBox(i)->text(), QString());
    QCOMPARE(panel.verdictBox->text(), QString());
}

void TestDrillScreens::clickAfterThePromptIsDropped_data()
{
    addDrillAndButtonRows();
}

// With nothing selected, leaving the list asks for an item; the click that
// tried to leave went to that message and does nothing more.
void TestDrillScreens::clickAfterThePromptIsDropped()
{
    QFETCH(QString, drill);
    QFETCH(Button, which);
    MenuFixture f({"hablar"});
    auto *screen = f.open<DrillScreen>(drill);
    const DrillControls panel(screen);
    AnswerKey &key = f.answerKey;
    key[0] = u"kept";
    QTest::keyClicks(panel.entryBox(0), "abc");
    HintSeen *hint = watchHint(f, panel);
    const QString prompt = factsOf(drill).selectPrompt;

    panel.itemList->setFocus();
    QTest::mouseClick(button(panel, which), Qt::LeftButton);
    QCOMPARE(f.recorder.messages, QStringList{prompt});
    QCOMPARE(focused(), panel.itemList);
    QCOMPARE(visibleWindows(), QStringList{screen->windowTitle()});
    QCOMPARE(hint->waits, 0);
    QCOMPARE(key[0].trimmedText(), QStringLiteral("kept"));

    // On the verb screen a verb without a tense asks for the tense, and the
    // click is dropped all the same.
    if (ui::ListBox *tenses = tenseList(screen)) {
        clickItem(panel.itemList, 0);
        QTest::mouseClick(button(panel, which), Qt::LeftButton);
        QCOMPARE(f.recorder.messages, (QStringList{prompt, "時制を選択してください"}));
        QCOMPARE(focused(), tenses);
        QCOMPARE(visibleWindows(), QStringList{"動詞の活用練習"});
        QCOMPARE(hint->waits, 0);
        QCOMPARE(key[0].trimmedText(), QStringLiteral("kept"));
    }
}

void TestDrillScreens::learnerCannotClearASelection_data()
{
    QTest::addColumn<QString>("drill");
    QTest::addColumn<bool>("tenses"); // the verb screen's second list
    for (const QString &drill : drills())
        QTest::newRow(qPrintable(drill)) << drill << false;
    QTest::newRow("動詞, the tenses") << "動詞" << true;
}

// Ctrl+click and Ctrl+Space on the selected item would take the selection
// away; once an item is selected, one stays selected.
void TestDrillScreens::learnerCannotClearASelection()
{
    QFETCH(QString, drill);
    QFETCH(bool, tenses);
    MenuFixture f({"hablar"});
    auto *screen = f.open<DrillScreen>(drill);
    ui::ListBox *list = tenses ? tenseList(screen) : controlsOf(screen).itemList;
    clickItem(list, 0);
    QCOMPARE(focused(), list);
    QCOMPARE(list->selectedIndex(), 0);

    const QRect item = list->visualRect(list->model()->index(0, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, item.center());
    QCOMPARE(list->selectedIndex(), 0);
    QTest::keyClick(list, Qt::Key_Space, Qt::ControlModifier);
    QCOMPARE(list->selectedIndex(), 0);
    // Twice, in case the first only took the selection away half-way.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, item.center());
    QTest::keyClick(list, Qt::Key_Space, Qt::ControlModifier);
    QCOMPARE(list->selectedIndex(), 0);
    QVERIFY(list->selectionModel()->isSelected(list->model()->index(0, 0)));

    // Below the last item, where a list has room for more, nothing changes either.
    const QRect last = list->visualRect(list->model()->index(list->count() - 1, 0));
    if (last.bottom() + 3 < list->viewport()->height()) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(5, list->viewport()->height() - 2));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier,
                          QPoint(5, list->viewport()->height() - 2));
        QCOMPARE(list->selectedIndex(), 0);
    }
    // Another item is selected as usual, with or without Ctrl.
    if (list->count() > 1) {
        clickItem(list, 1);
        QCOMPARE(list->selectedIndex(), 1);
        QTest::keyClick(list, Qt::Key_Up, Qt::NoModifier);
        QCOMPARE(list->selectedIndex(), 0);
    }
    QCOMPARE(f.recorder.messages, QStringList());
}

void TestDrillScreens::layoutsFollowTheirTables()
{
    MenuFixture f({"hablar"});
    auto *participles = f.open<ParticipleScreen>("分詞");
    QCOMPARE(participles->windowTitle(), QStringLiteral("分詞の活用練習"));
    QCOMPARE(controlsOf(participles).itemList->geometry(), QRect(32, 48, 137, 68));
    QCOMPARE(controlsOf(participles).entryBox(1)->geometry(), QRect(208, 168, 161, 33));
    QTest::mouseClick(controlsOf(participles).cancelButton, Qt::LeftButton);

    auto *pronouns = f.open<PronounScreen>("代名詞");
    QCOMPARE(pronouns->windowTitle(), QStringLiteral("代名詞の活用練習"));
    QCOMPARE(controlsOf(pronouns).itemList->geometry(), QRect(64, 56, 193, 52));
    QVERIFY(QFontInfo(controlsOf(pronouns).itemList->font()).family().contains("PGothic"));
    QTest::mouseClick(controlsOf(pronouns).cancelButton, Qt::LeftButton);

    auto *articles = f.open<ArticleScreen>("その他");
    QCOMPARE(articles->windowTitle(), QStringLiteral("その他の活用練習"));
    QCOMPARE(controlsOf(articles).startButton->geometry(), QRect(128, 296, 81, 33));
    QCOMPARE(controlsOf(articles).entryBox(3)->geometry(), QRect(248, 200, 161, 33));
    QCOMPARE(controlsOf(articles).entryBox(3)->accessibleName(), QStringLiteral("女性 複数"));
    // Tab order: the four boxes, then 開始.
    controlsOf(articles).entryBox(3)->setFocus();
    QTest::keyClick(focused(), Qt::Key_Tab);
    QCOMPARE(focused(), controlsOf(articles).startButton);
    for (QWidget *child : articles->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        QVERIFY2(articles->rect().contains(child->geometry()), qPrintable(child->objectName()));
}

// A new drill's table that forgets ？, or a box of its boxCount, stops the
// window being made, rather than leaving the panel a control it cannot use.
void TestDrillScreens::aDrillTableLeavingOutAPanelControlFailsLoudly()
{
    MenuFixture f({"hablar"});
    const DrillScreen::Surroundings surroundings{*f.menu, f.recorder.context, f.verbTable, f.answerKey};
    const ScratchDrill whole(surroundings, oneBox, 1);
    QCOMPARE(whole.panel().hintButton()->accessibleName(), u"ヒント"_s);
    QCOMPARE(whole.panel().entryBox(0)->accessibleName(), u"答え"_s);
    QVERIFY_THROWS_EXCEPTION(std::logic_error, ScratchDrill(surroundings, oneBoxWithoutHint, 1));
    QVERIFY_THROWS_EXCEPTION(std::logic_error, ScratchDrill(surroundings, oneBox, 2));
}

void TestDrillScreens::entryBoxesAskTheInputMethodForLatinText()
{
    MenuFixture f({"hablar"});
    for (const QString &drill : drills()) {
        const DrillControls panel(f.open<DrillScreen>(drill));
        for (int i = 0; i < panel.boxCount(); ++i) {
            QWidget *box = panel.entryBox(i);
            box->setFocus();
            // What the input method is told when the box takes the focus.
            const auto hints = Qt::InputMethodHints(box->inputMethodQuery(Qt::ImHints).toInt());
            QVERIFY2(hints.testFlags(Qt::ImhLatinOnly | Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase),
                     qPrintable(box->accessibleName()));
            QVERIFY(box->inputMethodQuery(Qt::ImEnabled).toBool());
        }
        QTest::mouseClick(panel.cancelButton, Qt::LeftButton);
    }
}

void TestDrillScreens::textFromTheInputMethodIsCheckedAsItIs()
{
    MenuFixture f({"hablar"});
    auto *screen = f.open<PronounScreen>("代名詞");
    startItem(controlsOf(screen), 0);
    const auto commit = [](const QString &text) {
        QInputMethodEvent event;
        event.setCommitString(text);
        QApplication::sendEvent(focused(), &event);
        QTest::keyClick(focused(), Qt::Key_Return);
    };
    commit(QStringLiteral("yo"));
    QCOMPARE(controlsOf(screen).verdictBox->text(), QStringLiteral("Verdad"));
    // Full-width letters, as a Japanese input method left on would give them.
    commit(QStringLiteral("ｔｕ'"));
    QCOMPARE(controlsOf(screen).verdictBox->text(), QStringLiteral("Falso "));
    QCOMPARE(controlsOf(screen).entryBox(1)->text(), QString());
    commit(QStringLiteral("tu'"));
    QCOMPARE(controlsOf(screen).verdictBox->text(), QStringLiteral("Verdad"));
    QCOMPARE(focused(), controlsOf(screen).entryBox(2));
}

QTEST_MAIN(TestDrillScreens)
#include "test_drill_screens.moc"
