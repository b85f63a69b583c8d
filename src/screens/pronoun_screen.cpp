/*
 * Builds the pronoun drill window over PronounTable: an item list, singular and plural headers,
 * the person grid of entry boxes and the shared panel controls. The window font is PGothic 12, so
 * rows given no font take that face. SetDrillScreen lists the seven pronoun sets and fills the
 * answer slots from the chosen one.
 */
#include "pronoun_screen.h"

#include "pronoun_table.h"

using namespace ui;
using namespace Qt::Literals::StringLiterals;

namespace {
const WindowSpec WindowRow{
    .name = u"TOV_NOUN"_s, .caption = u"代名詞の活用練習"_s, .frame = DrillScreen::Frame, .font = {Face::PGothic, 12}};

std::vector<ControlSpec> controls(DrillPanel::Controls &panel)
{
    // Rows without a font use the window's.
    const FontSpec mincho12{Face::Mincho, 12};
    // clang-format off
    std::vector<ControlSpec> rows = {
        {.name = u"Label3"_s, .kind = Kind::Label, .text = u"代名詞"_s, .at = {1680, 360, 732, 252}},
        {.name = DrillPanel::ItemListName, .kind = Kind::ListBox, .at = {960, 840, 2895, 780}, .tab = 17, .accessibleName = u"代名詞"_s, .into = &panel.itemList},
        {.name = u"Label2(0)"_s, .kind = Kind::Label, .text = u"単数"_s, .at = {2160, 2040, 615, 255}, .font = mincho12, .flags = Centred},
        {.name = u"Label2(1)"_s, .kind = Kind::Label, .text = u"複数"_s, .at = {4320, 2040, 615, 255}, .font = mincho12, .flags = Centred},
    };
    // clang-format on
    const auto grid = DrillPanel::personGrid(panel, {});
    const auto shared = DrillPanel::sharedControls(
        panel, {.startLeft = 1800, .startTab = 6, .cancelTab = 7, .verdictTab = 13, .hintTab = 16});
    // The grid's boxes follow the list and headers, and the shared controls come last.
    rows.insert(rows.end(), grid.begin(), grid.end());
    rows.insert(rows.end(), shared.begin(), shared.end());
    return rows;
}
} // namespace

// The box count comes from the first set's six forms, so every set in PronounTable must have six
// forms.
PronounScreen::PronounScreen(const Surroundings &surroundings)
    : SetDrillScreen(WindowRow, controls, surroundings, PronounTable, u"代名詞を選択してください"_s)
{
}
