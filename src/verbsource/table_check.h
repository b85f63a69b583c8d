#pragma once

#include "words/verb_record.h"

#include <QByteArrayView>
#include <QStringList>

#include <vector>

// Checks the bytes of a verb table file: whole 1060-byte records, fields
// that decode as code page 932 and are padded with spaces, forms in plain
// printable ASCII, no form missing and no infinitive twice. A form may be
// empty only where Spanish has none: the imperative's first person, or a
// whole tense or person that a verb does not use. The reserved
// fields are not looked at, since nothing reads them.
class TableCheck
{
public:
    // One message for each problem, naming the record (from 1) and field;
    // empty for a sound table.
    static QStringList problems(QByteArrayView table);

    // The whole records of a table, in order; a part-record at its end,
    // which problems() reports, is left out.
    static std::vector<VerbRecord> records(QByteArrayView table);
};
