#pragma once

#include "Library.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace quenteb {

// 64-bit, so a full library of large files still sums correctly.
struct TTotals {
    std::int64_t TotalByte = 0;
    std::int64_t TotalRef = 0;
};

// The sums of Byte and Ref over the entries.
TTotals TotalsOf(const TLibList& LibList);

// The places a list of Count lines gives each position: NarrowestPosition,
// or as many as its last position has digits (five for a full library), so
// that every line's columns stand under the same headings.
inline constexpr std::size_t NarrowestPosition = 4;
std::size_t PositionWidth(std::size_t Count);

// A listed line: the position (counted from 1) right-aligned in Width
// places, a space, and the stored line. The first form reuses Line's room,
// for a whole list written line by line.
void WriteListingLine(std::string& Line, std::size_t Position, std::size_t Width, const TLibRecord& Record);
std::string ListingLine(std::size_t Position, std::size_t Width, const TLibRecord& Record);

// "#,##0": at least one digit, Separator between groups of three.
std::string FormatNumber(std::int64_t Value, std::string_view Separator);

// The five figures as shown. An empty library has "-" for both averages.
struct TLibraryFigures {
    std::string Count;
    std::string TotalByte;
    std::string TotalRef;
    std::string AverageByte;
    std::string AverageRef;
    bool Empty = false;
};

TLibraryFigures LibraryFigures(std::int32_t Count, const TTotals& Totals, std::string_view Separator);

} // namespace quenteb
