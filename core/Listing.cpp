#include "Listing.h"

#include <cstdio>

std::string ListingLine(std::size_t Position, const TLibRecord& Record)
{
    char Number[24];
    std::snprintf(Number, sizeof Number, "%4zu ", Position);
    std::string Line(Number);
    Line += Record.Line.View();
    return Line;
}

TTotals List(const TLibList& LibList, TListView& View)
{
    View.Clear();
    TTotals Totals;
    for (std::size_t i = 0; i < LibList.size(); ++i) {
        View.Append(ListingLine(i + 1, *LibList[i]));
        Totals.TotalByte += LibList[i]->Byte;
        Totals.TotalRef += LibList[i]->Ref;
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
    Figures.AverageByte = Figures.Empty ? "-" : FormatNumber(Totals.TotalByte / Count, Separator);
    Figures.AverageRef = Figures.Empty ? "-" : FormatNumber(Totals.TotalRef / Count, Separator);
    return Figures;
}
