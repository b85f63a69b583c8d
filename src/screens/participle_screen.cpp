/*
 * Builds the participle drill: a verb list, two labelled entry boxes and the shared panel
 * controls. On load, its verbs come from the verb table through VerbList. Starting an item reads
 * that verb's record, putting its past participle in answer slot 0 and its present participle in
 * slot 1. The screen keeps a reference to the verb table that the menu opened and passes to every
 * drill.
 */
#include "participle_screen.h"

#include "verb_list.h"

using namespace ui;
using namespace Qt::Literals::StringLiterals;

namespace {
const WindowSpec WindowRow{
    .name = u"TOV_PART"_s, .caption = u"分詞の活用練習"_s, .frame = DrillScreen::Frame, .font = {Face::Mincho, 24}};

// The past participle label and box sit above the present participle ones, matching answer slots 0
// and 1.
std::vector<ControlSpec> controls(DrillPanel::Controls &panel)
{
    const FontSpec pGothic12{Face::PGothic, 12};
    // clang-format off
    std::vector<ControlSpec> rows = {
        {.name = u"Label3"_s, .kind = Kind::Label, .text = u"動詞"_s, .at = {1080, 360, 615, 255}, .font = pGothic12, .flags = Centred},
        {.name = DrillPanel::ItemListName, .kind = Kind::ListBox, .at = {480, 720, 2055, 1020}, .font = {Face::Mincho, 12}, .tab = 8,
         .accessibleName = u"動詞"_s, .into = &panel.itemList},
        {.name = u"Label1(0)"_s, .kind = Kind::Label, .text = u"過去分詞"_s, .at = {1200, 2160, 1095, 255},
         .font = pGothic12, .buddy = DrillPanel::entryBoxName(0)},
        {.name = u"Label1(1)"_s, .kind = Kind::Label, .text = u"現在分詞"_s, .at = {1200, 2640, 1095, 255},
         .font = pGothic12, .buddy = DrillPanel::entryBoxName(1)},
        DrillPanel::entryBoxRow(panel, 0, 3120, 2040, 0, u"過去分詞"_s),
        DrillPanel::entryBoxRow(panel, 1, 3120, 2520, 1, u"現在分詞"_s),
    };
    // clang-format on
    const auto shared = DrillPanel::sharedControls(
        panel, {.startLeft = 1800, .startTab = 2, .cancelTab = 3, .verdictTab = 4, .hintTab = 7});
    rows.insert(rows.end(), shared.begin(), shared.end());
    return rows;
}
} // namespace

// A boxCount of 2 matches the two entry boxes built in controls and the two key slots that loadKey
// fills.
ParticipleScreen::ParticipleScreen(const Surroundings &surroundings)
    : DrillScreen(WindowRow, surroundings, {.layout = controls, .boxCount = 2, .selectPrompt = VerbList::SelectPrompt})
    , m_verbTable(surroundings.verbTable)
{
}

// Returns false when the table cannot be read, in which case VerbList has already ended the
// program through the context.
bool ParticipleScreen::load()
{
    return VerbList::fill(context(), m_verbTable, *panel().itemList());
}

// index is the item-list row; VerbList::read turns it into the table's 1-based record number.
bool ParticipleScreen::loadKey(int index)
{
    if (!VerbList::read(context(), m_verbTable, index))
        return false;
    answerKey()[0] = m_verbTable.record().pastParticiple();
    answerKey()[1] = m_verbTable.record().presentParticiple();
    return true;
}
