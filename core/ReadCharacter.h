#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

// The character at the start of a text read from a file: its value (none
// when the bytes are no character, or a character broken off at the end of
// the text) and how many bytes it takes.
struct TReadCharacter {
    std::optional<char32_t> Value;
    std::size_t Length = 1;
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
