/*
 * Splits a table into fixed-size records and reports faults in a fixed order. It reports the size
 * of the table, then each record's fields, then infinitives already seen. For each field only its
 * first fault is told. The grid of empty forms built by emptyForms feeds mayBeEmpty, which decides
 * whether an empty form is a fault.
 */
#include "table_check.h"

#include "conjugation/teacher_messages.h"
#include "words/grammar.h"
#include "words/verb_record.h"
#include "words/verb_table.h"

#include <QHash>

#include <algorithm>
#include <array>

namespace {

bool isPrintableAscii(QByteArrayView bytes)
{
    // Space (0x20) through tilde (0x7e).
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return c >= 0x20 && c <= 0x7e; });
}

// Which of a record's forms are empty, [tense][person].
using EmptyForms = Grammar::ByTense<Grammar::ByPerson<bool>>;

EmptyForms emptyForms(const VerbRecord &record)
{
    EmptyForms empty;
    for (const Grammar::Tense t : Grammar::Tenses) {
        for (const Grammar::Person p : Grammar::Persons)
            empty[t][p] = record.form(t, p).trimmedText().isEmpty();
    }
    return empty;
}

bool allEmpty(const EmptyForms &empty)
{
    return std::all_of(empty.begin(), empty.end(), [](const auto &tense) {
        return std::all_of(tense.begin(), tense.end(), [](bool e) { return e; });
    });
}

// Whether a form may be empty on purpose. The imperative has no first
// person; a verb may lack whole tenses (soler has no future) or whole
// persons (acontecer has only the third; the imperative, which never has
// a first person, does not count). A single form missing anywhere else is
// a fault.
bool mayBeEmpty(const EmptyForms &empty, Grammar::Tense tense, Grammar::Person person)
{
    const auto &forms = empty[tense];
    const bool noForm = tense == Grammar::Tense::Imperative && person == Grammar::Person::FirstSingular;
    // For the imperative, the first slot is skipped as it is never used. The tense is out of use
    // when every other person is empty.
    const bool tenseNotInUse = std::all_of(forms.begin() + (tense == Grammar::Tense::Imperative ? 1 : 0), forms.end(),
                                           [](bool e) { return e; });
    const auto imperative = static_cast<std::ptrdiff_t>(Grammar::index(Grammar::Tense::Imperative));
    const bool personNotInUse =
        std::all_of(empty.begin(), empty.begin() + imperative, [person](const auto &t) { return t[person]; });
    return noForm || tenseNotInUse || personNotInUse;
}

} // namespace

std::vector<VerbRecord> TableCheck::records(QByteArrayView table)
{
    std::vector<VerbRecord> records;
    // The loop stops before a part-record at the end.
    for (qsizetype offset = 0; offset + VerbRecord::Size <= table.size(); offset += VerbRecord::Size)
        records.push_back(VerbRecord::fromBytes(table.sliced(offset, VerbRecord::Size)));
    return records;
}

QStringList TableCheck::problems(QByteArrayView table)
{
    QStringList problems;
    // An empty table gets this one message only.
    if (table.isEmpty())
        return {TeacherMessages::emptyTable()};
    const qsizetype wholeRecords = table.size() / VerbRecord::Size;
    // With 1060-byte records, 2500 bytes is two whole records and 380 bytes over.
    if (table.size() % VerbRecord::Size != 0)
        problems << TeacherMessages::cutShort(table.size(), wholeRecords, table.size() % VerbRecord::Size);
    if (wholeRecords > VerbTable::MaxRecords)
        problems << TeacherMessages::tooManyRecords(wholeRecords, VerbTable::MaxRecords);

    QHash<QString, qsizetype> seen; // infinitive → record
    // n counts from 1, so the 0 that seen.value() gives for an unseen infinitive never names a
    // record.
    qsizetype n = 0;
    for (const VerbRecord &record : records(table)) {
        ++n;
        const EmptyForms empty = emptyForms(record);
        if (allEmpty(empty))
            problems << TeacherMessages::noFormInUse(n);
        const auto emptyOnPurpose = [&empty](int field) {
            const std::optional<VerbRecord::FormPlace> place = VerbRecord::formPlace(field);
            // Fields with no FormPlace, such as the infinitive and participles, are never empty on
            // purpose.
            return place && mayBeEmpty(empty, place->tense, place->person);
        };
        for (int field = 0; field < VerbRecord::FieldCount; ++field) {
            if (field == VerbRecord::Reserved1 || field == VerbRecord::Reserved2)
                continue;
            const QByteArrayView bytes = record.fieldBytes(field);
            const QString text = record.field(field).trimmedText();
            // The checks run in this order, and only the first that fails is reported for the
            // field.
            if (bytes.contains('\0')) {
                problems << TeacherMessages::nulPadding(n, field);
            } else if (record.fieldHasEncodingError(field)) {
                problems << TeacherMessages::notCp932(n, field);
            } else if (field != VerbRecord::Infinitive && !isPrintableAscii(bytes)) {
                problems << TeacherMessages::notAscii(n, field, text);
            } else if (bytes.startsWith(' ') && !text.isEmpty()) {
                problems << TeacherMessages::leadingSpace(n, field, text);
            } else if (text.isEmpty() && !emptyOnPurpose(field)) {
                problems << TeacherMessages::emptyField(n, field);
            }
        }

        const QString infinitive = record.verb();
        // A record without an infinitive is not checked for duplicates.
        if (infinitive.isEmpty())
            continue;
        if (const qsizetype first = seen.value(infinitive); first != 0)
            problems << TeacherMessages::duplicateRecord(n, infinitive, first);
        else
            seen.insert(infinitive, n);
    }
    return problems;
}
