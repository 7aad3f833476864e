#include "Sorting.h"

#include <algorithm>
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
    // char_traits<char> compares bytes as unsigned char.
    const int Order = Text1.compare(Text2);
    return Order < 0 ? -1 : Order > 0 ? 1 : 0;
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

TCompareFunc CompareFor(TSortKey SortKey, TSortOrder SortOrder)
{
    static constexpr TCompareFunc Table[5][2] = {
        {CompareNoDesc, CompareNoAsc},
        {CompareByteDesc, CompareByteAsc},
        {CompareRefDesc, CompareRefAsc},
        {CompareIDDesc, CompareIDAsc},
        {CompareFileNameDesc, CompareFileNameAsc},
    };
    const auto Key = static_cast<std::size_t>(SortKey);
    const auto Order = static_cast<std::size_t>(SortOrder);
    if (Key >= std::size(Table) || Order >= std::size(Table[0])) throw std::out_of_range("no such sort key or order");
    return Table[Key][Order];
}

} // namespace

void Sort(TLibList& LibList, TSortKey SortKey, TSortOrder SortOrder)
{
    const TCompareFunc Compare = CompareFor(SortKey, SortOrder);
    std::stable_sort(LibList.begin(), LibList.end(),
                     [Compare](const TLibRecord* a, const TLibRecord* b) { return Compare(a, b) < 0; });
}
