/*
 * Runs CheckCollection over real folder trees to see how its walk copes with links, special files,
 * shut folders, odd names, files that change meanwhile, a very full folder and a path longer than
 * PATH_MAX. Each test builds a tree under lib/ in a temporary folder and a small library, runs the
 * check on that root, and compares the found files, the unreadable folders or the status of
 * entries. Two tests also pass a TCheckWatch: one uses its progress callback to change the tree in
 * the middle of the walk, the other to count the calls and to cancel.
 */
#include "CollectionCheck.h"
#include "EntryLine.h"
#include "FileTree.h"
#include "LibraryOf.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fcntl.h>
#include <fstream>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

using namespace quenteb;

namespace {

// The bad-input table of the walk on POSIX: links, unreadable folders,
// names of no encoding and special files. Each row builds a tree in lib/
// and says which relative paths the check must find and which folders it
// must report unreadable.
struct TBadInput {
    const char* What;
    // A plain function pointer, so a builder cannot capture anything and gets its folder as the
    // argument.
    void (*Build)(const TTempDir& Dir);
    // Relative to lib/ and in byte order, because the test sorts the found paths before it
    // compares them.
    std::vector<std::string> Files;
    // Relative to lib/ too, but compared in the order the check reports them, without sorting.
    std::vector<std::string> Unreadable;
};

// Asks for the effective user, as that is the one whose rights count when a folder is opened.
bool IsRoot() { return ::geteuid() == 0; }

const TBadInput Rows[] = {
    {"a folder loop through a link",
     [](const TTempDir& Dir) {
         MakeFile(Dir, "lib/a/A.LZH", 1);
         // A relative target is resolved from the folder that holds the link, so ".." in lib/a
         // leads back to lib. Were either link walked into, A.LZH would turn up again under a
         // longer path such as a/up/a/A.LZH.
         std::filesystem::create_directory_symlink("..", Dir.Path("lib/a/up"));
         std::filesystem::create_directory_symlink(Dir.Path("lib"), Dir.Path("lib/a/root"));
     },
     {"a/A.LZH"},
     {}},
    {"links to files are followed, dangling and looping ones skipped",
     [](const TTempDir& Dir) {
         // The file lies outside lib/, so it can be found only through the link, and it is
         // expected under the link's name.
         MakeFile(Dir, "outside/REAL.LZH", 4);
         MakeFolder(Dir, "lib");
         std::filesystem::create_symlink(Dir.Path("outside/REAL.LZH"), Dir.Path("lib/LINK.LZH"));
         std::filesystem::create_symlink(Dir.Path("nowhere"), Dir.Path("lib/dangling"));
         // The two links point at each other, so resolving either one fails. Making loop1 works
         // all the same, as a link's target need not exist.
         std::filesystem::create_symlink("loop2", Dir.Path("lib/loop1"));
         std::filesystem::create_symlink("loop1", Dir.Path("lib/loop2"));
     },
     {"LINK.LZH"},
     {}},
    {"an unreadable subfolder",
     [](const TTempDir& Dir) {
         MakeFile(Dir, "lib/ok/A.LZH", 1);
         // B.LZH is made before the folder is shut, since it could not be made afterwards. Only
         // the folder is reported, as its content cannot be listed.
         MakeFile(Dir, "lib/shut/B.LZH", 1);
         ::chmod(Dir.Path("lib/shut").c_str(), 0);
     },
     {"ok/A.LZH"},
     {"shut"}},
    {"a name of neither UTF-8 nor Shift-JIS, and one of Shift-JIS",
     [](const TTempDir& Dir) {
         MakeFolder(Dir, "lib");
         std::ofstream(Dir.Path("lib") + "/\xFF\xFE.bin") << "x";
         // These two bytes are "ア" in Shift-JIS and no valid UTF-8. Both names are expected back
         // byte for byte.
         std::ofstream(Dir.Path("lib") + "/\x83\x41.bin") << "x";
     },
     {"\x83\x41.bin", "\xFF\xFE.bin"},
     {}},
    {"a FIFO, a socket and a device are skipped",
     [](const TTempDir& Dir) {
         MakeFile(Dir, "lib/A.LZH", 1);
         ::mkfifo(Dir.Path("lib/fifo").c_str(), 0600);
         // Links to special files are made as well, so the walk has to judge what a link leads to
         // and not just that it is a link. A link also brings in a device without the rights that
         // making one takes.
         std::filesystem::create_symlink(Dir.Path("lib/fifo"), Dir.Path("lib/fifo-link"));
         std::filesystem::create_symlink("/dev/null", Dir.Path("lib/device"));
         const int Socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
         sockaddr_un Address{};
         Address.sun_family = AF_UNIX;
         const std::string Path = Dir.Path("lib/socket");
         // sun_path is a short fixed array, and the strict comparison keeps a zero byte after the
         // path. If the temporary folder's path is too long, no socket is made and the row still
         // covers the FIFO and the device.
         if (Path.size() < sizeof Address.sun_path) {
             std::copy(Path.begin(), Path.end(), Address.sun_path);
             ::bind(Socket, reinterpret_cast<sockaddr*>(&Address), sizeof Address);
         }
         ::close(Socket);
     },
     {"A.LZH"},
     {}},
};

TEST(FolderWalkPosix, BadInputIsSkippedOrReportedAndNothingHangs)
{
    for (const TBadInput& Row : Rows) {
        TTempDir Dir;
        Row.Build(Dir);
        if (!Row.Unreadable.empty() && IsRoot()) continue;  // root reads any folder
        const auto Library = LibraryOf({EntryLine(1, "X", 1, 1, "A       .LZH")});
        const auto Result = CheckCollection(Library->LibList, {Dir.Path("lib")});
        ASSERT_TRUE(Result) << Row.What;
        // Ends in the slash, so that cutting off its length leaves paths relative to lib/, such as
        // a/A.LZH.
        const std::string Root = Dir.Path("lib") + "/";
        std::vector<std::string> Files, Unreadable;
        for (const TFoundFile& File : Result->Files) Files.push_back(File.Path.substr(Root.size()));
        for (const EInOutError& Error : Result->Unreadable) Unreadable.push_back(Error.Path().substr(Root.size()));
        std::sort(Files.begin(), Files.end());
        EXPECT_EQ(Files, Row.Files) << Row.What;
        EXPECT_EQ(Unreadable, Row.Unreadable) << Row.What;
        if (!Row.Unreadable.empty()) ::chmod(Dir.Path("lib/shut").c_str(), 0700);  // so that it can be removed
    }
}

TEST(FolderWalkPosix, AFifoWithAnEntrysNameIsNeverOpened)
{
    // A FIFO opened for reading would wait for a writer forever; a link to
    // it too. Reaching the end of the check shows neither was opened.
    TTempDir Dir;
    MakeFolder(Dir, "lib");
    ::mkfifo(Dir.Path("lib/A.LZH").c_str(), 0600);
    // The entry asks for 0 bytes, so that its size is no ground for turning down the empty FIFO.
    // Missing then has to come from what kind of file it is.
    const auto Library = LibraryOf({EntryLine(1, "X", 0, 1, "A       .LZH")});
    const auto Result = CheckCollection(Library->LibList, {Dir.Path("lib")});
    ASSERT_TRUE(Result);
    EXPECT_EQ(Result->Of(Library->LibList[0]).Status, TCheckStatus::Missing);
}

TEST(FolderWalkPosix, AFileThatVanishesOrGrowsDuringTheWalkIsTakenAsTheWalkFindsIt)
{
    TTempDir Dir;
    for (const char* Folder : {"one", "two"}) {
        MakeFile(Dir, std::string("lib/") + Folder + "/V.LZH", 10);
        MakeFile(Dir, std::string("lib/") + Folder + "/G.LZH", 10);
    }
    // Whichever folder is read first changes the other before it is read.
    const std::string Root = Dir.Path("lib");
    // Stays empty until the walk reports one of the two subfolders, which also marks that the
    // change has been made.
    std::string First;
    TCheckWatch Watch;
    Watch.Progress = [&](std::string_view Folder, std::uint64_t) {
        // The root is passed over, because it does not tell which subfolder is read first. Once
        // First is set the callback does nothing, so the tree changes only once.
        if (!First.empty() || Folder == Root) return;
        First = std::string(Folder.substr(Root.size() + 1));
        const std::string Other = Root + (First == "one" ? "/two" : "/one");
        std::filesystem::remove(Other + "/V.LZH");
        std::filesystem::resize_file(Other + "/G.LZH", 20);
    };
    // Only the grown G.LZH has 20 bytes, and only the first folder still holds a V.LZH. Both
    // entries are Present only if sizes and names are taken when their folder is read.
    const auto Library = LibraryOf({EntryLine(1, "X", 20, 1, "G       .LZH"), EntryLine(2, "Y", 10, 1, "V       .LZH")});
    const auto Result = CheckCollection(Library->LibList, {Root}, Watch);
    ASSERT_TRUE(Result);
    ASSERT_FALSE(First.empty());
    const std::string Other = First == "one" ? "two" : "one";
    std::vector<std::string> Files;
    for (const TFoundFile& File : Result->Files) Files.push_back(File.Path.substr(Root.size() + 1) + " " + std::to_string(File.Size));
    std::sort(Files.begin(), Files.end());
    // Three of the four files remain: the other folder's V.LZH is gone and its G.LZH has its new
    // size.
    std::vector<std::string> Expected = {First + "/G.LZH 10", First + "/V.LZH 10", Other + "/G.LZH 20"};
    std::sort(Expected.begin(), Expected.end());
    EXPECT_EQ(Files, Expected);
    // A file that vanished is simply not found; it does not count as something unreadable.
    EXPECT_TRUE(Result->Unreadable.empty());
    EXPECT_EQ(Result->Of(Library->LibList[0]).Status, TCheckStatus::Present);
    EXPECT_EQ(Result->Of(Library->LibList[1]).Status, TCheckStatus::Present);
}

TEST(FolderWalkPosix, FiftyThousandFilesInOneFolderAreAllSeenAndTheWalkCanStopAmongThem)
{
    TTempDir Dir;
    const std::string Root = MakeFolder(Dir, "lib");
    constexpr int Count = 50000;
    for (int i = 0; i < Count; ++i) {
        const int Fd = ::open((Root + "/F" + std::to_string(i) + ".LZH").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        ASSERT_GE(Fd, 0);
        ::close(Fd);
    }
    // F49999 is the last file made, Count - 1, so this name has to follow when Count changes. The
    // files are empty, hence the size 0.
    const auto Library = LibraryOf({EntryLine(1, "X", 0, 1, "F49999  .LZH")});
    std::size_t Asked = 0;
    TCheckWatch Watch;
    Watch.Progress = [&](std::string_view, std::uint64_t) { ++Asked; };
    const auto Result = CheckCollection(Library->LibList, {Root}, Watch);
    ASSERT_TRUE(Result);
    EXPECT_EQ(Result->Files.size(), std::size_t(Count));
    // Every file but the one with an entry is unknown, which makes 49,999.
    EXPECT_EQ(Result->Unknown.size(), std::size_t(Count - 1));
    EXPECT_EQ(Result->Of(Library->LibList[0]).Status, TCheckStatus::Present);
    // Asked often enough inside the one folder for a cancel to take at once.
    EXPECT_GE(Asked, std::size_t(Count / 1000));

    std::atomic<bool> Cancel = false;
    std::uint64_t SeenAtCancel = 0;
    // The check sees the flag through this pointer, so Cancel has to outlive the call.
    Watch.Cancel = &Cancel;
    Watch.Progress = [&](std::string_view, std::uint64_t Files) {
        // Testing Cancel too keeps the count of the first call that reached 1,000; later calls
        // leave it alone.
        if (Files >= 1000 && !Cancel) {
            Cancel = true;
            SeenAtCancel = Files;
        }
    };
    EXPECT_FALSE(CheckCollection(Library->LibList, {Root}, Watch));
    // Progress has to be called at least once between 1,000 and 1,999 files. A callback that never
    // got that far would leave 0 here, but then the check would not have been cancelled and the
    // line above would fail.
    EXPECT_LT(SeenAtCancel, 2000u);
}

// Folders nested past PATH_MAX, made and removed a level at a time.
class TDeepTree {
public:
    // Goes down by handles, with mkdirat and openat on a single name, because a path this long
    // cannot be passed to the system in one piece. The inner folder is opened before the outer one
    // is closed, so at most two handles are open. A failure ends the descent and shows only in
    // FileMade.
    TDeepTree(const std::string& Root, std::size_t Levels) : Root(Root), Name(200, 'd')
    {
        int Fd = ::open(Root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        for (std::size_t i = 0; i < Levels && Fd >= 0; ++i) {
            ::mkdirat(Fd, Name.c_str(), 0700);
            const int Inner = ::openat(Fd, Name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            ::close(Fd);
            Fd = Inner;
            // Counts a level even if it could not be opened. Remove then returns at once for the
            // failed handle, and its caller still removes the folder.
            ++Made;
        }
        if (Fd >= 0) {
            const int File = ::openat(Fd, "DEEP.LZH", O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
            if (File >= 0 && ::write(File, "abc", 3) == 3) FileMade = true;
            if (File >= 0) ::close(File);
            ::close(Fd);
        }
    }
    ~TDeepTree() { Remove(::open(Root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC), Made); }
    // A copy would remove the same folders a second time when it ends.
    TDeepTree(const TDeepTree&) = delete;
    TDeepTree& operator=(const TDeepTree&) = delete;

    // True only when every level was opened and all three bytes were written, so a test has to
    // look at it before it relies on the tree.
    bool FileMade = false;

private:
    // Takes over Fd and closes it. It goes down before it unlinks, as only an empty folder can be
    // removed. Each level keeps its handle open meanwhile, so 25 levels need 26 handles at the
    // deepest point.
    void Remove(int Fd, std::size_t Levels)
    {
        if (Fd < 0) return;
        if (Levels == 0) {
            ::unlinkat(Fd, "DEEP.LZH", 0);
        } else {
            Remove(::openat(Fd, Name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC), Levels - 1);
            ::unlinkat(Fd, Name.c_str(), AT_REMOVEDIR);
        }
        ::close(Fd);
    }

    std::string Root;
    std::string Name;
    std::size_t Made = 0;
};

TEST(FolderWalkPosix, FindsAFileWhosePathIsLongerThanPathMax)
{
    TTempDir Dir;
    const std::string Root = MakeFolder(Dir, "lib");
    // Declared after Dir and so destroyed before it, which leaves Dir no path beyond PATH_MAX to
    // remove.
    const TDeepTree Tree(Root, 25);  // 25 levels of 201 bytes: over 5,000
    ASSERT_TRUE(Tree.FileMade);
    const auto Library = LibraryOf({EntryLine(1, "X", 3, 1, "DEEP    .LZH")});
    const auto Result = CheckCollection(Library->LibList, {Root});
    ASSERT_TRUE(Result);
    ASSERT_EQ(Result->Files.size(), 1u);
    // The folders alone make 25 * 201 = 5,025 bytes, before the root and the file's name are
    // added.
    EXPECT_GT(Result->Files[0].Path.size(), 5000u);
    EXPECT_TRUE(Result->Unreadable.empty());
    EXPECT_EQ(Result->Of(Library->LibList[0]).Status, TCheckStatus::Present);
}

} // namespace
