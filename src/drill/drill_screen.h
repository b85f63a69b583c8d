#pragma once

#include "answer_key.h"
#include "drill_panel.h"
#include "ui/context.h"
#include "ui/window.h"
#include "words/verb_table.h"

// A drill window: a window holding one DrillPanel. The drill screens differ
// only in their layout tables, their load step and loadKey.
class DrillScreen : public ui::Window
{
    Q_OBJECT
public:
    // Every drill window stands in the same place, at the same size.
    static constexpr ui::Twips Frame{1305, 1965, 7965, 5175};

    // What the menu gives every drill window: the window キャンセル goes back
    // to, the context, the verb table and the program-wide answer key.
    struct Surroundings
    {
        ui::Window &home;
        const ui::Context &context;
        VerbTable &verbTable;
        AnswerKey &answerKey;
    };

    // The panel, with the controls every drill window shares.
    const DrillPanel &panel() const { return m_panel; }

protected:
    // The window, built from params.layout by its panel.
    DrillScreen(const ui::WindowSpec &window, const Surroundings &surroundings, DrillPanel::Params params);

    // Fills answer key entries 0 to panel().boxCount() - 1 from the item at this
    // index of the item list; returns false when it stopped with a message of
    // its own.
    virtual bool loadKey(int index) = 0;

    // Closing a drill window from its title bar acts as キャンセル, so the menu
    // comes back and the program is never left without a visible window.
    void closeRequest() override;

    const ui::Context &context() const { return m_context; }
    AnswerKey &answerKey() const { return m_answerKey; }

private:
    DrillPanel m_panel;
    const ui::Context &m_context;
    AnswerKey &m_answerKey;
};
