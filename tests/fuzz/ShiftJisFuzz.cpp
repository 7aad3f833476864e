// Shift-JIS for display: the text is valid UTF-8, and replacing control
// characters changes nothing but the control characters themselves.

#include "FuzzSupport.h"
#include "ShiftJisText.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

using namespace quenteb;

namespace {

// The code points of well-formed UTF-8: shortest form, no surrogates,
// nothing above U+10FFFF. Empty when the text is not.
std::optional<std::u32string> CodePoints(std::string_view Text)
{
    std::u32string Points;
    for (std::size_t At = 0; At < Text.size();) {
        const auto Lead = static_cast<unsigned char>(Text[At]);
        const std::size_t Length = Lead < 0x80 ? 1 : Lead >= 0xC2 && Lead <= 0xDF ? 2 : Lead >= 0xE0 && Lead <= 0xEF ? 3
                                   : Lead >= 0xF0 && Lead <= 0xF4                   ? 4
                                                                                   : 0;
        if (Length == 0 || At + Length > Text.size()) return std::nullopt;
        // The shift leaves just the payload bits of the lead byte: masks 0x1F, 0x0F and 0x07 for
        // lengths 2, 3 and 4. For E4 B8 80 the lead gives 4, the next byte makes it 0x138 and the
        // last 0x4E00.
        char32_t Point = Length == 1 ? Lead : Lead & (0x7F >> Length);
        for (std::size_t i = 1; i < Length; ++i) {
            const auto Next = static_cast<unsigned char>(Text[At + i]);
            if ((Next & 0xC0) != 0x80) return std::nullopt;
            Point = Point << 6 | (Next & 0x3F);
        }
        // Indexed by Length, the smallest value that needs that many bytes. E0 80 80 decodes to 0,
        // below 0x800, and is refused as an overlong form.
        const char32_t Least[] = {0, 0, 0x80, 0x800, 0x10000};
        if (Point < Least[Length] || (Point >= 0xD800 && Point <= 0xDFFF) || Point > 0x10FFFF) return std::nullopt;
        Points += Point;
        At += Length;
    }
    return Points;
}

// Tab is the one exception below 0x20, so CR and LF count as controls; the second range is DEL and
// the C1 controls.
bool IsControl(char32_t Point) { return (Point < 0x20 && Point != '\t') || (Point >= 0x7F && Point <= 0x9F); }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    const std::string_view Bytes = AsText(Data, Size);

    const std::optional<std::u32string> Kept = CodePoints(DecodeShiftJis(Bytes));
    FUZZ_REQUIRE(Kept);

    // A multibyte character and a space, so an append that overwrote or re-encoded the existing
    // text would show.
    const std::string Prefix = "\xE4\xB8\x80 ";  // text already there stays
    std::string Shown = Prefix;
    AppendShiftJisAsUtf8(Shown, Bytes, TControlCharacters::Replace);
    FUZZ_REQUIRE(std::string_view(Shown).starts_with(Prefix));
    const std::optional<std::u32string> Safe = CodePoints(std::string_view(Shown).substr(Prefix.size()));
    FUZZ_REQUIRE(Safe);
    for (const char32_t Point : *Safe) FUZZ_REQUIRE(!IsControl(Point));

    // The replacement is one for one: the same number of code points in the same places, with
    // U+FFFD standing where each control stood.
    std::u32string Expected = *Kept;
    for (char32_t& Point : Expected)
        if (IsControl(Point)) Point = U'\uFFFD';
    FUZZ_REQUIRE(*Safe == Expected);
    return 0;
}
