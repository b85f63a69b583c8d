/*
 * Wraps a DrillPanel in a window, hands the panel a callback to the subclass's loadKey, and makes
 * a title-bar close cancel the panel.
 */
#include "drill_screen.h"

DrillScreen::DrillScreen(const ui::WindowSpec &window, const Surroundings &surroundings, DrillPanel::Params params)
    : Window(window)
    , m_panel(*this, surroundings.home, surroundings.context, surroundings.answerKey, std::move(params),
              [this](int index) { return loadKey(index); })
    , m_context(surroundings.context)
    , m_answerKey(surroundings.answerKey)
{
}

void DrillScreen::closeRequest()
{
    m_panel.cancel();
}
