/*
 * Builds the conjugation drill: a verb list, a tense list, singular and plural headers, the person
 * grid and the shared panel controls. load lists every verb of the table and then the tenses.
 * loadKey reads the chosen verb's record, checks that a tense is chosen and copies that tense's
 * person forms into the answer key. The verb table is the one the menu opened and also hands to
 * the participle drill.
 */
#include "verb_screen.h"

#include "verb_list.h"
#include "words/grammar.h"

using namespace ui;
using namespace Qt::Literals::StringLiterals;

namespace {
// The message shown when a verb is chosen but no tense is.
const QString NoTense = u"時制を選択してください"_s;

const WindowSpec WindowRow{
    .name = u"TOV_VERB"_s, .caption = u"動詞の活用練習"_s, .frame = DrillScreen::Frame, .font = {Face::Mincho, 24}};

std::vector<ControlSpec> controls(DrillPanel::Controls &panel)
{
    const FontSpec pGothic12{Face::PGothic, 12};
    const FontSpec mincho12{Face::Mincho, 12};
    // clang-format off
    std::vector<ControlSpec> rows = {
        {.name = u"Label3"_s, .kind = Kind::Label, .text = u"動詞"_s, .at = {1560, 360, 615, 255}, .font = pGothic12, .flags = Centred},
        {.name = u"Label4"_s, .kind = Kind::Label, .text = u"時制"_s, .at = {4800, 360, 615, 255}, .font = pGothic12, .flags = Centred},
        {.name = DrillPanel::ItemListName, .kind = Kind::ListBox, .at = {960, 720, 2055, 1020}, .font = mincho12, .tab = 18,
         .accessibleName = u"動詞"_s, .into = &panel.itemList},
        {.name = u"List2"_s, .kind = Kind::ListBox, .at = {4200, 720, 2655, 1020}, .font = mincho12, .tab = 19,
         .accessibleName = u"時制"_s, .into = &panel.choiceList},
        {.name = u"Label2(0)"_s, .kind = Kind::Label, .text = u"単数"_s, .at = {2160, 2160, 615, 255}, .font = mincho12, .flags = Centred},
        {.name = u"Label2(1)"_s, .kind = Kind::Label, .text = u"複数"_s, .at = {4560, 2160, 615, 255}, .font = mincho12, .flags = Centred},
    };
    // clang-format on
    const auto grid = DrillPanel::personGrid(panel, pGothic12);
    const auto shared = DrillPanel::sharedControls(
        panel, {.startLeft = 1800, .startTab = 6, .cancelTab = 7, .verdictTab = 13, .hintTab = 17});
    rows.insert(rows.end(), grid.begin(), grid.end());
    rows.insert(rows.end(), shared.begin(), shared.end());
    return rows;
}
} // namespace

VerbScreen::VerbScreen(const Surroundings &surroundings)
    // Leaving the verb list on the way to the tenses must not empty the boxes
    // before the item starts.
    : DrillScreen(WindowRow, surroundings,
                  {.layout = controls,
                   .boxCount = Grammar::PersonCount,
                   .selectPrompt = VerbList::SelectPrompt,
                   .leavingList = DrillPanel::LeavingList::StartThenEmpty})
    , m_verbTable(surroundings.verbTable)
{
}

bool VerbScreen::load()
{
    if (!VerbList::fill(context(), m_verbTable, *panel().itemList()))
        return false;
    // The tense list's rows are Grammar::TenseList in order, which tenseAt maps back from a row
    // index.
    tenseList()->addItems(Grammar::TenseList);
    return true;
}

bool VerbScreen::loadKey(int index)
{
    // The verb is read before the tense is checked, so a table failure ends the program even when
    // no tense is chosen.
    if (!VerbList::read(context(), m_verbTable, index))
        return false;
    const std::optional<Grammar::Tense> tense = Grammar::tenseAt(tenseList()->selectedIndex());
    // When tenseAt yields nothing, no tense counts as chosen.
    if (!tense) {
        context().showMessage(NoTense);
        // Focus moves to the tense list so the learner can pick one at once, and returning false
        // reports that no key was loaded.
        tenseList()->setFocus(Qt::OtherFocusReason);
        return false;
    }
    // Each person's form goes into the key slot indexed by that person, one slot per person, since
    // boxCount is Grammar::PersonCount.
    for (const Grammar::Person person : Grammar::Persons)
        answerKey()[person] = m_verbTable.record().form(*tense, person);
    return true;
}
