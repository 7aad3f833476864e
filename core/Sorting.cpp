#include "Sorting.h"

#include <algorithm>
#include <cstdint>
#include <tuple>
#include <vector>
#include <stdexcept>
#include <string_view>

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
    // Fields are at most 12 bytes: a plain loop beats a call to memcmp.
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

namespace {

// The function is a template argument, so each sort calls its comparison
// directly and the compiler can inline it.
template <TCompareFunc Compare>
void SortBy(TLibList& LibList)
{
    std::stable_sort(LibList.begin(), LibList.end(), [](const TLibRecord* a, const TLibRecord* b) { return Compare(a, b) < 0; });
}

// A text field packed for comparison: its bytes big-endian and zero-padded,
// then its length, which orders a field before a longer one it begins.
struct TPackedText {
    std::uint64_t Head;
    std::uint32_t Tail;
    std::uint32_t Length;
    TLibRecord* Record;
};

TPackedText Packed(std::string_view Field, TLibRecord* Record)
{
    unsigned char Bytes[12] = {};
    for (std::size_t i = 0; i < Field.size() && i < 12; ++i) Bytes[i] = static_cast<unsigned char>(Field[i]);
    std::uint64_t Head = 0;
    for (int i = 0; i < 8; ++i) Head = Head << 8 | Bytes[i];
    std::uint32_t Tail = 0;
    for (int i = 8; i < 12; ++i) Tail = Tail << 8 | Bytes[i];
    return {Head, Tail, static_cast<std::uint32_t>(Field.size()), Record};
}

// The order of CompareIDAsc and the others on the text keys, reached by
// sorting packed copies of the fields: no record is visited while sorting.
template <std::string_view (TLibRecord::*Field)() const, bool Descending>
void SortByText(TLibList& LibList)
{
    std::vector<TPackedText> Keys;
    Keys.reserve(LibList.size());
    for (TLibRecord* Record : LibList) Keys.push_back(Packed((Record->*Field)(), Record));
    std::stable_sort(Keys.begin(), Keys.end(), [](const TPackedText& a, const TPackedText& b) {
        const auto Rank = [](const TPackedText& k) { return std::tie(k.Head, k.Tail, k.Length); };
        return Descending ? Rank(b) < Rank(a) : Rank(a) < Rank(b);
    });
    for (std::size_t i = 0; i < Keys.size(); ++i) LibList[i] = Keys[i].Record;
}

using TSorter = void (*)(TLibList&);

TSorter SorterFor(TSortKey SortKey, TSortOrder SortOrder)
{
    static constexpr TSorter Table[5][2] = {
        {SortBy<CompareNoDesc>, SortBy<CompareNoAsc>},
        {SortBy<CompareByteDesc>, SortBy<CompareByteAsc>},
        {SortBy<CompareRefDesc>, SortBy<CompareRefAsc>},
        {SortByText<&TLibRecord::ID, true>, SortByText<&TLibRecord::ID, false>},
        {SortByText<&TLibRecord::FileName, true>, SortByText<&TLibRecord::FileName, false>},
    };
    const auto Key = static_cast<std::size_t>(SortKey);
    const auto Order = static_cast<std::size_t>(SortOrder);
    if (Key >= std::size(Table) || Order >= std::size(Table[0])) throw std::out_of_range("no such sort key or order");
    return Table[Key][Order];
}

} // namespace

void Sort(TLibList& LibList, TSortKey SortKey, TSortOrder SortOrder) { SorterFor(SortKey, SortOrder)(LibList); }
