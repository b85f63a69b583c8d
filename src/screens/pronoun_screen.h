#pragma once

#include "set_drill_screen.h"

// The pronoun drill over the built-in pronoun table.
class PronounScreen : public SetDrillScreen
{
    Q_OBJECT
public:
    explicit PronounScreen(const Surroundings &surroundings);
};
