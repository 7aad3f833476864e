#pragma once

#include <QString>

#include <string_view>

// Listing bytes are Shift-JIS (windows-31j); these turn them into text for
// display only. The bytes themselves are never changed.

// False when this Qt has no windows-31j codec (a build without ICU).
bool ShiftJisAvailable();

// Decodes one line on its own. Half a double-byte character at the end (a
// line cut at 100 bytes) shows as the replacement mark.
QString DecodeShiftJis(std::string_view Bytes);
