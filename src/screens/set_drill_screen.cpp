/*
 * Runs a drill over a built-in FormSet table. load lists every caption and copies each set's forms
 * into m_forms, and loadKey copies the selected item's forms into the answer key.
 */
#include "set_drill_screen.h"

// The box count is read from the first set, so the table must not be empty. Every set also needs
// at least that many forms, because loadKey reads them with at().
SetDrillScreen::SetDrillScreen(const ui::WindowSpec &window, DrillPanel::Layout controls,
                               const Surroundings &surroundings, std::span<const FormSet> table,
                               const QString &selectPrompt)
    : DrillScreen(window, surroundings,
                  {.layout = controls, .boxCount = int(table.front().forms.size()), .selectPrompt = selectPrompt})
    , m_table(table)
{
}

bool SetDrillScreen::load()
{
    QStringList captions;
    for (const FormSet &set : m_table) {
        captions << set.caption;
        m_forms.emplace_back(set.forms.begin(), set.forms.end());
    }
    panel().itemList()->addItems(captions);
    return true;
}

bool SetDrillScreen::loadKey(int index)
{
    const std::vector<FixedText20> &forms = m_forms.at(index);
    // Slots past boxCount are left as they are; forms beyond it are never asked.
    for (int i = 0; i < panel().boxCount(); ++i)
        answerKey()[i] = forms.at(i);
    return true;
}
