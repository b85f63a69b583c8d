#include "drill_screen.h"

DrillScreen::DrillScreen(const ui::WindowSpec &window, std::span<const ui::ControlSpec> controls, ui::Window &home,
                         const ui::Context &context, AnswerKey &answerKey, DrillPanel::Params params)
    : Window(window, controls)
    , panel(*this, home, context, answerKey, std::move(params), [this](int index) { return loadKey(index); })
    , m_context(context)
    , m_answerKey(answerKey)
{
}

void DrillScreen::closeRequest()
{
    panel.cancel();
}
