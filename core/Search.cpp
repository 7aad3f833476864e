#include "Search.h"

#include "SearchFold.h"
#include "UnpaddedFileName.h"
#include "Utf8.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

namespace {

constexpr std::string_view IdeographicSpace = "\xE3\x80\x80";

// The searched fields of an entry read from UTF-8 or EUC-JP, in UTF-8 as
// the file held them: each the bytes read for its Shift-JIS columns.
std::array<std::string, 3> FieldsAsRead(const TLibRecord& Record)
{
    const std::string_view Line = Record.Kept();
    // The columns before the title are nearly always ASCII, whose offsets
    // are the same in every encoding; past them the line is converted.
    const std::size_t Ascii = static_cast<std::size_t>(
        std::find_if(Line.begin(), Line.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; }) - Line.begin());
    TToShiftJis Converter(Record.Encoding);
    const auto At = [&](std::size_t ShiftJisBytes) {
        if (ShiftJisBytes <= Ascii) return ShiftJisBytes;
        Converter.Convert(Line, ShiftJisBytes);
        return Converter.Consumed();
    };
    const auto Field = [&](std::size_t Begin, std::size_t End) {
        std::string Text;
        AppendConverted(Text, Line.substr(Begin, End - Begin), Record.Encoding, TEncoding::Utf8);
        return Text;
    };
    return {Field(At(IdColumn.First - 1), At(IdColumn.Last)),
            UnpaddedFileName(Field(At(FileNameColumn.First - 1), At(FileNameColumn.Last))),
            Field(At(TitleColumn.First - 1), Line.size())};
}

// The words that count: the longer first, none that an earlier one holds.
void KeepTellingWords(std::vector<std::string>& Words)
{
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
    for (; Length < Query.size() && Characters < SearchQueryLimit; ++Characters)
        Length += FirstUtf8Character(Query.substr(Length)).Length;
    Cut = Length < Query.size();
    Query = Query.substr(0, Length);
    while (!Query.empty()) {
        const std::size_t Space = std::min(Query.find(' '), Query.find(IdeographicSpace));
        const std::string_view Word = Query.substr(0, Space);
        if (!Word.empty()) {
            Words.push_back(Folded(Word));
            YenSignWords.push_back(FoldedForShiftJis(Word));
        }
        if (Space == std::string_view::npos) break;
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
        TFolded Entry{static_cast<std::uint32_t>(Text.size()), {}, Record->Encoding != TEncoding::Utf8};
        const auto Add = [&](int i, std::string_view Field) {
            const std::size_t Begin = Text.size();
            if (ShiftJis) AppendFoldedShiftJis(Text, Field);
            else if (Entry.YenSign) AppendFoldedWithYenSign(Text, Field);
            else AppendFolded(Text, Field);
            Entry.Lengths[i] = static_cast<std::uint16_t>(Text.size() - Begin);
        };
        if (ShiftJis) {
            const std::string FileName = UnpaddedFileName(Record->FileName());
            const std::string_view Fields[] = {Record->ID(), FileName, Record->Title()};
            for (int i = 0; i < 3; ++i) Add(i, Fields[i]);
        } else {
            const std::array<std::string, 3> Fields = FieldsAsRead(*Record);
            for (int i = 0; i < 3; ++i) Add(i, Fields[i]);
        }
        this->Entries.emplace(Record, Entry);
    }
}

bool TSearchIndex::Matches(const TFolded& Entry, const TSearchQuery& Query) const
{
    const std::vector<std::string>& Words = Entry.YenSign ? Query.YenSignWords : Query.Words;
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

TLibList TSearchIndex::Find(const TLibList& Order, const TSearchQuery& Query) const
{
    if (Query.Words.empty()) return Order;
    TLibList Found;
    for (TLibRecord* Record : Order) {
        const auto Entry = Entries.find(Record);
        if (Entry != Entries.end() && Matches(Entry->second, Query)) Found.push_back(Record);
    }
    return Found;
}
