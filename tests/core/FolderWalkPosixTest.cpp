#include "CollectionCheck.h"
#include "EntryLine.h"
#include "FileTree.h"
#include "LibraryOf.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace {

// The bad-input table of the walk on POSIX: links, unreadable folders,
// names of no encoding and special files. Each row builds a tree in lib/
// and says which relative paths the check must find and which folders it
// must report unreadable.
struct TBadInput {
    const char* What;
    void (*Build)(const TTempDir& Dir);
    std::vector<std::string> Files;
    std::vector<std::string> Unreadable;
};

bool IsRoot() { return ::geteuid() == 0; }

const TBadInput Rows[] = {
    {"a folder loop through a link",
     [](const TTempDir& Dir) {
         MakeFile(Dir, "lib/a/A.LZH", 1);
         std::filesystem::create_directory_symlink("..", Dir.Path("lib/a/up"));
         std::filesystem::create_directory_symlink(Dir.Path("lib"), Dir.Path("lib/a/root"));
     },
     {"a/A.LZH"},
     {}},
    {"links to files are followed, dangling and looping ones skipped",
     [](const TTempDir& Dir) {
         MakeFile(Dir, "outside/REAL.LZH", 4);
         MakeFolder(Dir, "lib");
         std::filesystem::create_symlink(Dir.Path("outside/REAL.LZH"), Dir.Path("lib/LINK.LZH"));
         std::filesystem::create_symlink(Dir.Path("nowhere"), Dir.Path("lib/dangling"));
         std::filesystem::create_symlink("loop2", Dir.Path("lib/loop1"));
         std::filesystem::create_symlink("loop1", Dir.Path("lib/loop2"));
     },
     {"LINK.LZH"},
     {}},
    {"an unreadable subfolder",
     [](const TTempDir& Dir) {
         MakeFile(Dir, "lib/ok/A.LZH", 1);
         MakeFile(Dir, "lib/shut/B.LZH", 1);
         ::chmod(Dir.Path("lib/shut").c_str(), 0);
     },
     {"ok/A.LZH"},
     {"shut"}},
    {"a name of neither UTF-8 nor Shift-JIS, and one of Shift-JIS",
     [](const TTempDir& Dir) {
         MakeFolder(Dir, "lib");
         std::ofstream(Dir.Path("lib") + "/\xFF\xFE.bin") << "x";
         std::ofstream(Dir.Path("lib") + "/\x83\x41.bin") << "x";
     },
     {"\x83\x41.bin", "\xFF\xFE.bin"},
     {}},
    {"a FIFO, a socket and a device are skipped",
     [](const TTempDir& Dir) {
         MakeFile(Dir, "lib/A.LZH", 1);
         ::mkfifo(Dir.Path("lib/fifo").c_str(), 0600);
         std::filesystem::create_symlink(Dir.Path("lib/fifo"), Dir.Path("lib/fifo-link"));
         std::filesystem::create_symlink("/dev/null", Dir.Path("lib/device"));
         const int Socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
         sockaddr_un Address{};
         Address.sun_family = AF_UNIX;
         const std::string Path = Dir.Path("lib/socket");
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
    const auto Library = LibraryOf({EntryLine(1, "X", 0, 1, "A       .LZH")});
    const auto Result = CheckCollection(Library->LibList, {Dir.Path("lib")});
    ASSERT_TRUE(Result);
    EXPECT_EQ(Result->Of(Library->LibList[0]).Status, TCheckStatus::Missing);
}

} // namespace
