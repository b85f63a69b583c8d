#pragma once

#include "drill/drill_screen.h"
#include "words/verb_table.h"

// The participle drill. The user selects a verb and answers its
// past and present participle.
class ParticipleScreen : public DrillScreen
{
    Q_OBJECT
public:
    explicit ParticipleScreen(const Surroundings &surroundings);

protected:
    bool load() override;
    bool loadKey(int index) override;

private:
    VerbTable &m_verbTable;
};
