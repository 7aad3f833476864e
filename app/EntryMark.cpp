/*
 * Gives each checked entry one of four marks, and reads the same marks back out of a search query.
 * One table of texts serves both directions, indexed by the mark's value, so what the list shows
 * is what a query can name. The counts handed in for the figures are indexed the same way.
 */
#include "EntryMark.h"

#include "Listing.h"
#include "Translation.h"

namespace quenteb {

namespace {

// The order must follow TEntryMark, since values are cast to indexes and back.
constexpr std::string_view MarkTexts[EntryMarkCount] = {"×", "？", "△", "○"};

// Words end at ASCII and ideographic spaces, as the search takes them.
bool IsSpaceAt(std::string_view Text, std::size_t At, std::size_t& Length)
{
    if (Text[At] == ' ' || Text[At] == '\t') return Length = 1, true;
    // The ideographic space is three bytes in UTF-8; near the end substr gives fewer, which cannot
    // match.
    if (Text.substr(At, 3) == "\u3000") return Length = 3, true;
    return false;
}

std::optional<TEntryMark> MarkNamed(std::string_view Word)
{
    if (Word == "?") return TEntryMark::Candidate;
    for (std::size_t Mark = 0; Mark < EntryMarkCount; ++Mark)
        if (Word == MarkTexts[Mark]) return static_cast<TEntryMark>(Mark);
    return std::nullopt;
}

} // namespace

// Candidates matter only to a missing entry; the other two states are decided by Status alone.
TEntryMark MarkOf(const TEntryCheck& Check)
{
    switch (Check.Status) {
    case TCheckStatus::Present: return TEntryMark::Present;
    case TCheckStatus::SizeDiffers: return TEntryMark::Differs;
    case TCheckStatus::Missing: break;
    }
    return Check.Candidates.empty() ? TEntryMark::Missing : TEntryMark::Candidate;
}

std::string_view MarkText(TEntryMark Mark) { return MarkTexts[static_cast<std::size_t>(Mark)]; }

TMarkedQuery SplitMarks(std::string_view Query)
{
    TMarkedQuery Split;
    std::size_t At = 0;
    while (At < Query.size()) {
        std::size_t Space = 0;
        if (IsSpaceAt(Query, At, Space)) {
            At += Space;
            continue;
        }
        std::size_t End = At;
        while (End < Query.size() && !IsSpaceAt(Query, End, Space)) ++End;
        const std::string_view Word = Query.substr(At, End - At);
        // "○ abc  △ def" sets Present and Differs and leaves the text "abc def": runs of spaces
        // shrink to one, and a mark counts only as a word of its own.
        if (const std::optional<TEntryMark> Mark = MarkNamed(Word)) {
            Split.Marks[static_cast<std::size_t>(*Mark)] = true;
            Split.NamesMarks = true;
        } else {
            if (!Split.Text.empty()) Split.Text += ' ';
            Split.Text += Word;
        }
        At = End;
    }
    return Split;
}

std::string CheckFiguresText(const std::array<std::int64_t, EntryMarkCount>& Counts, std::int64_t Unknown,
                             std::string_view Separator)
{
    std::string Text;
    // Listed in the order shown, which is not the order of the enum.
    for (const TEntryMark Mark : {TEntryMark::Present, TEntryMark::Differs, TEntryMark::Missing, TEntryMark::Candidate})
        Text += std::string(MarkText(Mark)) + FormatNumber(Counts[static_cast<std::size_t>(Mark)], Separator) + " ";
    return Text + Tr("未登録{0}", {FormatNumber(Unknown, Separator)});
}

} // namespace quenteb
