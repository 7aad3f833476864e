/*
 * Drives the window's logic through a scripted view and checks what it told that view to show,
 * save, copy or report. The fixture writes two small listings to a temporary directory, ties view
 * and logic together and creates the form; a test then queues dialog answers, calls commands on
 * the logic and compares the view's records. Answers must be queued before the command that opens
 * the dialog, since an empty queue counts as a cancel. Lists are mostly compared as letters, one
 * for each entry. A last group of numbers checks where the sort mark stands beside the column
 * headings.
 */
#include "EntryLine.h"
#include "HeadingMark.h"
#include "InOutError.h"
#include "Save.h"
#include "ScriptedView.h"
#include "Speaking.h"
#include "TempDir.h"
#include "WindowLogic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

using namespace quenteb;

namespace {

// Three entries, told apart by their IDs (PCS, GCB, MYP) as A, B and C.
const std::string A = EntryLine(1, "PCS00001", 1500, 7, "B.LZH", "\xB6\xC5 \x93\xFA\x96\x7B");  // "ｶﾅ 日本"
// A as the list and the clipboard give it, in UTF-8. A itself holds the Shift-JIS bytes of the
// file, and a saved listing must give those back.
const std::string AShown = EntryLine(1, "PCS00001", 1500, 7, "B.LZH", "ｶﾅ 日本");
// B has the fewest bytes but the highest Ref, and its file name sorts first although its ID does
// not, so that a sort by the wrong column mostly shows in the order.
const std::string B = EntryLine(2, "GCB00002", 20, 30, "A.LZH", "second", "89/12/31");
const std::string C = EntryLine(3, "MYP00003", 4000, 12, "C.LZH", "third", "05/01/02");

// Empty until the view has been shown figures, so a test that expects numbers fails on the
// comparison instead of reading an empty optional.
std::vector<std::string> FiguresOf(const TScriptedView& View)
{
    if (!View.Figures) return {};
    const TLibraryFigures& F = *View.Figures;
    return {F.Count, F.TotalByte, F.TotalRef, F.AverageByte, F.AverageRef};
}

// Bytes 1500 + 20 + 4000 make 5,520 and a third of that is 1,840; Refs 7 + 30 + 12 make 49, and 49
// / 3 is shown as the whole number 16.
const std::vector<std::string> AllFigures = {"3", "5,520", "49", "1,840", "16"};

// The order of the members matters: the listings are written into Dir, and Logic is built on View,
// so each must be declared after what it uses.
class WindowLogicTest : public ::testing::Test {
protected:
    TTempDir Dir;
    std::string First = Dir.Write("first.txt", Crlf({ListingHeading, A, "", B}));
    std::string Second = Dir.Write("second.txt", Crlf({ListingHeading, C}));
    TScriptedView View;
    TWindowLogic Logic{View};

    WindowLogicTest()
    {
        // The view draws its lines by calling back through this pointer, so it is set before the
        // logic first speaks to the view.
        View.Logic = &Logic;
        Logic.FormCreate();
    }

    // Queues one answer for the open dialog and takes it at once. An empty list of paths plays a
    // cancelled dialog.
    void ReadChosen(const std::vector<std::string>& Paths)
    {
        View.OpenAnswers.push_back(Paths);
        Logic.Read();
    }

    // A user's choice in the radio groups, which they report.
    void Choose(int Key, int Direction)
    {
        Logic.KeyChosen(static_cast<TSortKey>(Key));
        Logic.OrderChosen(static_cast<TSortOrder>(Direction));
    }

    std::string Order() const { return OrderOf(View); }

    // The entries listed, by letter, in list order.
    static std::string OrderOf(const TScriptedView& Face)
    {
        std::string Letters;
        // Any line without PCS or GCB counts as C, so the letters mean something only for lists
        // made of the three entries above.
        for (const std::string& Line : Face.List.Lines)
            Letters += Line.find("PCS") != std::string::npos ? 'A' : Line.find("GCB") != std::string::npos ? 'B' : 'C';
        return Letters;
    }

    // Each call saves over the same saved.txt and returns its raw bytes, so several saves in one
    // test add a single file to the directory.
    std::string Saved(TSaveFormat Format = TSaveFormat::Listing)
    {
        const std::string Path = Dir.Path("saved.txt");
        View.SaveAnswers.push_back({Path, Format});
        Logic.Write();
        return TTempDir::ReadFile(Path);
    }

    // Without a key no heading equals it, and all three must be plain. The size check shows that
    // no heading beyond No, Byte and Ref was ever given a colour.
    void ExpectOnlyColoured(std::optional<TSortKey> Key, THeadingColour Colour)
    {
        for (const TSortKey Heading : {TSortKey::No, TSortKey::Byte, TSortKey::Ref})
            EXPECT_EQ(View.HeadingColours.at(Heading), Heading == Key ? Colour : THeadingColour::Plain);
        EXPECT_EQ(View.HeadingColours.size(), 3u);
    }
};

TEST_F(WindowLogicTest, TheWindowStartsWithWriteAndSortDisabledAndRefInRed)
{
    // The scripted view starts with both buttons enabled, so false here means that creating the
    // form turned them off.
    EXPECT_FALSE(View.Enabled.at(TCommandButton::Write));
    EXPECT_FALSE(View.Enabled.at(TCommandButton::Sort));
    ExpectOnlyColoured(TSortKey::Ref, THeadingColour::Red);
    EXPECT_FALSE(View.Mark);
    EXPECT_FALSE(Logic.Loaded());
}

TEST_F(WindowLogicTest, ReadListsTheFilesSortedAndShowsTheFigures)
{
    ReadChosen({First, Second});
    // A new window sorts by Ref, descending: B has 30, C 12 and A 7. The number in front is the
    // place in the list, not the entry's own.
    EXPECT_EQ(View.List.Lines, (std::vector<std::string>{"   1 " + B, "   2 " + C, "   3 " + AShown}));
    EXPECT_EQ(View.List.Widest, 2);  // A's kana and kanji take the most bytes
    EXPECT_EQ(FiguresOf(View), AllFigures);
    EXPECT_EQ(View.FindCount, "");
    EXPECT_TRUE(View.Enabled.at(TCommandButton::Write));
    EXPECT_TRUE(View.Enabled.at(TCommandButton::Sort));
    EXPECT_TRUE(View.Messages.empty());
    EXPECT_EQ(View.ChosenPaths, (std::vector<std::string>{First, Second}));
    // The wait cursor showed once, over the list, and was taken away again by the end of the read.
    EXPECT_EQ(View.WaitedAt, std::vector<TWaitPlace>{TWaitPlace::List});
    EXPECT_TRUE(View.Waiting.empty());
    EXPECT_EQ(View.Mark, std::make_pair(TSortKey::Ref, std::string("▼")));
}

// Dates: A 1991, B 1989, C 2005; titles: B and C in ASCII before A's kana.
TEST_F(WindowLogicTest, SortOrdersByTheChosenKeyAndDirectionAndMarksIt)
{
    // Indexed by the key's number. No two entries tie on any key, so each ascending order is the
    // descending one reversed. For key 5 the year 05 must come after 91 and 89, though it is
    // smaller as text.
    const char* Descending[] = {"CBA", "CAB", "BCA", "ACB", "CAB", "CAB", "ACB"};
    const char* Ascending[] = {"ABC", "BAC", "ACB", "BCA", "BAC", "BAC", "BCA"};
    ReadChosen({First, Second});
    for (int Key = 0; Key < 7; ++Key)
        for (int Direction = 0; Direction < 2; ++Direction) {
            SCOPED_TRACE(testing::Message() << "key " << Key << ", direction " << Direction);
            Choose(Key, Direction);
            // Drops the wait cursor left by the read or the round before, so that the check below
            // sees this sort alone.
            View.WaitedAt.clear();
            Logic.Sort();
            EXPECT_EQ(Order(), Direction == 0 ? Descending[Key] : Ascending[Key]);
            // The places are numbered afresh after a sort: whichever entry comes first is 1.
            EXPECT_EQ(View.List.Lines.front().substr(0, 5), "   1 ");
            EXPECT_EQ(FiguresOf(View), AllFigures);
            EXPECT_EQ(View.Mark, std::make_pair(static_cast<TSortKey>(Key), std::string(Direction == 0 ? "▼" : "▲")));
            EXPECT_EQ(View.WaitedAt, std::vector<TWaitPlace>{TWaitPlace::SortButton});
            EXPECT_TRUE(View.Waiting.empty());
        }
}

TEST_F(WindowLogicTest, ChoosingAKeyRecoloursTheHeadingsButDoesNotSort)
{
    ReadChosen({First, Second});
    const std::vector<std::string> Before = View.List.Lines;
    for (int Key = 0; Key < 7; ++Key)
        for (int Direction = 0; Direction < 2; ++Direction) {
            SCOPED_TRACE(testing::Message() << "key " << Key << ", direction " << Direction);
            Choose(Key, Direction);
            // Only keys 0 to 2 have a heading that takes a colour; from key 3 on all three turn
            // plain, whatever the direction.
            ExpectOnlyColoured(Key < 3 ? std::optional(static_cast<TSortKey>(Key)) : std::nullopt,
                               Direction == 0 ? THeadingColour::Red : THeadingColour::Green);
            EXPECT_EQ(View.List.Lines, Before);
            // Colour tells what is chosen, the mark how the list is ordered now. Until a sort runs
            // the mark must stay at Ref, descending, or it would not match the lines.
            EXPECT_EQ(View.Mark, std::make_pair(TSortKey::Ref, std::string("▼")));
        }
}

TEST_F(WindowLogicTest, ClickingAKeyHeadingChoosesItOrTurnsItRoundAndSorts)
{
    // In the fourth case the first click turns Ref to ascending, and the click on Byte keeps that:
    // 20, 1500, 4000 gives BAC. Before a read the clicks still change key and direction, though
    // there is nothing to list.
    struct TCase {
        const char* Name;
        bool ReadFirst;
        std::vector<TSortKey> Clicks;
        int Key, Direction;
        const char* Expected;  // the order listed, empty when nothing is read
    } Cases[] = {
        {"another key", true, {TSortKey::ID}, 3, 0, "ACB"},
        {"the chosen key turns round", true, {TSortKey::Ref}, 2, 1, "ACB"},
        {"and back", true, {TSortKey::Ref, TSortKey::Ref}, 2, 0, "BCA"},
        {"a new key keeps the direction", true, {TSortKey::Ref, TSortKey::Byte}, 1, 1, "BAC"},
        {"Date", true, {TSortKey::Date}, 5, 0, "CAB"},
        {"before a Read", false, {TSortKey::No}, 0, 0, ""},
        {"before a Read, turning round", false, {TSortKey::Ref}, 2, 1, ""},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        // Each case needs a window of its own, because the clicks build on the starting choice of
        // Ref, descending.
        TScriptedView Face;
        TWindowLogic Window(Face);
        Face.Logic = &Window;
        Window.FormCreate();
        // Reads without the open dialog, so no answer has to be queued.
        if (Case.ReadFirst) Window.ReadFiles({First, Second});
        for (const TSortKey Key : Case.Clicks) Window.HeadingClick(Key);
        EXPECT_EQ(Face.Key, static_cast<TSortKey>(Case.Key));
        EXPECT_EQ(Face.Order, static_cast<TSortOrder>(Case.Direction));
        EXPECT_EQ(OrderOf(Face), Case.Expected);
        for (const TSortKey Heading : {TSortKey::No, TSortKey::Byte, TSortKey::Ref})
            EXPECT_EQ(Face.HeadingColours.at(Heading), static_cast<int>(Heading) != Case.Key ? THeadingColour::Plain
                                                       : Case.Direction == 0               ? THeadingColour::Red
                                                                                           : THeadingColour::Green);
        EXPECT_TRUE(Face.Messages.empty());
    }
}

// The logic keeps the key and direction the user chose and tells the
// view; a new window starts at Ref, descending.
TEST_F(WindowLogicTest, TheKeyAndDirectionAreTheLogicsAndStartAtRefDescending)
{
    // The fixture has only created the form so far; the view must have been told the starting
    // choice by then.
    EXPECT_EQ(View.Key, TSortKey::Ref);
    EXPECT_EQ(View.Order, TSortOrder::Descending);
    ReadChosen({First, Second});
    EXPECT_EQ(Order(), "BCA");
    Choose(0, 1);
    EXPECT_EQ(Order(), "BCA");  // a choice alone does not sort
    Logic.Sort();
    EXPECT_EQ(Order(), "ABC");
    // No is already the chosen key, so the click turns ascending into descending and sorts at
    // once.
    Logic.HeadingClick(TSortKey::No);
    EXPECT_EQ(View.Order, TSortOrder::Descending);
    EXPECT_EQ(Order(), "CBA");
    EXPECT_TRUE(View.Messages.empty());
}

// Enter sorts, unless a push button has the focus: that button takes it as
// its click. Without a library there is nothing to sort or write.
TEST_F(WindowLogicTest, EnterSortsUnlessAButtonHasTheFocus)
{
    // Nothing is read yet: a sort must list nothing, and Write must not even open its dialog,
    // which would have left a caption behind.
    Logic.Enter(std::nullopt);
    Logic.Enter(TCommandButton::Write);
    EXPECT_TRUE(View.List.Lines.empty());
    EXPECT_TRUE(View.SaveCaptions.empty());
    // No answer is queued, so the dialog counts as cancelled, but it has been opened, and that is
    // what is checked.
    Logic.Enter(TCommandButton::Read);
    EXPECT_EQ(View.OpenCount, 1);

    ReadChosen({First, Second});
    Choose(0, 1);
    Logic.Enter(std::nullopt);
    EXPECT_EQ(Order(), "ABC");
    Choose(0, 0);
    Logic.Enter(TCommandButton::Sort);
    EXPECT_EQ(Order(), "CBA");
    // The view notes the caption before it looks for an answer, so even this cancelled save shows
    // that the dialog came up.
    Logic.Enter(TCommandButton::Write);
    EXPECT_EQ(View.SaveCaptions.size(), 1u);
    EXPECT_FALSE(View.Closed);
    Logic.Enter(TCommandButton::Exit);
    EXPECT_TRUE(View.Closed);
}

TEST_F(WindowLogicTest, WriteSavesTheListedOrderAndACancelWritesNothing)
{
    ReadChosen({First, Second});
    // The entries go out in list order without the heading line or the place numbers, and A with
    // its Shift-JIS bytes.
    EXPECT_EQ(Saved(), Crlf({B, C, A}));
    Choose(0, 1);
    Logic.Sort();
    EXPECT_EQ(Saved(), Crlf({A, B, C}));
    // The queue is empty now, so this third save is cancelled. The directory still holds three
    // files, the two listings and saved.txt, and the caption stays empty as long as all entries
    // are written.
    Logic.Write();
    EXPECT_EQ(Dir.EntryCount(), 3u);
    EXPECT_EQ(View.SaveCaptions, std::vector<std::string>(3, ""));
}

TEST_F(WindowLogicTest, WriteSavesTheEntriesShownAndSaysWhenSomeAreLeftOut)
{
    ReadChosen({First, Second});
    // Only "second" and "third" hold a d, so B and C stay in the list and A is left out of both
    // files.
    View.Type("d");
    EXPECT_EQ(Saved(), Crlf({B, C}));
    EXPECT_EQ(View.SaveCaptions, std::vector<std::string>{"3 件中 2 件を書込み"});
    EXPECT_EQ(Saved(TSaveFormat::Csv), "\xEF\xBB\xBFNo,ID,Date,Byte,Ref,T,FileName,SoftName\r\n"
                                       "2,GCB00002,89/12/31,20,30,B,A.LZH,second\r\n"
                                       "3,MYP00003,05/01/02,4000,12,B,C.LZH,third\r\n");
}

// The form a spreadsheet opens by double-click: UTF-8 with a byte order
// mark, CR LF, formulas shown as text, the file name without its padding;
// the listing keeps its lines as read.
TEST_F(WindowLogicTest, WriteSavesCsvForSpreadsheetsAndTheListingAsRead)
{
    // The ID and the title would start formulas and get an apostrophe, while the Byte value -10
    // stays a plain number in spite of its sign. The title is also quoted, because it holds a
    // comma.
    const std::string Formula = EntryLine(4, "=1+1", -10, 2, "RULES   .TXT", "@SUM(1,2) \xB6\xC5");
    ReadChosen({Dir.Write("formula.txt", Crlf({Formula}))});
    EXPECT_EQ(Saved(TSaveFormat::Csv), "\xEF\xBB\xBFNo,ID,Date,Byte,Ref,T,FileName,SoftName\r\n"
                                       "4,'=1+1,91/04/12,-10,2,B,RULES.TXT,\"'@SUM(1,2) ｶﾅ\"\r\n");
    EXPECT_EQ(Saved(), Crlf({Formula}));
    EXPECT_TRUE(View.Messages.empty());
}

TEST_F(WindowLogicTest, OtherEncodingsAreListedAndSavedAsTheyWereRead)
{
    // A UTF-8 listing with a character Shift-JIS cannot hold and one that
    // Shift-JIS holds as another.
    const std::string Line = EntryLine(1, "PCS00001", 1500, 7, "B.LZH", "ｶﾅ 日本 café 〜");
    const std::string Path = Dir.Write("utf8.txt", Crlf({Line}));
    ReadChosen({Path});
    EXPECT_EQ(View.List.Lines, std::vector<std::string>{"   1 " + EntryLine(1, "PCS00001", 1500, 7, "B.LZH", "ｶﾅ 日本 caf〓 ～")});
    ASSERT_EQ(View.Messages.size(), 1u);
    // Only é is counted. The wave dash has a place in Shift-JIS, if as another character, so it is
    // shown changed but not reported.
    EXPECT_EQ(View.Messages[0].Text, Path + " の 1 文字は Shift-JIS にないか壊れているため「〓」と表示します (読み込んだ文字コードで保存すると元のまま書き込みます)。");
    EXPECT_EQ(View.Messages[0].Icon, TMessageIcon::None);
    // The saved file has both characters back: it is written from the text as read, not from the
    // text shown.
    EXPECT_EQ(Saved(), Crlf({Line}));
    EXPECT_EQ(View.Messages.size(), 1u);
}

TEST_F(WindowLogicTest, AReadSaysInOneMessageWhichFilesHadEntryLinesCut)
{
    // The columns before the title take 52 bytes, so a cut at 100 leaves 48 of the 72 x's.
    const std::string Long = EntryLine(4, "PCS00004", 10, 1, "D.LZH", std::string(72, 'x'));  // 124 bytes
    const std::string Cut = Dir.Write("cut.txt", Crlf({ListingHeading, Long, std::string(150, '-'), Long}));
    const std::string Utf8 = Dir.Write("utf8.txt", Crlf({EntryLine(5, "PCS00005", 1, 1, "E.LZH", "café"), Long}));
    ReadChosen({First, Cut, Utf8});
    // Skips the four-digit place and its blank, then looks for the first 100 bytes: two lines from
    // the first file and one from the other.
    EXPECT_EQ(std::count_if(View.List.Lines.begin(), View.List.Lines.end(),
                            [&](const std::string& Line) { return Line.substr(5) == Long.substr(0, 100); }),
              3);
    ASSERT_EQ(View.Messages.size(), 1u);
    const std::string CutLines = " 件は行が 100 ﾊﾞｲﾄを超えるため、先頭の 100 ﾊﾞｲﾄまでを読み込みました (最初は ";
    // The reports follow the order in which the files were read, and for one file the replaced
    // characters come before the cut lines. The first file has nothing to report and is not named.
    EXPECT_EQ(View.Messages[0].Text,
              Cut + " の 2" + CutLines + "2 行目)。書き込むのもその部分だけです。\n" + Utf8 +
                  " の 1 文字は Shift-JIS にないか壊れているため「〓」と表示します (読み込んだ文字コードで保存すると元のまま書き込みます)。\n" +
                  Utf8 + " の 1" + CutLines + "2 行目)。書き込むのもその部分だけです。");
    EXPECT_EQ(View.Messages[0].Icon, TMessageIcon::None);
    EXPECT_FALSE(View.Messages[0].UnderWaitCursor);

    // A Read without long lines says nothing.
    View.Messages.clear();
    ReadChosen({First});
    EXPECT_TRUE(View.Messages.empty());
}

TEST_F(WindowLogicTest, ACancelledReadKeepsEverything)
{
    // A cancel before any library leaves the window as it was created, with no figures shown.
    ReadChosen({});
    EXPECT_FALSE(View.Enabled.at(TCommandButton::Write));
    EXPECT_FALSE(View.Enabled.at(TCommandButton::Sort));
    EXPECT_FALSE(View.Figures);

    ReadChosen({First, Second});
    const std::vector<std::string> Lines = View.List.Lines;
    ReadChosen({});
    EXPECT_EQ(View.OpenCount, 3);
    EXPECT_EQ(View.List.Lines, Lines);
    EXPECT_EQ(FiguresOf(View), AllFigures);
    EXPECT_TRUE(View.Enabled.at(TCommandButton::Write));
    // The library behind the list must have survived the cancel too: sorting and saving work from
    // it, not from the lines the view holds.
    Logic.Sort();
    EXPECT_EQ(View.List.Lines, Lines);
    EXPECT_EQ(Saved(), Crlf({B, C, A}));
}

// In English the window's messages put their numbers and files where
// English wants them.
TEST_F(WindowLogicTest, InEnglishTheCountsCaptionsAndReportsAreEnglish)
{
    const TSpeaking English(TLanguage::English);
    ReadChosen({First, Second});
    View.Type("d");
    // The English count drops the counter word that follows the numbers in Japanese.
    EXPECT_EQ(View.FindCount, "2 / 3");
    Saved();
    EXPECT_EQ(View.SaveCaptions, std::vector<std::string>{"Write 2 of 3 entries"});
    const std::string Missing = Dir.Path("missing.txt");
    ReadChosen({Missing});
    ASSERT_EQ(View.Messages.size(), 1u);
    EXPECT_EQ(View.Messages[0].Text, "File not found.\n" + Missing);
}

TEST_F(WindowLogicTest, AFailedReadReportsAndKeepsTheLibraryShown)
{
    ReadChosen({Second});
    const std::vector<std::string> Lines = View.List.Lines;
    const std::string Missing = Dir.Path("missing.txt");
    // The first file could be read, the second is missing. The read must fail as a whole: if it
    // took over what it had so far, A and B would replace C.
    ReadChosen({First, Missing});
    ASSERT_EQ(View.Messages.size(), 1u);
    EXPECT_EQ(View.Messages[0].Caption, "Quenteb");
    EXPECT_EQ(View.Messages[0].Text, "ﾌｧｲﾙが見つかりません.\n" + Missing);
    EXPECT_EQ(View.Messages[0].Icon, TMessageIcon::Error);
    EXPECT_FALSE(View.Messages[0].UnderWaitCursor);
    EXPECT_EQ(View.List.Lines, Lines);
    // With C as the only entry the averages equal the totals.
    EXPECT_EQ(FiguresOf(View), (std::vector<std::string>{"1", "4,000", "12", "4,000", "12"}));
    // Nothing half-loaded is ever sorted or saved.
    Logic.Sort();
    EXPECT_EQ(View.List.Lines, Lines);
    EXPECT_EQ(Saved(), Crlf({C}));
    // The command line and a drop read as Read does.
    Logic.ReadFiles({Missing});
    // The messages were not cleared, so the second one is that of this read.
    EXPECT_EQ(View.Messages.size(), 2u);
    EXPECT_EQ(Order(), "C");
}

TEST_F(WindowLogicTest, AFailedWriteIsReported)
{
    // A file below a file; which error that is, is the platform's.
    const std::string Target = First + "/below.txt";
    std::string Report;
    try {
        // Saves once directly to learn the platform's wording, then expects the window to report
        // the same text with the path below it. Had this save succeeded, the empty report would
        // stop the test.
        Save({}, Target);
    } catch (const EInOutError& Error) {
        Report = std::string(Error.what()) + ".\n" + Target;
    }
    ASSERT_FALSE(Report.empty());
    ReadChosen({First});
    View.SaveAnswers.push_back({Target});
    Logic.Write();
    ASSERT_EQ(View.Messages.size(), 1u);
    EXPECT_EQ(View.Messages[0].Text, Report);
    EXPECT_EQ(View.Messages[0].Icon, TMessageIcon::Error);
    // The failed save takes nothing from the list: both entries of the first file are still there.
    EXPECT_EQ(View.List.Lines.size(), 2u);
}

TEST_F(WindowLogicTest, RunningOutOfMemoryIsReported)
{
    // Both commands are run through a member pointer, each on a window of its own.
    for (const auto Command : {&TWindowLogic::Read, &TWindowLogic::Write}) {
        TScriptedView Face;
        TWindowLogic Window(Face);
        Face.Logic = &Window;
        // The library is read before memory runs out, since Write opens no dialog without one and
        // would then have nothing to fail at.
        Window.ReadFiles({First});
        Face.OutOfMemory = true;
        (Window.*Command)();
        ASSERT_EQ(Face.Messages.size(), 1u);
        EXPECT_EQ(Face.Messages[0].Text, "ﾒﾓﾘが足りません.");
        EXPECT_EQ(Face.Messages[0].Icon, TMessageIcon::Error);
        EXPECT_EQ(Face.List.Lines.size(), 2u);
    }
}

// Files without entries (a password file, a listing's index page) say so,
// naming them, and replace nothing: the library read before stays listed,
// counted and saved, as after a failed Read.
TEST_F(WindowLogicTest, FilesWithoutEntriesAreNamedAndKeepTheLibraryShown)
{
    ReadChosen({First, Second});
    View.Type("d");
    const std::vector<std::string> Shown = View.List.Lines;
    const std::string None = Dir.Write("none.txt", Crlf({ListingHeading, "", "free text"}));
    // The name outside ASCII must come through unharmed into the message.
    const std::string Index = Dir.Write("索引.html", "<html><body>Library</body></html>\n");
    ReadChosen({None, Index});
    ASSERT_EQ(View.Messages.size(), 1u);
    EXPECT_EQ(View.Messages[0].Text, None + ", " + Index + ": ﾗｲﾌﾞﾗﾘﾃﾞｰﾀが見つかりませんでした。");
    EXPECT_EQ(View.Messages[0].Caption, "Quenteb");
    EXPECT_EQ(View.Messages[0].Icon, TMessageIcon::None);
    EXPECT_FALSE(View.Messages[0].UnderWaitCursor);
    EXPECT_TRUE(View.Waiting.empty());
    // Asks the logic for the lines again instead of comparing those last shown, so a library
    // replaced without telling the view would be noticed.
    EXPECT_EQ(View.Drawn(), Shown);
    EXPECT_EQ(FiguresOf(View), (std::vector<std::string>{"2", "4,020", "42", "2,010", "21"}));
    EXPECT_EQ(View.FindCount, "2 / 3 件");
    EXPECT_TRUE(View.Enabled.at(TCommandButton::Write));
    EXPECT_TRUE(View.Enabled.at(TCommandButton::Sort));
    // Ending the search shows that all three entries are still held, not just the two that were
    // listed.
    View.Type("");
    EXPECT_EQ(Order(), "BCA");
    EXPECT_EQ(Saved(), Crlf({B, C, A}));
}

// Before any library, Write and Sort stay disabled, and the commands
// themselves do nothing even if a face calls them: no dialog, no file.
TEST_F(WindowLogicTest, WithoutALibraryWriteAndSortDoNothing)
{
    ReadChosen({Dir.Write("none.txt", Crlf({ListingHeading, "free text"}))});
    ASSERT_EQ(View.Messages.size(), 1u);
    EXPECT_EQ(View.Messages[0].Text, Dir.Path("none.txt") + ": ﾗｲﾌﾞﾗﾘﾃﾞｰﾀが見つかりませんでした。");
    EXPECT_FALSE(Logic.Loaded());
    EXPECT_FALSE(View.Enabled.at(TCommandButton::Write));
    EXPECT_FALSE(View.Enabled.at(TCommandButton::Sort));
    EXPECT_FALSE(View.Figures);
    EXPECT_FALSE(View.Mark);
    const std::string Path = Dir.Path("saved.txt");
    // An answer lies ready, so if Write did open its dialog, the file would be written and the
    // checks below would fail.
    View.SaveAnswers.push_back({Path});
    Logic.Write();
    Logic.Sort();
    EXPECT_TRUE(View.SaveCaptions.empty());
    EXPECT_FALSE(std::filesystem::exists(Path));
    EXPECT_TRUE(View.List.Lines.empty());
    // The one wait cursor belongs to the read; the sort must return before it shows its own.
    EXPECT_TRUE(View.WaitedAt == std::vector<TWaitPlace>{TWaitPlace::List});
    EXPECT_EQ(View.Messages.size(), 1u);
}

TEST_F(WindowLogicTest, AFullLibraryStopsWithAMessage)
{
    std::vector<std::string> Lines;
    for (int i = 1; i <= 10000; ++i) Lines.push_back(EntryLine(i % 1000, i == 5000 ? "MIDDLE" : "ID", 1, 1));
    ReadChosen({Dir.Write("full.txt", Crlf(Lines)), First});
    ASSERT_EQ(View.List.Lines.size(), 10000u);
    // Every number five places wide, so that the columns stay in line.
    EXPECT_EQ(View.List.Lines.front().substr(0, 6), "    1 ");
    EXPECT_EQ(View.List.Lines.back().substr(0, 6), "10000 ");
    EXPECT_EQ(View.List.PositionWidth, 5u);
    // A search that shows fewer lines numbers them in four places again.
    View.Type("middle");
    EXPECT_EQ(View.List.Lines, std::vector<std::string>{"   1 " + Lines[4999]});
    EXPECT_EQ(View.List.PositionWidth, 4u);
    View.Type("");
    EXPECT_EQ(View.Figures->Count, "10,000");
    ASSERT_EQ(View.Messages.size(), 1u);
    EXPECT_EQ(View.Messages[0].Text,
              "ﾃﾞｰﾀ数が上限の 10,000 件に達したため、" + First + " の 2 行目から先の 2 件は読み込みませんでした。");
    EXPECT_FALSE(View.Messages[0].UnderWaitCursor);
    // Reaching the limit is no failure: the entries read are listed and can be sorted.
    EXPECT_TRUE(View.Enabled.at(TCommandButton::Sort));
}

TEST_F(WindowLogicTest, AFullLibraryNeverReplacesAFileItReadAndSaysWhatItLeavesOut)
{
    std::vector<std::string> Lines;
    // One entry more than the limit, so exactly one is left out of the library.
    for (int i = 1; i <= 10001; ++i) Lines.push_back(EntryLine(i % 1000, "ID", 1, 1));
    const std::string Full = Dir.Write("full.txt", Crlf(Lines));
    ReadChosen({Full});
    View.Messages.clear();
    // Under another name too: the file is the one read.
    const std::string Link = Dir.Path("./full.txt");
    // Writing over the file that was read would lose the entry left out, so both formats are
    // refused, each with a message of its own.
    for (const auto& [Path, Format] : {std::pair{Full, TSaveFormat::Listing}, std::pair{Link, TSaveFormat::Csv}}) {
        View.SaveAnswers.push_back({Path, Format});
        Logic.Write();
    }
    EXPECT_EQ(TTempDir::ReadFile(Full), Crlf(Lines));
    ASSERT_EQ(View.Messages.size(), 2u);
    EXPECT_EQ(View.Messages[0].Text, Full + " は読み込んだﾌｧｲﾙです。上限を超えて読み込まなかった 1 件が失われるため、書込みを中止しました。");
    EXPECT_EQ(View.Messages[1].Text, Link + " は読み込んだﾌｧｲﾙです。上限を超えて読み込まなかった 1 件が失われるため、書込みを中止しました。");

    View.Messages.clear();
    // Drops the entry that was not read. All Refs are 1, so the sort after the read has only ties
    // and must keep them in the order of the file for this comparison to hold.
    Lines.pop_back();
    EXPECT_EQ(Saved(), Crlf(Lines));
    // Another file may be written, as the one read still has everything, but the user is told what
    // the new one lacks.
    ASSERT_EQ(View.Messages.size(), 1u);
    EXPECT_EQ(View.Messages[0].Text, Dir.Path("saved.txt") + " には上限を超えて読み込まなかった 1 件は含まれていません。");
}

TEST_F(WindowLogicTest, FindNarrowsTheListToTheEntriesHoldingEveryWord)
{
    // The words may stand in different columns: "pcs b.lzh" fits only A, by its ID and its file
    // name. Case, width and the kind of kana do not count, so hiragana finds half-width katakana.
    // With no entry found the averages are dashes, as there is nothing to divide by.
    struct TCase {
        const char* Query;
        const char* Expected;  // in the order listed (Ref, descending)
        std::vector<std::string> Figures;
    } Cases[] = {
        {"third", "C", {"1", "4,000", "12", "4,000", "12"}},
        {"lzh", "BCA", AllFigures},
        {"pcs b.lzh", "A", {"1", "1,500", "7", "1,500", "7"}},
        {"かな", "A", {"1", "1,500", "7", "1,500", "7"}},
        {"ＧＣＢ", "B", {"1", "20", "30", "20", "30"}},
        {"d", "BC", {"2", "4,020", "42", "2,010", "21"}},
        {"nothing", "", {"0", "0", "0", "-", "-"}},
    };
    ReadChosen({First, Second});
    const std::vector<std::string> Everything = View.List.Lines;
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Query);
        View.Type(Case.Query);
        // A search leaves entries out but does not reorder them, so the letters keep their order
        // by Ref.
        EXPECT_EQ(Order(), Case.Expected);
        // One query finds nothing, and an empty list has no first line to look at.
        if (!View.List.Lines.empty()) {
            EXPECT_EQ(View.List.Lines.front().substr(0, 5), "   1 ");
        }
        EXPECT_EQ(FiguresOf(View), Case.Figures);
        EXPECT_EQ(View.FindCount, std::to_string(std::string(Case.Expected).size()) + " / 3 件");
        EXPECT_TRUE(View.Messages.empty());
        // An empty field shows everything again, as before any search.
        View.Type("");
        EXPECT_EQ(View.List.Lines, Everything);
        EXPECT_EQ(FiguresOf(View), AllFigures);
        EXPECT_EQ(View.FindCount, "");
    }
}

// A paste too long to search whole: its first 256 characters are searched
// for, and the note beside the field says so in place of the count.
TEST_F(WindowLogicTest, AQueryTooLongIsCutWithANote)
{
    ReadChosen({First, Second});
    // 1 + 254 + 1 makes exactly 256 characters, so the q is still searched for as a second word,
    // and no entry holds it. One blank more pushes it to place 257, where it is cut off, and d
    // alone finds B and C.
    View.Type("d" + std::string(254, ' ') + "q");
    EXPECT_EQ(Order(), "");
    EXPECT_EQ(View.FindCount, "0 / 3 件");
    View.Type("d" + std::string(255, ' ') + "q");
    EXPECT_EQ(Order(), "BC");
    EXPECT_EQ(FiguresOf(View), (std::vector<std::string>{"2", "4,020", "42", "2,010", "21"}));
    EXPECT_EQ(View.FindCount, "256字まで検索");
    // A query that fits again brings the count back in place of the note.
    View.Type("d");
    EXPECT_EQ(View.FindCount, "2 / 3 件");
}

TEST_F(WindowLogicTest, SortAndHeadingClicksKeepTheSearch)
{
    ReadChosen({First, Second});
    View.Type("d");
    Choose(0, 0);
    // The sort orders the entries the search has left: by No, descending, C comes before B.
    Logic.Sort();
    EXPECT_EQ(Order(), "CB");
    Logic.HeadingClick(TSortKey::No);  // No again: ascending
    EXPECT_EQ(Order(), "BC");
    EXPECT_EQ(View.FindCount, "2 / 3 件");
    EXPECT_EQ(View.Figures->Count, "2");
}

TEST_F(WindowLogicTest, ANewReadAppliesTheSearch)
{
    // Without a library the search is only remembered: there is nothing to count, so neither count
    // nor figures appear.
    View.Type("d");
    EXPECT_EQ(View.FindCount, "");
    EXPECT_FALSE(View.Figures);
    ReadChosen({First, Second});
    EXPECT_EQ(Order(), "BC");
    EXPECT_EQ(View.FindCount, "2 / 3 件");
    EXPECT_EQ(FiguresOf(View), (std::vector<std::string>{"2", "4,020", "42", "2,010", "21"}));
    // A library the search finds nothing in is not an empty library.
    ReadChosen({First});
    EXPECT_EQ(Order(), "B");
    View.Type("third");
    EXPECT_EQ(Order(), "");
    EXPECT_TRUE(View.Messages.empty());
}

TEST_F(WindowLogicTest, CopyTakesTheSelectedEntriesInListOrder)
{
    ReadChosen({First, Second});
    Logic.CopySelection();  // nothing selected: the clipboard stays
    EXPECT_EQ(View.Clipboard, "");
    // The rows are given out of order on purpose. The list is B, C, A, so rows 0 and 2 must come
    // out as B, then A, without place numbers and with no line break after the last.
    View.Selected = {2, 0};
    Logic.CopySelection();
    EXPECT_EQ(View.Clipboard, B + "\n" + AShown);
    View.Type("d");
    // Rows count within the narrowed list: with B and C shown, row 1 is C.
    View.Selected = {1};
    Logic.CopySelection();
    EXPECT_EQ(View.Clipboard, C);
}

// Esc comes from anywhere in the window (the list, a button, the field):
// while a search narrows the list it only ends the search, with the
// library, its order and its figures kept.
TEST_F(WindowLogicTest, EscapeEndsTheSearchBeforeItClosesTheWindow)
{
    ReadChosen({First, Second});
    Choose(0, 1);
    Logic.Sort();
    View.Type("d");
    ASSERT_EQ(Order(), "BC");
    // The scripted view empties its field without reporting an edit, so the logic has to end the
    // search and show the whole list by itself.
    Logic.Escape();
    EXPECT_FALSE(View.Closed);
    EXPECT_EQ(View.Search, "");
    // The order chosen before the search is back as well: by No, ascending, not the starting order
    // BCA.
    EXPECT_EQ(Order(), "ABC");
    EXPECT_EQ(FiguresOf(View), AllFigures);
    EXPECT_EQ(View.FindCount, "");
    EXPECT_TRUE(Logic.Loaded());
    Logic.Escape();
    EXPECT_TRUE(View.Closed);
    // The view asks the logic whether it may close and keeps the answer. Once that has happened
    // the library is no longer loaded.
    EXPECT_FALSE(Logic.Loaded());

    // With nothing read and no search, Esc closes at once.
    TScriptedView Face;
    TWindowLogic Window(Face);
    Face.Logic = &Window;
    Window.FormCreate();
    Window.Escape();
    EXPECT_TRUE(Face.Closed);
}

// The form's headings (design pixels, a half-width cell of 8): the mark
// goes after each caption but "Ref"'s, which "T" follows a cell later, and
// is then a cell clear of every other heading.
TEST(HeadingMark, StandsAfterTheCaptionUnlessTheNextHeadingIsTooClose)
{
    struct THeading {
        const char* Caption;
        int Left, Width;
    };
    // After Ref, which ends at 328, a mark would reach 336, where T begins. It therefore stands a
    // cell before the caption, at 304 - 8 = 296, which still leaves 16 pixels to the end of Byte
    // at 280.
    const THeading Headings[] = {{"SortNo", 0, 48}, {"No", 56, 16},   {"ID", 112, 16},       {"Date", 176, 32}, {"Byte", 248, 32},
                                 {"Ref", 304, 24},  {"T", 336, 8},    {"FileName", 368, 64}, {"SoftName", 480, 64}};
    // The left edge expected for each mark. T is missing here because it has no mark, which is how
    // the loop knows to skip it.
    const std::map<std::string, int> Expected = {{"No", 72}, {"ID", 128}, {"Date", 208}, {"Byte", 280},
                                                 {"Ref", 296}, {"FileName", 432}, {"SoftName", 544}};
    const int Cell = 8;
    // Starts at 1 because SortNo takes no mark; it is still among the headings that the marks must
    // keep clear of.
    for (std::size_t i = 1; i < std::size(Headings); ++i) {
        const THeading& Heading = Headings[i];
        const auto Found = Expected.find(Heading.Caption);
        if (Found == Expected.end()) continue;  // T does not sort
        SCOPED_TRACE(Heading.Caption);
        const int Next = i + 1 < std::size(Headings) ? Headings[i + 1].Left : 568;  // the search field
        const int Left = MarkLeft(Heading.Left, Heading.Left + Heading.Width, Next, Cell);
        EXPECT_EQ(Left, Found->second);
        // The mark touches its own caption on one side or the other, with no gap.
        EXPECT_TRUE(Left == Heading.Left - Cell || Left == Heading.Left + Heading.Width);
        for (const THeading& Other : Headings) {
            if (&Other != &Heading) {
                // Either the mark and one free cell end before the other heading begins, or that
                // heading and one free cell end before the mark. For Ref and T that is 296 + 16 =
                // 312, at most 336.
                EXPECT_TRUE(Left + Cell + Cell <= Other.Left || Other.Left + Other.Width + Cell <= Left) << Other.Caption;
            }
        }
    }
}

TEST_F(WindowLogicTest, ExitClosesTheWindowBeforeAnyRead)
{
    // Leaving needs no library, and the window closes without a message.
    Logic.Exit();
    EXPECT_TRUE(View.Closed);
    EXPECT_TRUE(View.Messages.empty());
}

} // namespace
