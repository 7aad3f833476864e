#include "Encoding.h"

#include "CharacterTables.h"
#include "EucJp.h"
#include "ShiftJisText.h"
#include "Utf8.h"

namespace {

// "〓", which stands for a character that the target cannot hold.
constexpr std::string_view GetaMark = "\x81\xAC";
constexpr std::string_view EucGetaMark = "\xA2\xAE";

} // namespace

std::string_view TToShiftJis::Convert(std::string_view In, std::size_t MaxBytes)
{
    Line.clear();
    while (!In.empty()) {
        const TReadCharacter Character = From == TEncoding::Utf8 ? ReadUtf8Character(In) : ReadEucJpCharacter(In);
        // An incomplete character can only be the end of a line that the
        // reader cut short; the cut part is not stored anyway.
        if (Character.Incomplete) break;
        // Tag characters (U+E0000 to U+E007F) only label the text around
        // them; they are dropped, as glibc's iconv drops them.
        if (Character.Value && *Character.Value >> 7 == 0xE0000 >> 7) {
            In.remove_prefix(Character.Length);
            continue;
        }
        const std::optional<std::uint16_t> Code = Character.Value ? Cp932Code(*Character.Value) : std::nullopt;
        const std::size_t Length = !Code ? GetaMark.size() : *Code > 0xFF ? 2 : 1;
        if (Line.size() + Length > MaxBytes) break;
        if (!Code) {
            Line += GetaMark;
            ++ReplacedCount;
        } else {
            if (Length == 2) Line += static_cast<char>(*Code >> 8);
            Line += static_cast<char>(*Code & 0xFF);
        }
        In.remove_prefix(Character.Length);
    }
    return Line;
}

std::size_t AppendFromShiftJis(std::string& Text, std::string_view Line, TEncoding To)
{
    if (To == TEncoding::ShiftJis) {
        Text += Line;
        return 0;
    }
    if (To == TEncoding::Utf8) {
        AppendShiftJisAsUtf8(Text, Line);
        return 0;
    }
    std::size_t Replaced = 0;
    while (!Line.empty()) {
        const TReadCharacter Character = ReadShiftJisCharacter(Line);
        if (!Character.Value || !AppendEucJp(Text, static_cast<char16_t>(*Character.Value))) {
            Text += EucGetaMark;
            ++Replaced;
        }
        Line.remove_prefix(Character.Length);
    }
    return Replaced;
}
