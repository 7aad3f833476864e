#pragma once

#include "Library.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The words of a query (UTF-8), split at ASCII and ideographic spaces, each
// folded (SearchFold.h); none for a query of spaces only.
std::vector<std::string> SearchWords(std::string_view Query);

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

    // The entries of Order that match Query (UTF-8), in that order; all of
    // them for a query without words. Entries the index was not built from
    // match no word.
    TLibList Find(const TLibList& Order, std::string_view Query) const;

private:
    // An entry's three fields, folded, one after another in Text.
    struct TFolded {
        std::uint32_t Begin;
        std::uint16_t Lengths[3];
    };

    bool Matches(const TFolded& Entry, const std::vector<std::string>& Words) const;

    std::string Text;
    std::unordered_map<const TLibRecord*, TFolded> Entries;
};
