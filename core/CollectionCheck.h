#pragma once

#include "InOutError.h"
#include "Library.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace quenteb {

// A collection checked against its listing: which entries' files are in
// the folders, which are missing or differ, and which files no entry names.

enum class TCheckStatus : std::uint8_t {
    Present,      // a file with the entry's name and exactly its size
    SizeDiffers,  // files with its name, none of its size
    Missing,      // no file with its name
};

// A regular file found in the folders: its path as the system gave it,
// where its name starts in the path (its folder is what comes before) and
// its size.
struct TFoundFile {
    std::string Path;
    std::size_t NameStart;
    std::uint64_t Size;

    std::string_view Name() const { return std::string_view(Path).substr(NameStart); }
};

struct TEntryCheck {
    TCheckStatus Status = TCheckStatus::Missing;
    // Indices into TCheckResult::Files: for a present entry the files of its
    // name and size, for one that differs every file of its name.
    std::vector<std::uint32_t> Found;
    // For a missing entry, the files of exactly its size that no entry
    // names: perhaps it renamed. A hint only, never counted as present.
    std::vector<std::uint32_t> Candidates;
};

struct TCheckResult {
    std::vector<TFoundFile> Files;
    // The files that match no entry's name, in the order found.
    std::vector<std::uint32_t> Unknown;
    // Folders (or files) that could not be read; the walk went on past them.
    std::vector<EInOutError> Unreadable;

    // The check of an entry of the list that was checked.
    const TEntryCheck& Of(const TLibRecord* Entry) const { return Entries[EntryIndex.at(Entry)]; }

    std::vector<TEntryCheck> Entries;  // in the order of the list checked
    std::unordered_map<const TLibRecord*, std::size_t> EntryIndex;
};

// The statuses a list is narrowed to; a candidate is a missing entry with
// candidates, so Missing keeps those too.
struct TStatusChoice {
    bool Present = false;
    bool Differs = false;
    bool Missing = false;
    bool Candidate = false;

    bool Keeps(const TEntryCheck& Check) const
    {
        switch (Check.Status) {
        case TCheckStatus::Present: return Present;
        case TCheckStatus::SizeDiffers: return Differs;
        case TCheckStatus::Missing: return Missing || (Candidate && !Check.Candidates.empty());
        }
        return false;
    }
};

// The entries of List whose check Choice keeps, in order.
TLibList KeptByStatus(const TLibList& List, const TCheckResult& Result, const TStatusChoice& Choice);

// The word scripts see for a status: present, differs or missing.
const char* StatusWord(TCheckStatus Status);

// How a long check is watched and stopped from another thread.
struct TCheckWatch {
    // Told as each folder is entered and every few hundred files.
    std::function<void(std::string_view Folder, std::uint64_t FilesSeen)> Progress;
    const std::atomic<bool>* Cancel = nullptr;
};

// An entry's file name as the rule compares it: its FileName column as the
// file held it without its padding ("RPG     .LZH" is "RPG.LZH"), folded as
// search folds text (case, full and half width). Empty for an entry
// without a file name, which no file matches.
std::string CheckedName(const TLibRecord& Entry);

// The same for a name on disk, taken as UTF-8, or as Shift-JIS where it is
// not valid UTF-8; a name that is neither stays its bytes, which meet no
// entry's folded name.
std::string CheckedDiskName(std::string_view Bytes);

// Checks the entries against every regular file in Folders and in the
// folders inside them. Only names and sizes are read; nothing in the
// folders is opened or changed. Throws EInOutError naming a folder that is
// missing or not a folder. Nothing when cancelled.
std::optional<TCheckResult> CheckCollection(const TLibList& Entries, const std::vector<std::string>& Folders,
                                            const TCheckWatch& Watch = {});

} // namespace quenteb
