#pragma once

#include "BlockWriter.h"
#include "Library.h"

namespace quenteb {

// Writes the numbered list (as the window lists it) in UTF-8, one line per
// entry ending in LF, with terminal control characters shown as U+FFFD.
void WriteDecodedList(const TLibList& LibList, TBlockWriter& Writer);

} // namespace quenteb
