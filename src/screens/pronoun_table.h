#pragma once

#include "form_set.h"

#include <array>

// The pronoun sets of the pronoun drill, each in person order: yo, tú, él,
// nosotros, vosotros, ellos. Where a person has two forms the answer is both,
// joined by a comma.
extern const std::array<FormSet, 7> PronounTable;
