#pragma once

#include "layout.h"

#include <QFont>

namespace ui {

// The windows ask for the Japanese system fonts by name; where those are not
// installed the free IPA fonts of the same design take their place, then the
// Noto CJK fonts, and last the system's generic family, for which fontconfig
// picks whatever font the system has that covers Japanese.
class Fonts
{
public:
    static QFont font(const FontSpec &wanted);
};

} // namespace ui
