#pragma once

#include "words/grammar.h"

#include <QString>

#include <optional>

// A form of a verb as a line of the source names it: "pp" the past
// participle, "ger" the gerund, "t.p" tense t and person p counted from
// zero ("6.2" is the preterite's third singular). The lines give forms by
// hand under these keys, and the reference's list of accepted forms uses
// them too.
struct FormKey
{
    enum class Kind { PastParticiple, PresentParticiple, Finite };

    Kind kind = Kind::Finite;
    Grammar::Tense tense = Grammar::Tense::Present;          // of a finite form
    Grammar::Person person = Grammar::Person::FirstSingular; // of a finite form

    // The form that key names; nothing for any other text.
    static std::optional<FormKey> parse(const QString &key);
};
