#pragma once

#include "LibRecord.h"
#include "ShiftJisText.h"

#include <string>

namespace quenteb {

// The text of a record's column in UTF-8 as the file held it: for an entry
// read from UTF-8 or EUC-JP, the bytes read for the column's Shift-JIS
// positions, converted (so ¥, 〜 or é stay what they were); for Shift-JIS,
// the column decoded as it is shown. A character that an edge of the column
// cuts counts where it ends. Bytes that are no character
// become U+FFFD, and controls too when Controls says so (as DecodeShiftJis
// does).
std::string ColumnText(const TLibRecord& Record, TColumn Column, TControlCharacters Controls = TControlCharacters::Keep);

} // namespace quenteb
