/*
 * Checks how CheckCollection compares the entries of a listing with the files found under given
 * folders. A test makes files of known sizes in a temporary folder, then Check builds a library
 * from listing lines and runs the comparison. Seen turns the outcome for one entry into a status
 * and sorted relative names, which are compared as a whole. Seen reads the library that Check
 * stored, so Check has to run first. Further tests cover the name folding that lets both sides
 * meet, folder errors, long paths and cancelling.
 */
#include "CollectionCheck.h"
#include "EntryLine.h"
#include "FileTree.h"
#include "LibraryOf.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace quenteb;

namespace {

// "アイウ" in Shift-JIS, as a listing holds it.
const std::string AiuSjis = "\x83\x41\x83\x43\x83\x45";

// Only number, size and file name vary; the ID follows from the number, so Entry(3, 300, ...) has
// "ID3".
std::string Entry(int No, int Byte, const std::string& FileName) { return EntryLine(No, "ID" + std::to_string(No), Byte, 1, FileName); }

// What a check found for each entry, in a form a failure shows: the status
// and the names (from the folder given) of the files found and candidates.
struct TSeen {
    TCheckStatus Status;
    std::vector<std::string> Found;
    std::vector<std::string> Candidates;
    // Compares all three members, names in order as well, so the expected lists must be written
    // sorted as Relatives returns them.
    bool operator==(const TSeen&) const = default;
};

class CollectionCheck : public ::testing::Test {
protected:
    TTempDir Dir;
    // Declared after Dir because members are initialised in that order and MakeFolder needs Dir.
    std::string Root = MakeFolder(Dir, "lib");

    // With no folders given, Root alone is searched. Each call replaces Library, so a result must
    // be read through Seen before the next Check.
    TCheckResult Check(const std::vector<std::string>& Lines, std::vector<std::string> Folders = {})
    {
        Library = LibraryOf(Lines);
        if (Folders.empty()) Folders = {Root};
        auto Result = CheckCollection(Library->LibList, Folders);
        EXPECT_TRUE(Result);
        return std::move(*Result);
    }

    // The path below the root, with "/" between folders on every system.
    std::string Relative(const TCheckResult& Result, std::uint32_t File) const
    {
        // The 1 drops the separator after Root, so this holds only for files below Root: Root +
        // "/sub/x" gives "sub/x".
        std::string Path = Result.Files[File].Path.substr(Root.size() + 1);
        std::replace(Path.begin(), Path.end(), '\\', '/');
        return Path;
    }

    // Sorted so that expectations don't depend on the order in which the walk meets the files.
    std::vector<std::string> Relatives(const TCheckResult& Result, const std::vector<std::uint32_t>& Files) const
    {
        std::vector<std::string> Names;
        for (const std::uint32_t File : Files) Names.push_back(Relative(Result, File));
        std::sort(Names.begin(), Names.end());
        return Names;
    }

    // EntryNumber counts from 0 while the tests number their entries from 1: Seen(Result, 0) is
    // about Entry(1, ...).
    TSeen Seen(const TCheckResult& Result, std::size_t EntryNumber) const
    {
        const TEntryCheck& Of = Result.Of(Library->LibList[EntryNumber]);
        return {Of.Status, Relatives(Result, Of.Found), Relatives(Result, Of.Candidates)};
    }

    // Null until the first Check.
    std::unique_ptr<TLibrary> Library;
};

// The blanks before the dot go as well as those at the end, dots inside a name stay, and an
// all-blank field gives an empty name.
TEST(CheckedNames, AnEntrysNameLosesItsPaddingAndIsFoldedAsSearchFoldsIt)
{
    const struct {
        std::string Field;
        std::string Expected;  // folded as the disk name it must meet
    } Cases[] = {
        {"RPG     .LZH", "rpg.lzh"},
        {"TOOL        ", "tool"},
        {"A.B.C       ", "a.b.c"},
        {AiuSjis + ".zip", CheckedDiskName("ｱｲｳ.ZIP")},
        {"            ", ""},
    };
    for (const auto& Case : Cases) {
        const auto Library = LibraryOf({EntryLine(1, "X", 10, 1, Case.Field)});
        // Stops here if the line gave no entry, since the next line takes the first one.
        ASSERT_EQ(Library->LibList.size(), 1u) << Case.Field;
        EXPECT_EQ(CheckedName(*Library->LibList[0]), Case.Expected) << Case.Field;
    }
}

TEST(CheckedNames, DiskNamesMeetInCaseAndWidthAndKanaForm)
{
    const std::string Rpg = CheckedDiskName("RPG.LZH");
    for (const std::string Name : {"rpg.lzh", "ＲＰＧ.ＬＺＨ", "Rpg.Lzh", "ｒｐｇ．ｌｚｈ"}) EXPECT_EQ(CheckedDiskName(Name), Rpg) << Name;
    EXPECT_EQ(CheckedDiskName("ｱｲｳ.ZIP"), CheckedDiskName("アイウ.zip"));
    EXPECT_NE(CheckedDiskName("RPG.LZH"), CheckedDiskName("RPG2.LZH"));
    // Shift-JIS bytes on disk (not UTF-8) are read as Shift-JIS.
    EXPECT_EQ(CheckedDiskName(AiuSjis + ".ZIP"), CheckedDiskName("アイウ.zip"));
    // Bytes that are neither stay bytes, so two such names are told apart.
    EXPECT_EQ(CheckedDiskName("\xFF\xFF.ZIP"), "\xFF\xFF.ZIP");
    EXPECT_NE(CheckedDiskName("\xFF\xFE.ZIP"), CheckedDiskName("\xFF\xFF.ZIP"));
    // 0x80, 0xA0 and 0xFD begin no Shift-JIS character. 0x81 and 0x83 are lead bytes, but "."
    // (0x2E) and 0x7F cannot follow them. The capitals of ".ZIP" must survive too, so such a name
    // is not folded at all.
    for (const std::string Neither : {"\x80.ZIP", "\xA0.ZIP", "\xFD.ZIP", "\x81.ZIP", "\x83\x7F.ZIP"})
        EXPECT_EQ(CheckedDiskName(Neither), Neither);
}

TEST_F(CollectionCheck, GivesEachEntryItsStatus)
{
    MakeFile(Dir, "lib/rpg.lzh", 100);             // present, in another case
    MakeFile(Dir, "lib/sub/ＢＩＧ.ＬＺＨ", 7);       // size differs, full width, in a subfolder
    MakeFile(Dir, "lib/renamed.lzh", 300);         // the missing GONE.LZH's size: a candidate
    MakeFile(Dir, "lib/other.txt", 5);             // no entry's name nor size
    MakeFile(Dir, "lib/deep/er/ｱｲｳ.ZIP", 40);      // half-width kana meets the full-width entry
    const TCheckResult Result = Check({
        Entry(1, 100, "RPG     .LZH"),
        Entry(2, 70, "BIG     .LZH"),
        Entry(3, 300, "GONE    .LZH"),
        Entry(4, 40, AiuSjis + ".zip"),
        Entry(5, 9, "NONE    .LZH"),
    });
    EXPECT_EQ(Seen(Result, 0), (TSeen{TCheckStatus::Present, {"rpg.lzh"}, {}}));
    EXPECT_EQ(Seen(Result, 1), (TSeen{TCheckStatus::SizeDiffers, {"sub/ＢＩＧ.ＬＺＨ"}, {}}));
    EXPECT_EQ(Seen(Result, 2), (TSeen{TCheckStatus::Missing, {}, {"renamed.lzh"}}));
    EXPECT_EQ(Seen(Result, 3), (TSeen{TCheckStatus::Present, {"deep/er/ｱｲｳ.ZIP"}, {}}));
    // No file has 9 bytes, so there is no candidate either.
    EXPECT_EQ(Seen(Result, 4), (TSeen{TCheckStatus::Missing, {}, {}}));
    // Being a candidate does not make a file known: renamed.lzh is offered for the third entry and
    // still listed here.
    EXPECT_EQ(Relatives(Result, Result.Unknown), (std::vector<std::string>{"other.txt", "renamed.lzh"}));
    EXPECT_TRUE(Result.Unreadable.empty());
}

TEST_F(CollectionCheck, EntriesOfOneNameAreMatchedBySize)
{
    MakeFile(Dir, "lib/a/SAME.LZH", 10);
    MakeFile(Dir, "lib/b/same.lzh", 30);
    const TCheckResult Result = Check({
        Entry(1, 10, "SAME    .LZH"),
        Entry(2, 20, "SAME    .LZH"),
        Entry(3, 30, "SAME    .LZH"),
    });
    EXPECT_EQ(Seen(Result, 0), (TSeen{TCheckStatus::Present, {"a/SAME.LZH"}, {}}));
    // Neither file has 20 bytes, so both are reported, although each is the exact match of another
    // entry.
    EXPECT_EQ(Seen(Result, 1), (TSeen{TCheckStatus::SizeDiffers, {"a/SAME.LZH", "b/same.lzh"}, {}}));
    EXPECT_EQ(Seen(Result, 2), (TSeen{TCheckStatus::Present, {"b/same.lzh"}, {}}));
    EXPECT_TRUE(Result.Unknown.empty());
}

TEST_F(CollectionCheck, AFileOfANamedEntryIsNeverACandidateOfAnother)
{
    MakeFile(Dir, "lib/KEEP.LZH", 50);  // differs from its own entry, has GONE's size
    const TCheckResult Result = Check({Entry(1, 60, "KEEP    .LZH"), Entry(2, 50, "GONE    .LZH")});
    EXPECT_EQ(Seen(Result, 0), (TSeen{TCheckStatus::SizeDiffers, {"KEEP.LZH"}, {}}));
    EXPECT_EQ(Seen(Result, 1), (TSeen{TCheckStatus::Missing, {}, {}}));
}

// The bad-input table of the walk that every system shares.
TEST_F(CollectionCheck, EntriesWithoutANameAreNeverPresentNorCandidates)
{
    // The sizes agree on purpose: with a name, the missing entry would get x.bin as its candidate.
    MakeFile(Dir, "lib/x.bin", 12);
    const TCheckResult Result = Check({Entry(1, 12, "")});
    EXPECT_EQ(Seen(Result, 0), (TSeen{TCheckStatus::Missing, {}, {}}));
    EXPECT_EQ(Relatives(Result, Result.Unknown), std::vector<std::string>{"x.bin"});
}

// Root exists but holds nothing, which is a valid check and not the error an absent folder gives.
TEST_F(CollectionCheck, AnEmptyFolderLeavesEveryEntryMissing)
{
    const TCheckResult Result = Check({Entry(1, 12, "A       .LZH")});
    EXPECT_EQ(Seen(Result, 0), (TSeen{TCheckStatus::Missing, {}, {}}));
    EXPECT_TRUE(Result.Files.empty());
}

TEST_F(CollectionCheck, AFolderGivenTwiceOrInsideAnotherCountsEachFileOnce)
{
    MakeFile(Dir, "lib/A.LZH", 1);
    MakeFile(Dir, "lib/in/B.LZH", 2);
    const std::vector<std::vector<std::string>> Givens = {
        {Root, Root},
        {Root, Dir.Path("lib/in")},
        {Dir.Path("lib/in"), Root},
        {Root + "/", Root},
    };
    for (const auto& Folders : Givens) {
        const TCheckResult Result = Check({Entry(1, 1, "A       .LZH")}, Folders);
        // Counting twice would give 4 files for Root with itself and 3 for Root with lib/in. The
        // one unknown file is B.LZH.
        EXPECT_EQ(Result.Files.size(), 2u) << Folders[0] << " " << Folders[1];
        EXPECT_EQ(Result.Unknown.size(), 1u) << Folders[0] << " " << Folders[1];
    }
}

// Past MAX_PATH on Windows, which the walk lifts; made through the long
// form there, as the tests' own file calls keep to MAX_PATH.
TEST_F(CollectionCheck, FindsAFileWhosePathIsLongerThan260Characters)
{
    // Three levels of 100 and two separators make 302 characters before Root and the file name are
    // added.
    const std::string Level(100, 'd');
    const std::string Below = Level + "/" + Level + "/" + Level;
    // Windows does not convert "/" in a path that starts with \\?\, so the separators are replaced
    // before the prefix goes on.
    const auto Native = [](std::string Path) {
#ifdef _WIN32
        std::replace(Path.begin(), Path.end(), '/', '\\');
        Path.insert(0, "\\\\?\\");
#endif
        return FromUtf8(Path);
    };
    std::filesystem::create_directories(Native(Root + "/" + Below));
    // The unnamed stream closes at the end of this statement, so the 3 bytes are on disk before
    // Check runs.
    std::ofstream(Native(Root + "/" + Below + "/DEEP.LZH"), std::ios::binary) << "abc";
    const TCheckResult Result = Check({Entry(1, 3, "DEEP    .LZH")});
    EXPECT_EQ(Seen(Result, 0), (TSeen{TCheckStatus::Present, {Below + "/DEEP.LZH"}, {}}));
    EXPECT_TRUE(Result.Unreadable.empty());
    // Cleared through the long form; the temporary folder's own removal may not reach this deep.
    std::error_code Ignored;
    std::filesystem::remove_all(Native(Root + "/" + Level), Ignored);
}

TEST_F(CollectionCheck, AMissingFolderOrAFileIsAnErrorNamingIt)
{
    const auto Library = LibraryOf({Entry(1, 1, "A       .LZH")});
    const std::string File = MakeFile(Dir, "file.txt", 1);
    const struct {
        std::string Folder;
        TInOutCode Code;
    } Cases[] = {{Dir.Path("absent"), TInOutCode::FolderNotFound}, {File, TInOutCode::NotAFolder}};
    // Root comes first and is valid, so a good folder must not hide a bad one after it. The error
    // must carry the path as it was given.
    for (const auto& Case : Cases) {
        try {
            CheckCollection(Library->LibList, {Root, Case.Folder});
            ADD_FAILURE() << Case.Folder;
        } catch (const EInOutError& Error) {
            EXPECT_EQ(Error.Path(), Case.Folder);
            EXPECT_EQ(Error.Code(), Case.Code) << Case.Folder;
        }
    }
}

TEST_F(CollectionCheck, ReportsProgressAndStopsWhenCancelled)
{
    for (int i = 0; i < 30; ++i) MakeFile(Dir, "lib/f" + std::to_string(i) + "/x.bin", 1);
    const auto Library = LibraryOf({Entry(1, 1, "A       .LZH")});
    std::atomic<bool> Cancel = false;
    // Hides the fixture's Seen within this test; it collects the file count of each progress call.
    std::vector<std::uint64_t> Seen;
    TCheckWatch Watch;
    Watch.Cancel = &Cancel;
    Watch.Progress = [&](std::string_view, std::uint64_t Files) {
        Seen.push_back(Files);
        if (Seen.size() == 5) Cancel = true;
    };
    // A cancelled check gives an empty result, not a partial one.
    EXPECT_FALSE(CheckCollection(Library->LibList, {Root}, Watch));
    // Cancel is set during the fifth call, so a sixth would mean the walk went on.
    EXPECT_EQ(Seen.size(), 5u);
    EXPECT_TRUE(std::is_sorted(Seen.begin(), Seen.end()));
    // All 30 files would have been counted had the walk run to its end.
    EXPECT_LT(Seen.back(), 30u);
}

} // namespace
