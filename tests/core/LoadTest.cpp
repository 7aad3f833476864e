/*
 * Checks loading from files on disk to filled slots, including what is kept when a load ends
 * early. Most tests write files into a temporary folder, load them through LoadLibrary and compare
 * the stored lines, the cut counts or the stop position. Failures arrive as EInOutError, while a
 * full library is no error but a Stop in the result. The tests depend on POSIX calls for pipes,
 * process limits and sparse files.
 */
#include "EntryLine.h"
#include "InOutError.h"
#include "Library.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <string>
#include <vector>

using namespace quenteb;

namespace {

// Copies the lines in list order, so that one comparison covers content, order and number of
// entries.
std::vector<std::string> StoredLines(const TLibrary& Library)
{
    std::vector<std::string> Lines;
    for (const TLibRecord* Record : Library.LibList) Lines.emplace_back(Record->Line.View());
    return Lines;
}

TEST(Load, AppendsTheEntriesOfSeveralFilesInOrderInConsecutiveSlots)
{
    TTempDir Dir;
    // The heading, the blank line, the free text and the dashes are rejected by the parser and
    // must leave no gap between entries.
    const std::string First = Dir.Write("first.txt", Crlf({ListingHeading, EntryLine(1, "A", 10, 1), "", "free text",
                                                             EntryLine(2, "B", 20, 2), std::string(82, '-')}));
    const std::string Second = Dir.Write("second.txt", Crlf({ListingHeading, EntryLine(3, "C", 30, 3)}));
    const std::string Empty = Dir.Write("empty.txt", "");

    // The empty file stands in the middle to show that it neither ends the load nor takes a slot.
    const TLoadResult Loaded = LoadLibrary({First, Empty, Second});
    TLibrary& Library = *Loaded.Library;
    EXPECT_FALSE(Loaded.Stop);
    // Slots count from 1, so after three entries the next free one is 4, while LibList counts from
    // 0.
    EXPECT_EQ(Library.NextIndex, 4);
    EXPECT_EQ(StoredLines(Library),
              (std::vector<std::string>{EntryLine(1, "A", 10, 1), EntryLine(2, "B", 20, 2), EntryLine(3, "C", 30, 3)}));
    // Rejected lines in between did not use up slots.
    for (std::size_t i = 0; i < Library.LibList.size(); ++i) EXPECT_EQ(Library.LibList[i], &Library.LibData(static_cast<std::int32_t>(i + 1)));
}

TEST(Load, FileWithoutEntriesGivesAnEmptyLibrary)
{
    TTempDir Dir;
    const TLoadResult Loaded = LoadLibrary({Dir.Write("heading.txt", Crlf({ListingHeading, "", "text"}))});
    EXPECT_EQ(Loaded.Library->Count(), 0);
    EXPECT_TRUE(Loaded.Library->LibList.empty());
}

TEST(Load, ReadsFilesWhoseLinesEndInLineFeeds)
{
    TTempDir Dir;
    const std::string Path = Dir.Write("unix.txt", ListingHeading + "\n" + EntryLine(1, "A", 10, 1) + "\n" + EntryLine(2, "B", 20, 2) + "\n");
    const TLoadResult Loaded = LoadLibrary({Path});
    EXPECT_EQ(StoredLines(*Loaded.Library), (std::vector<std::string>{EntryLine(1, "A", 10, 1), EntryLine(2, "B", 20, 2)}));
}

// Titles that make an entry line of 52 + N bytes.
std::string EntryOfLength(std::size_t Bytes, char Fill = 'x') { return EntryLine(1, "A", 10, 1, "A.LZH", std::string(Bytes - 52, Fill)); }

TEST(Load, CountsTheEntryLinesOfEachFileThatWereCut)
{
    // The fixed columns take 52 bytes, so this title has 48. EntryOfLength needs at least 52,
    // since a smaller size would wrap around in the unsigned subtraction.
    const std::string Entry100 = EntryOfLength(100);
    // "日" in Shift-JIS and in UTF-8.
    const std::string SjisKanji = "\x93\xFA";
    const struct {
        std::string Name;
        std::vector<std::string> Lines;
        TEncoding Encoding;
        std::size_t Count;
        std::size_t FirstLine;
    } Cases[] = {
        {"none longer than 100 bytes", {ListingHeading, Entry100, EntryOfLength(60)}, TEncoding::ShiftJis, 0, 0},
        {"101 and 124 bytes", {ListingHeading, Entry100, EntryOfLength(124), EntryOfLength(101)}, TEncoding::ShiftJis, 2, 3},
        {"a long line that is no entry", {std::string(150, '-'), EntryOfLength(124)}, TEncoding::ShiftJis, 1, 2},
        // A lead byte as byte 100 ends a 100-byte line, but is cut from a longer one.
        {"a lead byte as byte 100", {Overwritten(Entry100, 99, "\x93"), EntryOfLength(99) + SjisKanji},
         TEncoding::ShiftJis, 1, 2},
        {"utf-8, 100 bytes", {EntryOfLength(98) + "日"}, TEncoding::Utf8, 0, 0},
        // Converted, the kanji does not fit the 101 bytes the parser is given.
        {"utf-8, a kanji past byte 100", {Entry100 + "日"}, TEncoding::Utf8, 1, 1},
        {"utf-8, a kanji across the cut", {EntryOfLength(99) + "日"}, TEncoding::Utf8, 1, 1},
    };
    for (const auto& Case : Cases) {
        TTempDir Dir;
        const std::string Path = Dir.Write("listing.txt", Crlf(Case.Lines));
        const TLoadResult Loaded = LoadLibrary({Path}, ParseRecord, TOpenRule::RegularFilesOnly, Case.Encoding);
        // The assertion stops the test before Sources[0] is read from an empty list.
        ASSERT_EQ(Loaded.Library->Sources.size(), 1u);
        EXPECT_EQ(Loaded.Library->Sources[0].Cut.Count, Case.Count) << Case.Name;
        EXPECT_EQ(Loaded.Library->Sources[0].Cut.FirstLine, Case.FirstLine) << Case.Name;
    }

    // Each file counts its own, from its own first line.
    TTempDir Dir;
    const std::string Cut = Dir.Write("cut.txt", Crlf({ListingHeading, EntryOfLength(124)}));
    const std::string Whole = Dir.Write("whole.txt", Crlf({Entry100}));
    // The same path given twice makes two sources, each with its own count. A running total would
    // give 2 for the last one, and a running line number would not give 2.
    const TLoadResult Loaded = LoadLibrary({Whole, Cut, Cut});
    ASSERT_EQ(Loaded.Library->Sources.size(), 3u);
    EXPECT_EQ(Loaded.Library->Sources[0].Cut.Count, 0u);
    for (std::size_t i = 1; i < 3; ++i) {
        EXPECT_EQ(Loaded.Library->Sources[i].Cut.Count, 1u);
        EXPECT_EQ(Loaded.Library->Sources[i].Cut.FirstLine, 2u);
    }
}

TEST(Load, ReportsFilesThatCannotBeRead)
{
    TTempDir Dir;
    const std::string Plain = Dir.Write("plain.txt", "x");
    const std::string Fifo = Dir.Path("pipe");
    ASSERT_EQ(::mkfifo(Fifo.c_str(), 0600), 0);
    // An empty name yields the folder's own path, and a path below a plain file fails with
    // ENOTDIR, which is reported as a bad name and not as a missing file.
    const struct {
        std::string Path;
        TInOutCode Code;
        std::string Message;
    } Cases[] = {
        {Dir.Path("missing.txt"), TInOutCode::FileNotFound, "ﾌｧｲﾙが見つかりません"},
        {Plain + "/below", TInOutCode::BadFileName, "不正なﾌｧｲﾙ名です"},
        {Dir.Path(""), TInOutCode::IsAFolder, "ﾌｧｲﾙではなくﾌｫﾙﾀﾞです"},
        // A pipe without a writer: refused at once instead of waiting forever.
        {Fifo, TInOutCode::NotARegularFile, "通常のﾌｧｲﾙではありません"},
        {"/dev/null", TInOutCode::NotARegularFile, "通常のﾌｧｲﾙではありません"},
    };
    for (const auto& Case : Cases) {
        try {
            LoadLibrary({Case.Path}, ParseRecord, TOpenRule::RegularFilesOnly);
            // Without this, a load that throws nothing would pass unnoticed.
            ADD_FAILURE() << "no error for " << Case.Path;
        } catch (const EInOutError& Error) {
            EXPECT_EQ(Error.Code(), Case.Code) << Case.Path;
            EXPECT_EQ(Error.what(), Case.Message) << Case.Path;
            EXPECT_EQ(Error.Path(), Case.Path);
        }
    }
}

TEST(Load, TheBatchRuleReadsPipesAndDevicesButNotFolders)
{
    TTempDir Dir;
    const std::string Fifo = Dir.Path("pipe");
    ASSERT_EQ(::mkfifo(Fifo.c_str(), 0600), 0);
    // Opening a pipe for writing blocks until a reader opens it, so the writer needs a thread of
    // its own while this one loads.
    std::thread Writer([&] { std::ofstream(Fifo, std::ios::binary) << Crlf({EntryLine(1, "A", 10, 1)}); });
    // /dev/null ends at once and adds no entries, so the result holds the pipe's entry alone.
    const TLoadResult Loaded = LoadLibrary({Fifo, "/dev/null"}, ParseRecord, TOpenRule::AnyFileOrStandardInput);
    // A thread must be joined before its object is destroyed, or the process is terminated.
    Writer.join();
    EXPECT_EQ(StoredLines(*Loaded.Library), (std::vector<std::string>{EntryLine(1, "A", 10, 1)}));
    EXPECT_THROW(LoadLibrary({Dir.Path("")}, ParseRecord, TOpenRule::AnyFileOrStandardInput), EInOutError);
}

// Runs Load in a child whose address space is limited to what the process
// already has and MegaBytes more; true when the load succeeded there.
bool LoadsWithin(const std::string& Path, long MegaBytes)
{
    // The limit applies to a whole process and its hard part cannot be raised again without
    // privilege, so it is set in a child and the test process stays unrestricted.
    const pid_t Child = ::fork();
    if (Child == 0) {
        // The first number in statm is the total size of the address space, counted in pages.
        long Pages = 0;
        std::ifstream("/proc/self/statm") >> Pages;
        // Starting from the present size leaves MegaBytes for the load itself, however large the
        // test program already is.
        const rlim_t Bytes = static_cast<rlim_t>(Pages) * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE)) +
                             static_cast<rlim_t>(MegaBytes) * 1024 * 1024;
        const rlimit Limit{Bytes, Bytes};
        ::setrlimit(RLIMIT_AS, &Limit);
        // An exception must not leave the child, which would otherwise go on running the tests as
        // a second process. _exit also skips the exit handlers and stream buffers inherited from
        // the parent.
        try {
            LoadLibrary({Path});
        } catch (...) {
            ::_exit(1);
        }
        ::_exit(0);
    }
    int Status = 0;
    ::waitpid(Child, &Status, 0);
    // A child killed by a signal did not exit normally, so it counts as a failed load too.
    return WIFEXITED(Status) && WEXITSTATUS(Status) == 0;
}

TEST(Load, MemoryDoesNotGrowWithTheLengthOfALine)
{
    TTempDir Dir;
    // 200 MB of NUL bytes and no line end: one line, stored sparsely.
    const std::string Path = Dir.Path("one-line.txt");
    // truncate needs an existing file, so an empty one is created first.
    std::ofstream(Path).close();
    ASSERT_EQ(::truncate(Path.c_str(), 200L * 1024 * 1024), 0);
    // 16 MB is far below the 200 MB of the line, so a reader that collected the whole line would
    // run out of memory and the child would return 1.
    EXPECT_TRUE(LoadsWithin(Path, 16));
}

TEST(Load, KeepsWhatWasReadBeforeAnErrorButLoadLibraryHandsNothingOut)
{
    TTempDir Dir;
    const std::string Good = Dir.Write("good.txt", Crlf({EntryLine(1, "A", 10, 1)}));
    // Loading into a library owned by the test lets it be examined after the exception.
    TLibrary Library;
    EXPECT_THROW(Library.Load({Good, Dir.Path("missing.txt")}), EInOutError);
    // The first file was stored before the second failed, and Load does not roll it back.
    EXPECT_EQ(Library.Count(), 1);
    EXPECT_EQ(Library.LibList.size(), 1u);

    // Here the partly filled library is lost with the exception, because LoadLibrary hands it out
    // only in its result.
    EXPECT_THROW(LoadLibrary({Good, Dir.Path("missing.txt")}), EInOutError);
}

TEST(InOutError, NamesTheCodeAndKeepsTheErrnoBesideIt)
{
    // Several errno values share one code: EACCES and EROFS both become AccessDenied. SystemCode
    // therefore keeps the original number, and for Other the message shows it as well.
    const struct {
        int Errno;
        TInOutCode Code;
        std::string Message;
    } Cases[] = {
        {ENOENT, TInOutCode::FileNotFound, "ﾌｧｲﾙが見つかりません"},
        {ENOTDIR, TInOutCode::BadFileName, "不正なﾌｧｲﾙ名です"},
        {ENAMETOOLONG, TInOutCode::BadFileName, "不正なﾌｧｲﾙ名です"},
        {EMFILE, TInOutCode::TooManyOpenFiles, "ｵｰﾌﾟﾝしたﾌｧｲﾙが多すぎます"},
        {EACCES, TInOutCode::AccessDenied, "ﾌｧｲﾙへのｱｸｾｽが拒否されました"},
        {EROFS, TInOutCode::AccessDenied, "ﾌｧｲﾙへのｱｸｾｽが拒否されました"},
        {EISDIR, TInOutCode::IsAFolder, "ﾌｧｲﾙではなくﾌｫﾙﾀﾞです"},
        {ENOSPC, TInOutCode::DiskFull, "ﾃﾞｨｽｸがいっぱいです"},
        {EFBIG, TInOutCode::DiskFull, "ﾃﾞｨｽｸがいっぱいです"},
        // errno 5 is EIO, not the access denied that the code 5 stands for.
        {EIO, TInOutCode::Other, "I/O ｴﾗｰ (5)"},
        {ELOOP, TInOutCode::LinkLoop, "ﾘﾝｸがﾙｰﾌﾟしています"},
        // A closed standard stream, and a pipe whose reader has gone.
        {EBADF, TInOutCode::NotOpen, "ｵｰﾌﾟﾝされていません"},
        {EPIPE, TInOutCode::BrokenPipe, "ﾊﾟｲﾌﾟの読み手が終了しました"},
    };
    for (const auto& Case : Cases) {
        const EInOutError Error = EInOutError::FromSystem(Case.Errno, "p");
        EXPECT_EQ(Error.Code(), Case.Code) << Case.Errno;
        EXPECT_EQ(Error.SystemCode(), Case.Errno);
        EXPECT_EQ(Error.what(), Case.Message) << Case.Errno;
    }
}

// Builds files large enough to reach LibCapacity, in a folder that each test gets afresh.
class Capacity : public ::testing::Test {
protected:
    TTempDir Dir;

    std::string FileOfEntries(const std::string& Name, int Count, const std::vector<std::string>& Trailer = {})
    {
        std::vector<std::string> Lines{ListingHeading};
        // The remainders hold the number to three digits and Ref to two, however large Count is.
        // Byte carries i itself, so entries with equal numbers still differ.
        for (int i = 1; i <= Count; ++i) Lines.push_back(EntryLine(i % 1000, "ID", i, i % 100));
        Lines.insert(Lines.end(), Trailer.begin(), Trailer.end());
        return Dir.Write(Name, Crlf(Lines));
    }
};

TEST_F(Capacity, AFullLibraryWithAFooterLoadsWithoutStopping)
{
    // Only a further entry may stop the load. Lines that the parser rejects need no slot, so a
    // footer after the last entry that fits is harmless.
    const TLoadResult Loaded = LoadLibrary({FileOfEntries("full.txt", LibCapacity, {std::string(82, '-'), "end"})});
    EXPECT_FALSE(Loaded.Stop);
    EXPECT_EQ(Loaded.Library->Count(), LibCapacity);
}

TEST_F(Capacity, TheNextEntryStopsTheLoadAndSaysWhere)
{
    const std::string First = FileOfEntries("first.txt", LibCapacity - 1);
    const std::string Second = FileOfEntries("second.txt", 3);
    const std::string Third = FileOfEntries("third.txt", 1);
    const TLoadResult Loaded = LoadLibrary({First, Second, Third});
    // The assertion guards the dereferences of Stop below.
    ASSERT_TRUE(Loaded.Stop);
    EXPECT_EQ(Loaded.Stop->FileName, Second);
    EXPECT_EQ(Loaded.Stop->LineNumber, 3u);  // heading, the 10,000th entry, then this one
    EXPECT_EQ(Loaded.Library->Count(), LibCapacity);
    EXPECT_EQ(Loaded.Library->LibList.size(), static_cast<std::size_t>(LibCapacity));
    // The last stored entry comes from the second file, so neither its remaining entries nor the
    // third file added anything.
    EXPECT_EQ(Loaded.Library->LibList.back()->Line.View(), EntryLine(1, "ID", 1, 1));  // first entry of the second file
}

} // namespace
