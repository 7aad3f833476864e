#pragma once

#include "ReadCharacter.h"

#include <string>
#include <string_view>

namespace quenteb {

// EUC-JP as glibc's iconv reads and writes it, for the characters that code
// page 932 holds: ASCII, half-width katakana, JIS X 0208 (rows 1-8 and
// 16-84) and the JIS X 0212 characters that code page 932 also has.

// The first character of Text, with the value code page 932 gives it. A
// text ends inside a character when its last byte is 0x8E, 0x8F or 0xA0 to
// 0xFE, or when it ends in 0x8F and a byte 0xA2 to 0xED (a row of JIS X 0212
// glibc knows). Bytes that are no character, or whose character code page
// 932 cannot hold, take three bytes after 0x8F and two after 0x8E and 0xA1 to
// 0xFE when those follow in 0xA1 to 0xFE, else 1.
TReadCharacter ReadEucJpCharacter(std::string_view Text);

// Appends the EUC-JP code of a character of code page 932; false when
// EUC-JP has none.
bool AppendEucJp(std::string& Text, char16_t Character);

} // namespace quenteb
