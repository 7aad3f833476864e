#include "EntryLine.h"
#include "EntryMark.h"
#include "FileTree.h"
#include "ScriptedView.h"
#include "Speaking.h"
#include "TempDir.h"
#include "WindowLogic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

using namespace quenteb;

namespace {

#ifdef _WIN32
constexpr char Separator = '\\';
#else
constexpr char Separator = '/';
#endif

std::string Entry(int No, int Byte, const std::string& FileName)
{
    return EntryLine(No, "ID" + std::to_string(No), Byte, 1, FileName);
}

// Four entries, one of each status once "lib" is checked: RPG present,
// TOOL of another size, GAME missing with a file of its size under another
// name, DOC missing outright.
class CheckWindowTest : public ::testing::Test {
protected:
    TTempDir Dir;
    std::string Listing = Dir.Write("list.txt", Crlf({ListingHeading, Entry(1, 100, "RPG.LZH"), Entry(2, 200, "TOOL.LZH"),
                                                      Entry(3, 300, "GAME.LZH"), Entry(4, 400, "DOC.LZH")}));
    std::string Root = MakeFolder(Dir, "lib");
    TScriptedView View;
    TWindowLogic Logic{View};

    CheckWindowTest()
    {
        MakeFile(Dir, "lib/rpg.lzh", 100);
        MakeFile(Dir, "lib/sub/TOOL.LZH", 201);
        MakeFile(Dir, "lib/renamed.lzh", 300);
        View.Logic = &Logic;
        Logic.FormCreate();
        Logic.ReadFiles({Listing});
        Logic.KeyChosen(TSortKey::No);
        Logic.OrderChosen(TSortOrder::Ascending);
        Logic.Sort();
    }

    // A path as the walk gives it: under the folder as it was given.
    std::string Walked(const std::string& Below) const
    {
        std::string Path = Root + Separator + Below;
        std::replace(Path.begin() + static_cast<std::ptrdiff_t>(Root.size()), Path.end(), '/', Separator);
        return Path;
    }

    void CheckRoot()
    {
        View.FolderAnswers.push_back(Root);
        Logic.Check();
    }

    // Each line's mark and the entry's file name, in list order.
    std::vector<std::string> Marked() const
    {
        std::vector<std::string> Lines;
        for (const std::string& Line : View.List.Lines) {
            const std::size_t Space = Line.find(' ');
            const std::size_t Name = Line.find(".LZH");
            Lines.push_back(Line.substr(0, Space) + " " + Line.substr(Line.rfind(' ', Name) + 1, Name + 4 - Line.rfind(' ', Name) - 1));
        }
        return Lines;
    }
};

TEST_F(CheckWindowTest, MarksEachEntryAndCountsTheStatuses)
{
    EXPECT_FALSE(View.List.Lines.empty());
    EXPECT_EQ(View.CheckFigures, "");
    CheckRoot();
    EXPECT_EQ(View.Watched, 1);
    EXPECT_EQ(Marked(), (std::vector<std::string>{"○ RPG.LZH", "△ TOOL.LZH", "？ GAME.LZH", "× DOC.LZH"}));
    EXPECT_EQ(View.List.Lines[0].substr(0, 10), "○     1 ");  // the mark, two spaces, the number
    EXPECT_EQ(View.CheckFigures, "○1 △1 ×1 ？1 未登録1");
    // The files seen so far and the folder the walk is in.
    EXPECT_NE(View.Progress.find(" ﾌｧｲﾙ  " + Root), std::string::npos) << View.Progress;
    EXPECT_TRUE(View.Messages.empty());
    // The Byte heading still sorts, marks and all.
    Logic.HeadingClick(TSortKey::Byte);
    Logic.HeadingClick(TSortKey::Byte);
    EXPECT_EQ(Marked(), (std::vector<std::string>{"× DOC.LZH", "？ GAME.LZH", "△ TOOL.LZH", "○ RPG.LZH"}));
}

TEST_F(CheckWindowTest, TheStatusHeadingGroupsMissingEntriesFirst)
{
    Logic.StatusHeadingClick();  // nothing checked: nothing to group
    EXPECT_EQ(View.List.Lines[0].substr(0, 5), "   1 ");
    CheckRoot();
    Logic.StatusHeadingClick();
    EXPECT_EQ(Marked(), (std::vector<std::string>{"× DOC.LZH", "？ GAME.LZH", "△ TOOL.LZH", "○ RPG.LZH"}));
    Logic.StatusHeadingClick();
    EXPECT_EQ(Marked().front(), "○ RPG.LZH");
}

// A mark in the search narrows the list to its entries, beside the words;
// Write then saves exactly them: the list of files still wanted.
TEST_F(CheckWindowTest, AMarkInTheSearchNarrowsToItsStatusAndWriteSavesTheWantedList)
{
    CheckRoot();
    const struct {
        const char* Query;
        std::vector<std::string> Expected;
    } Cases[] = {
        {"×", {"× DOC.LZH"}},
        {"× ？", {"？ GAME.LZH", "× DOC.LZH"}},
        {"? ", {"？ GAME.LZH"}},
        {"○\u3000rpg", {"○ RPG.LZH"}},
        {"○ tool", {}},
        {"tool", {"△ TOOL.LZH"}},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Query);
        View.Type(Case.Query);
        EXPECT_EQ(Marked(), Case.Expected);
    }
    View.Type("× ？");
    const std::string Wanted = Dir.Path("wanted.txt");
    View.SaveAnswers.push_back({Wanted, TSaveFormat::Listing});
    Logic.Write();
    EXPECT_EQ(Dir.Read("wanted.txt"), Crlf({Entry(3, 300, "GAME.LZH"), Entry(4, 400, "DOC.LZH")}));
    // The figures count the whole library; the count those shown.
    EXPECT_EQ(View.CheckFigures, "○1 △1 ×1 ？1 未登録1");
    EXPECT_EQ(View.FindCount, "2 / 4 件");
}

// The folder stays for the session: a new Read is checked against it
// until the check is cleared.
TEST_F(CheckWindowTest, ANewReadIsCheckedAgainstTheSameFolderUntilCleared)
{
    CheckRoot();
    const std::string Other = Dir.Write("other.txt", Crlf({ListingHeading, Entry(9, 300, "RENAMED.LZH")}));
    Logic.ReadFiles({Other});
    EXPECT_EQ(View.Watched, 2);
    EXPECT_EQ(Marked(), std::vector<std::string>{"○ RENAMED.LZH"});
    EXPECT_EQ(View.CheckFigures, "○1 △0 ×0 ？0 未登録2");
    Logic.ClearCheck();
    EXPECT_EQ(View.List.Lines[0].substr(0, 5), "   1 ");
    EXPECT_EQ(View.CheckFigures, "");
    Logic.ReadFiles({Listing});
    EXPECT_EQ(View.Watched, 2);
}

TEST_F(CheckWindowTest, ACancelledCheckOrACancelledDialogLeavesTheListAsItWas)
{
    const std::vector<std::string> Before = View.List.Lines;
    Logic.Check();  // the folder dialog cancelled
    EXPECT_EQ(View.Watched, 0);
    View.CancelWork = true;
    CheckRoot();
    EXPECT_EQ(View.Watched, 1);
    EXPECT_EQ(View.List.Lines, Before);
    EXPECT_EQ(View.CheckFigures, "");
    // Nor is the folder kept for the next Read.
    View.CancelWork = false;
    Logic.ReadFiles({Listing});
    EXPECT_EQ(View.Watched, 1);
}

TEST_F(CheckWindowTest, AFolderThatIsGoneIsAnErrorAndChangesNothing)
{
    const std::vector<std::string> Before = View.List.Lines;
    View.FolderAnswers.push_back(Dir.Path("gone"));
    Logic.Check();
    ASSERT_EQ(View.Messages.size(), 1u);
    EXPECT_EQ(View.Messages[0].Icon, TMessageIcon::Error);
    EXPECT_NE(View.Messages[0].Text.find(Dir.Path("gone")), std::string::npos);
    EXPECT_EQ(View.List.Lines, Before);
}

TEST_F(CheckWindowTest, ALineTellsWhereItsFileWasFoundAndOpensItsFolder)
{
    EXPECT_EQ(Logic.WhereFound(0), "");
    CheckRoot();
    EXPECT_EQ(Logic.WhereFound(0), Walked("rpg.lzh"));
    EXPECT_EQ(Logic.WhereFound(1), Walked("sub/TOOL.LZH"));
    EXPECT_EQ(Logic.WhereFound(2), "候補 " + Walked("renamed.lzh"));
    EXPECT_EQ(Logic.WhereFound(3), "ﾌｧｲﾙが見つかりません");
    View.Selected = {3, 1};
    Logic.OpenFoundFolder();
    View.Selected = {3};
    Logic.OpenFoundFolder();  // nothing found: nothing to open
    EXPECT_EQ(View.OpenedFolders, std::vector<std::string>{Walked("sub/")});
}

TEST_F(CheckWindowTest, InEnglishTheCountsAndWhereFoundAreEnglish)
{
    const TSpeaking English(TLanguage::English);
    CheckRoot();
    EXPECT_EQ(View.CheckFigures, "○1 △1 ×1 ？1 extra 1");
    EXPECT_NE(View.Progress.find(" files  " + Root), std::string::npos) << View.Progress;
    EXPECT_EQ(Logic.WhereFound(2), "candidate " + Walked("renamed.lzh"));
    EXPECT_EQ(Logic.WhereFound(3), "File not found");
}

TEST(EntryMark, SplitsMarksFromTheQueryAndKeepsTheRest)
{
    const TMarkedQuery Plain = SplitMarks("rpg  lzh");
    EXPECT_FALSE(Plain.NamesMarks);
    const TMarkedQuery Split = SplitMarks(" × rpg\u3000？ ×x ");
    EXPECT_TRUE(Split.NamesMarks);
    EXPECT_TRUE(Split.Marks[static_cast<std::size_t>(TEntryMark::Missing)]);
    EXPECT_TRUE(Split.Marks[static_cast<std::size_t>(TEntryMark::Candidate)]);
    EXPECT_FALSE(Split.Marks[static_cast<std::size_t>(TEntryMark::Present)]);
    EXPECT_EQ(Split.Text, "rpg ×x");
}

} // namespace
