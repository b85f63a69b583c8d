#pragma once

#include "set_drill_screen.h"

// The drill of articles and demonstratives, by gender and number.
class ArticleScreen : public SetDrillScreen
{
    Q_OBJECT
public:
    explicit ArticleScreen(const Surroundings &surroundings);
};
