#pragma once

#include "answer_key.h"
#include "drill_panel.h"
#include "ui/window.h"

#include <span>

// A drill window: a window holding one DrillPanel. The drill screens differ
// only in their layout tables, their load step and loadKey.
class DrillScreen : public ui::Window
{
    Q_OBJECT
public:
    // Every drill window stands in the same place, at the same size.
    static constexpr ui::Twips Frame{1305, 1965, 7965, 5175};

    DrillPanel panel;

protected:
    DrillScreen(const ui::WindowSpec &window, std::span<const ui::ControlSpec> controls, ui::Window &home,
                const ui::Context &context, AnswerKey &answerKey, DrillPanel::Params params);

    // Fills answer key entries 0 to panel.boxCount() - 1 from the item at this
    // index of List1; returns false when it stopped with a message of its own.
    virtual bool loadKey(int index) = 0;

    // Closing a drill window from its title bar acts as キャンセル, so the menu
    // comes back and the program is never left without a visible window.
    void closeRequest() override;

    const ui::Context &m_context;
    AnswerKey &m_answerKey;
};
