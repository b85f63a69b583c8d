#pragma once

#include "drill/drill_screen.h"
#include "words/verb_table.h"

// TOV_PART: the participle drill. The user selects a verb and answers its
// past and present participle.
class ParticipleScreen : public DrillScreen
{
    Q_OBJECT
public:
    ParticipleScreen(ui::Window &home, const ui::Context &context, VerbTable &verbTable, AnswerKey &answerKey);

protected:
    bool load() override;
    bool loadKey(int index) override;

private:
    VerbTable &m_verbTable;
};
