#include "drill_panel.h"

#include "hint_wait.h"
#include "ui/message_box.h"

using namespace ui;

namespace {
QString boxName(int i)
{
    return QStringLiteral("V_CONJ(%1)").arg(i);
}
} // namespace

DrillPanel::DrillPanel(Window &window, Window &home, AnswerKey &answerKey, Params params)
    : V_MSG(window.control<TextBox>(QStringLiteral("V_MSG")))
    , List1(window.control<ListBox>(QStringLiteral("List1")))
    , Command1(window.control<QPushButton>(QStringLiteral("Command1")))
    , Command2(window.control<QPushButton>(QStringLiteral("Command2")))
    , Command3(window.control<QPushButton>(QStringLiteral("Command3")))
    , m_window(window)
    , m_home(home)
    , m_answerKey(answerKey)
    , m_params(std::move(params))
{
    for (int i = 0; i < m_params.boxCount; ++i) {
        TextBox *box = window.control<TextBox>(boxName(i));
        box->onFocusGained([this, i] { currentBox = i; });
        box->onKeyPress([this, i](int &code) { enterCheck(i, code); });
        m_boxes.push_back(box);
    }
    QObject::connect(Command1, &QPushButton::clicked, [this] { start(); });
    QObject::connect(Command2, &QPushButton::clicked, [this] { cancel(); });
    QObject::connect(Command3, &QPushButton::clicked, [this] { hint(); });
    List1->onFocusLost([this](QWidget *next) { return listLeft(start(), next); });
    // Closing a drill window from its title bar acts as キャンセル, so the menu
    // comes back and the program is never left without a visible window.
    window.onCloseRequest([this] { cancel(); });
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
        MessageBox::show(m_params.selectPrompt);
        List1->setFocus(Qt::OtherFocusReason);
        return false;
    }
    if (!m_params.loadKey(index))
        return false;
    V_CONJ(0)->setFocus(Qt::OtherFocusReason);
    return true;
}

ui::ListBox::Left DrillPanel::listLeft(bool started, const QWidget *next) const
{
    if (!started)
        return ListBox::Left::ShowedMessage;
    return next == Command1 ? ListBox::Left::DidTheClick : ListBox::Left::Quiet;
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
    TextBox *box = V_CONJ(currentBox);
    box->setTextColour(colours::Red);
    box->setTextFromStart(m_answerKey[currentBox].text());
    box->setFocus(Qt::OtherFocusReason);
    HintWait::wait();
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
    return {
        {QStringLiteral("Command1"), Kind::Button, QStringLiteral("開始"), at.startLeft, 4440, 1215, 495, {Face::PGothic, 12}, at.startTab},
        {QStringLiteral("Command2"), Kind::Button, QStringLiteral("キャンセル"), 4200, 4440, 1332, 492, {Face::PGothic, 12}, at.cancelTab},
        {QStringLiteral("V_MSG"), Kind::TextBox, QString(), 6600, 2640, 855, 495, {Face::Mincho, 12}, at.verdictTab, NoFlags, QStringLiteral("判定")},
        {QStringLiteral("Label5"), Kind::Label, QStringLiteral("判定"), 6720, 2160, 615, 255, {Face::PGothic, 12}, at.verdictLabelTab, Centred, {}, QStringLiteral("V_MSG")},
        {QStringLiteral("Command3"), Kind::Button, QStringLiteral("？"), 6720, 4320, 732, 612, {Face::Gothic, 18, true}, at.hintTab, NoFlags, QStringLiteral("ヒント")},
    };
}

ControlSpec DrillPanel::entryBox(int i, int left, int top, int tab, const QString &accessibleName)
{
    return {boxName(i), Kind::TextBox, QString(), left, top, 2415, 495, {Face::Mincho, 12}, tab, NoFlags, accessibleName};
}

std::vector<ControlSpec> DrillPanel::personGrid()
{
    static const QString persons[] = {QStringLiteral("１人称"), QStringLiteral("２人称"), QStringLiteral("３人称")};
    std::vector<ControlSpec> rows;
    for (int i = 0; i < 6; ++i) {
        const bool plural = i >= 3;
        const QString name = persons[i % 3] + (plural ? QStringLiteral(" 複数") : QStringLiteral(" 単数"));
        rows.push_back(entryBox(i, plural ? 3720 : 1320, 2520 + 480 * (i % 3), i, name));
    }
    return rows;
}
