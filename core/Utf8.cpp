/*
 * Decodes and encodes single UTF-8 characters; the line reader builds on the strict decoder and
 * only works out a length itself when that one rejects the bytes.
 */
#include "Utf8.h"

#include <algorithm>

namespace quenteb {

TUtf8Character FirstUtf8Character(std::string_view Text)
{
    constexpr TUtf8Character Invalid{0xFFFD, 1};
    const auto Lead = static_cast<unsigned char>(Text[0]);
    if (Lead < 0x80) return {Lead, 1};
    const std::size_t Length = Lead >= 0xC2 && Lead <= 0xDF ? 2 : Lead >= 0xE0 && Lead <= 0xEF ? 3 : Lead >= 0xF0 && Lead <= 0xF4 ? 4 : 0;
    if (Length == 0 || Length > Text.size()) return Invalid;
    // Keeps the lead byte's payload bits: for 0xE3, length 3, the mask is 0x0F and leaves 3.
    char32_t Value = Lead & (0x7F >> Length);
    for (std::size_t i = 1; i < Length; ++i) {
        const auto Byte = static_cast<unsigned char>(Text[i]);
        if ((Byte & 0xC0) != 0x80) return Invalid;
        Value = Value << 6 | (Byte & 0x3F);
    }
    constexpr char32_t Least[] = {0, 0, 0x80, 0x800, 0x10000};
    // Catches overlong forms: E0 80 80 yields 0, below the 0x800 that three bytes must reach.
    if (Value < Least[Length] || (Value >= 0xD800 && Value <= 0xDFFF) || Value > 0x10FFFF) return Invalid;
    return {Value, Length};
}

TReadCharacter ReadUtf8Character(std::string_view Text)
{
    const TUtf8Character Character = FirstUtf8Character(Text);
    const auto Lead = static_cast<unsigned char>(Text[0]);
    // A well-formed character beyond ASCII takes at least two bytes, so length 1 here means the
    // decoder refused it.
    if (Lead < 0x80 || Character.Length > 1) return {Character.Value, Character.Length};
    const auto IsContinuation = [](unsigned char Byte) { return (Byte & 0xC0) == 0x80; };
    const std::size_t Announced = Lead < 0xC2 || Lead > 0xFD ? 0 : Lead < 0xE0 ? 2 : Lead < 0xF0 ? 3 : Lead < 0xF8 ? 4 : Lead < 0xFC ? 5 : 6;
    // E3 81 at the end of the line announces three bytes but has two, so both are taken together.
    if (Text.size() < Announced && std::all_of(Text.begin() + 1, Text.end(), IsContinuation)) return {NoCharacter, Text.size()};
    return {NoCharacter, SkippedLength(Text, Lead >= 0xF0 ? 4 : Lead >= 0xE0 ? 3 : Lead >= 0xC0 ? 2 : 1, IsContinuation)};
}

void AppendUtf8(std::string& Text, char32_t Character)
{
    char Bytes[4];
    Text.append(Bytes, PutUtf8(Bytes, Character));
}

} // namespace quenteb
