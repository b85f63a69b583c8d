#pragma once

#include "words/fixed_text20.h"
#include "words/grammar.h"

#include <array>

// The expected answers of the item being drilled, shared by every drill
// screen. Entries start never assigned (twenty NULs), so before any item has
// been started no typed answer matches.
class AnswerKey
{
public:
    // One entry for each box of a drill: at most the six persons.
    static constexpr int Size = Grammar::PersonCount;

    FixedText20 &operator[](int i) { return m_entries.at(i); }
    const FixedText20 &operator[](int i) const { return m_entries.at(i); }
    // A person's box, in the order of Grammar::Persons.
    FixedText20 &operator[](Grammar::Person person) { return m_entries.at(Grammar::index(person)); }

private:
    std::array<FixedText20, Size> m_entries;
};
