#include "Utf8.h"

TUtf8Character FirstUtf8Character(std::string_view Text)
{
    constexpr TUtf8Character Invalid{0xFFFD, 1};
    const auto Lead = static_cast<unsigned char>(Text[0]);
    if (Lead < 0x80) return {Lead, 1};
    const std::size_t Length = Lead >= 0xC2 && Lead <= 0xDF ? 2 : Lead >= 0xE0 && Lead <= 0xEF ? 3 : Lead >= 0xF0 && Lead <= 0xF4 ? 4 : 0;
    if (Length == 0 || Length > Text.size()) return Invalid;
    char32_t Value = Lead & (0x7F >> Length);
    for (std::size_t i = 1; i < Length; ++i) {
        const auto Byte = static_cast<unsigned char>(Text[i]);
        if ((Byte & 0xC0) != 0x80) return Invalid;
        Value = Value << 6 | (Byte & 0x3F);
    }
    constexpr char32_t Least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (Value < Least[Length] || (Value >= 0xD800 && Value <= 0xDFFF) || Value > 0x10FFFF) return Invalid;
    return {Value, Length};
}

void AppendUtf8(std::string& Text, char32_t Character)
{
    const auto Byte = [](char32_t Bits) { return static_cast<char>(Bits); };
    if (Character < 0x80) {
        Text += Byte(Character);
    } else if (Character < 0x800) {
        Text += Byte(0xC0 | Character >> 6);
        Text += Byte(0x80 | (Character & 0x3F));
    } else if (Character < 0x10000) {
        Text += Byte(0xE0 | Character >> 12);
        Text += Byte(0x80 | (Character >> 6 & 0x3F));
        Text += Byte(0x80 | (Character & 0x3F));
    } else {
        Text += Byte(0xF0 | Character >> 18);
        Text += Byte(0x80 | (Character >> 12 & 0x3F));
        Text += Byte(0x80 | (Character >> 6 & 0x3F));
        Text += Byte(0x80 | (Character & 0x3F));
    }
}
