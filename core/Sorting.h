#pragma once

#include "Library.h"

#include <cstdint>

namespace quenteb {

// Item order of the key and direction choices.
enum class TSortKey { No = 0, Byte = 1, Ref = 2, ID = 3, FileName = 4, Date = 5, SoftName = 6 };
enum class TSortOrder { Descending = 0, Ascending = 1 };

// Negative puts Item1 first, positive puts Item2 first, zero is equal.
using TCompareFunc = std::int32_t (*)(const TLibRecord* Item1, const TLibRecord* Item2);

std::int32_t CompareNoDesc(const TLibRecord* Item1, const TLibRecord* Item2);
std::int32_t CompareNoAsc(const TLibRecord* Item1, const TLibRecord* Item2);
std::int32_t CompareByteDesc(const TLibRecord* Item1, const TLibRecord* Item2);
std::int32_t CompareByteAsc(const TLibRecord* Item1, const TLibRecord* Item2);
std::int32_t CompareRefDesc(const TLibRecord* Item1, const TLibRecord* Item2);
std::int32_t CompareRefAsc(const TLibRecord* Item1, const TLibRecord* Item2);
// The text keys compare the whole field byte by byte as unsigned values, a
// field that is the start of the other first; descending is the exact reverse.
std::int32_t CompareIDDesc(const TLibRecord* Item1, const TLibRecord* Item2);
std::int32_t CompareIDAsc(const TLibRecord* Item1, const TLibRecord* Item2);
std::int32_t CompareFileNameDesc(const TLibRecord* Item1, const TLibRecord* Item2);
std::int32_t CompareFileNameAsc(const TLibRecord* Item1, const TLibRecord* Item2);
std::int32_t CompareSoftNameDesc(const TLibRecord* Item1, const TLibRecord* Item2);
std::int32_t CompareSoftNameAsc(const TLibRecord* Item1, const TLibRecord* Item2);
// The Date column read as YY/MM/DD: years 70 to 99 are 1970 to 1999, 00 to
// 69 are 2000 to 2069, months 1 to 12, days 1 to 31. A column that does not
// read so (blank, another form) comes after every date in both directions.
std::int32_t CompareDateDesc(const TLibRecord* Item1, const TLibRecord* Item2);
std::int32_t CompareDateAsc(const TLibRecord* Item1, const TLibRecord* Item2);

// Orders the pointers (a key or order outside the choices throws
// std::out_of_range); entries that compare equal keep their previous order,
// so sorting by one key and then another gives a two-key order.
void Sort(TLibList& LibList, TSortKey SortKey, TSortOrder SortOrder);

} // namespace quenteb
