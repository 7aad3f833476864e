#include "ShiftJisText.h"

#include "CharacterTables.h"
#include "Utf8.h"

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

} // namespace

void AppendShiftJisAsUtf8(std::string& Text, std::string_view Bytes, TControlCharacters Controls)
{
    const bool ReplaceControls = Controls == TControlCharacters::Replace;
    const std::size_t Start = Text.size();
    Text.resize(Start + Bytes.size() * 3);  // no byte grows more than three times
    char* Out = Text.data() + Start;
    for (std::size_t i = 0; i < Bytes.size();) {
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
            const char16_t Shown = Character.Value ? static_cast<char16_t>(*Character.Value)
                                   : Character.Length == 1 ? UndefinedSingleByte(Byte)
                                                           : Replacement;
            Out = PutUtf8(Out, Shown);
            i += Character.Length;
        }
    }
    Text.resize(static_cast<std::size_t>(Out - Text.data()));
}

std::string DecodeShiftJis(std::string_view Bytes, TControlCharacters Controls)
{
    std::string Text;
    AppendShiftJisAsUtf8(Text, Bytes, Controls);
    return Text;
}
