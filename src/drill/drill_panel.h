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
// answers box by box with Enter. The panel builds its window from the
// screen's layout table, keeps the controls it works on (the item list, the
// entry boxes, the verdict and the buttons 開始, キャンセル and ？) and hands
// them to the screen and the tests (itemList() and the rest).
class DrillPanel
{
public:
    static inline const QString Right = QStringLiteral("Verdad");
    static inline const QString Wrong = QStringLiteral("Falso ");

    // The object names of these controls, for the layout rows. Screen
    // readers and the end-to-end scripts know a control by its accessible
    // name instead, the row's text or accessibleName.
    static inline const QString ItemListName = QStringLiteral("List1");
    static inline const QString VerdictName = QStringLiteral("V_MSG");
    static inline const QString StartName = QStringLiteral("Command1");
    static inline const QString CancelName = QStringLiteral("Command2");
    static inline const QString HintName = QStringLiteral("Command3");
    static QString entryBoxName(int i);

    // The controls the panel works on, as the window's layout table makes
    // them. Every drill has all of them but the choice list.
    struct Controls
    {
        ui::ListBox *itemList = nullptr;
        // A second list whose choice the item needs, as the verb drill's
        // tenses: leaving it starts the item, as leaving the item list does.
        ui::ListBox *choiceList = nullptr;
        std::vector<ui::TextBox *> entryBoxes; // as many as the drill's boxCount
        ui::TextBox *verdictBox = nullptr;
        QPushButton *startButton = nullptr;
        QPushButton *cancelButton = nullptr;
        QPushButton *hintButton = nullptr;
    };
    // A drill window's layout table, whose rows put the panel's controls in
    // `controls`.
    using Layout = std::vector<ui::ControlSpec> (*)(Controls &controls);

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
        Layout layout;
        int boxCount;
        // The message when 開始 finds nothing selected in the item list.
        QString selectPrompt;
        LeavingList leavingList = LeavingList::Start;
    };
    // Fills answer key entries 0 to boxCount - 1 from the item at this index
    // of the item list; returns false when it stopped with a message of its
    // own instead.
    using LoadKey = std::function<bool(int index)>;

    // Builds `window` from params.layout and works on its controls; キャンセル
    // goes back to `home`. Messages and the hint's clock come from `context`.
    DrillPanel(ui::Window &window, ui::Window &home, const ui::Context &context, AnswerKey &answerKey, Params params,
               LoadKey loadKey);

    int boxCount() const { return m_params.boxCount; }
    ui::ListBox *itemList() const { return m_controls.itemList; }
    ui::ListBox *choiceList() const { return m_controls.choiceList; }
    ui::TextBox *entryBox(int i) const { return m_controls.entryBoxes.at(i); }
    ui::TextBox *verdictBox() const { return m_controls.verdictBox; }
    QPushButton *startButton() const { return m_controls.startButton; }
    QPushButton *cancelButton() const { return m_controls.cancelButton; }
    QPushButton *hintButton() const { return m_controls.hintButton; }

    // Start: empties the boxes, then starts the selected item. Returns whether
    // it started; when not, it said why in a message box.
    bool start();
    // キャンセル: forgets the item and goes back to the home window.
    void cancel();

    // Layout rows of the controls every drill screen has in the same size and
    // look; the screens place them.
    struct Placement
    {
        int startLeft;
        int startTab, cancelTab, verdictTab, hintTab;
    };
    static std::vector<ui::ControlSpec> sharedControls(Controls &controls, const Placement &placement);
    // Six boxes in the grid of persons, box i for Grammar::Person i: singular
    // on the left, plural on the right, first to third person from top to
    // bottom, each row labelled with its person in labelFont.
    static std::vector<ui::ControlSpec> personGrid(Controls &controls, const ui::FontSpec &labelFont);
    // Entry box i with its top-left corner at (left, top), in twips.
    static ui::ControlSpec entryBoxRow(Controls &controls, int i, int left, int top, int tab,
                                       const QString &accessibleName);

private:
    // Throws when the layout table left out one of the panel's controls: a
    // mistake in the program.
    void checkControls() const;
    // The choice list's leaving step: starts the item as 開始 does, and
    // returns whether the press that takes the focus to `next` still acts
    // (see pressGoesOn).
    bool startOnLeaving(const QWidget *next);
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
    ui::Window &m_home;
    const ui::Context &m_context;
    AnswerKey &m_answerKey;
    Params m_params;
    LoadKey m_loadKey;
    Controls m_controls;
    // The entry box that most recently had or was given the focus: the one
    // the hint shows.
    int m_currentBox = 0;
};
