/*
 * Converts one character at a time between EUC-JP and Unicode, going through code page 932 for
 * two-byte codes: reading turns row and cell into a Shift-JIS code and looks that up, and writing
 * undoes the same arithmetic. Codes that start with 0x8F use the JIS X 0212 tables instead.
 * Nothing is remembered between calls.
 */
#include "EucJp.h"

#include "CharacterTables.h"

#include <cstdint>

namespace quenteb {

namespace {

bool IsEucByte(unsigned char Byte) { return Byte >= 0xA1 && Byte <= 0xFE; }

// The rows of JIS X 0208 that glibc knows, which code page 932 holds as they
// are (apart from six characters that it names differently).
bool IsJisX0208Row(unsigned Row) { return (Row >= 1 && Row <= 8) || (Row >= 16 && Row <= 84); }

// The Shift-JIS code of a JIS X 0208 row and cell (1-94 each).
std::uint16_t ShiftJisCode(unsigned Row, unsigned Cell)
{
    // Two rows share a lead byte. Rows 1 to 62 give 0x81 to 0x9F and later ones start at 0xE0, so
    // row 16, cell 1 becomes 0x889F.
    const unsigned Lead = (Row + 1) / 2 + (Row <= 62 ? 0x80 : 0xC0);
    // Odd rows skip trail byte 0x7F: cell 63 gives 0x7E and cell 64 gives 0x80.
    const unsigned Trail = Row % 2 == 1 ? Cell + 0x3F + (Cell >= 64) : Cell + 0x9E;
    return static_cast<std::uint16_t>(Lead << 8 | Trail);
}

std::size_t SkippedEucJpLength(std::string_view Text)
{
    const auto Lead = static_cast<unsigned char>(Text[0]);
    return SkippedLength(Text, Lead == 0x8F ? 3 : (Lead == 0x8E || IsEucByte(Lead)) ? 2 : 1, IsEucByte);
}

} // namespace

// Text must not be empty, since its first byte is read unchecked.
TReadCharacter ReadEucJpCharacter(std::string_view Text)
{
    const auto Byte = [&](std::size_t i) { return static_cast<unsigned char>(Text[i]); };
    const unsigned char Lead = Byte(0);
    if (Lead < 0x80) return {Lead, 1};
    const bool Longer = Lead == 0x8E || Lead == 0x8F || (Lead >= 0xA0 && Lead <= 0xFE);
    // This return also guarantees the second byte that the tests for 0x8E and for two-byte codes
    // read below.
    if (Longer && Text.size() == 1) return {NoCharacter, 1};
    if (Lead == 0x8F && Text.size() == 2 && Byte(1) >= 0xA2 && Byte(1) <= 0xED) return {NoCharacter, 2};
    if (Lead == 0x8E && Byte(1) >= 0xA1 && Byte(1) <= 0xDF) return {static_cast<char32_t>(0xFF61 + Byte(1) - 0xA1), 2};
    if (Lead == 0x8F && Text.size() >= 3 && IsEucByte(Byte(1)) && IsEucByte(Byte(2))) {
        if (const auto Character = JisX0212Character(static_cast<std::uint16_t>((Byte(1) & 0x7F) << 8 | (Byte(2) & 0x7F))))
            return {*Character, 3};
    } else if (IsEucByte(Lead) && IsEucByte(Byte(1)) && IsJisX0208Row(Lead - 0xA0u)) {
        const std::uint16_t Code = ShiftJisCode(Lead - 0xA0u, Byte(1) - 0xA0u);
        // A zero from the table means no character, and control falls through to the skipping
        // return.
        if (const char16_t Character = Cp932Character(static_cast<unsigned char>(Code >> 8), static_cast<unsigned char>(Code)))
            return {Character, 2};
    }
    return {NoCharacter, SkippedEucJpLength(Text)};
}

// Text is left unchanged when the result is false.
bool AppendEucJp(std::string& Text, char16_t Character)
{
    if (Character < 0x80) {
        Text += static_cast<char>(Character);
        return true;
    }
    if (Character >= 0xFF61 && Character <= 0xFF9F) {
        Text += '\x8E';
        Text += static_cast<char>(Character - 0xFF61 + 0xA1);
        return true;
    }
    // Code page 932's "～" (FULLWIDTH TILDE) stands where JIS X 0208 has WAVE
    // DASH; glibc writes it as the JIS X 0212 character instead.
    const std::optional<std::uint16_t> Code = Cp932Code(Character);
    if (Code && *Code > 0xFF && Character != u'\uFF5E') {
        const unsigned Lead = *Code >> 8, Trail = *Code & 0xFF;
        // Undoes ShiftJisCode: 0x889F gives row 16, cell 1.
        const unsigned Row = (Lead - (Lead <= 0x9F ? 0x81 : 0xC1)) * 2 + 1 + (Trail >= 0x9F);
        const unsigned Cell = Trail >= 0x9F ? Trail - 0x9E : Trail - 0x3F - (Trail >= 0x80);
        // A code in another row, such as 13 (lead 0x87), still gets its chance in JIS X 0212
        // below.
        if (IsJisX0208Row(Row)) {
            Text += static_cast<char>(Row + 0xA0);
            Text += static_cast<char>(Cell + 0xA0);
            return true;
        }
    }
    const std::optional<std::uint16_t> Cell = JisX0212Cell(Character);
    if (!Cell) return false;
    Text += '\x8F';
    Text += static_cast<char>(*Cell >> 8 | 0x80);
    Text += static_cast<char>((*Cell & 0xFF) | 0x80);
    return true;
}

} // namespace quenteb
