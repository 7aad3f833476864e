#include "Encoding.h"

#include "CharacterTables.h"
#include "EucJp.h"
#include "ShiftJisText.h"
#include "Utf8.h"

namespace quenteb {

namespace {

// "〓", which stands for a character that the target cannot hold.
constexpr std::string_view GetaMark = "\x81\xAC";
constexpr std::string_view EucGetaMark = "\xA2\xAE";

bool IsTagCharacter(char32_t Character) { return Character >> 7 == 0xE0000 >> 7; }

TReadCharacter ReadCharacter(std::string_view Text, TEncoding From)
{
    switch (From) {
    case TEncoding::Utf8: return ReadUtf8Character(Text);
    case TEncoding::EucJp: return ReadEucJpCharacter(Text);
    case TEncoding::ShiftJis: break;
    }
    return ReadShiftJisCharacter(Text);
}

// Appends a character in UTF-8 or EUC-JP; false when EUC-JP has no code for it.
bool AppendCharacter(std::string& Text, char32_t Character, TEncoding To)
{
    if (To == TEncoding::Utf8) {
        AppendUtf8(Text, Character);
        return true;
    }
    return Character <= 0xFFFF && AppendEucJp(Text, static_cast<char16_t>(Character));
}

// Shift-JIS shown in UTF-8 as the window shows it; what UTF-8 then holds
// in place of a code page 932 character is counted.
std::size_t AppendShiftJisToUtf8(std::string& Text, std::string_view Line)
{
    AppendShiftJisAsUtf8(Text, Line);
    std::size_t NotCarried = 0;
    for (std::size_t i = 0; i < Line.size();) {
        if (static_cast<unsigned char>(Line[i]) < 0x80) {
            ++i;
            continue;
        }
        const TReadCharacter Character = ReadShiftJisCharacter(Line.substr(i));
        if (!Character.IsCharacter() || (Character.Value >= 0xE000 && Character.Value <= 0xF8FF)) ++NotCarried;
        i += Character.Length;
    }
    return NotCarried;
}

} // namespace

std::string_view TToShiftJis::Convert(std::string_view In, std::size_t MaxBytes)
{
    Line.clear();
    const std::size_t Length = In.size();
    while (!In.empty()) {
        const TReadCharacter Character = ReadCharacter(In, From);
        // Tag characters take no room in Shift-JIS: they are counted and
        // dropped (as glibc's iconv drops them), so a line with them is
        // saved again from the line as read.
        if (IsTagCharacter(Character.Value)) {
            ++ReplacedCount;
            In.remove_prefix(Character.Length);
            continue;
        }
        const std::optional<std::uint16_t> Code = Character.IsCharacter() ? Cp932Code(Character.Value) : std::nullopt;
        const std::size_t Bytes = !Code ? GetaMark.size() : *Code > 0xFF ? 2 : 1;
        if (Line.size() + Bytes > MaxBytes) break;
        // A character broken off at the end of the line is as invalid as
        // one in its middle.
        if (!Code) {
            Line += GetaMark;
            ++ReplacedCount;
        } else {
            if (Bytes == 2) Line += static_cast<char>(*Code >> 8);
            Line += static_cast<char>(*Code & 0xFF);
        }
        In.remove_prefix(Character.Length);
    }
    ConsumedCount = Length - In.size();
    return Line;
}

std::size_t AppendConverted(std::string& Text, std::string_view Line, TEncoding From, TEncoding To)
{
    if (From == To) {
        Text += Line;
        return 0;
    }
    if (From == TEncoding::ShiftJis && To == TEncoding::Utf8) return AppendShiftJisToUtf8(Text, Line);
    if (To == TEncoding::ShiftJis) {
        TToShiftJis Converter(From);
        Text += Converter.Convert(Line, std::string_view::npos);
        return Converter.Replaced();
    }
    std::size_t NotCarried = 0;
    while (!Line.empty()) {
        const TReadCharacter Character = ReadCharacter(Line, From);
        if (!Character.IsCharacter() || !AppendCharacter(Text, Character.Value, To)) {
            Text += To == TEncoding::Utf8 ? std::string_view("\xEF\xBF\xBD") : EucGetaMark;
            ++NotCarried;
        }
        Line.remove_prefix(Character.Length);
    }
    return NotCarried;
}

} // namespace quenteb
