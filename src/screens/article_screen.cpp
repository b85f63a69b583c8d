#include "article_screen.h"

#include "article_table.h"

using namespace ui;

namespace {
const WindowSpec WindowRow{QStringLiteral("TOV_OTHR"), QStringLiteral("その他の活用練習"), 1305, 1965, 7965, 5175, {Face::Mincho, 24}};

std::vector<ControlSpec> controls()
{
    std::vector<ControlSpec> rows = {
        {QStringLiteral("Label3"), Kind::Label, QStringLiteral("項目"), 1440, 360, 612, 252, {Face::PGothic, 12}, 11, Centred},
        {QStringLiteral("List1"), Kind::ListBox, QString(), 960, 840, 2055, 780, {Face::PGothic, 12}, 14, NoFlags, QStringLiteral("項目")},
        {QStringLiteral("Label2(0)"), Kind::Label, QStringLiteral("単数"), 2160, 2040, 615, 255, {Face::Mincho, 12}, 9, Centred},
        {QStringLiteral("Label2(1)"), Kind::Label, QStringLiteral("複数"), 4440, 2040, 615, 255, {Face::Mincho, 12}, 8, Centred},
        {QStringLiteral("Label1(0)"), Kind::Label, QStringLiteral("男性"), 360, 2640, 495, 255, {Face::PGothic, 12}, 6},
        {QStringLiteral("Label1(1)"), Kind::Label, QStringLiteral("女性"), 360, 3120, 495, 255, {Face::PGothic, 12}, 7},
        DrillPanel::entryBox(0, 1320, 2520, 0, QStringLiteral("男性 単数")),
        DrillPanel::entryBox(1, 1320, 3000, 1, QStringLiteral("女性 単数")),
        DrillPanel::entryBox(2, 3720, 2520, 2, QStringLiteral("男性 複数")),
        DrillPanel::entryBox(3, 3720, 3000, 3, QStringLiteral("女性 複数")),
    };
    const auto shared = DrillPanel::sharedControls({1920, 4, 5, 10, 12, 13});
    rows.insert(rows.end(), shared.begin(), shared.end());
    return rows;
}
} // namespace

ArticleScreen::ArticleScreen(Window &home, AnswerKey &answerKey)
    : SetDrillScreen(WindowRow, controls(), home, answerKey, ArticleTable, QStringLiteral("項目を選択してください"))
{
}
