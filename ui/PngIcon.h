#pragma once

#include <QIcon>
#include <QStringList>

namespace quenteb {

// An icon read at once from PNG files of several sizes, each named as PNG
// so that its reader need not guess the format from the file's contents.
QIcon PngIcon(const QStringList& Files);

} // namespace quenteb
