#pragma once

#include "ReadCharacter.h"
#include "ShiftJis.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace quenteb {

// Code page 932 (Microsoft's Shift-JIS) and the part of JIS X 0212 that it
// shares, character by character, from the tables in CharacterTables.inc.

// The character of a double-byte code, or 0 where code page 932 has none.
// Lead must be a lead byte and Trail a trail byte.
char16_t Cp932Character(unsigned char Lead, unsigned char Trail);

// The code of Character: below 0x100 a single byte, else a lead byte and a
// trail byte; none when code page 932 cannot hold it. Where codes share a
// character, the one that Windows and glibc write.
std::optional<std::uint16_t> Cp932Code(char32_t Character);

// The character of a JIS X 0212 cell (row and cell 0x21-0x7E each) and the
// cell of a character, for the characters that code page 932 also holds.
std::optional<char16_t> JisX0212Character(std::uint16_t Cell);
std::optional<std::uint16_t> JisX0212Cell(char16_t Character);

// The code page 932 character at the start of Text: a double-byte code
// when a lead byte has a trail byte after it, with no value where the code
// has no character; else one byte, with no value for 0x80, 0xA0, 0xFD to
// 0xFF and a lead byte on its own.
inline TReadCharacter ReadShiftJisCharacter(std::string_view Text)
{
    const auto Byte = static_cast<unsigned char>(Text[0]);
    if (Byte < 0x80) return {Byte, 1};
    if (Byte >= 0xA1 && Byte <= 0xDF) return {static_cast<char32_t>(0xFF61 + Byte - 0xA1), 1};
    if (IsShiftJisLeadByte(Byte) && Text.size() > 1 && IsShiftJisTrailByte(static_cast<unsigned char>(Text[1]))) {
        const char16_t Character = Cp932Character(Byte, static_cast<unsigned char>(Text[1]));
        return {Character != 0 ? char32_t{Character} : NoCharacter, 2};
    }
    return {NoCharacter, 1};
}

} // namespace quenteb
