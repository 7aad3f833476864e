/*
 * Checks how library entries become text for the user: numbered listing lines, totals, averages
 * and the message for a library that ran full. Width, totals and figures are separate steps: the
 * entry count sets the width that ListingLine pads to, and the sums travel in a TTotals into
 * LibraryFigures. Expected values are literal, so a change in padding, rounding or grouping fails
 * at once. The tests share no state.
 */
#include "EntryLine.h"
#include "LibraryOf.h"
#include "Listing.h"
#include "Messages.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

using namespace quenteb;

namespace {

TEST(Listing, NumbersTheEntriesAndSumsThem)
{
    auto Library = LibraryOf({EntryLine(1, "A", 100, 5), EntryLine(2, "B", 200, -9), EntryLine(3, "C", 301, 1)});
    // The position is the one passed in, not the entry's own number: entry 3 is listed as 1.
    EXPECT_EQ(ListingLine(1, 4, *Library->LibList[2]), "   1 " + EntryLine(3, "C", 301, 1));
    const TTotals Totals = TotalsOf(Library->LibList);
    EXPECT_EQ(Totals.TotalByte, 601);
    EXPECT_EQ(Totals.TotalRef, -3);
    EXPECT_EQ(TotalsOf({}).TotalByte, 0);
}

// A full library's positions all take five places, so that every line's
// columns stand in the same place; below that, four.
TEST(Listing, WidensEveryPositionToTheLastOnesDigits)
{
    // The line is assigned directly, without parsing, so only its text can matter here.
    TLibRecord Record;
    Record.Line.Assign("entry");
    const struct {
        std::size_t Count;
        std::size_t Row;
        std::string Expected;
    } Cases[] = {
        {9999, 0, "   1 entry"},     {9999, 8, "   9 entry"},     {9999, 9998, "9999 entry"},
        {10000, 0, "    1 entry"},   {10000, 8, "    9 entry"},   {10000, 998, "  999 entry"},
        {10000, 999, " 1000 entry"}, {10000, 9999, "10000 entry"},
    };
    // Row counts from 0 and positions from 1, so row 999 of 10,000 shows as " 1000", padded to
    // five places.
    for (const auto& Case : Cases)
        EXPECT_EQ(ListingLine(Case.Row + 1, PositionWidth(Case.Count), Record), Case.Expected)
            << Case.Count << " lines, row " << Case.Row;
    // Four is the minimum width, even for an empty list.
    for (const auto& [Count, Width] : {std::pair<std::size_t, std::size_t>{0, 4}, {1, 4}, {9999, 4}, {10000, 5}, {100000, 6}})
        EXPECT_EQ(PositionWidth(Count), Width) << Count;
}

TEST(FormatNumber, GroupsThousandsWithTheGivenSeparator)
{
    // The sign takes no part in the grouping, so -999 gets no separator. The smallest value has no
    // positive counterpart in 64 bits, so plain negation would overflow.
    const struct {
        std::int64_t Value;
        std::string_view Separator;
        std::string Expected;
    } Cases[] = {
        {0, ",", "0"},
        {999, ",", "999"},
        {1000, ",", "1,000"},
        {1234567, ",", "1,234,567"},
        {-999, ",", "-999"},
        {-1234, ",", "-1,234"},
        {1234567, ".", "1.234.567"},
        {1234567, "\xE2\x80\xAF", "1\xE2\x80\xAF" "234\xE2\x80\xAF" "567"},  // narrow no-break space
        {std::numeric_limits<std::int64_t>::min(), ",", "-9,223,372,036,854,775,808"},
    };
    for (const auto& Case : Cases) EXPECT_EQ(FormatNumber(Case.Value, Case.Separator), Case.Expected) << Case.Value;
}

TEST(LibraryFigures, ShowsCountTotalsAndIntegerAverages)
{
    // With a count of 0 the averages become "-" instead of a division by zero.
    const struct {
        std::int32_t Count;
        TTotals Totals;
        TLibraryFigures Expected;
    } Cases[] = {
        {3, {601, 10}, {"3", "601", "10", "200", "3", false}},
        {2, {-7, -1001}, {"2", "-7", "-1,001", "-3", "-500", false}},  // truncated toward zero
        {0, {0, 0}, {"0", "0", "0", "-", "-", true}},
        // 10,000 files of the largest size overflow 32 bits.
        {10000, {99'999'990'000, 0}, {"10,000", "99,999,990,000", "0", "9,999,999", "0", false}},
    };
    for (const auto& Case : Cases) {
        const TLibraryFigures Figures = LibraryFigures(Case.Count, Case.Totals, ",");
        EXPECT_EQ(Figures.Count, Case.Expected.Count);
        EXPECT_EQ(Figures.TotalByte, Case.Expected.TotalByte);
        EXPECT_EQ(Figures.TotalRef, Case.Expected.TotalRef);
        EXPECT_EQ(Figures.AverageByte, Case.Expected.AverageByte);
        EXPECT_EQ(Figures.AverageRef, Case.Expected.AverageRef);
        EXPECT_EQ(Figures.Empty, Case.Expected.Empty);
    }
}

TEST(CapacityMessage, NamesTheFileTheLineAndTheEntriesLeftOut)
{
    // The limit in the text is not among the arguments, which are file, line and number left out.
    EXPECT_EQ(CapacityMessage({"/data/lib2.txt", 42, 1234}),
              "ﾃﾞｰﾀ数が上限の 10,000 件に達したため、/data/lib2.txt の 42 行目から先の 1,234 件は読み込みませんでした。");
}

} // namespace
