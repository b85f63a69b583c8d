#pragma once

#include "drill/drill_screen.h"
#include "words/verb_table.h"

#include <QStringList>

// TOV_VERB: the conjugation drill. The user selects a verb in the verb list
// (the panel's item list) and a tense in the tense list and answers the six
// person forms of that tense.
class VerbScreen : public DrillScreen
{
    Q_OBJECT
public:
    // The tense list's object name, for its layout row.
    static inline const QString TenseListName = QStringLiteral("List2");

    explicit VerbScreen(const Surroundings &surroundings);

    ui::ListBox *tenseList() const { return m_tenseList; }

protected:
    bool load() override;
    bool loadKey(int index) override;

private:
    ui::ListBox *const m_tenseList;
    VerbTable &m_verbTable;
};
