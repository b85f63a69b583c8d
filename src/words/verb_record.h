#pragma once

#include "cp932.h"
#include "fixed_text20.h"
#include "grammar.h"

#include <QByteArrayView>
#include <QString>

#include <array>
#include <optional>

// One verb of the verb table: 53 text fields of 20 bytes in code page 932.
// The record keeps its raw bytes and decodes a field when it is asked for,
// so listing thousands of infinitives does not decode 52 unused fields each.
class VerbRecord
{
public:
    static constexpr int FieldCount = 53;
    static constexpr int FieldLength = FixedText20::Length;
    static constexpr int Size = FieldCount * FieldLength; // 1060 bytes

    enum Field { Infinitive, PastParticiple, PresentParticiple, Reserved1, Reserved2, FirstForm };
    // Five fields, then every tense's form for every person.
    static_assert(FieldCount == FirstForm + Grammar::TenseCount * Grammar::PersonCount);

    // A record of spaces.
    VerbRecord();
    // The record held in bytes, as a table file stores it: its first 1060
    // bytes, and spaces for any that are missing.
    static VerbRecord fromBytes(QByteArrayView bytes);

    // The field's text, decoded from code page 932 and fitted to 20 characters.
    FixedText20 field(int index) const;
    // The same with a converter kept for many records, as listing them does.
    FixedText20 field(int index, Cp932 &codec) const;
    FixedText20 infinitive() const { return field(Infinitive); }
    // The verb alone, as the table spells it (ensen~ar): its field holds the
    // list's gloss after it when both fit.
    QString verb() const { return infinitive().trimmedText().section(u' ', 0, 0); }
    FixedText20 pastParticiple() const { return field(PastParticiple); }
    FixedText20 presentParticiple() const { return field(PresentParticiple); }
    // A tense's form for a person: forms are stored tense by tense.
    FixedText20 form(Grammar::Tense tense, Grammar::Person person) const { return field(formField(tense, person)); }

    static constexpr int formField(Grammar::Tense tense, Grammar::Person person)
    {
        return FirstForm + static_cast<int>(Grammar::PersonCount * Grammar::index(tense) + Grammar::index(person));
    }
    // The tense and person of a form's field; nothing for the five fields
    // before the forms.
    struct FormPlace
    {
        Grammar::Tense tense;
        Grammar::Person person;
    };
    static constexpr std::optional<FormPlace> formPlace(int index)
    {
        const int form = index - FirstForm;
        const std::optional<Grammar::Tense> tense = Grammar::tenseAt(form / Grammar::PersonCount);
        if (form < 0 || !tense)
            return std::nullopt;
        return FormPlace{*tense, Grammar::Persons[static_cast<std::size_t>(form % Grammar::PersonCount)]};
    }
    static constexpr int fieldOffset(int index) { return index * FieldLength; }

    // The raw bytes of one field.
    QByteArrayView fieldBytes(int index) const;
    // Whether a field's bytes are not valid code page 932.
    bool fieldHasEncodingError(int index) const;

    // Encodes text into a field, filled with spaces. Returns false, leaving the
    // field as it was, when the text has no code page 932 form or its bytes do
    // not fit in 20.
    bool setField(int index, QStringView text);

    // The record's 1060 bytes, as stored in the file.
    QByteArrayView bytes() const { return {m_bytes.data(), Size}; }

private:
    std::array<char, Size> m_bytes;
};
