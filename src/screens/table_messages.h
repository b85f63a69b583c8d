#pragma once

#include "ui/context.h"
#include "words/verb_table.h"

#include <QString>
#include <QStringList>

// The learner's sentences about the verb table: what went wrong, named by
// its file, and what an open table holds beyond the records it lists.
class TableMessages
{
public:
    static QString error(const VerbTable::Error &error);
    // Notes for standard error about a table that opened but is not quite
    // sound (a part-record at its end, records left out); empty when it is.
    static QStringList notes(const VerbTable &table);
    // For standard error, beside the message box's fixed text: which file
    // was tried and found empty, or made empty in which folder.
    static QString noRecords(const VerbTable &table);
    // That records beyond VerbTable::MaxRecords are left out.
    static QString recordsLeftOut(const VerbTable &table);
    // Tells the learner the table's last error and ends the program.
    static void endWithError(const ui::Context &context, const VerbTable &table);
};
