#pragma once

#include "Encoding.h"
#include "FixedText.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quenteb {

// The most of a line that is stored.
inline constexpr std::size_t LineCapacity = 100;
// What the parser needs of a line: the stored bytes and one more, which
// tells whether a double-byte character crosses the cut.
inline constexpr std::size_t LineBytesToParse = LineCapacity + 1;

// Positions of a text column in a Shift-JIS line, 1-based and inclusive.
struct TColumn {
    std::size_t First;
    std::size_t Last;
};
inline constexpr TColumn IdColumn{7, 14};
inline constexpr TColumn DateColumn{16, 23};
inline constexpr TColumn TypeColumn{38, 38};
inline constexpr TColumn FileNameColumn{40, 51};
inline constexpr TColumn SoftNameColumn{53, 82};
// The title, which runs past the SoftName column to the end of the line.
inline constexpr TColumn TitleColumn{53, LineCapacity};

// One entry of a library listing: the line in Shift-JIS and its columns.
// Every text column lies within the stored line at its byte positions, so
// the columns are views of it rather than copies.
struct TLibRecord {
    TFixedText<LineCapacity> Line;
    // The encoding of the file the line was read from.
    TEncoding Encoding;
    std::uint16_t AsReadLength;  // (in what would be padding)
    std::int32_t No;
    std::int32_t Byte;
    std::int32_t Ref;
    // For a line read from UTF-8 or EUC-JP whose Line converted back would
    // not give the bytes read (characters Shift-JIS lacks or writes as
    // others, broken bytes), those bytes; else null. The library owns them.
    const char* AsRead;

    // The stored line as it is kept: as read where that is kept, else the
    // Shift-JIS line (which then converts back to the bytes read); and the
    // encoding of those bytes.
    std::string_view Kept() const { return AsRead ? std::string_view(AsRead, AsReadLength) : Line.View(); }
    TEncoding KeptEncoding() const { return AsRead ? Encoding : TEncoding::ShiftJis; }

    std::string_view ID() const { return Column(IdColumn); }
    std::string_view Date() const { return Column(DateColumn); }
    std::string_view T() const { return Column(TypeColumn); }
    std::string_view FileName() const { return Column(FileNameColumn); }
    std::string_view SoftName() const { return Column(SoftNameColumn); }
    std::string_view Title() const { return Column(TitleColumn); }

private:
    // The column's bytes of the line, or as much of them as it has.
    std::string_view Column(TColumn Of) const
    {
        const std::string_view Text = Line.View();
        return Text.size() < Of.First ? std::string_view() : Text.substr(Of.First - 1, Of.Last - Of.First + 1);
    }
};

// The integer conversion that tells entry lines from all others: leading
// spaces, then a signed decimal or a "$" hexadecimal number, nothing after,
// within the 32-bit signed range. Empty when the text is not such a number.
std::optional<std::int32_t> StrToInt(std::string_view Text);

// The part of a line that is stored: the longest start of at most 100 bytes
// that does not end in half a double-byte character (a lead byte that is the
// line's own last byte stays).
std::string_view StoredPart(std::string_view Text);

// Fills Slot from one Shift-JIS listing line. A line whose number columns
// do not convert is not an entry: Slot is left empty and the result is
// false.
bool ParseRecord(TLibRecord& Slot, std::string_view Text);

} // namespace quenteb
