/*
 * Reads a picture with the decoder its path's suffix names and returns it as a pixmap.
 */
#include "pictures.h"

#include <QFileInfo>
#include <QImageReader>

namespace ui {

QPixmap Pictures::load(const QString &path)
{
    QImageReader reader(path, QFileInfo(path).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
    // A failed read gives a null image, and so a null pixmap.
    return QPixmap::fromImage(reader.read());
}

} // namespace ui
