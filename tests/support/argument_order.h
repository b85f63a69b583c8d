#pragma once

#include "words/grammar.h"

// A tense and a person given in the wrong order must not compile: form()
// takes the tense first, wherever a verb's forms are kept.
namespace testing {

template<typename Forms>
concept FormByTenseAndPerson = requires(const Forms &forms)
{
    forms.form(Grammar::Tense::Present, Grammar::Person::FirstSingular);
};
template<typename Forms>
concept FormByPersonAndTense = requires(const Forms &forms)
{
    forms.form(Grammar::Person::FirstSingular, Grammar::Tense::Present);
};

} // namespace testing
