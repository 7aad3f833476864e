#pragma once

#include "FuzzSupport.h"
#include "Library.h"
#include "Listing.h"
#include "Sorting.h"

#include <algorithm>
#include <cctype>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace quenteb {

inline std::vector<std::string> StoredLines(const TLibList& LibList)
{
    std::vector<std::string> Lines;
    for (const TLibRecord* Record : LibList) Lines.emplace_back(Record->Line.View());
    return Lines;
}

// "#,##0" written out the plain way: commas every three digits from the right.
inline std::string WithCommas(std::int64_t Value)
{
    std::string Text = std::to_string(Value);
    const std::size_t Sign = Value < 0 ? 1 : 0;
    for (std::size_t At = Text.size(); At > Sign + 3;) Text.insert(At -= 3, ",");
    return Text;
}

struct TOrdering {
    TSortKey Key;
    TSortOrder Order;
    TCompareFunc Compare;
};

// Every key in both directions, each applied to the order the one before left.
inline constexpr TOrdering Orderings[] = {
    {TSortKey::No, TSortOrder::Descending, CompareNoDesc},
    {TSortKey::No, TSortOrder::Ascending, CompareNoAsc},
    {TSortKey::Byte, TSortOrder::Descending, CompareByteDesc},
    {TSortKey::Byte, TSortOrder::Ascending, CompareByteAsc},
    {TSortKey::Ref, TSortOrder::Descending, CompareRefDesc},
    {TSortKey::Ref, TSortOrder::Ascending, CompareRefAsc},
    {TSortKey::ID, TSortOrder::Descending, CompareIDDesc},
    {TSortKey::ID, TSortOrder::Ascending, CompareIDAsc},
    {TSortKey::FileName, TSortOrder::Descending, CompareFileNameDesc},
    {TSortKey::FileName, TSortOrder::Ascending, CompareFileNameAsc},
    {TSortKey::Date, TSortOrder::Descending, CompareDateDesc},
    {TSortKey::Date, TSortOrder::Ascending, CompareDateAsc},
    {TSortKey::SoftName, TSortOrder::Descending, CompareSoftNameDesc},
    {TSortKey::SoftName, TSortOrder::Ascending, CompareSoftNameAsc},
};

// A Date column as (year, month, day) when it reads as YY/MM/DD with a
// possible month and day, years 70 to 99 in the 1900s and 00 to 69 in the
// 2000s; empty otherwise.
inline std::optional<std::tuple<int, int, int>> ReadableDate(std::string_view Column)
{
    const auto Digits = [&](std::size_t At) -> std::optional<int> {
        if (!std::isdigit(static_cast<unsigned char>(Column[At])) || !std::isdigit(static_cast<unsigned char>(Column[At + 1])))
            return std::nullopt;
        return std::stoi(std::string(Column.substr(At, 2)));
    };
    if (Column.size() != 8 || Column[2] != '/' || Column[5] != '/') return std::nullopt;
    const auto Year = Digits(0), Month = Digits(3), Day = Digits(6);
    if (!Year || !Month || !Day || *Month < 1 || *Month > 12 || *Day < 1 || *Day > 31) return std::nullopt;
    return std::tuple(*Year < 70 ? 2000 + *Year : 1900 + *Year, *Month, *Day);
}

// Dates in the direction asked, unreadable ones after them both ways.
inline std::strong_ordering DateOrder(std::string_view a, std::string_view b, TSortOrder Order)
{
    const auto DateA = ReadableDate(a), DateB = ReadableDate(b);
    if (!DateA || !DateB) return DateB.has_value() <=> DateA.has_value();
    return Order == TSortOrder::Ascending ? *DateA <=> *DateB : *DateB <=> *DateA;
}

// The key compared on its own terms: numbers as 64-bit values, text as
// unsigned bytes (char_traits<char> compares so), descending reversed;
// dates as above.
inline std::strong_ordering KeyOrder(const TLibRecord& a, const TLibRecord& b, const TOrdering& Ordering)
{
    std::strong_ordering Ascending = std::strong_ordering::equal;
    switch (Ordering.Key) {
    case TSortKey::No: Ascending = std::int64_t{a.No} <=> std::int64_t{b.No}; break;
    case TSortKey::Byte: Ascending = std::int64_t{a.Byte} <=> std::int64_t{b.Byte}; break;
    case TSortKey::Ref: Ascending = std::int64_t{a.Ref} <=> std::int64_t{b.Ref}; break;
    case TSortKey::ID: Ascending = a.ID().compare(b.ID()) <=> 0; break;
    case TSortKey::FileName: Ascending = a.FileName().compare(b.FileName()) <=> 0; break;
    case TSortKey::SoftName: Ascending = a.SoftName().compare(b.SoftName()) <=> 0; break;
    case TSortKey::Date: return DateOrder(a.Date(), b.Date(), Ordering.Order);
    }
    return Ordering.Order == TSortOrder::Ascending ? Ascending : 0 <=> Ascending;
}

// Sorts and checks the result against the previous order: sorted by the
// comparison, which agrees with the key, and equal entries in the order
// they had, found by sorting the pointers tagged with their previous index.
inline void CheckSort(TLibList& LibList, const TOrdering& Ordering)
{
    std::vector<std::pair<TLibRecord*, std::size_t>> Tagged;
    for (std::size_t i = 0; i < LibList.size(); ++i) Tagged.emplace_back(LibList[i], i);
    std::sort(Tagged.begin(), Tagged.end(), [&](const auto& a, const auto& b) {
        const std::int32_t Order = Ordering.Compare(a.first, b.first);
        return Order != 0 ? Order < 0 : a.second < b.second;
    });

    Sort(LibList, Ordering.Key, Ordering.Order);

    const auto Before = [&](const TLibRecord* a, const TLibRecord* b) { return Ordering.Compare(a, b) < 0; };
    FUZZ_REQUIRE(std::is_sorted(LibList.begin(), LibList.end(), Before));
    FUZZ_REQUIRE(LibList.size() == Tagged.size());
    for (std::size_t i = 0; i < LibList.size(); ++i) FUZZ_REQUIRE(LibList[i] == Tagged[i].first);
    for (std::size_t i = 1; i < LibList.size(); ++i) {
        const TLibRecord& a = *LibList[i - 1];
        const TLibRecord& b = *LibList[i];
        FUZZ_REQUIRE((Ordering.Compare(&a, &b) <=> 0) == KeyOrder(a, b, Ordering));
        FUZZ_REQUIRE((Ordering.Compare(&b, &a) <=> 0) == KeyOrder(b, a, Ordering));
    }
}

} // namespace quenteb
