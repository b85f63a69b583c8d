/*
 * Fills a verb list and reads the chosen verb, both from the verb table. On any failure to open or
 * read, the error goes through TableMessages and the program ends.
 */
#include "verb_list.h"

#include "table_messages.h"
#include "words/cp932.h"

bool VerbList::fill(const ui::Context &context, VerbTable &table, ui::ListBox &list)
{
    if (!table.open()) {
        TableMessages::endWithError(context, table);
        return false;
    }
    Cp932 codec;
    QStringList names;
    names.reserve(table.recordCount());
    // Records are numbered from 1, so list row n-1 holds record n; read adds 1 to a row index for
    // the same reason.
    for (int n = 1; n <= table.recordCount(); ++n) {
        if (!table.readInOrder(n)) {
            TableMessages::endWithError(context, table);
            return false;
        }
        // Each infinitive field is decoded from CP932 before it is listed.
        names << table.record().field(VerbRecord::Infinitive, codec).text();
    }
    list.addItems(names);
    return true;
}

bool VerbList::read(const ui::Context &context, VerbTable &table, int index)
{
    if (!table.read(index + 1)) {
        TableMessages::endWithError(context, table);
        return false;
    }
    return true;
}
