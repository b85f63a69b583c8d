#pragma once

#include "layout.h"

#include <QFont>

namespace ui {

// The windows ask for the Japanese system fonts by name; where those are not
// installed the free IPA fonts of the same design take their place, and any
// other Japanese font after them, so Japanese text never shows as boxes.
class Fonts
{
public:
    static QFont font(const FontSpec &spec);
};

} // namespace ui
