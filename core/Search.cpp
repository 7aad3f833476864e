#include "Search.h"

#include "SearchFold.h"
#include "UnpaddedFileName.h"

#include <algorithm>
#include <cstddef>

namespace {

constexpr std::string_view IdeographicSpace = "\xE3\x80\x80";

// The title runs past its column to the end of the stored line.
std::string_view Title(const TLibRecord& Record)
{
    const std::string_view Line = Record.Line.View();
    constexpr std::size_t TitleOffset = 52;
    return Line.size() > TitleOffset ? Line.substr(TitleOffset) : std::string_view();
}

} // namespace

std::vector<std::string> SearchWords(std::string_view Query)
{
    std::vector<std::string> Words;
    while (!Query.empty()) {
        const std::size_t Space = std::min(Query.find(' '), Query.find(IdeographicSpace));
        const std::string_view Word = Query.substr(0, Space);
        if (!Word.empty()) Words.push_back(Folded(Word));
        if (Space == std::string_view::npos) break;
        Query.remove_prefix(Space + (Query[Space] == ' ' ? 1 : IdeographicSpace.size()));
    }
    return Words;
}

TSearchIndex::TSearchIndex(const TLibList& Entries)
{
    this->Entries.reserve(Entries.size());
    for (const TLibRecord* Record : Entries) {
        TFolded Entry{static_cast<std::uint32_t>(Text.size()), {}};
        const std::string FileName = UnpaddedFileName(Record->FileName());
        const std::string_view Fields[] = {Record->ID(), FileName, Title(*Record)};
        for (int i = 0; i < 3; ++i) {
            const std::size_t Begin = Text.size();
            AppendFoldedShiftJis(Text, Fields[i]);
            Entry.Lengths[i] = static_cast<std::uint16_t>(Text.size() - Begin);
        }
        this->Entries.emplace(Record, Entry);
    }
}

bool TSearchIndex::Matches(const TFolded& Entry, const std::vector<std::string>& Words) const
{
    std::string_view Fields[3];
    std::size_t Begin = Entry.Begin;
    for (int i = 0; i < 3; ++i) {
        Fields[i] = std::string_view(Text).substr(Begin, Entry.Lengths[i]);
        Begin += Entry.Lengths[i];
    }
    return std::all_of(Words.begin(), Words.end(), [&](const std::string& Word) {
        return std::any_of(std::begin(Fields), std::end(Fields),
                           [&](std::string_view Field) { return Field.find(Word) != std::string_view::npos; });
    });
}

TLibList TSearchIndex::Find(const TLibList& Order, std::string_view Query) const
{
    const std::vector<std::string> Words = SearchWords(Query);
    if (Words.empty()) return Order;
    TLibList Found;
    for (TLibRecord* Record : Order) {
        const auto Entry = Entries.find(Record);
        if (Entry != Entries.end() && Matches(Entry->second, Words)) Found.push_back(Record);
    }
    return Found;
}
