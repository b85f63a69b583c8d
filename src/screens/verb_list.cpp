#include "verb_list.h"

#include "table_messages.h"
#include "words/cp932.h"

bool VerbList::fill(const ui::Context &context, VerbTable &table, ui::ListBox &list)
{
    if (!table.open()) {
        fail(context, table);
        return false;
    }
    Cp932 codec;
    QStringList names;
    names.reserve(table.recordCount());
    for (int n = 1; n <= table.recordCount(); ++n) {
        if (!table.readInOrder(n)) {
            fail(context, table);
            return false;
        }
        names << table.record().field(VerbRecord::Infinitive, codec).text();
    }
    list.addItems(names);
    return true;
}

bool VerbList::read(const ui::Context &context, VerbTable &table, int index)
{
    if (!table.read(index + 1)) {
        fail(context, table);
        return false;
    }
    return true;
}

void VerbList::fail(const ui::Context &context, const VerbTable &table)
{
    context.fail(TableMessages::error(table.error()), table.error().systemText);
}
