#pragma once

#include "drill/drill_screen.h"
#include "form_set.h"

#include <span>
#include <vector>

// A drill over a table built into the program: the item list lists
// the table's items, and starting one loads its forms into the answer key.
class SetDrillScreen : public DrillScreen
{
    Q_OBJECT
public:
    SetDrillScreen(const ui::WindowSpec &window, DrillPanel::Layout controls, const Surroundings &surroundings,
                   std::span<const FormSet> table, const QString &selectPrompt);

protected:
    bool load() override;
    bool loadKey(int index) override;

private:
    std::span<const FormSet> m_table;
    std::vector<std::vector<FixedText20>> m_forms;
};
