#pragma once

#include "drill/drill_screen.h"
#include "words/verb_table.h"

#include <QStringList>

// TOV_VERB: the conjugation drill. The user selects a verb in the verb list
// (List1) and a tense in the tense list (List2) and answers the six person
// forms of that tense.
class VerbScreen : public DrillScreen
{
    Q_OBJECT
public:
    explicit VerbScreen(const Surroundings &surroundings);

protected:
    bool load() override;
    bool loadKey(int index) override;

private:
    ui::ListBox *const m_verbList;
    ui::ListBox *const m_tenseList;
    VerbTable &m_verbTable;
};
