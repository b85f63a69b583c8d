/*
 * Wires one drill window to the shared answer key: the constructor builds the window from the
 * screen's layout table, checks that the panel's controls exist, then hooks focus, Enter, the
 * three buttons and the lists' leaving steps. Starting (開始 or leaving a list) reads the item
 * list's selection, lets loadKey fill the key and puts the focus in box 0. Enter in box i compares
 * it with key entry i and moves on, or clears it for another try. m_currentBox follows the focus
 * so the hint knows which answer to show, and キャンセル forgets the key and returns to the home
 * window.
 */
#include "drill_panel.h"

#include "hint_wait.h"
#include "ui/input_model.h"
#include "words/grammar.h"

#include <algorithm>
#include <stdexcept>

using namespace ui;
using namespace Qt::Literals::StringLiterals;

// For example, box 2 is named "V_CONJ(2)"; entryBoxRow gives this name to each box it lays out.
QString DrillPanel::entryBoxName(int i)
{
    return QStringLiteral("V_CONJ(%1)").arg(i);
}

DrillPanel::DrillPanel(Window &window, Window &home, const Context &context, AnswerKey &answerKey, Params params,
                       LoadKey loadKey)
    : m_window(window)
    , m_home(home)
    , m_context(context)
    , m_answerKey(answerKey)
    , m_params(std::move(params))
    , m_loadKey(std::move(loadKey))
{
    // The layout's rows write through controls.entryBoxes.at(i), so the vector needs boxCount
    // slots before build; without them at() throws out_of_range.
    m_controls.entryBoxes.resize(m_params.boxCount);
    window.build(m_params.layout(m_controls));
    // Checked before any handler is connected, so a missing control raises logic_error here
    // instead of a null dereference later.
    checkControls();
    for (int i = 0; i < m_params.boxCount; ++i) {
        TextBox *box = entryBox(i);
        box->onFocusGained([this, i] { m_currentBox = i; });
        box->onKeyPress([this, i](int &code) { enterCheck(i, code); });
    }
    QObject::connect(startButton(), &QPushButton::clicked, [this] { start(); });
    QObject::connect(cancelButton(), &QPushButton::clicked, [this] { cancel(); });
    QObject::connect(hintButton(), &QPushButton::clicked, [this] { hint(); });
    // The returned bool tells the list whether the press that moved the focus still acts.
    itemList()->onLeaving([this](QWidget *next) {
        const bool started = leaveList();
        return pressGoesOn(started, next);
    });
    if (choiceList())
        choiceList()->onLeaving([this](QWidget *next) { return startOnLeaving(next); });
}

void DrillPanel::checkControls() const
{
    const Controls &c = m_controls;
    // The choice list is optional and so is not checked; a null among the entry boxes means the
    // layout filled fewer than boxCount of them.
    if (!c.itemList || !c.verdictBox || !c.startButton || !c.cancelButton || !c.hintButton
        || std::ranges::count(c.entryBoxes, nullptr) != 0)
        throw std::logic_error(qPrintable(m_window.objectName() + u" leaves out a control of the drill panel"_s));
}

bool DrillPanel::leaveList()
{
    if (m_params.leavingList == LeavingList::Start)
        return start();
    if (!startItem())
        return false;
    clearBoxes();
    return true;
}

void DrillPanel::clearBoxes()
{
    for (TextBox *box : m_controls.entryBoxes)
        box->clear();
    m_controls.verdictBox->clear();
}

bool DrillPanel::start()
{
    clearBoxes();
    return startItem();
}

bool DrillPanel::startItem()
{
    // A negative index means nothing is selected: the prompt is shown, the focus goes back to the
    // list and loadKey is not called.
    const int index = m_controls.itemList->selectedIndex();
    if (index < 0) {
        m_context.showMessage(m_params.selectPrompt);
        m_controls.itemList->setFocus(Qt::OtherFocusReason);
        return false;
    }
    if (!m_loadKey(index))
        return false;
    focusEntryBox(0);
    return true;
}

bool DrillPanel::startOnLeaving(const QWidget *next)
{
    const bool started = start();
    return pressGoesOn(started, next);
}

bool DrillPanel::pressGoesOn(bool started, const QWidget *next) const
{
    // For example, started true with next == 開始 gives false, so that click does not start the item
    // a second time.
    return started && next != m_controls.startButton;
}

void DrillPanel::enterCheck(int i, int &code)
{
    if (code != ui::InputModel::CarriageReturn)
        return;
    // Only Enter is handled; setting the code to 0 swallows the key.
    code = 0; // no character, no beep
    TextBox *box = entryBox(i);
    // Entries that were never assigned hold NULs, so before any item is loaded no typed text
    // matches.
    if (FixedText20(box->text()) == m_answerKey[i]) {
        m_controls.verdictBox->setResult(Right, colours::Blue);
        // After a right answer in the last box the boxes are emptied and the focus returns to the
        // item list for the next item; otherwise it moves on to the next box.
        if (i == boxCount() - 1) {
            clearBoxes();
            m_controls.itemList->setFocus(Qt::OtherFocusReason);
        } else {
            focusEntryBox(i + 1);
        }
    } else {
        // A wrong answer empties the box and keeps the focus there for another try.
        m_controls.verdictBox->setResult(Wrong, colours::Red);
        box->clear();
        focusEntryBox(i);
    }
}

void DrillPanel::focusEntryBox(int i)
{
    // The box is the hint's from now on, even in a window not yet active,
    // which hears of the focus only once it is.
    m_currentBox = i;
    entryBox(i)->setFocus(Qt::OtherFocusReason);
}

void DrillPanel::hint()
{
    TextBox *box = entryBox(m_currentBox);
    box->setTextColour(colours::Red);
    box->setTextFromStart(m_answerKey[m_currentBox].text());
    box->setFocus(Qt::OtherFocusReason);
    // The red answer stays visible until HintWait returns; only then does the colour go back to
    // blue.
    HintWait::wait(m_context.clock, m_context.sleep);
    box->setTextColour(colours::Blue);
    // Unlike clear(), this leaves the box nothing to undo: the learner types
    // the answer, Ctrl+Z does not bring it back.
    box->setText(QString());
}

void DrillPanel::cancel()
{
    for (int i = 0; i < boxCount(); ++i) {
        entryBox(i)->clear();
        // Only entries 0 to boxCount - 1 are reset, the ones this drill's loadKey fills.
        m_answerKey[i] = u"";
    }
    m_controls.verdictBox->clear();
    m_window.hideWindow();
    m_home.showWindow();
}

std::vector<ControlSpec> DrillPanel::sharedControls(Controls &controls, const Placement &at)
{
    // clang-format off
    const FontSpec pGothic12{Face::PGothic, 12};
    // Positions are in twips. Only 開始's left edge and the tab orders depend on the screen; キャンセル,
    // the verdict, its label and ？ sit at fixed places.
    return {
        {.name = StartName, .kind = Kind::Button, .text = u"開始"_s, .at = {at.startLeft, 4440, 1215, 495},
         .font = pGothic12, .tab = at.startTab, .into = &controls.startButton},
        {.name = CancelName, .kind = Kind::Button, .text = u"キャンセル"_s, .at = {4200, 4440, 1332, 492},
         .font = pGothic12, .tab = at.cancelTab, .into = &controls.cancelButton},
        {.name = VerdictName, .kind = Kind::TextBox, .at = {6600, 2640, 855, 495}, .font = {Face::Mincho, 12},
         .tab = at.verdictTab, .accessibleName = u"判定"_s, .into = &controls.verdictBox},
        {.name = u"Label5"_s, .kind = Kind::Label, .text = u"判定"_s, .at = {6720, 2160, 615, 255}, .font = pGothic12, .flags = Centred, .buddy = VerdictName},
        {.name = HintName, .kind = Kind::Button, .text = u"？"_s, .at = {6720, 4320, 732, 612},
         .font = {Face::Gothic, 18, true}, .tab = at.hintTab, .accessibleName = u"ヒント"_s,
         .into = &controls.hintButton},
    };
    // clang-format on
}

ControlSpec DrillPanel::entryBoxRow(Controls &controls, int i, int left, int top, int tab,
                                    const QString &accessibleName)
{
    return {.name = entryBoxName(i),
            .kind = Kind::TextBox,
            .at = {left, top, 2415, 495},
            .font = {Face::Mincho, 12},
            .tab = tab,
            .accessibleName = accessibleName,
            .into = &controls.entryBoxes.at(i)};
}

std::vector<ControlSpec> DrillPanel::personGrid(Controls &controls, const FontSpec &labelFont)
{
    std::vector<ControlSpec> rows;
    for (Grammar::Person person :
         {Grammar::Person::FirstSingular, Grammar::Person::SecondSingular, Grammar::Person::ThirdSingular}) {
        // Only the singular persons get labels, one for each row, shared with the plural box
        // beside it; for example, the third person is row 2, so its label top is 2640 + 960 =
        // 3600.
        const int row = Grammar::personNumber(person) - 1;
        rows.push_back({.name = u"Label1(%1)"_s.arg(row),
                        .kind = Kind::Label,
                        .text = Grammar::personLabel(person),
                        .at = {360, 2640 + 480 * row, 735, 255},
                        .font = labelFont});
    }
    for (Grammar::Person person : Grammar::Persons) {
        const int row = Grammar::personNumber(person) - 1;
        // The box's position in the tab order is its box number; for example, a plural person in
        // row 1 goes at (3720, 3000).
        const int box = static_cast<int>(Grammar::index(person)); // box i is person i, in tab order
        rows.push_back(entryBoxRow(controls, box, Grammar::isPlural(person) ? 3720 : 1320, 2520 + 480 * row, box,
                                   Grammar::personCaption(person)));
    }
    return rows;
}
