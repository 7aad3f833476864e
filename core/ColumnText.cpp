#include "ColumnText.h"

#include "Encoding.h"
#include "ShiftJis.h"
#include "Utf8.h"

namespace quenteb {

namespace {

// The end of the characters of a Shift-JIS line that fit in its first
// Bytes bytes. A byte below 0x40 is never half of a character, so the scan
// starts after the last one before the edge (a column's leading space).
std::size_t ShiftJisEdge(std::string_view Line, std::size_t Bytes)
{
    if (Bytes >= Line.size()) return Line.size();
    std::size_t End = Bytes;
    while (End > 0 && static_cast<unsigned char>(Line[End - 1]) >= 0x40) --End;
    while (End < Bytes) {
        const std::size_t Length = IsShiftJisLeadByte(static_cast<unsigned char>(Line[End])) && End + 1 < Line.size() ? 2 : 1;
        if (End + Length > Bytes) break;
        End += Length;
    }
    return End;
}

bool IsControl(char32_t c) { return (c < 0x20 && c != '\t') || (c >= 0x7F && c <= 0x9F); }

} // namespace

// A character that an edge of the column cuts counts where it ends, in
// every encoding alike.
std::string ColumnText(const TLibRecord& Record, TColumn Column, TControlCharacters Controls)
{
    const std::string_view Line = Record.Kept();
    if (Record.KeptEncoding() == TEncoding::ShiftJis) {
        const std::size_t Begin = ShiftJisEdge(Line, Column.First - 1);
        return DecodeShiftJis(Line.substr(Begin, ShiftJisEdge(Line, Column.Last) - Begin), Controls);
    }
    // Where the Shift-JIS edges fall in the line as read (kept for few lines).
    TToShiftJis Converter(Record.Encoding);
    const auto Edge = [&](std::size_t Bytes) {
        Converter.Convert(Line, Bytes);
        return Converter.Consumed();
    };
    const std::size_t Begin = Edge(Column.First - 1);
    std::string Converted;
    AppendConverted(Converted, Line.substr(Begin, Edge(Column.Last) - Begin), Record.Encoding, TEncoding::Utf8);
    // UTF-8 read as it stood may hold broken bytes.
    std::string Text;
    for (std::string_view Rest = Converted; !Rest.empty();) {
        const TUtf8Character Character = FirstUtf8Character(Rest);
        AppendUtf8(Text, Controls == TControlCharacters::Replace && IsControl(Character.Value) ? U'\uFFFD' : Character.Value);
        Rest.remove_prefix(Character.Length);
    }
    return Text;
}

} // namespace quenteb
