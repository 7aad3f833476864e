#include "Sorting.h"

#include <algorithm>

// The number columns come from at most seven bytes of text, so no
// difference below can overflow.
std::int32_t CompareNoDesc(const TLibRecord* Item1, const TLibRecord* Item2) { return Item2->No - Item1->No; }
std::int32_t CompareNoAsc(const TLibRecord* Item1, const TLibRecord* Item2) { return Item1->No - Item2->No; }
std::int32_t CompareByteDesc(const TLibRecord* Item1, const TLibRecord* Item2) { return Item2->Byte - Item1->Byte; }
std::int32_t CompareByteAsc(const TLibRecord* Item1, const TLibRecord* Item2) { return Item1->Byte - Item2->Byte; }
std::int32_t CompareRefDesc(const TLibRecord* Item1, const TLibRecord* Item2) { return Item2->Ref - Item1->Ref; }
std::int32_t CompareRefAsc(const TLibRecord* Item1, const TLibRecord* Item2) { return Item1->Ref - Item2->Ref; }

std::int32_t CompareIDDesc(const TLibRecord* Item1, const TLibRecord* Item2)
{
    return static_cast<std::int32_t>(Item2->ID.FirstByte()) - static_cast<std::int32_t>(Item1->ID.FirstByte());
}

std::int32_t CompareIDAsc(const TLibRecord* Item1, const TLibRecord* Item2) { return CompareIDDesc(Item2, Item1); }

std::int32_t CompareFileNameDesc(const TLibRecord* Item1, const TLibRecord* Item2)
{
    return static_cast<std::int32_t>(Item2->FileName.FirstByte()) -
           static_cast<std::int32_t>(Item1->FileName.FirstByte());
}

std::int32_t CompareFileNameAsc(const TLibRecord* Item1, const TLibRecord* Item2)
{
    return CompareFileNameDesc(Item2, Item1);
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
    return Table[static_cast<int>(SortKey)][static_cast<int>(SortOrder)];
}

} // namespace

void Sort(TLibList& LibList, TSortKey SortKey, TSortOrder SortOrder)
{
    const TCompareFunc Compare = CompareFor(SortKey, SortOrder);
    std::stable_sort(LibList.begin(), LibList.end(),
                     [Compare](const TLibRecord* a, const TLibRecord* b) { return Compare(a, b) < 0; });
}
