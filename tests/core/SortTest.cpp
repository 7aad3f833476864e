#include "EntryLine.h"
#include "LibraryOf.h"
#include "Sorting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The titles of the entries, in list order.
std::string Order(const TLibList& LibList)
{
    std::string Titles;
    for (const TLibRecord* Record : LibList) Titles += Record->SoftName.View();
    return Titles;
}

TEST(Sort, OrdersByEveryKeyInBothDirections)
{
    const std::vector<std::string> Lines = {
        EntryLine(5, "b1", 300, 2, "Z.TXT", "A"),
        EntryLine(-3, "1x", 10, 9, "a.txt", "B"),
        EntryLine(0, "\xB1\xB2", 7000, 5, "\x8A\xBF", "C"),  // half-width katakana ID, double-byte file name
        EntryLine(12, "Zz", 45, -1, "5.LZH", "D"),
    };
    const struct {
        TSortKey Key;
        std::string Ascending;
    } Cases[] = {
        {TSortKey::No, "BCAD"},
        {TSortKey::Byte, "BDAC"},
        {TSortKey::Ref, "DACB"},
        {TSortKey::ID, "BDAC"},        // '1' < 'Z' < 'b' < 0xB1
        {TSortKey::FileName, "DABC"},  // '5' < 'Z' < 'a' < 0x8A
    };
    for (const auto& Case : Cases) {
        auto Library = LibraryOf(Lines);
        Sort(Library->LibList, Case.Key, TSortOrder::Ascending);
        EXPECT_EQ(Order(Library->LibList), Case.Ascending) << static_cast<int>(Case.Key);
        Sort(Library->LibList, Case.Key, TSortOrder::Descending);
        EXPECT_EQ(Order(Library->LibList), std::string(Case.Ascending.rbegin(), Case.Ascending.rend()))
            << static_cast<int>(Case.Key);
    }
}

TEST(Sort, TextKeysCompareTheFirstByteOnlyAndKeepThePreviousOrderOfEqualEntries)
{
    auto Library = LibraryOf({
        EntryLine(1, "A2", 30, 1, "F", "1"),
        EntryLine(2, "B1", 10, 1, "F", "2"),
        EntryLine(3, "A1", 20, 1, "F", "3"),
        EntryLine(4, "A3", 10, 1, "F", "4"),
    });
    Sort(Library->LibList, TSortKey::ID, TSortOrder::Ascending);
    EXPECT_EQ(Order(Library->LibList), "1342");  // reading order within the "A" group

    // A second sort by another key keeps the first as the tie-break.
    Sort(Library->LibList, TSortKey::Byte, TSortOrder::Ascending);
    EXPECT_EQ(Order(Library->LibList), "4231");
}

TEST(Sort, AnEmptyFileNameComparesAsByteZeroNotAsAnEarlierLinesBytes)
{
    auto Library = std::make_unique<TLibrary>();
    TLibRecord& Reused = Library->LibData[1];
    ASSERT_TRUE(ParseRecord(Reused, EntryLine(1, "ZZ", 10, 1, "ZZZ.TXT", "old")));
    // The same slot now takes a 36-byte entry: no T, FileName or SoftName.
    ASSERT_TRUE(ParseRecord(Reused, EntryLine(2, "", 10, 1).substr(0, 36)));
    ASSERT_TRUE(ParseRecord(Library->LibData[2], EntryLine(3, "0", 10, 1, "0.TXT", "zero")));
    Library->LibList = {&Library->LibData[2], &Library->LibData[1]};

    Sort(Library->LibList, TSortKey::FileName, TSortOrder::Ascending);
    EXPECT_EQ(Library->LibList.front()->No, 2);
    Sort(Library->LibList, TSortKey::FileName, TSortOrder::Descending);
    EXPECT_EQ(Library->LibList.back()->No, 2);
}

TEST(Sort, LeavesAnEmptyListEmpty)
{
    TLibList Empty;
    Sort(Empty, TSortKey::Ref, TSortOrder::Descending);
    EXPECT_TRUE(Empty.empty());
}

} // namespace
