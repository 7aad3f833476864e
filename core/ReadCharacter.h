#pragma once

#include <cstddef>
#include <string_view>

namespace quenteb {

// Stands for bytes that are no character.
inline constexpr char32_t NoCharacter = 0x110000;

// The character at the start of a text read from a file: its value
// (NoCharacter when the bytes are no character, or a character broken off
// at the end of the text) and how many bytes it takes. (The value is a
// plain code and comes first: read back as a flag behind it, a result
// passed in registers stalled every character of a conversion.)
struct TReadCharacter {
    char32_t Value = NoCharacter;
    std::size_t Length = 1;

    bool IsCharacter() const { return Value != NoCharacter; }
};

// How many bytes to skip for what is no character: Length when Text holds
// that many and the bytes after the first all pass Follows, else 1.
template <typename F>
std::size_t SkippedLength(std::string_view Text, std::size_t Length, F&& Follows)
{
    if (Length > Text.size()) return 1;
    for (std::size_t i = 1; i < Length; ++i)
        if (!Follows(static_cast<unsigned char>(Text[i]))) return 1;
    return Length;
}

} // namespace quenteb
