#pragma once

#include "drill/drill_panel.h"
#include "ui/window.h"
#include "words/verb_table.h"

#include <QStringList>

// TOV_VERB: the conjugation drill. The user selects a verb in List1 and a
// tense in List2 and answers the six person forms of that tense.
class VerbScreen : public ui::Window
{
    Q_OBJECT
public:
    static const QStringList TenseList;

    VerbScreen(ui::Window &home, VerbTable &verbTable, AnswerKey &answerKey);

    DrillPanel panel;
    ui::ListBox *List2;

private:
    void load();
    bool loadKey(int index);
    bool verbListLeft();

    VerbTable &m_verbTable;
    AnswerKey &m_answerKey;
};
