#pragma once

#include "ui/list_box.h"
#include "words/verb_table.h"

// The steps the verb and participle screens share: listing every verb of the
// table, and reading the verb the user selected.
class VerbList
{
public:
    // Opens the table again and lists every record's infinitive, all twenty
    // characters. A table that cannot be read ends the program.
    static void fill(VerbTable &table, ui::ListBox &list);
    // Reads the record of the verb at this list index into the table's buffer.
    static bool read(VerbTable &table, int index);
};
