#include "drill_panel.h"

#include "hint_wait.h"
#include "words/grammar.h"

using namespace ui;
using namespace Qt::Literals::StringLiterals;

namespace {
QString boxName(int i)
{
    return QStringLiteral("V_CONJ(%1)").arg(i);
}
} // namespace

DrillPanel::DrillPanel(Window &window, Window &home, const Context &context, AnswerKey &answerKey, Params params,
                       LoadKey loadKey)
    : V_MSG(window.control<TextBox>(u"V_MSG"))
    , List1(window.control<ListBox>(u"List1"))
    , Command1(window.control<QPushButton>(u"Command1"))
    , Command2(window.control<QPushButton>(u"Command2"))
    , Command3(window.control<QPushButton>(u"Command3"))
    , m_window(window)
    , m_home(home)
    , m_context(context)
    , m_answerKey(answerKey)
    , m_params(std::move(params))
    , m_loadKey(std::move(loadKey))
{
    for (int i = 0; i < m_params.boxCount; ++i) {
        TextBox *box = window.control<TextBox>(boxName(i));
        box->onFocusGained([this, i] { m_currentBox = i; });
        box->onKeyPress([this, i](int &code) { enterCheck(i, code); });
        m_boxes.push_back(box);
    }
    QObject::connect(Command1, &QPushButton::clicked, [this] { start(); });
    QObject::connect(Command2, &QPushButton::clicked, [this] { cancel(); });
    QObject::connect(Command3, &QPushButton::clicked, [this] { hint(); });
    List1->onFocusLost([this](QWidget *next) { return listLeft(leaveList(), next); });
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
    for (TextBox *box : m_boxes)
        box->clear();
    V_MSG->clear();
}

bool DrillPanel::start()
{
    clearBoxes();
    return startItem();
}

bool DrillPanel::startItem()
{
    const int index = List1->selectedIndex();
    if (index < 0) {
        m_context.showMessage(m_params.selectPrompt);
        List1->setFocus(Qt::OtherFocusReason);
        return false;
    }
    if (!m_loadKey(index))
        return false;
    V_CONJ(0)->setFocus(Qt::OtherFocusReason);
    return true;
}

bool DrillPanel::listLeft(bool started, const QWidget *next) const
{
    return started && next != Command1;
}

void DrillPanel::enterCheck(int i, int &code)
{
    if (code != 13)
        return;
    code = 0; // no character, no beep
    TextBox *box = V_CONJ(i);
    if (FixedText20(box->text()) == m_answerKey[i]) {
        V_MSG->setResult(Right, colours::Blue);
        if (i == boxCount() - 1) {
            clearBoxes();
            List1->setFocus(Qt::OtherFocusReason);
        } else {
            V_CONJ(i + 1)->setFocus(Qt::OtherFocusReason);
        }
    } else {
        V_MSG->setResult(Wrong, colours::Red);
        box->clear();
        box->setFocus(Qt::OtherFocusReason);
    }
}

void DrillPanel::hint()
{
    TextBox *box = V_CONJ(m_currentBox);
    box->setTextColour(colours::Red);
    box->setTextFromStart(m_answerKey[m_currentBox].text());
    box->setFocus(Qt::OtherFocusReason);
    HintWait::wait(m_context.clock, m_context.sleep);
    box->setTextColour(colours::Blue);
    box->clear();
}

void DrillPanel::cancel()
{
    for (int i = 0; i < boxCount(); ++i) {
        V_CONJ(i)->clear();
        m_answerKey[i] = u"";
    }
    V_MSG->clear();
    m_window.hideWindow();
    m_home.showWindow();
}

std::vector<ControlSpec> DrillPanel::sharedControls(const Placement &at)
{
    // clang-format off
    const FontSpec pGothic12{Face::PGothic, 12};
    return {
        {.name = u"Command1"_s, .kind = Kind::Button, .text = u"開始"_s, .at = {at.startLeft, 4440, 1215, 495},
         .font = pGothic12, .tab = at.startTab},
        {.name = u"Command2"_s, .kind = Kind::Button, .text = u"キャンセル"_s, .at = {4200, 4440, 1332, 492},
         .font = pGothic12, .tab = at.cancelTab},
        {.name = u"V_MSG"_s, .kind = Kind::TextBox, .at = {6600, 2640, 855, 495}, .font = {Face::Mincho, 12},
         .tab = at.verdictTab, .accessibleName = u"判定"_s},
        {.name = u"Label5"_s, .kind = Kind::Label, .text = u"判定"_s, .at = {6720, 2160, 615, 255}, .font = pGothic12,
         .tab = at.verdictLabelTab, .flags = Centred, .buddy = u"V_MSG"_s},
        {.name = u"Command3"_s, .kind = Kind::Button, .text = u"？"_s, .at = {6720, 4320, 732, 612},
         .font = {Face::Gothic, 18, true}, .tab = at.hintTab, .accessibleName = u"ヒント"_s},
    };
    // clang-format on
}

ControlSpec DrillPanel::entryBox(int i, int left, int top, int tab, const QString &accessibleName)
{
    return {.name = boxName(i),
            .kind = Kind::TextBox,
            .at = {left, top, 2415, 495},
            .font = {Face::Mincho, 12},
            .tab = tab,
            .accessibleName = accessibleName};
}

std::vector<ControlSpec> DrillPanel::personGrid()
{
    static const QString persons[] = {u"１人称"_s, u"２人称"_s, u"３人称"_s};
    std::vector<ControlSpec> rows;
    for (int i = 0; i < Grammar::PersonCount; ++i) {
        const bool plural = i >= 3;
        const QString name = persons[i % 3] + (plural ? u" 複数"_s : u" 単数"_s);
        rows.push_back(entryBox(i, plural ? 3720 : 1320, 2520 + 480 * (i % 3), i, name));
    }
    return rows;
}
