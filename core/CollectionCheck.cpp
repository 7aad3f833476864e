/*
 * Matches listing entries with files on disk by folded name, then by size. CheckCollection first
 * walks the folders, with TCollector filling Result.Files through the visitor calls, then indexes
 * the entries by name, gives each file to the entries of its name and last offers leftover files
 * as candidates to missing entries. Files are referred to by their index in Result.Files, so that
 * list must not be reordered once matching begins. KeptByStatus and StatusWord serve readers of
 * the finished result.
 */
#include "CollectionCheck.h"

#include "ColumnText.h"
#include "DiskName.h"
#include "InOutError.h"
#include "platform/FolderWalk.h"
#include "SearchFold.h"
#include "UnpaddedFileName.h"

#include <algorithm>
#include <unordered_map>

namespace quenteb {

namespace {

class TCollector : public TFolderVisitor {
public:
    TCollector(TCheckResult& Result, const TCheckWatch& Watch) : Result(Result), Watch(Watch) {}

    void File(const std::string& Path, std::size_t NameStart, std::uint64_t Size) override
    {
        Result.Files.push_back({Path, NameStart, Size});
    }

    void Unreadable(const ESystemError& Error) override { Result.Unreadable.emplace_back(Error); }

    bool Proceed(const std::string& Folder, std::uint64_t FilesSeen) override
    {
        // False here ends the walk, and CheckCollection then returns nothing rather than a partial
        // result.
        if (Watch.Cancel && Watch.Cancel->load(std::memory_order_relaxed)) return false;
        if (Watch.Progress) Watch.Progress(Folder, FilesSeen);
        return true;
    }

private:
    TCheckResult& Result;
    const TCheckWatch& Watch;
};

} // namespace

// Every entry of List must have been in the checked list, as Of looks it up with at, which throws
// for a stranger.
TLibList KeptByStatus(const TLibList& List, const TCheckResult& Result, const TStatusChoice& Choice)
{
    TLibList Kept;
    for (TLibRecord* Entry : List)
        if (Choice.Keeps(Result.Of(Entry))) Kept.push_back(Entry);
    return Kept;
}

const char* StatusWord(TCheckStatus Status)
{
    switch (Status) {
    case TCheckStatus::Present: return "present";
    case TCheckStatus::SizeDiffers: return "differs";
    case TCheckStatus::Missing: break;
    }
    return "missing";
}

std::string CheckedName(const TLibRecord& Entry)
{
    return Folded(UnpaddedFileName(ColumnText(Entry, FileNameColumn)));
}

std::string CheckedDiskName(std::string_view Bytes)
{
    if (const auto Text = DiskNameText(Bytes)) return Folded(*Text);
    return std::string(Bytes);
}

std::optional<TCheckResult> CheckCollection(const TLibList& Entries, const std::vector<std::string>& Folders,
                                            const TCheckWatch& Watch)
{
    TCheckResult Result;
    TCollector Collector(Result, Watch);
    if (!Worded([&] { return WalkFolders(Folders, Collector); })) return std::nullopt;

    // The entries of each name, in list order.
    std::unordered_map<std::string, std::vector<std::uint32_t>> EntriesNamed;
    // Every entry starts as Missing with empty lists, so the loops below only record what they
    // find.
    Result.Entries.resize(Entries.size());
    std::vector<bool> HasName(Entries.size());
    for (std::uint32_t i = 0; i < Entries.size(); ++i) {
        Result.EntryIndex.emplace(Entries[i], i);
        std::string Name = CheckedName(*Entries[i]);
        HasName[i] = !Name.empty();
        if (HasName[i]) EntriesNamed[std::move(Name)].push_back(i);
    }

    // Each file goes to the entries of its name, or is not in the listings.
    std::unordered_multimap<std::uint64_t, std::uint32_t> UnknownOfSize;
    for (std::uint32_t f = 0; f < Result.Files.size(); ++f) {
        const auto Named = EntriesNamed.find(CheckedDiskName(Result.Files[f].Name()));
        if (Named == EntriesNamed.end()) {
            Result.Unknown.push_back(f);
            UnknownOfSize.emplace(Result.Files[f].Size, f);
            continue;
        }
        // Entries of one name (a file uploaded again) are told apart by size.
        for (const std::uint32_t e : Named->second) {
            TEntryCheck& Check = Result.Entries[e];
            // A negative Byte is ruled out before the cast, which would turn -1 into a huge
            // unsigned size.
            const bool SameSize = Entries[e]->Byte >= 0 &&
                                  Result.Files[f].Size == static_cast<std::uint64_t>(Entries[e]->Byte);
            // The first file of the right size drops those of other sizes collected so far, and
            // later ones of other sizes are passed over. For an entry of 500 bytes, files of 400,
            // 500 and 600 leave Found with the second alone.
            if (SameSize && Check.Status != TCheckStatus::Present) {
                Check.Status = TCheckStatus::Present;
                Check.Found.clear();
            }
            if (SameSize || Check.Status != TCheckStatus::Present) {
                if (!SameSize) Check.Status = TCheckStatus::SizeDiffers;
                Check.Found.push_back(f);
            }
        }
    }

    for (std::uint32_t e = 0; e < Entries.size(); ++e) {
        TEntryCheck& Check = Result.Entries[e];
        // An entry without a name has no candidates either: nothing says what it was.
        if (Check.Status != TCheckStatus::Missing || Entries[e]->Byte < 0 || !HasName[e]) continue;
        const auto [First, Last] = UnknownOfSize.equal_range(static_cast<std::uint64_t>(Entries[e]->Byte));
        for (auto Candidate = First; Candidate != Last; ++Candidate) Check.Candidates.push_back(Candidate->second);
        // An unordered multimap promises no order among equal keys; sorting the indices restores
        // the order found.
        std::sort(Check.Candidates.begin(), Check.Candidates.end());
    }
    return Result;
}

} // namespace quenteb
