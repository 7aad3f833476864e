#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// One character of UTF-8 text: its code point and how many bytes it took.
struct TUtf8Character {
    char32_t Value;
    std::size_t Length;
};

// The character at the start of Text, which must not be empty. A byte that
// does not begin a well-formed character (shortest form, no surrogate,
// nothing above U+10FFFF) counts as U+FFFD of one byte.
TUtf8Character FirstUtf8Character(std::string_view Text);

// Appends Character, a code point up to U+10FFFF, as UTF-8.
void AppendUtf8(std::string& Text, char32_t Character);
