#pragma once

#include "drill/drill_panel.h"
#include "ui/window.h"
#include "words/verb_table.h"

// TOV_PART: the participle drill. The user selects a verb and answers its
// past and present participle.
class ParticipleScreen : public ui::Window
{
    Q_OBJECT
public:
    ParticipleScreen(ui::Window &home, VerbTable &verbTable, AnswerKey &answerKey);

    DrillPanel panel;

private:
    bool loadKey(int index);

    VerbTable &m_verbTable;
    AnswerKey &m_answerKey;
};
