/*
 * Turns library records and their sums into the text that is shown: listing lines with an aligned
 * position, and figures with grouped digits. TotalsOf adds up the entries, and LibraryFigures
 * passes those sums and the count through FormatNumber. One width from PositionWidth serves a
 * whole list.
 */
#include "Listing.h"

#include <algorithm>

namespace quenteb {

void WriteListingLine(std::string& Line, std::size_t Position, std::size_t Width, const TLibRecord& Record)
{
    const std::string Number = std::to_string(Position);
    // Width 4 and position 12 give two spaces before the number. A number wider than Width gets
    // none, as the unsigned subtraction would wrap.
    Line.assign(Number.size() < Width ? Width - Number.size() : 0, ' ');
    Line += Number;
    Line += ' ';
    Line += Record.Line.View();
}

std::string ListingLine(std::size_t Position, std::size_t Width, const TLibRecord& Record)
{
    std::string Line;
    WriteListingLine(Line, Position, Width, Record);
    return Line;
}

std::size_t PositionWidth(std::size_t Count) { return std::max(NarrowestPosition, std::to_string(Count).size()); }

TTotals TotalsOf(const TLibList& LibList)
{
    TTotals Totals;
    for (const TLibRecord* Record : LibList) {
        Totals.TotalByte += Record->Byte;
        Totals.TotalRef += Record->Ref;
    }
    return Totals;
}

std::string FormatNumber(std::int64_t Value, std::string_view Separator)
{
    // Work on the magnitude as unsigned, so even the smallest value has one.
    std::uint64_t Magnitude = Value < 0 ? 0 - static_cast<std::uint64_t>(Value) : static_cast<std::uint64_t>(Value);
    const std::string Digits = std::to_string(Magnitude);
    std::string Text = Value < 0 ? "-" : "";
    for (std::size_t i = 0; i < Digits.size(); ++i) {
        // A separator goes where the digits left are a multiple of three: 1234567 gets one before
        // i = 1 and i = 4, giving 1,234,567.
        if (i > 0 && (Digits.size() - i) % 3 == 0) Text += Separator;
        Text += Digits[i];
    }
    return Text;
}

TLibraryFigures LibraryFigures(std::int32_t Count, const TTotals& Totals, std::string_view Separator)
{
    TLibraryFigures Figures;
    Figures.Count = FormatNumber(Count, Separator);
    Figures.TotalByte = FormatNumber(Totals.TotalByte, Separator);
    Figures.TotalRef = FormatNumber(Totals.TotalRef, Separator);
    Figures.Empty = Count == 0;
    // Testing Empty first keeps a Count of 0 out of the division, which drops the fraction: 11
    // over 3 shows 3.
    Figures.AverageByte = Figures.Empty ? "-" : FormatNumber(Totals.TotalByte / Count, Separator);
    Figures.AverageRef = Figures.Empty ? "-" : FormatNumber(Totals.TotalRef / Count, Separator);
    return Figures;
}

} // namespace quenteb
