// StrToInt against std::from_chars: leading spaces, then a signed decimal or
// "$" and hexadecimal digits, nothing after, within 32 bits.

#include "FuzzSupport.h"
#include "LibRecord.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

using namespace quenteb;

namespace {

bool IsHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// from_chars takes no "+" and no "$", and would take a "-" after either,
// so the sign and the "$" are read here and only the digits left to it.
std::optional<std::int32_t> Expected(std::string_view Text)
{
    Text.remove_prefix(std::min(Text.find_first_not_of(' '), Text.size()));
    int Base = 10;
    bool Negative = false;
    if (Text.starts_with('$')) {
        Base = 16;
        Text.remove_prefix(1);
    } else if (Text.starts_with('+') || Text.starts_with('-')) {
        Negative = Text.front() == '-';
        Text.remove_prefix(1);
    }
    if (Text.empty() || !IsHexDigit(Text.front())) return std::nullopt;
    std::int64_t Value = 0;
    const char* const End = Text.data() + Text.size();
    const auto [Stop, Error] = std::from_chars(Text.data(), End, Value, Base);
    if (Error != std::errc() || Stop != End) return std::nullopt;
    if (Negative) Value = -Value;
    if (Value < std::numeric_limits<std::int32_t>::min() || Value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(Value);
}

std::string Formatted(std::int32_t Value, int Base)
{
    char Digits[16];
    const auto End = std::to_chars(Digits, Digits + sizeof Digits, Value, Base).ptr;
    return std::string(Base == 16 ? "  $" : "   ") + std::string(Digits, End);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    const std::string_view Text = AsText(Data, Size);
    const std::optional<std::int32_t> Value = StrToInt(Text);
    FUZZ_REQUIRE(Value == Expected(Text));
    if (!Value) return 0;

    // What a listing would hold for the value reads back as the value.
    FUZZ_REQUIRE(StrToInt(Formatted(*Value, 10)) == Value);
    if (*Value >= 0) FUZZ_REQUIRE(StrToInt(Formatted(*Value, 16)) == Value);
    // Nothing may follow the digits.
    FUZZ_REQUIRE(!StrToInt(std::string(Text) + " "));
    return 0;
}
