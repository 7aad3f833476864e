/*
 * Runs the sorter as a child process with outputs that fail or need special care, and checks the
 * exit code, the message and what is left on disk. The fixture writes a large listing and keeps
 * the sorted bytes expected from it before a test body starts. The tests then give RunProgram a
 * TRunSetup that closes, limits or redirects the child's output, or changes its user. Those that
 * need root or a mount skip themselves when they cannot have it.
 */
#include "EntryLine.h"
#include "RunProgram.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <pwd.h>
#include <string>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace quenteb;

namespace {

namespace fs = std::filesystem;

// Enough entries that the output passes every buffer on its way out.
class OutputFailure : public ::testing::Test {
protected:
    TTempDir Dir;
    // Needs Dir, so it must stay declared after it: members are initialised in declaration order.
    // No wraps at 1000 and Ref at 100, so entry 1234 gets No 234, Byte 1234 and Ref 34.
    std::string Listing = [this] {
        std::vector<std::string> Lines{ListingHeading};
        for (int i = 1; i <= 4000; ++i) Lines.push_back(EntryLine(i % 1000, "ID", i, i % 100));
        return Dir.Write("big.txt", Crlf(Lines));
    }();
    std::string Sorted = RunProgram(QUENTEB_SORT, {Listing}).Out;
};

TEST_F(OutputFailure, AFailedWriteToStandardOutputIsExitOneWithTheReason)
{
    // Keeps the 100,000-byte limit below well inside the output, and stops the test at once if the
    // reference run produced nothing.
    ASSERT_GT(Sorted.size(), 200'000u);
    const auto Setup = [](auto Change) {
        TRunSetup Setup;
        Change(Setup);
        return Setup;
    };
    // With SIGPIPE ignored the child sees the failed write and can report it; without that the
    // signal ends it, giving 128 + 13 = 141 on Linux and no message.
    const struct {
        std::string_view Name;
        TRunSetup Setup;
        int ExitCode;
        std::string Err;
    } Cases[] = {
        {"closed", Setup([](TRunSetup& S) { S.CloseOutput = true; }), 1,
         "quenteb-sort: standard output: ｵｰﾌﾟﾝされていません\n"},
        {"size limit", Setup([&](TRunSetup& S) { S.OutputFile = Dir.Path("limited.txt"), S.FileSizeLimit = 100'000; }), 1,
         "quenteb-sort: standard output: ﾃﾞｨｽｸがいっぱいです\n"},
        {"reader gone, SIGPIPE ignored", Setup([](TRunSetup& S) { S.OutputToClosedPipe = S.IgnoreSigpipe = true; }), 1,
         "quenteb-sort: standard output: ﾊﾟｲﾌﾟの読み手が終了しました\n"},
        {"reader gone", Setup([](TRunSetup& S) { S.OutputToClosedPipe = true; }), 128 + SIGPIPE, ""},
    };
    for (const auto& Case : Cases) {
        const TRunResult Run = RunProgram(QUENTEB_SORT, {Listing}, Case.Setup);
        EXPECT_EQ(Run.ExitCode, Case.ExitCode) << Case.Name;
        EXPECT_EQ(Run.Err, Case.Err) << Case.Name;
    }
}

TEST_F(OutputFailure, AFullFileSystemIsExitOne)
{
    const std::string Small = Dir.Path("small");
    fs::create_directory(Small);
    // The listing exceeds 200,000 bytes and the file system holds 65,536, so the write must run
    // out of room.
    if (::mount("tmpfs", Small.c_str(), "tmpfs", 0, "size=64k") != 0) GTEST_SKIP() << "cannot mount a small file system here";
    TRunSetup Setup;
    Setup.OutputFile = Small + "/out.txt";
    const TRunResult Run = RunProgram(QUENTEB_SORT, {Listing}, Setup);
    ::umount2(Small.c_str(), MNT_DETACH);
    EXPECT_EQ(Run.ExitCode, 1);
    EXPECT_EQ(Run.Err, "quenteb-sort: standard output: ﾃﾞｨｽｸがいっぱいです\n");
}

TEST_F(OutputFailure, DescriptorPathsAreWrittenInTheModeTheyWereOpenedIn)
{
    fs::create_symlink("/dev/stdout", Dir.Path("to-stdout"));
    // Four spellings of descriptor 1, the last through a link of the test's own. Replacing the
    // path, or opening it afresh without append, would lose or overwrite the earlier line in the
    // log.
    for (const std::string& Path : std::vector<std::string>{"/dev/stdout", "/dev/fd/1", "/proc/self/fd/1", Dir.Path("to-stdout")}) {
        const std::string Log = Dir.Write("log.txt", "earlier lines\n");
        TRunSetup Appending;
        Appending.OutputFile = Log;
        Appending.AppendOutput = true;
        const TRunResult Run = RunProgram(QUENTEB_SORT, {"-o", Path, Listing}, Appending);
        EXPECT_EQ(Run.ExitCode, 0) << Path << Run.Err;
        EXPECT_EQ(Dir.Read("log.txt"), "earlier lines\n" + Sorted) << Path;
    }
    // A save that renamed a new file onto the path would have turned the link into a plain file.
    EXPECT_TRUE(fs::is_symlink(Dir.Path("to-stdout")));
}

TEST_F(OutputFailure, RefusedSaveTargetsKeepWhatWasThere)
{
    fs::create_symlink("loop-b", Dir.Path("loop-a"));
    fs::create_symlink("loop-a", Dir.Path("loop-b"));
    const std::string ReadOnly = Dir.Write("read-only.txt", "keep me");
    ::chmod(ReadOnly.c_str(), 0444);

    // As root, the refusal is checked for an ordinary user: nobody, in a
    // folder that anyone may write to.
    TRunSetup AsUser;
    if (::getuid() == 0) {
        AsUser.User = ::getpwnam("nobody")->pw_uid;
        ::chmod(Dir.Path("").c_str(), 0777);
        ::chmod(Listing.c_str(), 0644);
    }
    // The folder is writable to this user, so it is the file's own mode 0444 that stands in the
    // way.
    const TRunResult Denied = RunProgram(QUENTEB_SORT, {"-o", ReadOnly, Listing}, AsUser);
    EXPECT_EQ(Denied.ExitCode, 1);
    EXPECT_EQ(Denied.Err, "quenteb-sort: " + ReadOnly + ": ﾌｧｲﾙへのｱｸｾｽが拒否されました\n");
    EXPECT_EQ(Dir.Read("read-only.txt"), "keep me");

    const TRunResult Loop = RunProgram(QUENTEB_SORT, {"-o", Dir.Path("loop-a"), Listing});
    EXPECT_EQ(Loop.ExitCode, 1);
    EXPECT_EQ(Loop.Err, "quenteb-sort: " + Dir.Path("loop-a") + ": ﾘﾝｸがﾙｰﾌﾟしています\n");
    EXPECT_TRUE(fs::is_symlink(Dir.Path("loop-a")));
    EXPECT_TRUE(fs::is_symlink(Dir.Path("loop-b")));
}

TEST_F(OutputFailure, AWritableFileInAReadOnlyFolderIsRefusedNamingTheFolder)
{
    // Root may write into any folder; as root the refusal is checked for nobody.
    TRunSetup AsUser;
    // 0755 lets nobody pass through the folder to reach the files, and 0644 lets it read the
    // listing.
    if (::getuid() == 0) {
        AsUser.User = ::getpwnam("nobody")->pw_uid;
        ::chmod(Dir.Path("").c_str(), 0755);
        ::chmod(Listing.c_str(), 0644);
    }
    fs::create_directory(Dir.Path("shelf"));
    const std::string Target = Dir.Write("shelf/list.txt", "keep me");
    ::chmod(Target.c_str(), 0666);
    ::chmod(Dir.Path("shelf").c_str(), 0555);
    const TRunResult Run = RunProgram(QUENTEB_SORT, {"-o", Target, Listing}, AsUser);
    ::chmod(Dir.Path("shelf").c_str(), 0755);
    // The file itself has mode 0666; what fails is putting a new file beside it, so the message
    // names the folder.
    EXPECT_EQ(Run.ExitCode, 1);
    EXPECT_EQ(Run.Err, "quenteb-sort: " + Dir.Path("shelf") + ": ﾌｫﾙﾀﾞに書き込めないため、ﾌｧｲﾙを置き換えられません\n");
    EXPECT_EQ(Dir.Read("shelf/list.txt"), "keep me");
}

TEST_F(OutputFailure, AnyNameTheFileSystemTakesCanBeSaved)
{
    // 255 bytes is the usual limit for one name on Linux. A temporary name made by adding more
    // than 7 characters to the target's would break it at 248, and any addition would at 255.
    for (const std::size_t Length : {248u, 255u}) {
        const std::string Path = Dir.Path(std::string(Length, 'n'));
        const TRunResult Run = RunProgram(QUENTEB_SORT, {"-o", Path, Listing});
        EXPECT_EQ(Run.ExitCode, 0) << Length << Run.Err;
        EXPECT_EQ(TTempDir::ReadFile(Path), Sorted) << Length;
    }
}

TEST_F(OutputFailure, RootKeepsRootsRightsOverAReadOnlyFile)
{
    if (::getuid() != 0) GTEST_SKIP() << "only root may replace a read-only file";
    const std::string ReadOnly = Dir.Write("read-only.txt", "old");
    ::chmod(ReadOnly.c_str(), 0444);
    EXPECT_EQ(RunProgram(QUENTEB_SORT, {"-o", ReadOnly, Listing}).ExitCode, 0);
    EXPECT_EQ(Dir.Read("read-only.txt"), Sorted);
}

// A shared folder on a file system with room for the new listing once but
// not twice: the temporary file fits, writing it over daemon's file does
// not.
TEST_F(OutputFailure, AFailedWriteInPlaceNamesTheFileThatHoldsTheWholeNewContent)
{
    if (::getuid() != 0) GTEST_SKIP() << "needs another user's file and a mount";
    // Stops just past 40,000 bytes: one copy fits in the 65,536 of the mount below, two need at
    // least 80,000.
    std::vector<std::string> Lines;
    while (Crlf(Lines).size() < 40'000) Lines.push_back(EntryLine(static_cast<int>(Lines.size()), "ID", 1, 1));
    const std::string Input = Dir.Write("input.txt", Crlf(Lines));
    ::chmod(Dir.Path("").c_str(), 0755);
    ::chmod(Input.c_str(), 0644);
    const std::string Expected = RunProgram(QUENTEB_SORT, {Input}).Out;
    const std::string Small = Dir.Path("small");
    fs::create_directory(Small);
    if (::mount("tmpfs", Small.c_str(), "tmpfs", 0, "size=64k,mode=0777") != 0) GTEST_SKIP() << "cannot mount a small file system here";
    const std::string Target = Small + "/bob.txt";
    std::ofstream(Target) << "old\r\n";
    const uid_t Daemon = ::getpwnam("daemon")->pw_uid;
    // Mode 0666 lets nobody write into daemon's file, while a new file put in its place would
    // belong to nobody; the owner checked at the end tells the two apart.
    ASSERT_EQ(::chown(Target.c_str(), Daemon, Daemon), 0);
    ::chmod(Target.c_str(), 0666);
    TRunSetup AsNobody;
    AsNobody.User = ::getpwnam("nobody")->pw_uid;

    const TRunResult Run = RunProgram(QUENTEB_SORT, {"-o", Target, Input}, AsNobody);
    std::vector<std::string> Others;
    for (const auto& Entry : fs::directory_iterator(Small))
        if (Entry.path().filename() != "bob.txt") Others.push_back(Entry.path().string());
    // Taken before the second save, so the owner checked below is the one the failed save left.
    struct stat Info {};
    ::stat(Target.c_str(), &Info);
    // A later save must not take it for a leftover of a killed one.
    if (Others.size() == 1) {
        const timespec LongAgo[2] = {{::time(nullptr) - 3600, 0}, {::time(nullptr) - 3600, 0}};
        ::utimensat(AT_FDCWD, Others[0].c_str(), LongAgo, 0);
        RunProgram(QUENTEB_SORT, {"-o", Target, NullDevice}, AsNobody);
    }
    // Has to be read before the unmount, which takes the contents of the tmpfs with it.
    const std::string Kept = Others.size() == 1 ? TTempDir::ReadFile(Others[0]) : "";
    ::umount2(Small.c_str(), MNT_DETACH);

    EXPECT_EQ(Run.ExitCode, 1);
    // An assertion, because the message check below indexes Others[0].
    ASSERT_EQ(Others.size(), 1u);
    EXPECT_EQ(Run.Err, "quenteb-sort: " + Others[0] +
                           ": ﾌｧｲﾙを最後まで書き換えられませんでした (ﾃﾞｨｽｸがいっぱいです)。新しい内容はすべてこのﾌｧｲﾙにあります\n");
    EXPECT_EQ(Kept, Expected);
    EXPECT_EQ(Info.st_uid, Daemon);
}

TEST_F(OutputFailure, ALinkPlantedInASharedFolderIsRefusedNamingIt)
{
    if (::getuid() != 0) GTEST_SKIP() << "needs a link of another user";
    const std::string Secret = Dir.Write("secret.txt", "root's");
    ::chmod(Secret.c_str(), 0600);
    fs::create_directory(Dir.Path("sticky"));
    ::chmod(Dir.Path("sticky").c_str(), 01777);
    const std::string Link = Dir.Path("sticky/out.txt");
    fs::create_symlink(Secret, Link);
    // lchown changes the link and not the file it points to; a group of -1 leaves the group alone.
    ASSERT_EQ(::lchown(Link.c_str(), ::getpwnam("nobody")->pw_uid, static_cast<gid_t>(-1)), 0);
    const TRunResult Run = RunProgram(QUENTEB_SORT, {"-o", Link, Listing});
    EXPECT_EQ(Run.ExitCode, 1);
    EXPECT_EQ(Run.Err, "quenteb-sort: " + Link + ": 共有ﾌｫﾙﾀﾞにある他のﾕｰｻﾞｰのﾘﾝｸはたどれません\n");
    // Root may write to its own file, so it is the refusal to follow the link that keeps this
    // content.
    EXPECT_EQ(Dir.Read("secret.txt"), "root's");
}

} // namespace
