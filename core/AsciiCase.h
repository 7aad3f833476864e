#pragma once

#include <string>
#include <string_view>

namespace quenteb {

// ASCII capitals as small letters, every other byte as it is: for words
// that are ASCII by definition (option values, encoding names) and the
// ASCII part of a search.
constexpr char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c; }

inline std::string AsciiLowered(std::string_view Text)
{
    std::string Lowered(Text);
    for (char& c : Lowered) c = AsciiLower(c);
    return Lowered;
}

} // namespace quenteb
