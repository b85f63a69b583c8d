#pragma once

#include "ui/context.h"
#include "ui/list_box.h"
#include "words/verb_table.h"

// The steps the verb and participle screens share: listing every verb of the
// table, and reading the verb the user selected. A table that cannot be read
// is reported through the context, which ends the program.
class VerbList
{
public:
    // The message when 開始 finds no verb selected.
    static inline const QString SelectPrompt = QStringLiteral("動詞を選択してください");

    // Opens the table again and lists every record's infinitive, all twenty
    // characters. Returns false when the table could not be read.
    static bool fill(const ui::Context &context, VerbTable &table, ui::ListBox &list);
    // Reads the record of the verb at this list index into the table's record().
    static bool read(const ui::Context &context, VerbTable &table, int index);
};
