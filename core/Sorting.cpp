#include "Sorting.h"

#include <algorithm>
#include <array>
#include <compare>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace quenteb {

// The number columns come from at most seven bytes of text, so no
// difference below can overflow.
std::int32_t CompareNoDesc(const TLibRecord* Item1, const TLibRecord* Item2) { return Item2->No - Item1->No; }
std::int32_t CompareNoAsc(const TLibRecord* Item1, const TLibRecord* Item2) { return Item1->No - Item2->No; }
std::int32_t CompareByteDesc(const TLibRecord* Item1, const TLibRecord* Item2) { return Item2->Byte - Item1->Byte; }
std::int32_t CompareByteAsc(const TLibRecord* Item1, const TLibRecord* Item2) { return Item1->Byte - Item2->Byte; }
std::int32_t CompareRefDesc(const TLibRecord* Item1, const TLibRecord* Item2) { return Item2->Ref - Item1->Ref; }
std::int32_t CompareRefAsc(const TLibRecord* Item1, const TLibRecord* Item2) { return Item1->Ref - Item2->Ref; }

namespace {

// Byte by byte as unsigned values; a text that is the start of the other
// comes first, so an empty text comes first of all.
std::int32_t CompareBytes(std::string_view Text1, std::string_view Text2)
{
    // Fields are at most 30 bytes long: a plain loop is enough.
    const std::size_t Common = Text1.size() < Text2.size() ? Text1.size() : Text2.size();
    for (std::size_t i = 0; i < Common; ++i) {
        const auto Byte1 = static_cast<unsigned char>(Text1[i]);
        const auto Byte2 = static_cast<unsigned char>(Text2[i]);
        if (Byte1 != Byte2) return Byte1 < Byte2 ? -1 : 1;
    }
    return Text1.size() < Text2.size() ? -1 : Text1.size() > Text2.size() ? 1 : 0;
}

} // namespace

std::int32_t CompareIDDesc(const TLibRecord* Item1, const TLibRecord* Item2) { return CompareBytes(Item2->ID(), Item1->ID()); }
std::int32_t CompareIDAsc(const TLibRecord* Item1, const TLibRecord* Item2) { return CompareBytes(Item1->ID(), Item2->ID()); }

std::int32_t CompareFileNameDesc(const TLibRecord* Item1, const TLibRecord* Item2)
{
    return CompareBytes(Item2->FileName(), Item1->FileName());
}

std::int32_t CompareFileNameAsc(const TLibRecord* Item1, const TLibRecord* Item2)
{
    return CompareBytes(Item1->FileName(), Item2->FileName());
}

std::int32_t CompareSoftNameDesc(const TLibRecord* Item1, const TLibRecord* Item2)
{
    return CompareBytes(Item2->SoftName(), Item1->SoftName());
}

std::int32_t CompareSoftNameAsc(const TLibRecord* Item1, const TLibRecord* Item2)
{
    return CompareBytes(Item1->SoftName(), Item2->SoftName());
}

namespace {

// The date as the number YYYYMMDD, or 0 when the column does not read as
// YY/MM/DD.
std::uint32_t DateNumber(std::string_view Column)
{
    if (Column.size() != 8 || Column[2] != '/' || Column[5] != '/') return 0;
    std::uint32_t Parts[3];
    for (std::size_t i = 0; i < 3; ++i) {
        const char Tens = Column[3 * i];
        const char Ones = Column[3 * i + 1];
        if (Tens < '0' || Tens > '9' || Ones < '0' || Ones > '9') return 0;
        Parts[i] = static_cast<std::uint32_t>((Tens - '0') * 10 + (Ones - '0'));
    }
    const auto [Year, Month, Day] = Parts;
    if (Month < 1 || Month > 12 || Day < 1 || Day > 31) return 0;
    return ((Year < 70 ? 2000 : 1900) + Year) * 10000 + Month * 100 + Day;
}

// Ascending, an unreadable date (0) after every other.
std::int32_t CompareDates(std::uint32_t Date1, std::uint32_t Date2)
{
    if (Date1 == Date2) return 0;
    if (Date1 == 0) return 1;
    if (Date2 == 0) return -1;
    return Date1 < Date2 ? -1 : 1;
}

} // namespace

std::int32_t CompareDateDesc(const TLibRecord* Item1, const TLibRecord* Item2)
{
    const std::uint32_t Date1 = DateNumber(Item1->Date());
    const std::uint32_t Date2 = DateNumber(Item2->Date());
    return Date1 == 0 || Date2 == 0 ? CompareDates(Date1, Date2) : CompareDates(Date2, Date1);
}

std::int32_t CompareDateAsc(const TLibRecord* Item1, const TLibRecord* Item2)
{
    return CompareDates(DateNumber(Item1->Date()), DateNumber(Item2->Date()));
}

namespace {

// The function is a template argument, so each sort calls its comparison
// directly and the compiler can inline it.
template <TCompareFunc Compare>
void SortBy(TLibList& LibList)
{
    std::stable_sort(LibList.begin(), LibList.end(), [](const TLibRecord* a, const TLibRecord* b) { return Compare(a, b) < 0; });
}

// The order of a comparison reached by sorting a rank made once for each
// entry, smallest first: no record is visited while sorting.
template <auto RankOf>
void SortByRank(TLibList& LibList)
{
    using TRank = std::invoke_result_t<decltype(RankOf), const TLibRecord&>;
    std::vector<std::pair<TRank, TLibRecord*>> Ranked;
    Ranked.reserve(LibList.size());
    for (TLibRecord* Record : LibList) Ranked.emplace_back(RankOf(*Record), Record);
    std::stable_sort(Ranked.begin(), Ranked.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < Ranked.size(); ++i) LibList[i] = Ranked[i].second;
}

// A text field packed for comparison: its bytes big-endian and zero-padded,
// then its length, which orders a field before a longer one it begins.
template <std::size_t Width>
struct TPackedText {
    std::array<std::uint64_t, (Width + 7) / 8> Words{};
    std::uint32_t Length = 0;
    auto operator<=>(const TPackedText&) const = default;
};

// The rank of CompareIDAsc and the other text keys; descending complements
// every part, which reverses the order exactly.
template <std::string_view (TLibRecord::*Field)() const, std::size_t Width, bool Descending>
TPackedText<Width> TextRank(const TLibRecord& Record)
{
    const std::string_view Text = (Record.*Field)();  // never wider than its column
    TPackedText<Width> Packed;
    for (std::size_t i = 0; i < Text.size(); ++i)
        Packed.Words[i / 8] |= std::uint64_t{static_cast<unsigned char>(Text[i])} << (56 - 8 * (i % 8));
    Packed.Length = static_cast<std::uint32_t>(Text.size());
    if (Descending) {
        for (std::uint64_t& Word : Packed.Words) Word = ~Word;
        Packed.Length = ~Packed.Length;
    }
    return Packed;
}

// The rank of CompareDateAsc and CompareDateDesc.
template <bool Descending>
std::uint32_t DateRank(const TLibRecord& Record)
{
    constexpr std::uint32_t Unreadable = std::numeric_limits<std::uint32_t>::max();
    const std::uint32_t Date = DateNumber(Record.Date());
    if (Date == 0) return Unreadable;
    return Descending ? Unreadable - 1 - Date : Date;
}

using TSorter = void (*)(TLibList&);

TSorter SorterFor(TSortKey SortKey, TSortOrder SortOrder)
{
    static constexpr TSorter Table[7][2] = {
        {SortBy<CompareNoDesc>, SortBy<CompareNoAsc>},
        {SortBy<CompareByteDesc>, SortBy<CompareByteAsc>},
        {SortBy<CompareRefDesc>, SortBy<CompareRefAsc>},
        {SortByRank<TextRank<&TLibRecord::ID, 8, true>>, SortByRank<TextRank<&TLibRecord::ID, 8, false>>},
        {SortByRank<TextRank<&TLibRecord::FileName, 12, true>>, SortByRank<TextRank<&TLibRecord::FileName, 12, false>>},
        {SortByRank<DateRank<true>>, SortByRank<DateRank<false>>},
        {SortByRank<TextRank<&TLibRecord::SoftName, 30, true>>, SortByRank<TextRank<&TLibRecord::SoftName, 30, false>>},
    };
    const auto Key = static_cast<std::size_t>(SortKey);
    const auto Order = static_cast<std::size_t>(SortOrder);
    if (Key >= std::size(Table) || Order >= std::size(Table[0])) throw std::out_of_range("no such sort key or order");
    return Table[Key][Order];
}

} // namespace

void Sort(TLibList& LibList, TSortKey SortKey, TSortOrder SortOrder) { SorterFor(SortKey, SortOrder)(LibList); }

} // namespace quenteb
