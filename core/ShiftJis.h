#pragma once

namespace quenteb {

// The first byte of a double-byte Shift-JIS character; the byte after it
// belongs to the same character.
constexpr bool IsShiftJisLeadByte(unsigned char Byte)
{
    return (Byte >= 0x81 && Byte <= 0x9F) || (Byte >= 0xE0 && Byte <= 0xFC);
}

// A byte that can end a double-byte character.
constexpr bool IsShiftJisTrailByte(unsigned char Byte) { return Byte >= 0x40 && Byte <= 0xFC && Byte != 0x7F; }

} // namespace quenteb
