#pragma once

#include "ReadCharacter.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace quenteb {

// One character of UTF-8 text: its code point and how many bytes it took.
struct TUtf8Character {
    char32_t Value;
    std::size_t Length;
};

// The character at the start of Text, which must not be empty. A byte that
// does not begin a well-formed character (shortest form, no surrogate,
// nothing above U+10FFFF) counts as U+FFFD of one byte.
TUtf8Character FirstUtf8Character(std::string_view Text);

// The character at the start of a line of a UTF-8 file, as glibc's iconv
// reads it. The line ends inside a character when its last bytes are a lead
// byte and fewer continuation bytes than it announces (glibc still counts
// the 5- and 6-byte forms). Bytes that are no character take the length
// that their first byte announces (up to 4) when the bytes after it
// continue it, else 1.
TReadCharacter ReadUtf8Character(std::string_view Text);

// Writes Character, a code point up to U+10FFFF, as UTF-8 at Out and
// returns the end of what it wrote.
inline char* PutUtf8(char* Out, char32_t Character)
{
    const auto Byte = [](char32_t Bits) { return static_cast<char>(Bits); };
    if (Character < 0x80) {
        *Out++ = Byte(Character);
    } else if (Character < 0x800) {
        *Out++ = Byte(0xC0 | Character >> 6);
        *Out++ = Byte(0x80 | (Character & 0x3F));
    } else if (Character < 0x10000) {
        *Out++ = Byte(0xE0 | Character >> 12);
        *Out++ = Byte(0x80 | (Character >> 6 & 0x3F));
        *Out++ = Byte(0x80 | (Character & 0x3F));
    } else {
        *Out++ = Byte(0xF0 | Character >> 18);
        *Out++ = Byte(0x80 | (Character >> 12 & 0x3F));
        *Out++ = Byte(0x80 | (Character >> 6 & 0x3F));
        *Out++ = Byte(0x80 | (Character & 0x3F));
    }
    return Out;
}

// Appends Character, a code point up to U+10FFFF, as UTF-8.
void AppendUtf8(std::string& Text, char32_t Character);

} // namespace quenteb
