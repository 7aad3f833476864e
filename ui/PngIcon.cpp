/*
 * Decodes PNG files one by one into a single icon; a file that cannot be read adds nothing, its
 * pixmap being null.
 */
#include "PngIcon.h"

#include <QImageReader>
#include <QPixmap>

namespace quenteb {

QIcon PngIcon(const QStringList& Files)
{
    QIcon Icon;
    for (const QString& File : Files) {
        QImageReader Reader(File, "png");
        Reader.setAutoDetectImageFormat(false);
        Icon.addPixmap(QPixmap::fromImage(Reader.read()));
    }
    return Icon;
}

} // namespace quenteb
