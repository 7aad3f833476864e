#pragma once

#include "CommandLine.h"

namespace quenteb {

// The options every Qt application takes (QGuiApplication, QApplication and
// the X11 platform), which the command line passes over for Qt.
extern const TToolkitOptions QtOptions;

} // namespace quenteb
