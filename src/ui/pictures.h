#pragma once

#include <QPixmap>
#include <QString>

namespace ui {

// The program's own pictures, read from its resources by the decoder that
// their file name's suffix names. Left to guess, the image reader asks every image
// format plugin whether it knows the file, loading each one, which costs the
// start-up more than building the whole menu.
class Pictures
{
public:
    static QPixmap load(const QString &path);
};

} // namespace ui
