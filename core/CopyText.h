#pragma once

#include "Library.h"

#include <string>

namespace quenteb {

// What copying the selected entries puts on the clipboard: their stored
// lines in UTF-8, without position numbers, in the given order, one per
// line (LF between lines, none after the last, so that one entry pastes
// as one line of text). Control characters other than TAB show as U+FFFD.
std::string CopyText(const TLibList& Entries);

} // namespace quenteb
