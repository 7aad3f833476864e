/*
 * Saves over real files in temporary folders and checks what is on disk afterwards: content, file
 * names, owner, mode and attributes. Whatever would end or change the test process, such as a
 * raised signal or a switch to another user, happens in a forked child, and the parent judges it
 * by the wait status and the folder. Leftovers come from children killed in mid-save and are aged
 * by setting their times back. Tests that need files of other users skip themselves unless run as
 * root.
 */
#include "platform/Files.h"
#include "InOutError.h"
#include "Save.h"
#include "TempDir.h"
#include "Utf8.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <fcntl.h>
#include <grp.h>
#include <filesystem>
#include <pwd.h>
#include <set>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

using namespace quenteb;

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
    // The child must leave through _exit: returning would run the rest of the test a second time.
    // The parent sees the files Job changed, but none of its variables.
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
            // The signal comes inside the write callback, so the save has content in hand but has
            // not yet put it in place of the old file.
            SaveSafely(Path, [&](TBlockWriter& Writer) {
                Writer.Copy(std::string(200000, 'x'));
                ::raise(Signal);
            });
        });
        // Had the save swallowed the signal, the child would run on to _exit(0) and count as
        // exited, not signaled.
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
        // Ignored before the save starts, and only in the child. A save that set an ending handler
        // regardless would die at the first raise; one that afterwards put back the default action
        // would die at the second.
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

std::set<std::string> NamesIn(const TTempDir& Dir)
{
    std::set<std::string> Names;
    for (const auto& Entry : fs::directory_iterator(Dir.Path(""))) Names.insert(Entry.path().filename().string());
    return Names;
}

void MakeOld(const std::string& Path, int SecondsAgo)
{
    const timespec Times[2] = {{0, UTIME_OMIT}, {::time(nullptr) - SecondsAgo, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, Path.c_str(), Times, AT_SYMLINK_NOFOLLOW), 0);
}

// What a save of Name killed while it wrote leaves.
std::string KilledSaveLeftover(const TTempDir& Dir, const std::string& Name)
{
    // SIGKILL cannot be caught, so no cleanup runs in the child. What it left is the difference of
    // two snapshots, which still works when the save removed older leftovers on its way. The
    // target itself need not exist.
    const std::set<std::string> Before = NamesIn(Dir);
    const int Status = InChild([&] { SaveSafely(Dir.Path(Name), [](TBlockWriter&) { ::raise(SIGKILL); }); });
    EXPECT_TRUE(WIFSIGNALED(Status) && WTERMSIG(Status) == SIGKILL) << Status;
    std::vector<std::string> Left;
    for (const std::string& Entry : NamesIn(Dir))
        if (!Before.contains(Entry)) Left.push_back(Entry);
    if (Left.size() != 1) {
        ADD_FAILURE() << Left.size() << " files left by a killed save of " << Name;
        return {};
    }
    return Dir.Path(Left[0]);
}

bool IsUtf8(std::string_view Text)
{
    for (std::size_t At = 0; At < Text.size();) {
        const TUtf8Character Character = FirstUtf8Character(Text.substr(At));
        if (Character.Value == U'\uFFFD') return false;
        At += Character.Length;
    }
    return true;
}

TEST(SafeSave, RemovesWhatKilledSavesOfTheSameTargetLeftAMinuteAgo)
{
    TTempDir Dir;
    // Made first and aged afterwards: each killed save cleans up too.
    const std::vector<std::string> Stale{KilledSaveLeftover(Dir, "t.txt"), KilledSaveLeftover(Dir, "t.txt")};
    const std::string Fresh = KilledSaveLeftover(Dir, "t.txt");  // maybe a save running now
    std::vector<std::string> Kept{Fresh, KilledSaveLeftover(Dir, "u.txt")};
    if (::getuid() == 0) {
        // A leftover of the same target that belongs to another user stays, however old. The group
        // argument -1 leaves the group as it is.
        Kept.push_back(KilledSaveLeftover(Dir, "t.txt"));
        ASSERT_EQ(::chown(Kept.back().c_str(), ::getpwnam("nobody")->pw_uid, static_cast<gid_t>(-1)), 0);
    }
    // The user's own files, named like the temporary files but not as a save names them.
    for (const char* Name : {".t.txt.quenteb-backup", ".t.txt.quenteb-1A2B3C4D", ".t.txt.quenteb-1a2b3c4", ".t.txt.quenteb-1a2b3c4d5",
                             ".t.txt.quenteb-1a2b3c4d.new", "t.txt.quenteb-1a2b3c4d", ".t.txt.1a2b3c4d", ".T.txt.quenteb-1a2b3c4d"})
        Kept.push_back(Dir.Write(Name, "the user's"));
    // An hour for every file first, so that no kept name survives just by being recent. Then 120
    // and 5 seconds put one stale file and the fresh one on either side of the one-minute limit.
    for (const std::string& Path : Stale) MakeOld(Path, 3600);
    for (const std::string& Path : Kept) MakeOld(Path, 3600);
    MakeOld(Stale[0], 120);
    MakeOld(Fresh, 5);

    SaveNew(Dir.Path("t.txt"));
    EXPECT_EQ(Dir.Read("t.txt"), NewContent);
    for (const std::string& Path : Stale) EXPECT_FALSE(fs::exists(Path)) << Path;
    for (const std::string& Path : Kept) EXPECT_TRUE(fs::exists(Path)) << Path;
    EXPECT_EQ(Dir.EntryCount(), Kept.size() + 1);
}

TEST(SafeSave, TargetsWithLongNamesSharingTheirStartKeepTheirTemporaryFilesApart)
{
    const std::string Kana = "ｶ";  // three bytes, which a shortened name must not cut
    std::string Kanas;
    for (int i = 0; i < 84; ++i) Kanas += Kana;
    // A temporary name adds a dot, ".quenteb-" and eight digits, 18 bytes, to the target's name.
    // With its last letter, 232 gives 233 + 18 = 251, exactly the 255 - 4 allowed below; 233 gives
    // 252 and must be shortened; 254 makes a target of 255 bytes. The 252 bytes of kana, moved by
    // no, one or two x, put the cut at each position within a character.
    for (const std::string& Start : {std::string(232, 'n'), std::string(233, 'n'), std::string(240, 'n'), std::string(254, 'n'),
                                     Kanas, "x" + Kanas, "xx" + Kanas}) {
        TTempDir Dir;
        const std::string First = Start + "a";
        const std::string Second = Start + "b";
        const std::string Left = KilledSaveLeftover(Dir, First);
        MakeOld(Left, 3600);
        EXPECT_LE(fs::path(Left).filename().string().size(), 255u - 4u) << First.size();  // room for ".new"
        EXPECT_TRUE(IsUtf8(fs::path(Left).filename().string())) << Left;

        // If shortening merely cut the name, both targets would look for leftovers under the same
        // start, and this save would delete the other's file. The save of First then shows that
        // its own leftover is still recognized.
        SaveNew(Dir.Path(Second));
        EXPECT_EQ(Dir.Read(Second), NewContent) << First.size();
        EXPECT_TRUE(fs::exists(Left)) << First.size();
        SaveNew(Dir.Path(First));
        EXPECT_EQ(Dir.Read(First), NewContent) << First.size();
        EXPECT_FALSE(fs::exists(Left)) << First.size();
        EXPECT_EQ(Dir.EntryCount(), 2u) << First.size();
    }
}

std::string Attribute(const std::string& Path, const char* Name)
{
    char Value[256];
    // Any failure reads as (none), a missing attribute as well as a value over 256 bytes; the ACL
    // built below takes 44.
    const ssize_t Size = ::getxattr(Path.c_str(), Name, Value, sizeof Value);
    return Size < 0 ? "(none)" : std::string(Value, static_cast<std::size_t>(Size));
}

// An access ACL as the kernel stores it: the owner, the user nobody and the
// mask may read and write, the group and others as given.
std::string AclAllowingNobody(std::uint16_t Group, std::uint16_t Others)
{
    std::string Acl;
    const auto Put = [&](std::uint32_t Value, int Bytes) {
        for (int i = 0; i < Bytes; ++i) Acl += static_cast<char>((Value >> (8 * i)) & 0xFF);
    };
    Put(2, 4);  // version
    const std::uint32_t Nobody = ::getpwnam("nobody")->pw_uid;
    // Five entries of tag, permission and id, 8 bytes each, follow the version: 4 + 5 * 8 = 44
    // bytes. The kernel wants the tags in this order. Only the second entry names a user; ~0u
    // marks the ones without an id.
    for (const auto& [Tag, Id] : {std::pair{0x01u, ~0u}, {0x02u, Nobody}, {0x04u, ~0u}, {0x10u, ~0u}, {0x20u, ~0u}}) {
        Put(Tag, 2);
        Put(Tag == 0x04u ? Group : Tag == 0x20u ? Others : 6, 2);
        Put(Id, 4);
    }
    return Acl;
}

TEST(SafeSave, KeepsTheAttributesAclAndSetIdBitsOfTheFileItReplaces)
{
    TTempDir Dir;
    const std::string Path = Dir.Write("list.txt", "old");
    if (::setxattr(Path.c_str(), "user.origin", "PC-VAN", 6, 0) != 0) GTEST_SKIP() << "no extended attributes here";
    const std::string Acl = AclAllowingNobody(6, 4);
    ASSERT_EQ(::setxattr(Path.c_str(), "system.posix_acl_access", Acl.data(), Acl.size(), 0), 0) << errno;
    // On a file with an ACL, chmod rewrites the entries of owner, mask and others, here to 6, 6
    // and 4, the values they already hold. Another mode would change the ACL that is compared
    // below.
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
    // Set after chown, which clears the set-ID bits of an executable file.
    ASSERT_EQ(::chmod(Theirs.c_str(), 06755), 0);
    SaveNew(Theirs);
    struct stat Info;
    ASSERT_EQ(::stat(Theirs.c_str(), &Info), 0);
    EXPECT_EQ(Info.st_uid, Nobody->pw_uid);
    EXPECT_EQ(Info.st_gid, Nobody->pw_gid);
    EXPECT_EQ(Info.st_mode & 07777, 06755u);

    // Saved by nobody, root's set-ID file stays root's: written in place, it
    // loses the set-ID bits as any file written by another user does.
    const std::string Roots = Dir.Write("roots.txt", "old");
    ASSERT_EQ(::chmod(Roots.c_str(), 06777), 0);
    const int Status = InChild([&] {
        // The group goes first, since after setuid the child no longer has the right to change it.
        // Exit code 125 sets a failed switch apart from a finished save.
        if (::setgid(Nobody->pw_gid) != 0 || ::setuid(Nobody->pw_uid) != 0) ::_exit(125);
        SaveNew(Roots);
    });
    ASSERT_TRUE(WIFEXITED(Status) && WEXITSTATUS(Status) == 0) << Status;
    ASSERT_EQ(::stat(Roots.c_str(), &Info), 0);
    EXPECT_EQ(Info.st_uid, 0u);
    EXPECT_EQ(Info.st_mode & 07777, 0777u);
    EXPECT_EQ(TTempDir::ReadFile(Roots), NewContent);
}

struct TUser {
    uid_t Uid;
    gid_t Gid;
};

TUser UserNamed(const char* Name)
{
    // getpwnam returns a pointer into storage that its next call may overwrite, so the ids are
    // copied before a second user is looked up.
    const passwd* Entry = ::getpwnam(Name);
    return {Entry->pw_uid, Entry->pw_gid};
}

// Runs Job in a child as the user, with the user's group; gives its exit
// code, 1 when Job threw an EInOutError.
template <typename TJob> int AsUser(TUser User, TJob Job)
{
    // The groups are dropped while the child is still root; setuid comes last because it gives up
    // the right to do so. 125 means that the switch failed, and an ending signal gives 128 plus
    // its number, so SIGKILL reads as 137.
    const int Status = InChild([&] {
        if (::setgroups(0, nullptr) != 0 || ::setgid(User.Gid) != 0 || ::setuid(User.Uid) != 0) ::_exit(125);
        try {
            Job();
        } catch (const EInOutError&) {
            ::_exit(1);
        }
    });
    return WIFEXITED(Status) ? WEXITSTATUS(Status) : 128 + WTERMSIG(Status);
}

TEST(SafeSave, AFileWhoseOwnerOrGroupTheSaverCannotKeepIsWrittenInPlace)
{
    if (::getuid() != 0) GTEST_SKIP() << "needs files of other users";
    const TUser Daemon = UserNamed("daemon");
    const TUser Nobody = UserNamed("nobody");
    // In both cases nobody may write the file but could not give a new one the same owner and
    // group: only root can give files to daemon, and nobody, stripped of extra groups, cannot hand
    // a file to group 0.
    const struct {
        std::string_view Name;
        TUser Owner;
        mode_t Mode;
        bool NobodyInAcl;
    } Cases[] = {
        {"another user's, which only the ACL lets nobody write", Daemon, 0600, true},
        {"nobody's, in a group nobody is not in", {Nobody.Uid, 0}, 0640, false},
    };
    for (const auto& Case : Cases) {
        TTempDir Dir;
        ASSERT_EQ(::chmod(Dir.Path("").c_str(), 0777), 0);
        // 42 bytes, to be followed by 13: written in place without cutting the file, 29 bytes of
        // the old listing would remain.
        const std::string Path = Dir.Write("bob.txt", "the old listing, longer than the new one\r\n");
        ASSERT_EQ(::chown(Path.c_str(), Case.Owner.Uid, Case.Owner.Gid), 0);
        ASSERT_EQ(::chmod(Path.c_str(), Case.Mode), 0);
        const std::string Acl = AclAllowingNobody(0, 0);
        if (Case.NobodyInAcl && ::setxattr(Path.c_str(), "system.posix_acl_access", Acl.data(), Acl.size(), 0) != 0)
            GTEST_SKIP() << "no ACLs here";
        // A second name for the same inode. Had the save put a new file in place, this name would
        // still show the old content.
        ASSERT_EQ(::link(Path.c_str(), Dir.Path("bob-link.txt").c_str()), 0);
        struct stat Before;
        ASSERT_EQ(::stat(Path.c_str(), &Before), 0);

        EXPECT_EQ(AsUser(Nobody, [&] { SaveNew(Path); }), 0) << Case.Name;
        EXPECT_EQ(Dir.Read("bob.txt"), NewContent) << Case.Name;
        EXPECT_EQ(Dir.Read("bob-link.txt"), NewContent) << Case.Name;
        struct stat After;
        ASSERT_EQ(::stat(Path.c_str(), &After), 0);
        EXPECT_EQ(After.st_ino, Before.st_ino) << Case.Name;
        EXPECT_EQ(After.st_uid, Case.Owner.Uid) << Case.Name;
        EXPECT_EQ(After.st_gid, Case.Owner.Gid) << Case.Name;
        // Compared with the mode read before the save, not with Case.Mode: the ACL set above puts
        // its mask into the group bits, which turns 0600 into 0660.
        EXPECT_EQ(After.st_mode, Before.st_mode) << Case.Name;
        EXPECT_EQ(Attribute(Path, "system.posix_acl_access"), Case.NobodyInAcl ? Acl : "(none)") << Case.Name;
        EXPECT_EQ(Dir.EntryCount(), 2u) << Case.Name;  // no temporary file left
        EXPECT_EQ(AsUser(Case.Owner, [&] { TFileHandle Read = OpenForReading(Path, false); }), 0) << Case.Name;
    }
}

TEST(SafeSave, FollowsALinkOnlyWhereTheKernelWould)
{
    if (::getuid() != 0) GTEST_SKIP() << "needs links and folders of another user";
    const uid_t Nobody = UserNamed("nobody").Uid;
    // A link in a sticky folder anyone may write to is followed only when
    // the saver or the folder's owner owns it.
    for (const mode_t FolderMode : {01777, 0777, 01775})
        for (const uid_t FolderOwner : {0u, Nobody})
            for (const uid_t LinkOwner : {0u, Nobody}) {
                // The saver is root, uid 0. Of the 12 combinations one is refused: mode 01777, the
                // folder root's and the link nobody's. Mode 0777 lacks the sticky bit and 01775 is
                // not writable by everyone, so the owners do not matter there.
                const bool Refused = FolderMode == 01777 && LinkOwner != 0 && LinkOwner != FolderOwner;
                const std::string Case = std::to_string(FolderMode) + " " + std::to_string(FolderOwner) + " " +
                                         std::to_string(LinkOwner);
                TTempDir Dir;
                const std::string Secret = Dir.Write("secret.txt", "root's");
                ::chmod(Secret.c_str(), 0600);
                fs::create_directory(Dir.Path("shared"));
                ASSERT_EQ(::chown(Dir.Path("shared").c_str(), FolderOwner, static_cast<gid_t>(-1)), 0);
                ASSERT_EQ(::chmod(Dir.Path("shared").c_str(), FolderMode), 0);
                const std::string Link = Dir.Path("shared/out.txt");
                const std::string Dangling = Dir.Path("shared/new.txt");
                fs::create_symlink(Secret, Link);
                fs::create_symlink(Dir.Path("created.txt"), Dangling);
                for (const std::string& Each : {Link, Dangling})
                    ASSERT_EQ(::lchown(Each.c_str(), LinkOwner, static_cast<gid_t>(-1)), 0);

                for (const std::string& Each : {Link, Dangling}) {
                    try {
                        SaveNew(Each);
                        EXPECT_FALSE(Refused) << Case;
                    } catch (const EInOutError& Error) {
                        EXPECT_TRUE(Refused) << Case << " " << Error.what();
                        EXPECT_EQ(Error.Code(), TInOutCode::UntrustedLink) << Case;
                        EXPECT_EQ(Error.Path(), Each) << Case;
                    }
                    EXPECT_TRUE(fs::is_symlink(Each)) << Case;
                }
                EXPECT_EQ(TTempDir::ReadFile(Secret), Refused ? "root's" : NewContent) << Case;
                EXPECT_EQ(fs::exists(Dir.Path("created.txt")), !Refused) << Case;
            }
}

TEST(SafeSave, AChainOfLinksIsRefusedAtThePlantedLinkNamingIt)
{
    if (::getuid() != 0) GTEST_SKIP() << "needs a link of another user";
    TTempDir Dir;
    const std::string Secret = Dir.Write("secret.txt", "root's");
    fs::create_directory(Dir.Path("shared"));
    ASSERT_EQ(::chmod(Dir.Path("shared").c_str(), 01777), 0);
    const std::string Planted = Dir.Path("shared/planted");
    fs::create_symlink(Secret, Planted);
    ASSERT_EQ(::lchown(Planted.c_str(), ::getpwnam("nobody")->pw_uid, static_cast<gid_t>(-1)), 0);
    // mine.txt belongs to the saver and lies outside the shared folder, so the first step is
    // allowed and the refusal has to come at the second. Its target is relative, yet the error
    // must carry the full path.
    fs::create_symlink("shared/planted", Dir.Path("mine.txt"));
    try {
        SaveNew(Dir.Path("mine.txt"));
        ADD_FAILURE() << "followed the planted link";
    } catch (const EInOutError& Error) {
        EXPECT_EQ(Error.Code(), TInOutCode::UntrustedLink);
        EXPECT_EQ(Error.Path(), Dir.Path("shared/planted"));
        EXPECT_STREQ(Error.what(), "共有ﾌｫﾙﾀﾞにある他のﾕｰｻﾞｰのﾘﾝｸはたどれません");
    }
    EXPECT_EQ(TTempDir::ReadFile(Secret), "root's");
}

} // namespace
