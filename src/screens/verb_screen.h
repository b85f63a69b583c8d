#pragma once

#include "drill/drill_screen.h"
#include "words/verb_table.h"

#include <QStringList>

// TOV_VERB: the conjugation drill. The user selects a verb in List1 and a
// tense in List2 and answers the six person forms of that tense.
class VerbScreen : public DrillScreen
{
    Q_OBJECT
public:
    VerbScreen(ui::Window &home, const ui::Context &context, VerbTable &verbTable, AnswerKey &answerKey);

    ui::ListBox *const List2;

protected:
    bool load() override;
    bool loadKey(int index) override;

private:
    VerbTable &m_verbTable;
};
