#include "verb_list.h"

#include "ui/program.h"

void VerbList::fill(VerbTable &table, ui::ListBox &list)
{
    if (!table.open()) {
        ui::Program::fail(table.errorString());
        return;
    }
    QStringList names;
    names.reserve(table.recordCount());
    for (int n = 1; n <= table.recordCount(); ++n) {
        if (!table.read(n)) {
            ui::Program::fail(table.errorString());
            return;
        }
        names << table.record().infinitive().text();
    }
    list.addItems(names);
}

bool VerbList::read(VerbTable &table, int index)
{
    table.setCurrentRecord(static_cast<qint16>(index + 1));
    if (!table.read(table.currentRecord())) {
        ui::Program::fail(table.errorString());
        return false;
    }
    return true;
}
