#include "InOutError.h"
#include "SafeSave.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <cstdint>
#include <filesystem>
#include <pwd.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::string NewContent = "new listing\r\n";

void SaveNew(const std::string& Path)
{
    SaveSafely(Path, [](TBlockWriter& Writer) { Writer.Copy(NewContent); });
}

// Runs Job in a child and gives its wait status.
template <typename TJob> int InChild(TJob Job)
{
    const pid_t Child = ::fork();
    if (Child == 0) {
        Job();
        ::_exit(0);
    }
    int Status = 0;
    ::waitpid(Child, &Status, 0);
    return Status;
}

TEST(SafeSave, AnEndingSignalDuringASaveRemovesTheTemporaryFileAndEndsAsTheSignalWould)
{
    for (const int Signal : {SIGINT, SIGTERM, SIGHUP}) {
        TTempDir Dir;
        const std::string Path = Dir.Write("list.txt", "old\r\n");
        const int Status = InChild([&] {
            SaveSafely(Path, [&](TBlockWriter& Writer) {
                Writer.Copy(std::string(200000, 'x'));
                ::raise(Signal);
            });
        });
        ASSERT_TRUE(WIFSIGNALED(Status)) << Signal;
        EXPECT_EQ(WTERMSIG(Status), Signal);
        EXPECT_EQ(Dir.Read("list.txt"), "old\r\n") << Signal;
        EXPECT_EQ(Dir.EntryCount(), 1u) << Signal;
    }
}

TEST(SafeSave, AnIgnoredSignalStaysIgnoredAndTheSaveCompletes)
{
    TTempDir Dir;
    const std::string Path = Dir.Write("list.txt", "old\r\n");
    const int Status = InChild([&] {
        std::signal(SIGINT, SIG_IGN);
        SaveSafely(Path, [&](TBlockWriter& Writer) {
            ::raise(SIGINT);
            Writer.Copy(NewContent);
        });
        // Afterwards too.
        ::raise(SIGINT);
    });
    ASSERT_TRUE(WIFEXITED(Status));
    EXPECT_EQ(Dir.Read("list.txt"), NewContent);
    EXPECT_EQ(Dir.EntryCount(), 1u);
}

TEST(SafeSave, RemovesWhatKilledSavesOfTheSameTargetLeftAMinuteAgo)
{
    TTempDir Dir;
    const auto Leftover = [&](const std::string& Name, int SecondsAgo) {
        const std::string Path = Dir.Write(Name, "partial");
        const timespec Times[2] = {{0, UTIME_OMIT}, {::time(nullptr) - SecondsAgo, 0}};
        ::utimensat(AT_FDCWD, Path.c_str(), Times, 0);
        return Path;
    };
    Leftover(".t.txt.quenteb-a1B2c3", 120);
    Leftover(".t.txt.quenteb-Z9y8X7", 3600);
    const std::string Fresh = Leftover(".t.txt.quenteb-fresh1", 5);          // maybe a save running now
    const std::string OtherTarget = Leftover(".u.txt.quenteb-a1B2c3", 3600);
    const std::string OtherPattern = Leftover(".t.txt.a1B2c3", 3600);
    const std::string LongerName = Leftover(".t.txt.quenteb-a1B2c3x", 3600);
    std::vector<std::string> Kept{Fresh, OtherTarget, OtherPattern, LongerName};
    if (::getuid() == 0) {
        const std::string Others = Leftover(".t.txt.quenteb-nobody", 3600);
        ASSERT_EQ(::chown(Others.c_str(), ::getpwnam("nobody")->pw_uid, static_cast<gid_t>(-1)), 0);
        Kept.push_back(Others);
    }

    SaveNew(Dir.Path("t.txt"));
    EXPECT_EQ(Dir.Read("t.txt"), NewContent);
    for (const std::string& Path : Kept) EXPECT_TRUE(fs::exists(Path)) << Path;
    EXPECT_EQ(Dir.EntryCount(), Kept.size() + 1);
}

std::string Attribute(const std::string& Path, const char* Name)
{
    char Value[256];
    const ssize_t Size = ::getxattr(Path.c_str(), Name, Value, sizeof Value);
    return Size < 0 ? "(none)" : std::string(Value, static_cast<std::size_t>(Size));
}

// An access ACL as the kernel stores it: the owner, the user nobody, the
// group, the mask and others, each read and write.
std::string AclAllowingNobody()
{
    std::string Acl;
    const auto Put = [&](std::uint32_t Value, int Bytes) {
        for (int i = 0; i < Bytes; ++i) Acl += static_cast<char>((Value >> (8 * i)) & 0xFF);
    };
    Put(2, 4);  // version
    const std::uint32_t Nobody = ::getpwnam("nobody")->pw_uid;
    for (const auto& [Tag, Id] : {std::pair{0x01u, ~0u}, {0x02u, Nobody}, {0x04u, ~0u}, {0x10u, ~0u}, {0x20u, ~0u}}) {
        Put(Tag, 2);
        Put(Tag == 0x20u ? 4 : 6, 2);
        Put(Id, 4);
    }
    return Acl;
}

TEST(SafeSave, KeepsTheAttributesAclAndSetIdBitsOfTheFileItReplaces)
{
    TTempDir Dir;
    const std::string Path = Dir.Write("list.txt", "old");
    if (::setxattr(Path.c_str(), "user.origin", "PC-VAN", 6, 0) != 0) GTEST_SKIP() << "no extended attributes here";
    const std::string Acl = AclAllowingNobody();
    ASSERT_EQ(::setxattr(Path.c_str(), "system.posix_acl_access", Acl.data(), Acl.size(), 0), 0) << errno;
    ASSERT_EQ(::chmod(Path.c_str(), 06664), 0);

    SaveNew(Path);
    EXPECT_EQ(Dir.Read("list.txt"), NewContent);
    EXPECT_EQ(Attribute(Path, "user.origin"), "PC-VAN");
    EXPECT_EQ(Attribute(Path, "system.posix_acl_access"), Acl);
    struct stat Info;
    ASSERT_EQ(::stat(Path.c_str(), &Info), 0);
    EXPECT_EQ(Info.st_mode & 07777, 06664u);
}

TEST(SafeSave, RootKeepsTheOwnerAnotherUserLosesTheSetIdBits)
{
    if (::getuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
    const passwd* Nobody = ::getpwnam("nobody");
    TTempDir Dir;
    ::chmod(Dir.Path("").c_str(), 0777);
    const std::string Theirs = Dir.Write("theirs.txt", "old");
    ASSERT_EQ(::chown(Theirs.c_str(), Nobody->pw_uid, Nobody->pw_gid), 0);
    ASSERT_EQ(::chmod(Theirs.c_str(), 06755), 0);
    SaveNew(Theirs);
    struct stat Info;
    ASSERT_EQ(::stat(Theirs.c_str(), &Info), 0);
    EXPECT_EQ(Info.st_uid, Nobody->pw_uid);
    EXPECT_EQ(Info.st_gid, Nobody->pw_gid);
    EXPECT_EQ(Info.st_mode & 07777, 06755u);

    // Saved by nobody, root's set-ID file becomes nobody's without the bits
    // that would now run it as nobody.
    const std::string Roots = Dir.Write("roots.txt", "old");
    ASSERT_EQ(::chmod(Roots.c_str(), 06777), 0);
    const int Status = InChild([&] {
        if (::setgid(Nobody->pw_gid) != 0 || ::setuid(Nobody->pw_uid) != 0) ::_exit(125);
        SaveNew(Roots);
    });
    ASSERT_TRUE(WIFEXITED(Status) && WEXITSTATUS(Status) == 0) << Status;
    ASSERT_EQ(::stat(Roots.c_str(), &Info), 0);
    EXPECT_EQ(Info.st_uid, Nobody->pw_uid);
    EXPECT_EQ(Info.st_mode & 07777, 0777u);
    EXPECT_EQ(TTempDir::ReadFile(Roots), NewContent);
}

} // namespace
