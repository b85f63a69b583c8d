#pragma once

#include "cp932.h"
#include "fixed_text20.h"
#include "grammar.h"

#include <QByteArrayView>
#include <QString>

#include <array>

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
    FixedText20 pastParticiple() const { return field(PastParticiple); }
    FixedText20 presentParticiple() const { return field(PresentParticiple); }
    // forms[6t + p]: tense t (0 to 7), person p (0 to 5).
    FixedText20 form(int tense, int person) const { return field(formField(tense, person)); }

    static constexpr int formField(int tense, int person) { return FirstForm + Grammar::PersonCount * tense + person; }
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
