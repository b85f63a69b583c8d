#include "set_drill_screen.h"

SetDrillScreen::SetDrillScreen(const ui::WindowSpec &window, std::span<const ui::ControlSpec> controls,
                               ui::Window &home, const ui::Context &context, AnswerKey &answerKey,
                               std::span<const FormSet> table, const QString &selectPrompt)
    : DrillScreen(window, controls, home, context, answerKey,
                  {.boxCount = int(table.front().forms.size()), .selectPrompt = selectPrompt})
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
    panel.List1->addItems(captions);
    return true;
}

bool SetDrillScreen::loadKey(int index)
{
    const std::vector<FixedText20> &forms = m_forms.at(index);
    for (int i = 0; i < panel.boxCount(); ++i)
        m_answerKey[i] = forms.at(i);
    return true;
}
