/*
 * Checks how one text line becomes a record: first the number conversion alone, then the fixed
 * byte columns that use it, then the cut at 100 bytes. ParseRecord returns whether the line is an
 * entry, and a rejected line must leave the slot as if nothing had been read. Positions are bytes
 * and not characters, so Shift-JIS text may be split at a column's end, but not where an overlong
 * line is cut.
 */
#include "EntryLine.h"
#include "LibRecord.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace quenteb;

namespace {

// An empty Expected means the text is rejected, which keeps failure apart from a valid 0.
struct TConversionCase {
    std::string Text;
    std::optional<std::int32_t> Expected;
};

TEST(StrToInt, FollowsTheRuntimeRule)
{
    // Hexadecimal follows the same signed limit as decimal: $7FFFFFFF is accepted and $80000000
    // does not wrap to a negative number. The smallest value is written as a subtraction because
    // 2147483648 does not fit an int.
    const TConversionCase Cases[] = {
        {"   7", 7},
        {"7   ", std::nullopt},  // trailing spaces fail
        {"-12", -12},
        {"+12", 12},
        {"$1F", 31},
        {"$1f", 31},
        {"  $ff", 255},
        {"-$1F", std::nullopt},  // a sign and "$" are not combined
        {"$", std::nullopt},
        {"$G", std::nullopt},
        {"", std::nullopt},
        {"    ", std::nullopt},
        {"-", std::nullopt},
        {"+", std::nullopt},
        {"\t7", std::nullopt},  // only spaces are skipped
        {"1\t2", std::nullopt},
        {"12a", std::nullopt},
        {"0", 0},
        {"2147483647", 2147483647},
        {"2147483648", std::nullopt},
        {"-2147483648", -2147483647 - 1},
        {"-2147483649", std::nullopt},
        {"$7FFFFFFF", 2147483647},
        {"$80000000", std::nullopt},
        {"99999999999999999999", std::nullopt},
    };
    // The quotes make leading and trailing spaces visible in a failure.
    for (const auto& Case : Cases) EXPECT_EQ(StrToInt(Case.Text), Case.Expected) << '"' << Case.Text << '"';
}

TEST(ParseRecord, FillsEveryColumnFromItsPositions)
{
    // SoftName is 30 bytes wide and a line is kept to 100 bytes.
    const std::string Title = "\x8D\x82\x91\xAC\xBF\xB0\xC4 title that runs well past the end of its column";
    // The 52 bytes before the title leave room for 48 of its bytes in the kept line, while
    // SoftName takes just the first 30.
    const std::string Text = EntryLine(12, "PCS00012", 123456, 27, "QSORT   .LZH", Title, "91/04/12", "B");
    TLibRecord Slot;
    ASSERT_TRUE(ParseRecord(Slot, Text));
    EXPECT_EQ(Slot.Line.View(), Text.substr(0, 100));
    EXPECT_EQ(Slot.No, 12);
    EXPECT_EQ(Slot.ID(), "PCS00012");
    EXPECT_EQ(Slot.Date(), "91/04/12");
    EXPECT_EQ(Slot.Byte, 123456);
    EXPECT_EQ(Slot.Ref, 27);
    EXPECT_EQ(Slot.T(), "B");
    EXPECT_EQ(Slot.FileName(), "QSORT   .LZH");
    EXPECT_EQ(Slot.SoftName(), Title.substr(0, 30));
}

TEST(ParseRecord, ShortLinesLeaveTheLaterColumnsEmpty)
{
    // Cutting one full entry at different lengths shows where each column begins: T is byte 38,
    // FileName bytes 40 to 51 and SoftName starts at byte 53. A column that the line only partly
    // reaches holds what is there, as "NAME.T" at 45 bytes.
    const std::string Full = EntryLine(1, "ID", 10, 5, "NAME.TXT", "soft");
    struct {
        std::size_t Length;
        bool Accepted;
        std::string_view T, FileName, SoftName;
    } const Cases[] = {
        {32, false, "", "", ""},  // the Ref column is empty
        {33, false, "", "", ""},  // "   5" cut to "   " is spaces only
        {36, true, "", "", ""},
        {38, true, "B", "", ""},
        {45, true, "B", "NAME.T", ""},
        {52, true, "B", "NAME.TXT    ", ""},
        {53, true, "B", "NAME.TXT    ", "s"},
    };
    for (const auto& Case : Cases) {
        TLibRecord Slot;
        const std::string Text = Full.substr(0, Case.Length);
        EXPECT_EQ(ParseRecord(Slot, Text), Case.Accepted) << Case.Length;
        EXPECT_EQ(Slot.T(), Case.T) << Case.Length;
        EXPECT_EQ(Slot.FileName(), Case.FileName) << Case.Length;
        EXPECT_EQ(Slot.SoftName(), Case.SoftName) << Case.Length;
    }
    TLibRecord Slot;
    // Ref starts at byte 33, so a digit placed there makes the shortest entry. The full line cut
    // to 33 bytes fails because its Ref is right-aligned and only a space remains.
    const std::string Shortest = "   1" + std::string(20, ' ') + "      0" + " " + "5";  // 33 bytes
    EXPECT_TRUE(ParseRecord(Slot, Shortest));
    EXPECT_EQ(Slot.Ref, 5);
}

TEST(ParseRecord, RejectedLinesLeaveTheSlotCleared)
{
    // The offsets count from 0: 30 is the last byte of the Byte column and 34 lies inside Ref.
    const std::string Rejected[] = {
        "  No  ID       Date        Byte  Ref T FileName     SoftName",
        std::string(82, '-'),
        "",
        Overwritten(EntryLine(4, "NEW", 100, 1), 30, "x"),  // Byte column spoiled, No already read
        Overwritten(EntryLine(4, "NEW", 100, 1), 34, "\t"),  // Ref column holds a tab
    };
    for (const std::string& Text : Rejected) {
        TLibRecord Filled;
        // The slot first holds a valid entry, so leftovers would show. In the spoiled lines No
        // could be read as 4 before the failure, yet it must end as 0, neither 4 nor the old 3.
        ASSERT_TRUE(ParseRecord(Filled, EntryLine(3, "OLD", 99, 9, "OLD.LZH", "old")));
        EXPECT_FALSE(ParseRecord(Filled, Text)) << Text;
        EXPECT_EQ(Filled.Line.View(), "");
        EXPECT_EQ(Filled.ID(), "");
        EXPECT_EQ(Filled.FileName(), "");
        EXPECT_EQ(Filled.SoftName(), "");
        EXPECT_EQ(Filled.No, 0);
        EXPECT_EQ(Filled.Byte, 0);
        EXPECT_EQ(Filled.Ref, 0);
    }
}

TEST(ParseRecord, CountsBytesSoAFieldMayHoldHalfACharacter)
{
    // A double-byte character at positions 14-15 straddles the end of the ID column.
    std::string Text = EntryLine(1, "ABCDEFG", 10, 5);
    // Index 13 is position 14, the last byte of ID, so the lead byte falls inside the column and
    // the trail byte outside it.
    Text[13] = '\x93';
    Text[14] = '\xFA';
    TLibRecord Slot;
    ASSERT_TRUE(ParseRecord(Slot, Text));
    EXPECT_EQ(Slot.ID(), "ABCDEFG\x93");
}

TEST(ParseRecord, KeepsAtMost100BytesAndNeverHalfACharacterAtTheCut)
{
    const std::string Entry = EntryLine(1, "A", 10, 5, "F.TXT", "title");
    // An entry padded to Length bytes, with Bytes placed from 1-based Position.
    const auto Line = [&](std::size_t Length, std::size_t Position, const std::string& Bytes) {
        // Length must be at least the size of Entry, because the subtraction is unsigned.
        return Overwritten(Entry + std::string(Length - Entry.size(), 'x'), Position - 1, Bytes);
    };
    // Whether byte 100 is half a character depends on the bytes before it: \x9F has a lead byte's
    // value but is the trail of \x88, so it stays. In the run from 90, pairs begin at each even
    // position, so byte 100 is a lead whose trail is cut off, and 99 bytes remain. A line of 100
    // bytes or fewer is not cut and keeps even a lone lead byte.
    const struct {
        std::string_view Name;
        std::string Text;
        std::size_t Kept;
    } Cases[] = {
        {"double-byte character at 99-100", Line(120, 99, "\x93\xFA"), 100},
        {"double-byte character at 100-101", Line(120, 100, "\x93\xFA"), 99},
        {"double-byte character at 101-102", Line(120, 101, "\x93\xFA"), 100},
        {"half-width katakana at 100", Line(120, 100, "\xB1"), 100},
        {"trail byte with a lead byte's value at 100", Line(120, 99, "\x88\x9F"), 100},
        {"a run of characters from 90 to 101", Line(120, 90, "\x93\xFA\x93\xFA\x93\xFA\x93\xFA\x93\xFA\x93\xFA"), 99},
        {"a line of 100 bytes ending in a lead byte", Line(100, 100, "\x93"), 100},
        {"a line of 101 bytes ending in a lead byte", Line(101, 101, "\x93"), 100},
        {"a short line ending in a lead byte", Entry + "\x93", Entry.size() + 1},
    };
    for (const auto& Case : Cases) {
        TLibRecord Slot;
        ASSERT_TRUE(ParseRecord(Slot, Case.Text)) << Case.Name;
        EXPECT_EQ(Slot.Line.View(), Case.Text.substr(0, Case.Kept)) << Case.Name;
        // Index 52 is byte 53, where SoftName begins. Its 30 bytes end at 82, well before the cut.
        EXPECT_EQ(Slot.SoftName(), Case.Text.substr(52, 30)) << Case.Name;  // columns keep their byte positions
    }
}

} // namespace
