#pragma once

#include "LibRecord.h"
#include "LineReader.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quenteb {

inline constexpr std::int32_t LibCapacity = 10000;

using TLibList = std::vector<TLibRecord*>;

// Fills a slot from a line and says whether the line was an entry.
using TLineParser = std::function<bool(TLibRecord& Slot, std::string_view Text)>;

// Where a load stopped because the table was full: the next entry's file
// and its line number in that file (from 1), and how many entries of the
// files read were left out.
struct TCapacityStop {
    std::string FileName;
    std::size_t LineNumber = 0;
    std::size_t EntriesNotRead = 0;
};

// The entry lines of a file that were longer than what is stored of them:
// how many, and the line number (from 1) of the first.
struct TCutLines {
    std::size_t Count = 0;
    std::size_t FirstLine = 0;
};

// A file that a load read, in the order read.
struct TSourceFile {
    std::string Path;
    TFileRead Read;
    TCutLines Cut;
};

// Whether Path names one of the files read (under any name).
bool WasRead(const std::vector<TSourceFile>& Sources, const std::string& Path);

// The encoding a library is saved in: that of the files read when they all
// share one, leaving out ASCII files, which read alike in any (UTF-8 with a
// byte order mark when the first UTF-8 file had one), Shift-JIS otherwise.
TFileEncoding SavingEncoding(const std::vector<TSourceFile>& Sources);

// The record table and the list of its loaded records. Records stay in their
// slots; sorting, listing and saving work on the pointers of LibList only.
// Slots are allocated in blocks as lines arrive, so a small library costs
// little memory.
class TLibrary {
public:
    TLibrary() = default;
    TLibrary(const TLibrary&) = delete;
    TLibrary& operator=(const TLibrary&) = delete;

    // Slot 0 is never used; loaded records fill slots 1 to NextIndex - 1.
    std::int32_t NextIndex = 1;
    TLibList LibList;
    std::vector<TSourceFile> Sources;

    std::int32_t Count() const { return NextIndex - 1; }
    bool Full() const { return NextIndex > LibCapacity; }

    // Slot Index of the table, 1 to LibCapacity.
    TLibRecord& LibData(std::int32_t Index);

    // Parses a line into slot NextIndex; an entry keeps the slot and is
    // appended to LibList, with the encoding it was read in and its line as
    // read. False for a line that is not an entry. The library must not be
    // Full.
    bool Append(const TReadLine& Line, const TLineParser& Parse = ParseRecord);
    bool Append(std::string_view ShiftJis, const TLineParser& Parse = ParseRecord)
    {
        return Append(TReadLine{ShiftJis, ShiftJis, TEncoding::ShiftJis}, Parse);
    }

    // Appends the entries of the files, in order, each read in its own
    // encoding unless Encoding is given, and counts each file's entry lines
    // that were cut. Throws EInOutError with the entries
    // read so far kept. At the capacity it keeps the entries it has and
    // reads on only to count those left out.
    std::optional<TCapacityStop> Load(const std::vector<std::string>& Paths, const TLineParser& Parse = ParseRecord,
                                      TOpenRule Rule = TOpenRule::RegularFilesOnly,
                                      std::optional<TEncoding> Encoding = std::nullopt);

private:
    void KeepAsRead(TLibRecord& Slot, const TReadLine& Line);

    struct TBlockRelease {
        void operator()(TLibRecord* Block) const;
    };
    std::vector<std::unique_ptr<TLibRecord, TBlockRelease>> Blocks;
    bool LargeInput = false;  // what is being loaded will fill many blocks
    // The lines as read of UTF-8 and EUC-JP entries, one after another in
    // blocks that never move.
    std::vector<std::unique_ptr<char[]>> AsReadBlocks;
    std::size_t AsReadUsed = 0;
};

struct TLoadResult {
    std::unique_ptr<TLibrary> Library;
    std::optional<TCapacityStop> Stop;
};

// Loads the files into a new library. On an I/O error nothing is returned,
// so a caller's previous library stays whole.
TLoadResult LoadLibrary(const std::vector<std::string>& Paths, const TLineParser& Parse = ParseRecord,
                        TOpenRule Rule = TOpenRule::RegularFilesOnly, std::optional<TEncoding> Encoding = std::nullopt);

} // namespace quenteb
