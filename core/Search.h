#pragma once

#include "Library.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace quenteb {

// Only the first characters of a query are searched for, so that a paste
// of a whole text cannot hold up the list at each keystroke.
inline constexpr std::size_t SearchQueryLimit = 256;

// A query (UTF-8) as the index compares it: its first SearchQueryLimit
// characters split into words at ASCII and ideographic spaces, each folded
// (SearchFold.h) twice, to meet text and to meet Shift-JIS listing bytes,
// where a backslash is the yen sign. A word that another word of the same
// list holds is left out, as it adds nothing, and the longer words come
// first. No words for a query of spaces only.
struct TSearchQuery {
    explicit TSearchQuery(std::string_view Query);

    std::vector<std::string> Words;
    std::vector<std::string> YenSignWords;
    // Whether the query was longer than the limit and cut.
    bool Cut = false;
};

// The searchable text of a library's entries, folded once when the library
// is read, so that narrowing the list at each keystroke only compares.
// An entry matches when every word of the query is found in its ID, its
// file name (without the spaces that pad the name before its extension and
// after it) or its title (the stored line from byte 53 on); no word is
// found across two of them.
class TSearchIndex {
public:
    TSearchIndex() = default;
    explicit TSearchIndex(const TLibList& Entries);

    // The entries of Order that match Query, in that order; all of them for
    // a query without words. Entries the index was not built from match no
    // word.
    TLibList Find(const TLibList& Order, const TSearchQuery& Query) const;
    TLibList Find(const TLibList& Order, std::string_view Query) const { return Find(Order, TSearchQuery(Query)); }

private:
    // An entry's three fields, folded, one after another in Text, and
    // whether they were folded with 0x5C as the yen sign (read from
    // Shift-JIS or EUC-JP) and so meet the query's YenSignWords, or as text.
    struct TFolded {
        std::uint32_t Begin;
        std::uint16_t Lengths[3];
        bool YenSign;
    };

    bool Matches(const TFolded& Entry, const TSearchQuery& Query) const;

    std::string Text;
    std::unordered_map<const TLibRecord*, TFolded> Entries;
};

} // namespace quenteb
