#pragma once

#include "answer_key.h"
#include "ui/context.h"
#include "ui/layout.h"
#include "ui/list_box.h"
#include "ui/text_box.h"
#include "ui/window.h"

#include <QPushButton>

#include <functional>
#include <vector>

// What every drill screen shares: the user selects an item in the item list,
// the screen's loadKey fills the answer key with its forms, and the user
// answers box by box with Enter. The panel works on the controls of its
// window that the layout rows created: the entry boxes, the verdict, the item
// list and the buttons 開始, キャンセル and ？. It takes them once, when it is
// made, and hands them to the screen and the tests (itemList() and the rest).
class DrillPanel
{
public:
    static inline const QString Right = QStringLiteral("Verdad");
    static inline const QString Wrong = QStringLiteral("Falso ");

    // The object names of these controls, for the layout rows: what the
    // accessibility tree and the end-to-end scripts see.
    static inline const QString ItemListName = QStringLiteral("List1");
    static inline const QString VerdictName = QStringLiteral("V_MSG");
    static inline const QString StartName = QStringLiteral("Command1");
    static inline const QString CancelName = QStringLiteral("Command2");
    static inline const QString HintName = QStringLiteral("Command3");
    static QString entryBoxName(int i);

    // What leaving the item list for another control does.
    enum class LeavingList {
        // Starts the item as 開始 does: empties the boxes, then starts.
        Start,
        // Starts the item and empties the boxes only once it has started, so
        // a message that asks for something more (the verb screen's tense)
        // leaves the boxes as they were.
        StartThenEmpty,
    };

    struct Params
    {
        int boxCount;
        // The message when 開始 finds nothing selected in the item list.
        QString selectPrompt;
        LeavingList leavingList = LeavingList::Start;
    };
    // Fills answer key entries 0 to boxCount - 1 from the item at this index
    // of the item list; returns false when it stopped with a message of its
    // own instead.
    using LoadKey = std::function<bool(int index)>;

    // The panel of `window`; キャンセル goes back to `home`. Messages and the
    // hint's clock come from `context`.
    DrillPanel(ui::Window &window, ui::Window &home, const ui::Context &context, AnswerKey &answerKey, Params params,
               LoadKey loadKey);

    int boxCount() const { return m_params.boxCount; }
    ui::ListBox *itemList() const { return m_itemList; }
    ui::TextBox *entryBox(int i) const { return m_entryBoxes.at(i); }
    ui::TextBox *verdictBox() const { return m_verdictBox; }
    QPushButton *startButton() const { return m_startButton; }
    QPushButton *cancelButton() const { return m_cancelButton; }
    QPushButton *hintButton() const { return m_hintButton; }

    // Start: empties the boxes, then starts the selected item. Returns whether
    // it started; when not, it said why in a message box.
    bool start();
    // A leaving step for another list of the screen: starts the item as 開始
    // does, and returns whether the press that takes the focus to `next`
    // still acts (see pressGoesOn).
    bool startOnLeaving(const QWidget *next);
    // キャンセル: forgets the item and goes back to the home window.
    void cancel();

    // Layout rows of the controls every drill screen has in the same size and
    // look; the screens place them.
    struct Placement
    {
        int startLeft;
        int startTab, cancelTab, verdictTab, hintTab;
    };
    static std::vector<ui::ControlSpec> sharedControls(const Placement &placement);
    // Six boxes in the grid of persons, V_CONJ(i) for Grammar::Person i:
    // singular on the left, plural on the right, first to third person from
    // top to bottom, each row labelled with its person (Label1(0) to
    // Label1(2), in labelFont).
    static std::vector<ui::ControlSpec> personGrid(const ui::FontSpec &labelFont);
    // Entry box V_CONJ(i) with its top-left corner at (left, top), in twips.
    static ui::ControlSpec entryBoxRow(int i, int left, int top, int tab, const QString &accessibleName);

private:
    // What a list's leaving step that tried to start the item tells the list:
    // whether the press that takes the focus to `next` still acts. It does
    // not when the step showed a message, which took the learner's click, nor
    // on 開始 once the item has started, which is what 開始 would do again.
    bool pressGoesOn(bool started, const QWidget *next) const;
    // Start without emptying first.
    bool startItem();
    // Leaving the item list: starts the item as leavingList says; returns
    // whether it started.
    bool leaveList();
    void clearBoxes();
    void enterCheck(int i, int &code);
    // ？: shows the current box's answer in red for about a second.
    void hint();
    void focusEntryBox(int i);

    ui::Window &m_window;
    ui::TextBox *const m_verdictBox;
    ui::ListBox *const m_itemList;
    QPushButton *const m_startButton;
    QPushButton *const m_cancelButton;
    QPushButton *const m_hintButton;
    ui::Window &m_home;
    const ui::Context &m_context;
    AnswerKey &m_answerKey;
    Params m_params;
    LoadKey m_loadKey;
    std::vector<ui::TextBox *> m_entryBoxes;
    // The entry box that most recently had or was given the focus: the one
    // the hint shows.
    int m_currentBox = 0;
};
