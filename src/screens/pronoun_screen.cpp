#include "pronoun_screen.h"

#include "pronoun_table.h"

using namespace ui;

namespace {
const WindowSpec WindowRow{QStringLiteral("TOV_NOUN"), QStringLiteral("代名詞の活用練習"), 1305, 1965, 7965, 5175, {Face::PGothic, 12}};

std::vector<ControlSpec> controls()
{
    // Rows without a font use the window's.
    std::vector<ControlSpec> rows = {
        {QStringLiteral("Label3"), Kind::Label, QStringLiteral("代名詞"), 1680, 360, 732, 252, {}, 14},
        {QStringLiteral("List1"), Kind::ListBox, QString(), 960, 840, 2895, 780, {}, 17, NoFlags, QStringLiteral("代名詞")},
        {QStringLiteral("Label2(0)"), Kind::Label, QStringLiteral("単数"), 2160, 2040, 615, 255, {Face::Mincho, 12}, 12, Centred},
        {QStringLiteral("Label2(1)"), Kind::Label, QStringLiteral("複数"), 4320, 2040, 615, 255, {Face::Mincho, 12}, 11, Centred},
        {QStringLiteral("Label1(0)"), Kind::Label, QStringLiteral("１人称"), 360, 2640, 735, 255, {}, 8},
        {QStringLiteral("Label1(1)"), Kind::Label, QStringLiteral("２人称"), 360, 3120, 735, 255, {}, 9},
        {QStringLiteral("Label1(2)"), Kind::Label, QStringLiteral("３人称"), 360, 3600, 735, 255, {}, 10},
    };
    for (const auto &list : {DrillPanel::personGrid(), DrillPanel::sharedControls({1800, 6, 7, 13, 15, 16})})
        rows.insert(rows.end(), list.begin(), list.end());
    return rows;
}
} // namespace

PronounScreen::PronounScreen(Window &home, AnswerKey &answerKey)
    : SetDrillScreen(WindowRow, controls(), home, answerKey, PronounTable, QStringLiteral("代名詞を選択してください"))
{
}
