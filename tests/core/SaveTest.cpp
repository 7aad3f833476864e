/*
 * Saves a small library to a temporary folder and compares the result byte by byte with the stored
 * lines, along with the file's mode, the link or pipe it went through and the number of files in
 * the folder. Failures are checked by the code of the EInOutError they raise, in places also by
 * its path and message, and by the old file being left whole.
 */
#include "EntryLine.h"
#include "InOutError.h"
#include "LibraryOf.h"
#include "Save.h"
#include "Sorting.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace quenteb;

namespace {

namespace fs = std::filesystem;

const std::string LongTitle(90, 'L');

// The heading is no entry and is not kept, so the library holds three records. Entry 3 carries
// Shift-JIS bytes, 漢 and ｶﾅ 日本, and entry 2 a title too long for its line.
std::unique_ptr<TLibrary> Sample()
{
    return LibraryOf({"heading", EntryLine(1, "A", 10, 3), EntryLine(2, "B", 20, 1, "LONG.TXT", LongTitle),
                      EntryLine(3, "C", 30, 2, "\x8A\xBF.LZH", "\xB6\xC5 \x93\xFA\x96\x7B")});
}

// The saved bytes of a library: every stored line and CR LF.
std::string SavedBytes(const TLibList& LibList)
{
    std::string Bytes;
    for (const TLibRecord* Record : LibList) Bytes += std::string(Record->Line.View()) + "\r\n";
    return Bytes;
}

// The code of the error a save raises, as a number a child can exit with.
int ErrorCodeOfSave(const TLibList& LibList, const std::string& Path)
{
    try {
        Save(LibList, Path);
    } catch (const EInOutError& Error) {
        return static_cast<int>(Error.Code());
    }
    // 0 means that the save raised nothing.
    return 0;
}

mode_t ModeOf(const std::string& Path)
{
    struct stat Info;
    return ::stat(Path.c_str(), &Info) == 0 ? Info.st_mode & 07777 : 0;
}

TEST(Save, WritesTheStoredLinesInListOrderAndReadsBackTheSame)
{
    TTempDir Dir;
    auto Library = Sample();
    Sort(Library->LibList, TSortKey::Ref, TSortOrder::Descending);
    const std::string Path = Dir.Path("saved.txt");
    Save(Library->LibList, Path);

    // Ref is 3, 1, 2 in the order of the entries, so descending gives entries 1, 3, 2. Entry 2 is
    // expected cut to 100 bytes, since its record keeps no more of the line.
    const std::string Expected = EntryLine(1, "A", 10, 3) + "\r\n" + EntryLine(3, "C", 30, 2, "\x8A\xBF.LZH", "\xB6\xC5 \x93\xFA\x96\x7B") +
                                 "\r\n" + EntryLine(2, "B", 20, 1, "LONG.TXT", LongTitle).substr(0, 100) + "\r\n";
    EXPECT_EQ(Dir.Read("saved.txt"), Expected);

    const TLoadResult Again = LoadLibrary({Path});
    ASSERT_EQ(Again.Library->Count(), 3);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(Again.Library->LibList[i]->Line.View(), Library->LibList[i]->Line.View());

    // Another order saved over the first file.
    Sort(Library->LibList, TSortKey::No, TSortOrder::Ascending);
    Save(Library->LibList, Path);
    EXPECT_EQ(Dir.Read("saved.txt").substr(0, 5), "   1 ");
    EXPECT_EQ(Dir.EntryCount(), 1u);
}

TEST(Save, AnEmptyLibraryGivesAnEmptyFile)
{
    TTempDir Dir;
    const std::string Path = Dir.Write("old.txt", "old content");
    // Having nothing to write must still clear the old content; a save that returned early would
    // leave it.
    Save({}, Path);
    EXPECT_EQ(Dir.Read("old.txt"), "");
}

TEST(Save, KeepsTheModeOfAReplacedFileAndGivesNewFilesTheUsualOne)
{
    TTempDir Dir;
    auto Library = Sample();
    const std::string Existing = Dir.Write("existing.txt", "old");
    ASSERT_EQ(::chmod(Existing.c_str(), 0640), 0);
    Save(Library->LibList, Existing);
    EXPECT_EQ(ModeOf(Existing), 0640u);

    // The mask is fixed so that the result does not depend on who runs the test: 0666 without 022
    // is 0644. The whole process shares one mask, so it is put back afterwards.
    const mode_t Mask = ::umask(022);
    Save(Library->LibList, Dir.Path("new.txt"));
    ::umask(Mask);
    EXPECT_EQ(ModeOf(Dir.Path("new.txt")), 0644u);
}

TEST(Save, ThroughASymbolicLinkReplacesTheLinkedFileAndKeepsTheLink)
{
    TTempDir Dir;
    auto Library = Sample();
    fs::create_directory(Dir.Path("real"));
    Dir.Write("real/list.txt", "old");
    fs::create_symlink("real/list.txt", Dir.Path("link.txt"));

    Save(Library->LibList, Dir.Path("link.txt"));
    EXPECT_TRUE(fs::is_symlink(Dir.Path("link.txt")));
    EXPECT_EQ(Dir.Read("real/list.txt"), SavedBytes(Library->LibList));
}

TEST(Save, WritesIntoAPipeInsteadOfReplacingIt)
{
    TTempDir Dir;
    auto Library = Sample();
    const std::string Fifo = Dir.Path("pipe");
    ASSERT_EQ(::mkfifo(Fifo.c_str(), 0600), 0);
    std::string Received;
    // Opening a pipe for writing blocks until someone opens it for reading, so the reader needs
    // its own thread or Save would hang. Received may be read only after the join.
    std::thread Reader([&] { Received = TTempDir::ReadFile(Fifo); });
    Save(Library->LibList, Fifo);
    Reader.join();
    EXPECT_EQ(Received, SavedBytes(Library->LibList));
    EXPECT_TRUE(fs::is_fifo(Fifo));
}

TEST(Save, AFailedSaveLeavesTheOldFileAndNoTemporaryFile)
{
    TTempDir Dir;
    auto Library = Sample();
    const std::string Plain = Dir.Write("plain.txt", "keep me");
    EXPECT_EQ(ErrorCodeOfSave(Library->LibList, Dir.Path("no-folder/out.txt")), static_cast<int>(TInOutCode::FolderNotFound));
    // A plain file used as a folder counts as a bad name, not as a missing folder.
    EXPECT_EQ(ErrorCodeOfSave(Library->LibList, Plain + "/out.txt"), static_cast<int>(TInOutCode::BadFileName));
    EXPECT_EQ(Dir.Read("plain.txt"), "keep me");
    EXPECT_EQ(Dir.EntryCount(), 1u);
}

TEST(Save, NamesAMissingFolderAndRefusesTheKernelsFiles)
{
    TTempDir Dir;
    auto Library = Sample();
    // Named is the path the error must carry. For a missing folder it is the one that was to hold
    // the file, neither the file itself nor the first missing folder above it.
    const struct {
        std::string Path;
        TInOutCode Code;
        std::string Named;
        std::string Message;
    } Cases[] = {
        {Dir.Path("no-folder/deeper/out.txt"), TInOutCode::FolderNotFound, Dir.Path("no-folder/deeper"), "ﾌｫﾙﾀﾞが見つかりません"},
        {"/nonexistent/dir/x.txt", TInOutCode::FolderNotFound, "/nonexistent/dir", "ﾌｫﾙﾀﾞが見つかりません"},
        // /proc's files look regular, but no file can be put beside them.
        {"/proc/version", TInOutCode::NotARegularFile, "/proc/version", "通常のﾌｧｲﾙではありません"},
    };
    for (const auto& Case : Cases) {
        try {
            Save(Library->LibList, Case.Path);
            ADD_FAILURE() << Case.Path << " was saved";
        } catch (const EInOutError& Error) {
            EXPECT_EQ(Error.Code(), Case.Code) << Case.Path;
            EXPECT_EQ(Error.Path(), Case.Named) << Case.Path;
            EXPECT_EQ(Error.what(), Case.Message) << Case.Path;
        }
    }
    EXPECT_EQ(Dir.EntryCount(), 0u);
}

TEST(Save, ADiskFullErrorLeavesTheOldFileAsItWas)
{
    TTempDir Dir;
    const std::string Old = "old listing\r\n";
    const std::string Path = Dir.Write("list.txt", Old);
    auto Library = Sample();

    // A file-size limit stands in for a full disk; it is set in a child so
    // the test process keeps its own limits.
    const pid_t Child = ::fork();
    ASSERT_NE(Child, -1);
    if (Child == 0) {
        // By default SIGXFSZ would kill the child at a write past the limit; ignored, it lets the
        // write fail with an error the save can report. 50 bytes are too few, as entry 2 alone
        // takes 100.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit Limit{50, 50};
        ::setrlimit(RLIMIT_FSIZE, &Limit);
        ::_exit(ErrorCodeOfSave(Library->LibList, Path));
    }
    int Status = 0;
    ASSERT_EQ(::waitpid(Child, &Status, 0), Child);
    ASSERT_TRUE(WIFEXITED(Status));
    EXPECT_EQ(WEXITSTATUS(Status), static_cast<int>(TInOutCode::DiskFull));
    EXPECT_EQ(Dir.Read("list.txt"), Old);
    EXPECT_EQ(Dir.EntryCount(), 1u);
}

TEST(Save, SavesCsvInTheFormGiven)
{
    TTempDir Dir;
    auto Library = Sample();
    const std::string Path = Dir.Write("entries.csv", "old");
    // The plain form has LF line ends and no byte order mark, the spreadsheet form CR LF and the
    // mark EF BB BF. The Shift-JIS bytes 8A BF come out as 漢 in UTF-8. A result of 0 from rfind at
    // position 0 means that the text starts with the given string.
    SaveCsv(Library->LibList, Path, {});
    std::string Csv = Dir.Read("entries.csv");
    EXPECT_EQ(Csv.rfind("No,ID,Date,Byte,Ref,T,FileName,SoftName\n1,A,91/04/12,10,3,B,FILE.LZH,title\n", 0), 0u) << Csv;
    EXPECT_NE(Csv.find("\n3,C,91/04/12,30,2,B,漢.LZH,ｶﾅ 日本\n"), std::string::npos) << Csv;
    EXPECT_EQ(Dir.EntryCount(), 1u);

    SaveCsv(Library->LibList, Path, {.Spreadsheet = true});
    Csv = Dir.Read("entries.csv");
    EXPECT_EQ(Csv.rfind("\xEF\xBB\xBFNo,ID,Date,Byte,Ref,T,FileName,SoftName\r\n1,A,91/04/12,10,3,B,FILE.LZH,title\r\n", 0), 0u)
        << Csv;
    EXPECT_EQ(Dir.EntryCount(), 1u);
}

} // namespace
