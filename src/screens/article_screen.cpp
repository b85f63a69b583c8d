/*
 * Builds the その他 drill window, which drills articles and demonstratives by gender and number. The
 * layout has an item list, singular and plural headers, masculine and feminine row labels and four
 * entry boxes, with the controls shared by every drill panel appended after them. As the window is
 * built, the layout fills the panel's control pointers. SetDrillScreen then lists ArticleTable's
 * captions and loads the chosen item's four forms into the answer key.
 */
#include "article_screen.h"

#include "article_table.h"

using namespace ui;
using namespace Qt::Literals::StringLiterals;

namespace {
const WindowSpec WindowRow{
    .name = u"TOV_OTHR"_s, .caption = u"その他の活用練習"_s, .frame = DrillScreen::Frame, .font = {Face::Mincho, 24}};

// The entry boxes are placed so that boxes 0 and 1 are the singular column (masculine over
// feminine) and boxes 2 and 3 the plural one, which matches the form order of each ArticleTable
// set.
std::vector<ControlSpec> controls(DrillPanel::Controls &panel)
{
    const FontSpec pGothic12{Face::PGothic, 12};
    const FontSpec mincho12{Face::Mincho, 12};
    // clang-format off
    std::vector<ControlSpec> rows = {
        {.name = u"Label3"_s, .kind = Kind::Label, .text = u"項目"_s, .at = {1440, 360, 612, 252}, .font = pGothic12, .flags = Centred},
        {.name = DrillPanel::ItemListName, .kind = Kind::ListBox, .at = {960, 840, 2055, 780}, .font = pGothic12, .tab = 14,
         .accessibleName = u"項目"_s, .into = &panel.itemList},
        {.name = u"Label2(0)"_s, .kind = Kind::Label, .text = u"単数"_s, .at = {2160, 2040, 615, 255}, .font = mincho12, .flags = Centred},
        {.name = u"Label2(1)"_s, .kind = Kind::Label, .text = u"複数"_s, .at = {4440, 2040, 615, 255}, .font = mincho12, .flags = Centred},
        {.name = u"Label1(0)"_s, .kind = Kind::Label, .text = u"男性"_s, .at = {360, 2640, 495, 255}, .font = pGothic12},
        {.name = u"Label1(1)"_s, .kind = Kind::Label, .text = u"女性"_s, .at = {360, 3120, 495, 255}, .font = pGothic12},
        DrillPanel::entryBoxRow(panel, 0, 1320, 2520, 0, u"男性 単数"_s),
        DrillPanel::entryBoxRow(panel, 1, 1320, 3000, 1, u"女性 単数"_s),
        DrillPanel::entryBoxRow(panel, 2, 3720, 2520, 2, u"男性 複数"_s),
        DrillPanel::entryBoxRow(panel, 3, 3720, 3000, 3, u"女性 複数"_s),
    };
    // clang-format on
    const auto shared = DrillPanel::sharedControls(
        panel, {.startLeft = 1920, .startTab = 4, .cancelTab = 5, .verdictTab = 10, .hintTab = 13});
    // The shared controls go after the screen's own rows, so they come last in the list the window
    // builds from.
    rows.insert(rows.end(), shared.begin(), shared.end());
    return rows;
}
} // namespace

ArticleScreen::ArticleScreen(const Surroundings &surroundings)
    : SetDrillScreen(WindowRow, controls, surroundings, ArticleTable, u"項目を選択してください"_s)
{
}
