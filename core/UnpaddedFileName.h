#pragma once

#include <string>
#include <string_view>

namespace quenteb {

// A file name column as the name is written: "QSORT   .LZH" is "QSORT.LZH",
// the part before the dot without its trailing spaces, then the extension
// without its own; a column without a dot loses only its trailing spaces.
// (Spaces and dots are never the second byte of a Shift-JIS character.)
std::string UnpaddedFileName(std::string_view Field);

} // namespace quenteb
