#include "participle_screen.h"

#include "verb_list.h"

using namespace ui;

namespace {
const WindowSpec WindowRow{QStringLiteral("TOV_PART"), QStringLiteral("分詞の活用練習"), 1305, 1965, 7965, 5175, {Face::Mincho, 24}};

std::vector<ControlSpec> controls()
{
    std::vector<ControlSpec> rows = {
        {QStringLiteral("Label3"), Kind::Label, QStringLiteral("動詞"), 1080, 360, 615, 255, {Face::PGothic, 12}, 5, Centred},
        {QStringLiteral("List1"), Kind::ListBox, QString(), 480, 720, 2055, 1020, {Face::Mincho, 12}, 8, NoFlags, QStringLiteral("動詞")},
        {QStringLiteral("Label1(0)"), Kind::Label, QStringLiteral("過去分詞"), 1200, 2160, 1095, 255, {Face::PGothic, 12}, 9, NoFlags, {}, QStringLiteral("V_CONJ(0)")},
        {QStringLiteral("Label1(1)"), Kind::Label, QStringLiteral("現在分詞"), 1200, 2640, 1095, 255, {Face::PGothic, 12}, 10, NoFlags, {}, QStringLiteral("V_CONJ(1)")},
        DrillPanel::entryBox(0, 3120, 2040, 0, QStringLiteral("過去分詞")),
        DrillPanel::entryBox(1, 3120, 2520, 1, QStringLiteral("現在分詞")),
    };
    const auto shared = DrillPanel::sharedControls({1800, 2, 3, 4, 6, 7});
    rows.insert(rows.end(), shared.begin(), shared.end());
    return rows;
}
} // namespace

ParticipleScreen::ParticipleScreen(Window &home, VerbTable &verbTable, AnswerKey &answerKey)
    : Window(WindowRow, controls())
    , panel(*this, home, answerKey, {2, QStringLiteral("動詞を選択してください"), [this](int index) { return loadKey(index); }})
    , m_verbTable(verbTable)
    , m_answerKey(answerKey)
{
    onLoad([this] { VerbList::fill(m_verbTable, *panel.List1); });
}

bool ParticipleScreen::loadKey(int index)
{
    if (!VerbList::read(m_verbTable, index))
        return false;
    m_answerKey[0] = m_verbTable.record().pastParticiple();
    m_answerKey[1] = m_verbTable.record().presentParticiple();
    return true;
}
