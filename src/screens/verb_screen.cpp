#include "verb_screen.h"

#include "verb_list.h"
#include "ui/message_box.h"

using namespace ui;

// In the order of the tenses in each record of the verb table.
const QStringList VerbScreen::TenseList = {
    QStringLiteral("直説法現在"),     QStringLiteral("直説法不完了過去"), QStringLiteral("直説法未来"),
    QStringLiteral("接続法現在"),     QStringLiteral("接続法過去"),       QStringLiteral("直説法過去未来"),
    QStringLiteral("直説法過去"),     QStringLiteral("命令法"),
};

namespace {
const QString NoVerb = QStringLiteral("動詞を選択してください");
const QString NoTense = QStringLiteral("時制を選択してください");

const WindowSpec WindowRow{QStringLiteral("TOV_VERB"), QStringLiteral("動詞の活用練習"), 1305, 1965, 7965, 5175, {Face::Mincho, 24}};

std::vector<ControlSpec> controls()
{
    std::vector<ControlSpec> rows = {
        {QStringLiteral("Label3"), Kind::Label, QStringLiteral("動詞"), 1560, 360, 615, 255, {Face::PGothic, 12}, 14, Centred},
        {QStringLiteral("Label4"), Kind::Label, QStringLiteral("時制"), 4800, 360, 615, 255, {Face::PGothic, 12}, 15, Centred},
        {QStringLiteral("List1"), Kind::ListBox, QString(), 960, 720, 2055, 1020, {Face::Mincho, 12}, 18, NoFlags, QStringLiteral("動詞")},
        {QStringLiteral("List2"), Kind::ListBox, QString(), 4200, 720, 2655, 1020, {Face::Mincho, 12}, 19, NoFlags, QStringLiteral("時制")},
        {QStringLiteral("Label2(0)"), Kind::Label, QStringLiteral("単数"), 2160, 2160, 615, 255, {Face::Mincho, 12}, 12, Centred},
        {QStringLiteral("Label2(1)"), Kind::Label, QStringLiteral("複数"), 4560, 2160, 615, 255, {Face::Mincho, 12}, 11, Centred},
        {QStringLiteral("Label1(0)"), Kind::Label, QStringLiteral("１人称"), 360, 2640, 735, 255, {Face::PGothic, 12}, 8},
        {QStringLiteral("Label1(1)"), Kind::Label, QStringLiteral("２人称"), 360, 3120, 735, 255, {Face::PGothic, 12}, 9},
        {QStringLiteral("Label1(2)"), Kind::Label, QStringLiteral("３人称"), 360, 3600, 735, 255, {Face::PGothic, 12}, 10},
    };
    const auto grid = DrillPanel::personGrid();
    rows.insert(rows.end(), grid.begin(), grid.end());
    const auto shared = DrillPanel::sharedControls({1800, 6, 7, 13, 16, 17});
    rows.insert(rows.end(), shared.begin(), shared.end());
    return rows;
}
} // namespace

VerbScreen::VerbScreen(Window &home, VerbTable &verbTable, AnswerKey &answerKey)
    : Window(WindowRow, controls())
    , panel(*this, home, answerKey, {6, NoVerb, [this](int index) { return loadKey(index); }})
    , List2(control<ListBox>(QStringLiteral("List2")))
    , m_verbTable(verbTable)
    , m_answerKey(answerKey)
{
    onLoad([this] { load(); });
    panel.List1->onFocusLost([this](QWidget *next) { return panel.listLeft(verbListLeft(), next); });
    List2->onFocusLost([this](QWidget *next) { return panel.listLeft(panel.start(), next); });
}

void VerbScreen::load()
{
    if (!VerbList::fill(m_verbTable, *panel.List1))
        return;
    List2->addItems(TenseList);
}

bool VerbScreen::loadKey(int index)
{
    if (!VerbList::read(m_verbTable, index))
        return false;
    const int tense = List2->selectedIndex();
    if (tense < 0) {
        MessageBox::show(NoTense);
        List2->setFocus(Qt::OtherFocusReason);
        return false;
    }
    for (int p = 0; p < VerbRecord::PersonCount; ++p)
        m_answerKey[p] = m_verbTable.record().form(tense, p);
    return true;
}

bool VerbScreen::verbListLeft()
{
    // Leaving the verb list starts the item as 開始 does, but empties the boxes
    // only once it has started.
    if (!panel.startItem())
        return false;
    panel.clearBoxes();
    return true;
}
