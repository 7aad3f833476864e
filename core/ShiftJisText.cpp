#include "ShiftJisText.h"

#include "CharacterTables.h"
#include "Utf8.h"

#include <cstdint>
#include <cstring>

namespace quenteb {

namespace {

constexpr char16_t Replacement = u'\uFFFD';

bool IsControl(unsigned char Byte) { return (Byte < 0x20 && Byte != '\t') || Byte == 0x7F || Byte == 0x80; }

// What Windows shows for the single bytes that code page 932 leaves out.
char16_t UndefinedSingleByte(unsigned char Byte)
{
    switch (Byte) {
    case 0x80: return u'\u0080';
    case 0xA0: return u'\uF8F0';
    case 0xFD: return u'\uF8F1';
    case 0xFE: return u'\uF8F2';
    case 0xFF: return u'\uF8F3';
    default: return Replacement;
    }
}

// Eight bytes from At that are each shown as themselves: ASCII, and when
// controls are replaced 0x20 to 0x7E (TAB too goes the slow way).
bool IsPlainAscii(const char* At, bool ReplaceControls)
{
    constexpr std::uint64_t Ones = 0x0101010101010101, Highs = 0x8080808080808080;
    std::uint64_t Bytes;
    std::memcpy(&Bytes, At, sizeof Bytes);
    if (!ReplaceControls) return (Bytes & Highs) == 0;
    // In each byte below 0x80, adding 0x60 sets the top bit from 0x20 up and
    // adding 1 sets it at 0x7F only; neither carries into the next byte.
    return ((Bytes + Ones * 0x60) & ~(Bytes + Ones) & ~Bytes & Highs) == Highs;
}

} // namespace

char* PutShiftJisAsUtf8(char* Out, std::string_view Bytes, TControlCharacters Controls)
{
    const bool ReplaceControls = Controls == TControlCharacters::Replace;
    for (std::size_t i = 0; i < Bytes.size();) {
        if (Bytes.size() - i >= 8 && IsPlainAscii(Bytes.data() + i, ReplaceControls)) {
            std::memcpy(Out, Bytes.data() + i, 8);
            Out += 8;
            i += 8;
            continue;
        }
        const auto Byte = static_cast<unsigned char>(Bytes[i]);
        if (ReplaceControls && IsControl(Byte)) {
            Out = PutUtf8(Out, Replacement);
            ++i;
        } else if (Byte < 0x80) {
            *Out++ = static_cast<char>(Byte);
            ++i;
        } else {
            // 0x80 after a lead byte ends a character and is no control.
            const TReadCharacter Character = ReadShiftJisCharacter(Bytes.substr(i));
            const char16_t Shown = Character.IsCharacter() ? static_cast<char16_t>(Character.Value)
                                   : Character.Length == 1 ? UndefinedSingleByte(Byte)
                                                           : Replacement;
            Out = PutUtf8(Out, Shown);
            i += Character.Length;
        }
    }
    return Out;
}

void AppendShiftJisAsUtf8(std::string& Text, std::string_view Bytes, TControlCharacters Controls)
{
    const std::size_t Start = Text.size();
    Text.resize(Start + Bytes.size() * 3);  // no byte grows more than three times
    const char* End = PutShiftJisAsUtf8(Text.data() + Start, Bytes, Controls);
    Text.resize(static_cast<std::size_t>(End - Text.data()));
}

std::string DecodeShiftJis(std::string_view Bytes, TControlCharacters Controls)
{
    std::string Text;
    AppendShiftJisAsUtf8(Text, Bytes, Controls);
    return Text;
}

} // namespace quenteb
