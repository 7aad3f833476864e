#include "CharacterTables.h"

#include "ShiftJis.h"

#include <algorithm>
#include <array>
#include <utility>

namespace quenteb {

namespace {

#include "CharacterTables.inc"

// Characters without a code of their own that glibc's code page 932 writes
// with the code of a like character: the six that JIS-based converters
// produce where code page 932 has a character of its own, and YEN SIGN,
// OVERLINE and EM DASH, which JIS X 0201 and some JIS X 0208 tables have at
// 0x5C, 0x7E and 0x815C.
constexpr std::array<std::pair<char16_t, std::uint16_t>, 9> LikeCharacters{{
    {u'\u301C', 0x8160},  // WAVE DASH
    {u'\u2016', 0x8161},  // DOUBLE VERTICAL LINE
    {u'\u2212', 0x817C},  // MINUS SIGN
    {u'\u00A2', 0x8191},  // CENT SIGN
    {u'\u00A3', 0x8192},  // POUND SIGN
    {u'\u00AC', 0x81CA},  // NOT SIGN
    {u'\u00A5', 0x5C},    // YEN SIGN
    {u'\u203E', 0x7E},    // OVERLINE
    {u'\u2014', 0x815C},  // EM DASH
}};

// NEC's selection of IBM's extension, which repeats characters of IBM's own
// (0xFA-0xFC) and which Windows and glibc therefore never write.
constexpr bool IsNecSelection(unsigned Lead) { return Lead == 0xED || Lead == 0xEE; }

// The code of every character of the Basic Multilingual Plane, 0 where
// there is none (U+0000 has 0x00, which the lookup knows).
class TCodes {
public:
    TCodes()
    {
        for (char16_t c = 1; c < 0x80; ++c) Codes[c] = c;
        for (std::uint16_t Byte = 0xA1; Byte <= 0xDF; ++Byte) Codes[0xFF61 + Byte - 0xA1] = Byte;
        // Where codes share a character the first wins: JIS X 0208 before
        // NEC's row 13, both before IBM's extension, and that before NEC's
        // selection of it.
        for (unsigned Lead = 0x81; Lead <= 0xFC; ++Lead)
            if (IsShiftJisLeadByte(static_cast<unsigned char>(Lead)) && !IsNecSelection(Lead)) Take(Lead);
        Take(0xED);
        Take(0xEE);
        for (const auto& [Character, Code] : LikeCharacters) Codes[Character] = Code;
    }

    std::uint16_t Of(char16_t Character) const { return Codes[Character]; }

private:
    void Take(unsigned Lead)
    {
        for (unsigned Trail = 0x40; Trail <= 0xFC; ++Trail) {
            if (!IsShiftJisTrailByte(static_cast<unsigned char>(Trail))) continue;
            const char16_t Character = Cp932Character(static_cast<unsigned char>(Lead), static_cast<unsigned char>(Trail));
            if (Character != 0 && Codes[Character] == 0) Codes[Character] = static_cast<std::uint16_t>(Lead << 8 | Trail);
        }
    }

    std::array<std::uint16_t, 0x10000> Codes{};
};

} // namespace

char16_t Cp932Character(unsigned char Lead, unsigned char Trail)
{
    const unsigned Column = Trail - 0x40u;
    // The user-defined area, 0xF040 to 0xF9FC, is U+E000 onwards in code order.
    if (Lead >= 0xF0 && Lead <= 0xF9) return static_cast<char16_t>(0xE000 + (Lead - 0xF0) * 188 + Column - (Trail > 0x7F));
    const unsigned Row = Lead <= 0x9F ? Lead - 0x81u : Lead <= 0xEF ? Lead - 0xE0u + 31 : Lead - 0xFAu + 47;
    return Cp932DoubleByte[Row][Column];
}

std::optional<std::uint16_t> Cp932Code(char32_t Character)
{
    static const TCodes Codes;
    if (Character == 0) return 0;
    if (Character > 0xFFFF || Codes.Of(static_cast<char16_t>(Character)) == 0) return std::nullopt;
    return Codes.Of(static_cast<char16_t>(Character));
}

std::optional<char16_t> JisX0212Character(std::uint16_t Cell)
{
    const auto* Found = std::ranges::find_if(JisX0212Cells, [&](const auto& Each) { return Each[0] == Cell; });
    if (Found == std::end(JisX0212Cells)) return std::nullopt;
    return (*Found)[1];
}

std::optional<std::uint16_t> JisX0212Cell(char16_t Character)
{
    const auto* Found = std::ranges::find_if(JisX0212Cells, [&](const auto& Each) { return Each[1] == Character; });
    if (Found == std::end(JisX0212Cells)) return std::nullopt;
    return (*Found)[0];
}

} // namespace quenteb
