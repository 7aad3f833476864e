#pragma once

#include "CollectionCheck.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace quenteb {

// An entry's mark in the list's status column once a collection is
// checked: one full-width character, so every mark takes two cells.
enum class TEntryMark : std::uint8_t {
    Missing,    // "×": no file of its name
    Candidate,  // "？": no file of its name, but files of its size
    Differs,    // "△": files of its name, none of its size
    Present,    // "○": a file of its name and size
};
inline constexpr std::size_t EntryMarkCount = 4;

TEntryMark MarkOf(const TEntryCheck& Check);
// The mark as shown (UTF-8).
std::string_view MarkText(TEntryMark Mark);

// A search that names marks: the marks its words name (one of "○△×？",
// or "?" for "？") and the rest of the query, searched as text.
struct TMarkedQuery {
    std::array<bool, EntryMarkCount> Marks{};
    bool NamesMarks = false;
    std::string Text;
};
TMarkedQuery SplitMarks(std::string_view Query);

// The counts of each mark and of the files no entry names, as the figures
// show them: "○9,000 △12 ×980 ？8 未登録1,204".
std::string CheckFiguresText(const std::array<std::int64_t, EntryMarkCount>& Counts, std::int64_t Unknown,
                             std::string_view Separator);

} // namespace quenteb
