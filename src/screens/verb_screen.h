#pragma once

#include "drill/drill_screen.h"
#include "words/verb_table.h"

// The conjugation drill. The user selects a verb in the verb list (the
// panel's item list) and a tense in the tense list (its choice list) and
// answers the six person forms of that tense.
class VerbScreen : public DrillScreen
{
    Q_OBJECT
public:
    explicit VerbScreen(const Surroundings &surroundings);

    ui::ListBox *tenseList() const { return panel().choiceList(); }

protected:
    bool load() override;
    bool loadKey(int index) override;

private:
    VerbTable &m_verbTable;
};
