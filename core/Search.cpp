/*
 * Finds the library entries that contain every word of a typed query. TSearchIndex folds three
 * fields of each entry into one shared Text, and TSearchQuery folds its words in matching ways, so
 * a search only compares bytes. Find looks up each record of the given order, and Matches picks
 * the word list that suits its encoding. Records are known by their address, so the index serves
 * only the record objects it was built from.
 */
#include "Search.h"

#include "ColumnText.h"
#include "SearchFold.h"
#include "UnpaddedFileName.h"
#include "Utf8.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace quenteb {

namespace {

constexpr std::string_view IdeographicSpace = "\xE3\x80\x80";

// The words that count: the longer first, none that an earlier one holds.
void KeepTellingWords(std::vector<std::string>& Words)
{
    // With the longer words first, a word can only be held by one already kept: "b abc ab" leaves
    // "abc" alone, and a repeated word stays once.
    std::stable_sort(Words.begin(), Words.end(), [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
    std::vector<std::string> Kept;
    for (std::string& Word : Words)
        if (std::none_of(Kept.begin(), Kept.end(), [&](const std::string& Longer) { return Longer.find(Word) != std::string::npos; }))
            Kept.push_back(std::move(Word));
    Words = std::move(Kept);
}

} // namespace

TSearchQuery::TSearchQuery(std::string_view Query)
{
    std::size_t Characters = 0, Length = 0;
    // Counts characters, not bytes, so the cut does not split one: 300 characters of three bytes
    // each are cut to 256, or 768 bytes.
    for (; Length < Query.size() && Characters < SearchQueryLimit; ++Characters)
        Length += FirstUtf8Character(Query.substr(Length)).Length;
    Cut = Length < Query.size();
    Query = Query.substr(0, Length);
    while (!Query.empty()) {
        // A missing space gives npos, the largest value, so min picks the nearer space, and npos
        // remains only for the last word.
        const std::size_t Space = std::min(Query.find(' '), Query.find(IdeographicSpace));
        const std::string_view Word = Query.substr(0, Space);
        if (!Word.empty()) {
            Words.push_back(Folded(Word));
            YenSignWords.push_back(FoldedForShiftJis(Word));
        }
        if (Space == std::string_view::npos) break;
        // Steps over one byte or three, depending on the space found. Two spaces in a row give an
        // empty word, which is not kept.
        Query.remove_prefix(Space + (Query[Space] == ' ' ? 1 : IdeographicSpace.size()));
    }
    KeepTellingWords(Words);
    KeepTellingWords(YenSignWords);
}

TSearchIndex::TSearchIndex(const TLibList& Entries)
{
    this->Entries.reserve(Entries.size());
    for (const TLibRecord* Record : Entries) {
        // 0x5C is the yen sign in Shift-JIS and EUC-JP; in UTF-8 a backslash.
        const bool ShiftJis = Record->Encoding == TEncoding::ShiftJis;
        // Text may move as it grows, so an entry holds an offset and lengths instead of views.
        TFolded Entry{static_cast<std::uint32_t>(Text.size()), {}, Record->Encoding != TEncoding::Utf8};
        const auto Add = [&](int i, std::string_view Field) {
            const std::size_t Begin = Text.size();
            if (ShiftJis) AppendFoldedShiftJis(Text, Field);
            else if (Entry.YenSign) AppendFoldedWithYenSign(Text, Field);
            else AppendFolded(Text, Field);
            Entry.Lengths[i] = static_cast<std::uint16_t>(Text.size() - Begin);
        };
        if (ShiftJis) {
            // Kept in a variable of its own, since Fields only views it and must stay valid
            // through the loop.
            const std::string FileName = UnpaddedFileName(Record->FileName());
            const std::string_view Fields[] = {Record->ID(), FileName, Record->Title()};
            for (int i = 0; i < 3; ++i) Add(i, Fields[i]);
        } else {
            Add(0, ColumnText(*Record, IdColumn));
            Add(1, UnpaddedFileName(ColumnText(*Record, FileNameColumn)));
            Add(2, ColumnText(*Record, TitleColumn));
        }
        this->Entries.emplace(Record, Entry);
    }
}

bool TSearchIndex::Matches(const TFolded& Entry, const TSearchQuery& Query) const
{
    const std::vector<std::string>& Words = Entry.YenSign ? Query.YenSignWords : Query.Words;
    std::string_view Fields[3];
    // Each field begins where the one before ends: Begin 100 with lengths 5, 8 and 20 gives 100,
    // 105 and 113.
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

TLibList TSearchIndex::Find(const TLibList& Order, const TSearchQuery& Query) const
{
    // Without words every indexed entry would match, but records outside the index would be
    // dropped; returning Order keeps them.
    if (Query.Words.empty()) return Order;
    TLibList Found;
    for (TLibRecord* Record : Order) {
        const auto Entry = Entries.find(Record);
        if (Entry != Entries.end() && Matches(Entry->second, Query)) Found.push_back(Record);
    }
    return Found;
}

} // namespace quenteb
