#include "EntryLine.h"
#include "InOutError.h"
#include "Library.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

namespace {


std::vector<std::string> StoredLines(const TLibrary& Library)
{
    std::vector<std::string> Lines;
    for (const TLibRecord* Record : Library.LibList) Lines.emplace_back(Record->Line.View());
    return Lines;
}

TEST(Load, AppendsTheEntriesOfSeveralFilesInOrderInConsecutiveSlots)
{
    TTempDir Dir;
    const std::string First = Dir.Write("first.txt", Crlf({ListingHeading, EntryLine(1, "A", 10, 1), "", "free text",
                                                             EntryLine(2, "B", 20, 2), std::string(82, '-')}));
    const std::string Second = Dir.Write("second.txt", Crlf({ListingHeading, EntryLine(3, "C", 30, 3)}));
    const std::string Empty = Dir.Write("empty.txt", "");

    const TLoadResult Loaded = LoadLibrary({First, Empty, Second});
    const TLibrary& Library = *Loaded.Library;
    EXPECT_FALSE(Loaded.Stop);
    EXPECT_EQ(Library.NextIndex, 4);
    EXPECT_EQ(StoredLines(Library),
              (std::vector<std::string>{EntryLine(1, "A", 10, 1), EntryLine(2, "B", 20, 2), EntryLine(3, "C", 30, 3)}));
    // Rejected lines in between did not use up slots.
    for (std::size_t i = 0; i < Library.LibList.size(); ++i) EXPECT_EQ(Library.LibList[i], &Library.LibData[i + 1]);
}

TEST(Load, FileWithoutEntriesGivesAnEmptyLibrary)
{
    TTempDir Dir;
    const TLoadResult Loaded = LoadLibrary({Dir.Write("heading.txt", Crlf({ListingHeading, "", "text"}))});
    EXPECT_EQ(Loaded.Library->Count(), 0);
    EXPECT_TRUE(Loaded.Library->LibList.empty());
}

TEST(Load, ReadsLineFeedOnlyFilesAsOneLine)
{
    TTempDir Dir;
    const std::string Path = Dir.Write("unix.txt", EntryLine(1, "A", 10, 1) + "\n" + EntryLine(2, "B", 20, 2) + "\n");
    const TLoadResult Loaded = LoadLibrary({Path});
    ASSERT_EQ(Loaded.Library->Count(), 1);
    EXPECT_EQ(Loaded.Library->LibList[0]->Line.View(), (EntryLine(1, "A", 10, 1) + "\n" + EntryLine(2, "B", 20, 2)).substr(0, 100));
}

TEST(Load, ReportsFilesThatCannotBeRead)
{
    TTempDir Dir;
    const std::string Plain = Dir.Write("plain.txt", "x");
    const struct {
        std::string Path;
        int Code;
        std::string Message;
    } Cases[] = {
        {Dir.Path("missing.txt"), 2, "ﾌｧｲﾙが見つかりません"},
        {Plain + "/below", 3, "不正なﾌｧｲﾙ名です"},
        {Dir.Path(""), 5, "ﾌｧｲﾙへのｱｸｾｽが拒否されました"},  // a folder
    };
    for (const auto& Case : Cases) {
        try {
            LoadLibrary({Case.Path});
            ADD_FAILURE() << "no error for " << Case.Path;
        } catch (const EInOutError& Error) {
            EXPECT_EQ(Error.ErrorCode(), Case.Code) << Case.Path;
            EXPECT_EQ(Error.what(), Case.Message) << Case.Path;
            EXPECT_EQ(Error.Path(), Case.Path);
        }
    }
}

TEST(Load, KeepsWhatWasReadBeforeAnErrorButLoadLibraryHandsNothingOut)
{
    TTempDir Dir;
    const std::string Good = Dir.Write("good.txt", Crlf({EntryLine(1, "A", 10, 1)}));
    TLibrary Library;
    EXPECT_THROW(Library.Load({Good, Dir.Path("missing.txt")}), EInOutError);
    EXPECT_EQ(Library.Count(), 1);
    EXPECT_EQ(Library.LibList.size(), 1u);

    EXPECT_THROW(LoadLibrary({Good, Dir.Path("missing.txt")}), EInOutError);
}

TEST(InOutError, MapsSystemErrorsToTheRuntimeCodes)
{
    const struct {
        int Errno;
        int Code;
        std::string Message;
    } Cases[] = {
        {ENOENT, 2, "ﾌｧｲﾙが見つかりません"},
        {ENOTDIR, 3, "不正なﾌｧｲﾙ名です"},
        {ENAMETOOLONG, 3, "不正なﾌｧｲﾙ名です"},
        {EINVAL, 3, "不正なﾌｧｲﾙ名です"},
        {EMFILE, 4, "ｵｰﾌﾟﾝしたﾌｧｲﾙが多すぎます"},
        {ENFILE, 4, "ｵｰﾌﾟﾝしたﾌｧｲﾙが多すぎます"},
        {EACCES, 5, "ﾌｧｲﾙへのｱｸｾｽが拒否されました"},
        {EPERM, 5, "ﾌｧｲﾙへのｱｸｾｽが拒否されました"},
        {EISDIR, 5, "ﾌｧｲﾙへのｱｸｾｽが拒否されました"},
        {EROFS, 5, "ﾌｧｲﾙへのｱｸｾｽが拒否されました"},
        {ENOSPC, 101, "ﾃﾞｨｽｸがいっぱいです"},
        {EFBIG, 101, "ﾃﾞｨｽｸがいっぱいです"},
        {EDQUOT, 101, "ﾃﾞｨｽｸがいっぱいです"},
        {EIO, EIO, "I/O ｴﾗｰ (5)"},  // errno 5 is not the code 5 of access denied
        {EXDEV, EXDEV, "I/O ｴﾗｰ (18)"},
    };
    for (const auto& Case : Cases) {
        const EInOutError Error = EInOutError::FromErrno(Case.Errno, "p");
        EXPECT_EQ(Error.ErrorCode(), Case.Code) << Case.Errno;
        EXPECT_EQ(Error.what(), Case.Message) << Case.Errno;
    }
    EXPECT_EQ(InOutMessage(100), "ﾌｧｲﾙの末尾以降を読み込みました");
    EXPECT_EQ(InOutMessage(106), "入力値が数値ではありません");
}

class Capacity : public ::testing::Test {
protected:
    TTempDir Dir;

    std::string FileOfEntries(const std::string& Name, int Count, const std::vector<std::string>& Trailer = {})
    {
        std::vector<std::string> Lines{ListingHeading};
        for (int i = 1; i <= Count; ++i) Lines.push_back(EntryLine(i % 1000, "ID", i, i % 100));
        Lines.insert(Lines.end(), Trailer.begin(), Trailer.end());
        return Dir.Write(Name, Crlf(Lines));
    }
};

TEST_F(Capacity, AFullLibraryWithAFooterLoadsWithoutStopping)
{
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
    ASSERT_TRUE(Loaded.Stop);
    EXPECT_EQ(Loaded.Stop->FileName, Second);
    EXPECT_EQ(Loaded.Stop->LineNumber, 3u);  // heading, the 10,000th entry, then this one
    EXPECT_EQ(Loaded.Library->Count(), LibCapacity);
    EXPECT_EQ(Loaded.Library->LibList.size(), static_cast<std::size_t>(LibCapacity));
    EXPECT_EQ(Loaded.Library->LibList.back()->Line.View(), EntryLine(1, "ID", 1, 1));  // first entry of the second file
}

} // namespace
