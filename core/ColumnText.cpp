#include "ColumnText.h"

#include "Encoding.h"
#include "ShiftJis.h"
#include "Utf8.h"

#include <algorithm>

namespace {

// Where in the line as read the characters that fit in a Shift-JIS
// position end: a character that a column's edge cuts counts where it
// ends, in every encoding alike.
class TOffsets {
public:
    explicit TOffsets(const TLibRecord& Record)
        : Line(Record.Kept()), Converter(Record.KeptEncoding()), Encoding(Record.KeptEncoding())
    {
        // The columns before the title are nearly always ASCII, whose
        // offsets are the same in every encoding.
        Ascii = static_cast<std::size_t>(
            std::find_if(Line.begin(), Line.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; }) - Line.begin());
    }

    std::size_t At(std::size_t ShiftJisBytes)
    {
        if (ShiftJisBytes <= Ascii) return std::min(ShiftJisBytes, Line.size());
        const std::string_view Rest = Line.substr(Ascii);
        const std::size_t Room = ShiftJisBytes - Ascii;
        if (Encoding != TEncoding::ShiftJis) {
            Converter.Convert(Rest, Room);
            return Ascii + Converter.Consumed();
        }
        std::size_t End = 0;
        while (End < Rest.size()) {
            const std::size_t Length = IsShiftJisLeadByte(static_cast<unsigned char>(Rest[End])) && End + 1 < Rest.size() ? 2 : 1;
            if (End + Length > Room) break;
            End += Length;
        }
        return Ascii + End;
    }

private:
    std::string_view Line;
    TToShiftJis Converter;
    TEncoding Encoding;
    std::size_t Ascii;
};

bool IsControl(char32_t c) { return (c < 0x20 && c != '\t') || (c >= 0x7F && c <= 0x9F); }

} // namespace

std::string ColumnText(const TLibRecord& Record, TColumn Column, TControlCharacters Controls)
{
    TOffsets Offsets(Record);
    const std::size_t Begin = Offsets.At(Column.First - 1);
    const std::string_view Bytes = Record.Kept().substr(Begin, Offsets.At(Column.Last) - Begin);
    if (Record.KeptEncoding() == TEncoding::ShiftJis) return DecodeShiftJis(Bytes, Controls);
    std::string Converted;
    AppendConverted(Converted, Bytes, Record.KeptEncoding(), TEncoding::Utf8);
    // UTF-8 read as it stood may hold broken bytes.
    std::string Text;
    for (std::string_view Rest = Converted; !Rest.empty();) {
        const TUtf8Character Character = FirstUtf8Character(Rest);
        AppendUtf8(Text, Controls == TControlCharacters::Replace && IsControl(Character.Value) ? U'\uFFFD' : Character.Value);
        Rest.remove_prefix(Character.Length);
    }
    return Text;
}
