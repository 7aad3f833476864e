/*
 * Builds small libraries from generated entry lines, sorts their lists in place by one key and
 * order, and compares the result as a short string of titles or entry numbers. A list holds
 * pointers to records that the library keeps, so the library has to stay alive while its list is
 * read. The expected strings pin down that text compares by unsigned bytes, numbers by value, and
 * that entries with equal keys keep the order they had before the call, in both directions.
 */
#include "EntryLine.h"
#include "LibraryOf.h"
#include "Sorting.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

using namespace quenteb;

namespace {

// The titles of the entries, in list order.
std::string Order(const TLibList& LibList)
{
    // Titles are joined without a separator, so the result is unambiguous only while each title is
    // one letter.
    std::string Titles;
    for (const TLibRecord* Record : LibList) Titles += Record->SoftName();
    return Titles;
}

TEST(Sort, OrdersByEveryKeyInBothDirections)
{
    // Sizes compare as numbers: 10, 45, 300, 7000 gives BDAC, where text order would put 300
    // before 45. Negative numbers sort below zero, as No -3 and Ref -1 show.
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
        {TSortKey::SoftName, "ABCD"},
    };
    for (const auto& Case : Cases) {
        auto Library = LibraryOf(Lines);
        Sort(Library->LibList, Case.Key, TSortOrder::Ascending);
        EXPECT_EQ(Order(Library->LibList), Case.Ascending) << static_cast<int>(Case.Key);
        Sort(Library->LibList, Case.Key, TSortOrder::Descending);
        // No two entries share a value in any tested key, so without ties descending has to be the
        // exact mirror of ascending, whatever order the list was in before.
        EXPECT_EQ(Order(Library->LibList), std::string(Case.Ascending.rbegin(), Case.Ascending.rend()))
            << static_cast<int>(Case.Key);
    }
}

// The entry numbers, in list order.
std::string Numbers(const TLibList& LibList)
{
    // No separator here either, so entries compared this way need single-digit numbers.
    std::string Digits;
    for (const TLibRecord* Record : LibList) Digits += std::to_string(Record->No);
    return Digits;
}

TEST(Sort, TextKeysOrderByTheWholeFieldAndKeepThePreviousOrderOfEqualFields)
{
    // Cutting the line at Length drops the padding and later columns. Entries 3 and 6 are both
    // named AB, yet the cut one comes first ascending and last descending, so the two do not count
    // as equal.
    const auto Named = [](int No, const std::string& FileName, std::size_t Length = 100) {
        return EntryLine(No, "ID", 10, 1, FileName).substr(0, Length);
    };
    // Ties make descending differ from a reversed ascending: IDs 1 and 7 are both BASIC and stay 1
    // before 7 in 3217546 and in 6451723.
    const struct {
        TSortKey Key;
        std::vector<std::string> Lines;
        std::string Ascending, Descending;
    } Cases[] = {
        // IDs are always 8 bytes wide: the shorter names are padded with spaces.
        {TSortKey::ID,
         {EntryLine(1, "BASIC", 10, 1), EntryLine(2, "BACKUP", 10, 1), EntryLine(3, "B", 10, 1),
          EntryLine(4, "CLOCK", 10, 1), EntryLine(5, "CALC", 10, 1), EntryLine(6, "\xB1" "D", 10, 1),
          EntryLine(7, "BASIC", 10, 1)},
         "3217546", "6451723"},
        // A file name cut short by the end of its line is a prefix; one
        // that ends before its column is empty.
        {TSortKey::FileName,
         {Named(1, "BASIC.LZH"), Named(2, "BACKUP.LZH"), Named(3, "AB", 41), Named(4, "", 36),
          Named(5, "\x8A\xBF.LZH"), Named(6, "AB"), Named(7, "BASIC.LZH")},
         "4362175", "5172634"},
        // Titles are compared in their column only; an entry whose line ends
        // before it has an empty one.
        {TSortKey::SoftName,
         {EntryLine(1, "ID", 10, 1, "F", "ABC"), EntryLine(2, "ID", 10, 1, "F", "AB"), EntryLine(3, "ID", 10, 1, "F", "\xB1"),
          EntryLine(4, "ID", 10, 1, "F", "abc"), EntryLine(5, "ID", 10, 1, "F", std::string(30, 'T') + "Z"),
          EntryLine(6, "ID", 10, 1, "F", std::string(30, 'T') + "A"), EntryLine(7, "ID", 10, 1, "F", "")},
         "7215643", "3456127"},
    };
    for (const auto& Case : Cases) {
        auto Library = LibraryOf(Case.Lines);
        Sort(Library->LibList, Case.Key, TSortOrder::Descending);
        EXPECT_EQ(Numbers(Library->LibList), Case.Descending) << static_cast<int>(Case.Key);
        // A fresh library puts the lines back in their listed order, so the ascending result owes
        // nothing to the descending sort.
        Library = LibraryOf(Case.Lines);
        Sort(Library->LibList, Case.Key, TSortOrder::Ascending);
        EXPECT_EQ(Numbers(Library->LibList), Case.Ascending) << static_cast<int>(Case.Key);
    }
}

TEST(Sort, DatesReadAsYearsFrom1970To2069AndUnreadableDatesComeLastInTheirPreviousOrder)
{
    // Years 70 to 99 fall in the 1900s and 00 to 69 in the 2000s, so D (1970) comes first and E
    // (2069) last among the readable dates. C, F, H, I, J, L and N are unreadable: empty, a
    // one-digit month, a month or day out of range, or dashes for slashes. They stay at the end in
    // descending order too.
    const std::vector<std::pair<std::string, std::string>> Dates = {
        {"A", "91/04/12"}, {"B", "05/01/01"}, {"C", ""},         {"D", "70/01/01"}, {"E", "69/12/31"},
        {"F", "91/4/12"},  {"G", "91/04/12"}, {"H", "99/13/01"}, {"I", "00/00/10"}, {"J", "91/04/32"},
        {"K", "00/01/31"}, {"L", "91-04-12"}, {"M", "99/12/31"}, {"N", "00/01/00"},
    };
    std::vector<std::string> Lines;
    for (const auto& [Title, Date] : Dates) Lines.push_back(EntryLine(1, "ID", 10, 1, "F", Title, Date));
    const struct {
        TSortOrder Order;
        bool TitlesDescendingFirst;
        std::string Expected;
    } Cases[] = {
        {TSortOrder::Ascending, false, "DAGMKBE" "CFHIJLN"},
        {TSortOrder::Descending, false, "EBKMAGD" "CFHIJLN"},
        // Equal dates and unreadable ones keep the order of the sort before.
        {TSortOrder::Ascending, true, "DGAMKBE" "NLJIHFC"},
        {TSortOrder::Descending, true, "EBKMGAD" "NLJIHFC"},
    };
    for (const auto& Case : Cases) {
        auto Library = LibraryOf(Lines);
        // This leaves the list running from N to A, so the date sort then meets G before A, which
        // share a date.
        if (Case.TitlesDescendingFirst) Sort(Library->LibList, TSortKey::SoftName, TSortOrder::Descending);
        Sort(Library->LibList, TSortKey::Date, Case.Order);
        EXPECT_EQ(Order(Library->LibList), Case.Expected) << static_cast<int>(Case.Order) << Case.TitlesDescendingFirst;
    }
}

TEST(Sort, ASecondSortKeepsTheFirstAsTheTieBreak)
{
    auto Library = LibraryOf({
        EntryLine(1, "A2", 30, 1),
        EntryLine(2, "B1", 10, 1),
        EntryLine(3, "A1", 20, 1),
        EntryLine(4, "A2", 10, 1),
    });
    Sort(Library->LibList, TSortKey::ID, TSortOrder::Ascending);
    EXPECT_EQ(Numbers(Library->LibList), "3142");
    // Entries 2 and 4 both have 10 bytes. The ID sort left 4 ahead of 2, hence 4231; sorting the
    // original list by size would give 2431.
    Sort(Library->LibList, TSortKey::Byte, TSortOrder::Ascending);
    EXPECT_EQ(Numbers(Library->LibList), "4231");
}

TEST(Sort, RefusesAKeyOrOrderOutsideTheChoices)
{
    // One entry needs no comparing, so the exception cannot depend on two records being compared.
    auto Library = LibraryOf({EntryLine(1, "A", 10, 1)});
    EXPECT_THROW(Sort(Library->LibList, static_cast<TSortKey>(-1), TSortOrder::Ascending), std::out_of_range);
    EXPECT_THROW(Sort(Library->LibList, TSortKey::No, static_cast<TSortOrder>(2)), std::out_of_range);
}

TEST(Sort, AnEmptyFileNameIsEmptyNotAnEarlierLinesBytes)
{
    auto Library = std::make_unique<TLibrary>();
    // Slot numbers are not entry numbers: slot 1 ends up holding entry 2, and slot 2 holds entry
    // 3.
    TLibRecord& Reused = Library->LibData(1);
    ASSERT_TRUE(ParseRecord(Reused, EntryLine(1, "ZZ", 10, 1, "ZZZ.TXT", "old")));
    // The same slot now takes a 36-byte entry: no T, FileName or SoftName.
    ASSERT_TRUE(ParseRecord(Reused, EntryLine(2, "", 10, 1).substr(0, 36)));
    ASSERT_TRUE(ParseRecord(Library->LibData(2), EntryLine(3, "0", 10, 1, "0.TXT", "zero")));
    Library->LibList = {&Library->LibData(2), &Library->LibData(1)};

    // If ZZZ.TXT were still read from the reused slot, entry 2 would sort after 0.TXT and both
    // checks would fail.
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
