// The Win32 window driven from outside as a user would: the open dialog,
// every key both ways, a search, the save dialog with its replace question,
// and the bytes saved against quenteb-sort.exe's for the same steps (which
// the Windows build's comparison holds to the Linux program's).
#include "RunProgram.h"
#include "WindowDriver.h"

#include <commctrl.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

using namespace quenteb;

namespace {

const char* const KeyNames[KeyCount] = {"No", "Byte", "Ref", "ID", "FileName", "Date", "SoftName"};

std::wstring Wide(const std::string& Utf8) { return FromUtf8(Utf8).wstring(); }
std::string Narrow(const std::wstring& Utf16) { return ToUtf8(std::filesystem::path(Utf16)); }

class WindowTest : public testing::Test {
protected:
    void SetUp() override
    {
        for (const char* Name : {"library1.txt", "library2.txt"})
            Folder.Write(Name, TTempDir::ReadFile(std::string(EXAMPLES_DIR) + "/" + Name));
    }

    // quenteb-sort.exe's output for the same files and options.
    std::string Expected(std::vector<std::string> Options) const
    {
        Options.insert(Options.end(), Files.begin(), Files.end());
        const TRunResult Run = RunProgram(QUENTEB_SORT, Options);
        EXPECT_EQ(Run.ExitCode, 0) << Run.Err;
        return Run.Out;
    }

    // Reads the two samples through the open dialog; the files in the order
    // the window was given them (its hidden list of chosen paths).
    void ReadSamples(TWindowDriver& Window)
    {
        Window.ClickLater(BitBtn1);
        Window.OpenFiles(Wide(Folder.Path("")), {L"library2.txt", L"library1.txt"});
        Files.clear();
        for (int Row = 0; Row < 2; ++Row) Files.push_back(Narrow(Window.ListLine(ListBox2, Row)));
    }

    TTempDir Folder;
    std::vector<std::string> Files;
};

TEST_F(WindowTest, ReadSortFindAndWriteSaveWhatQuentebSortWrites)
{
    TWindowDriver Window(Wide(QUENTEB_WINDOW), {});
    EXPECT_EQ(Narrow(Window.Caption(Window.Window())), "Quenteb Ver1.00");
    EXPECT_FALSE(Window.Enabled(BitBtn2));
    EXPECT_FALSE(Window.Enabled(BitBtn3));
    Window.Click(RadioGroup1Item + 0);
    ReadSamples(Window);
    ASSERT_EQ(Files.size(), 2u);
    const std::string All = Expected({});
    const int Entries = static_cast<int>(std::count(All.begin(), All.end(), '\n'));
    ASSERT_GT(Entries, 0);
    EXPECT_EQ(Window.ListCount(), Entries);
    EXPECT_EQ(Narrow(Window.Text(Label16)), std::to_string(Entries));
    EXPECT_TRUE(Window.Enabled(BitBtn2));
    EXPECT_TRUE(Window.Enabled(BitBtn3));

    // Each key read afresh descending, then turned ascending and sorted: a
    // sort keeps the order of equal entries, which is then the order read,
    // as quenteb-sort has it. The same file every time: from the second
    // save on, the replace question comes.
    const std::string Saved = Folder.Path("saved.txt");
    bool Exists = false;
    for (int Key = 0; Key < KeyCount; ++Key) {
        SCOPED_TRACE(KeyNames[Key]);
        Window.Click(RadioGroup1Item + Key);
        Window.Click(RadioGroup2Item + 0);
        if (Key > 0) ReadSamples(Window);
        Window.ClickLater(BitBtn2);
        Window.SaveAs(Wide(Saved), 1, Exists);
        Exists = true;
        EXPECT_EQ(Folder.Read("saved.txt"), Expected({"-k", KeyNames[Key], "-d"}));
        Window.Click(RadioGroup2Item + 1);
        Window.Click(BitBtn3);
        Window.ClickLater(BitBtn2);
        Window.SaveAs(Wide(Saved), 1, true);
        EXPECT_EQ(Folder.Read("saved.txt"), Expected({"-k", KeyNames[Key], "-a"}));
    }

    // A search narrows the list, its figures and what is saved, as a listing and as CSV.
    Window.Type(Edit1, L"高速");
    const std::string Found = Expected({"-k", "SoftName", "-a", "--find=高速"});
    const int FoundCount = static_cast<int>(std::count(Found.begin(), Found.end(), '\n'));
    ASSERT_GT(FoundCount, 0);
    ASSERT_LT(FoundCount, Entries);
    EXPECT_EQ(Window.ListCount(), FoundCount);
    EXPECT_EQ(Narrow(Window.Text(Label21)), std::to_string(FoundCount) + " / " + std::to_string(Entries) + " 件");
    Window.ClickLater(BitBtn2);
    Window.SaveAs(Wide(Saved), 1, true);
    EXPECT_EQ(Folder.Read("saved.txt"), Found);
    Window.ClickLater(BitBtn2);
    Window.SaveAs(Wide(Folder.Path("saved.csv")), 2, false);
    const std::string FoundCsv = Expected({"-k", "SoftName", "-a", "--find=高速", "--csv-spreadsheet"});
    EXPECT_EQ(Folder.Read("saved.csv"), FoundCsv);

    // A name typed without an extension is kept for a listing and gets
    // ".csv" for CSV, before the replace question: "all" is not replaced,
    // and the question comes only once "all.csv" exists.
    Window.ClickLater(BitBtn2);
    Window.SaveAs(Wide(Folder.Path("all")), 1, false);
    EXPECT_EQ(Folder.Read("all"), Found);
    Window.ClickLater(BitBtn2);
    Window.SaveAs(Wide(Folder.Path("all")), 2, false);
    EXPECT_EQ(Folder.Read("all.csv"), FoundCsv);
    EXPECT_EQ(Folder.Read("all"), Found);
    Window.ClickLater(BitBtn2);
    Window.SaveAs(Wide(Folder.Path("all")), 2, true);
    EXPECT_EQ(Folder.Read("all.csv"), FoundCsv);

    // Esc, wherever the focus is, ends a search and keeps the library;
    // without a search it exits.
    for (const int Where : {ListBox1, Edit1, BitBtn1}) {
        SCOPED_TRACE(Where);
        Window.Type(Edit1, L"高速");
        ASSERT_EQ(Window.ListCount(), FoundCount);
        Window.PressKey(Where, VK_ESCAPE);
        ASSERT_TRUE(AwaitCondition([&] { return Window.Text(Edit1).empty(); }));
        EXPECT_EQ(Window.ListCount(), Entries);
        EXPECT_TRUE(IsWindowVisible(Window.Window()));
    }
    Window.PressKey(ListBox1, VK_ESCAPE);
    EXPECT_EQ(Window.AwaitExit(), 0u);
}

TEST_F(WindowTest, HeadingsChooseTheKeyTurnTheOrderAndCarryTheMark)
{
    Files = {Folder.Path("library1.txt")};
    TWindowDriver Window(Wide(QUENTEB_WINDOW), {Wide(Files[0])});
    const auto ClickHeading = [&](int Id) {
        SendMessageW(Window.Window(), WM_COMMAND, MAKEWPARAM(Id, STN_CLICKED), reinterpret_cast<LPARAM>(Window.Control(Id)));
    };
    const auto Checked = [&](int Id) { return SendMessageW(Window.Control(Id), BM_GETCHECK, 0, 0) == BST_CHECKED; };
    // After the caption, or before it where the next heading is too close.
    const auto MarkBeside = [&](int Heading) {
        RECT Mark, Label;
        GetWindowRect(Window.Control(SortMark), &Mark);
        GetWindowRect(Window.Control(Heading), &Label);
        return IsWindowVisible(Window.Control(SortMark)) && (Mark.left == Label.right || Mark.right == Label.left);
    };
    EXPECT_EQ(Narrow(Window.Text(SortMark)), "▼");
    EXPECT_TRUE(MarkBeside(Label7));
    // "Ref" is followed by "T" a cell later: its mark stands before it.
    RECT Mark, Ref, T;
    GetWindowRect(Window.Control(SortMark), &Mark);
    GetWindowRect(Window.Control(Label7), &Ref);
    GetWindowRect(Window.Control(Label8), &T);
    EXPECT_EQ(Mark.right, Ref.left);
    EXPECT_LT(Ref.right, T.left);

    ClickHeading(Label6);
    EXPECT_TRUE(Checked(RadioGroup1Item + 1));
    EXPECT_TRUE(Checked(RadioGroup2Item + 0));
    EXPECT_TRUE(MarkBeside(Label6));
    ClickHeading(Label6);
    EXPECT_TRUE(Checked(RadioGroup2Item + 1));
    EXPECT_EQ(Narrow(Window.Text(SortMark)), "▲");

    // Choosing a key does not sort; Enter does.
    Window.Click(RadioGroup1Item + 4);
    EXPECT_TRUE(MarkBeside(Label6));
    Window.PressKey(ListBox1, VK_RETURN);
    ASSERT_TRUE(AwaitCondition([&] { return MarkBeside(Label9); }));
}

// Tab reads the form left to right, top to bottom; Down in the search
// field goes to the list's first line.
TEST_F(WindowTest, TabFollowsTheFormAndDownGoesFromTheSearchToTheList)
{
    Files = {Folder.Path("library1.txt")};
    TWindowDriver Window(Wide(QUENTEB_WINDOW), {Wide(Files[0])});
    ASSERT_TRUE(AwaitCondition([&] { return Window.ListCount() > 0; }));
    Window.Command(CmdFind);
    ASSERT_TRUE(AwaitCondition([&] { return Window.Focused() == Edit1; }));
    const int Order[] = {ListBox1, RadioGroup1Item + 2, RadioGroup2Item + 0, BitBtn1, BitBtn4, BitBtn2, BitBtn3, ExitBtn, Edit1};
    for (const int Next : Order) {
        Window.PressKey(Window.Focused(), VK_TAB);
        ASSERT_TRUE(AwaitCondition([&] { return Window.Focused() == Next; }, std::chrono::seconds(5)))
            << "expected " << Next << ", focus on " << Window.Focused();
    }
    Window.PressKey(Edit1, VK_DOWN);
    ASSERT_TRUE(AwaitCondition([&] { return Window.Focused() == ListBox1; }, std::chrono::seconds(5)));
    EXPECT_EQ(SendMessageW(Window.Control(ListBox1), LB_GETSELCOUNT, 0, 0), 1);
    EXPECT_GT(SendMessageW(Window.Control(ListBox1), LB_GETSEL, 0, 0), 0);
    EXPECT_EQ(SendMessageW(Window.Control(ListBox1), LB_GETCARETINDEX, 0, 0), 0);
}

// Characters typed on the list go to the next line whose shown text starts
// with them, its sort number padded to four places: selected alone, the
// caret and the anchor on it, as a click leaves it, and scrolled into view.
// After a pause, what is typed is a new prefix; a character no line starts
// with moves nothing.
TEST_F(WindowTest, TypingOnTheListGoesToTheNextLineItBegins)
{
    Files = {Folder.Path("library1.txt")};
    TWindowDriver Window(Wide(QUENTEB_WINDOW), {Wide(Files[0])});
    ASSERT_TRUE(AwaitCondition([&] { return Window.ListCount() > 0; }));
    ASSERT_EQ(Window.ListCount(), 40);
    HWND List = Window.Control(ListBox1);
    const auto Pause = [] { Sleep(GetDoubleClickTime() + 200); };
    const auto AwaitLine = [&](int Row) {
        SCOPED_TRACE(Row);
        ASSERT_TRUE(AwaitCondition([&] { return SendMessageW(List, LB_GETCARETINDEX, 0, 0) == Row; },
                                   std::chrono::seconds(5)))
            << "caret on " << SendMessageW(List, LB_GETCARETINDEX, 0, 0);
        EXPECT_EQ(SendMessageW(List, LB_GETSELCOUNT, 0, 0), 1);
        EXPECT_GT(SendMessageW(List, LB_GETSEL, Row, 0), 0);
        EXPECT_EQ(SendMessageW(List, LB_GETANCHORINDEX, 0, 0), Row);
        RECT Line, Client;
        SendMessageW(List, LB_GETITEMRECT, Row, reinterpret_cast<LPARAM>(&Line));
        GetClientRect(List, &Client);
        EXPECT_GE(Line.top, Client.top);
        EXPECT_LE(Line.bottom, Client.bottom);
    };
    Window.Command(CmdFind);
    Window.PressKey(Edit1, VK_DOWN);
    ASSERT_TRUE(AwaitCondition([&] { return Window.Focused() == ListBox1; }, std::chrono::seconds(5)));
    // "  1" from the first line: a space to the second line, another to the
    // third, then "  10", the tenth.
    Window.TypeOn(ListBox1, L"  1");
    AwaitLine(9);
    // "  3": "  30", off the screen until then.
    Pause();
    Window.TypeOn(ListBox1, L"  3");
    AwaitLine(29);
    // "x" goes nowhere, nor does "x " after it; a space after a pause goes
    // to the next line.
    Pause();
    Window.TypeOn(ListBox1, L"x ");
    Pause();
    Window.TypeOn(ListBox1, L" ");
    AwaitLine(30);
    // "   1": on past the 40th line, round to the first.
    Pause();
    Window.TypeOn(ListBox1, L"   1");
    AwaitLine(0);
}

// Ctrl+K asks the system's folder picker; checked against an empty folder,
// every entry is missing, and the status heading shows.
TEST_F(WindowTest, CheckAsksTheSystemsFolderPickerAndMarksTheLines)
{
    Files = {Folder.Path("library1.txt")};
    TWindowDriver Window(Wide(QUENTEB_WINDOW), {Wide(Files[0])});
    ASSERT_TRUE(AwaitCondition([&] { return Window.ListCount() > 0; }));
    const int Count = Window.ListCount();
    std::filesystem::create_directory(FromUtf8(Folder.Path("empty")));
    Window.Command(CmdCheck);
    Window.ChooseFolder(Wide(Folder.Path("empty")));
    const std::wstring Expected = L"○0 △0 ×" + std::to_wstring(Count) + L" ？0 未登録0";
    ASSERT_TRUE(AwaitCondition([&] { return Window.Text(Label22) == Expected; }, std::chrono::seconds(10)))
        << Narrow(Window.Text(Label22));
    EXPECT_TRUE(IsWindowVisible(Window.Control(Label1)));
    EXPECT_EQ(Window.ListCount(), Count);
}

TEST_F(WindowTest, ErrorReportNamesTheFileOnItsSecondLine)
{
    const std::string Missing = Folder.Path("missing.txt");
    TWindowDriver Window(Wide(QUENTEB_WINDOW), {Wide(Missing)});
    const TMessageBoxShown Box = Window.AnswerMessageBox();
    EXPECT_EQ(Narrow(Box.Caption), "Quenteb");
    const std::string Report = Narrow(Box.Text);
    const std::size_t LineEnd = Report.find('\n');
    ASSERT_NE(LineEnd, std::string::npos) << Report;
    EXPECT_EQ(Report[LineEnd - 1], '.');
    EXPECT_EQ(Report.substr(LineEnd + 1), Missing);
    EXPECT_FALSE(Window.Enabled(BitBtn3));
}

// The window's tooltips, found as the tooltip window it owns: one for each
// button and the search field, each naming its key, and one for each key
// heading and the status heading, as the form has them.
TEST_F(WindowTest, ButtonsTheSearchFieldAndTheKeyHeadingsHaveTooltips)
{
    TWindowDriver Window(Wide(QUENTEB_WINDOW), {});
    HWND Tooltip = nullptr;
    for (HWND Candidate = FindWindowExW(nullptr, nullptr, TOOLTIPS_CLASSW, nullptr); Candidate && !Tooltip;
         Candidate = FindWindowExW(nullptr, Candidate, TOOLTIPS_CLASSW, nullptr))
        if (GetWindow(Candidate, GW_OWNER) == Window.Window()) Tooltip = Candidate;
    ASSERT_NE(Tooltip, nullptr);
    // The texts are the form's (FormDesign.inc); another process cannot read them back.
    // The last, the list's, tells where a checked line's file was found.
    EXPECT_EQ(SendMessageW(Tooltip, TTM_GETTOOLCOUNT, 0, 0), 6 + KeyCount + 1 + 1);
}

// Answered on standard output without a window, as on Linux.
TEST(WindowProgramTest, VersionAndHelpAnswerWithoutAWindow)
{
    const TRunResult Version = RunProgram(QUENTEB_WINDOW, {"--version"});
    EXPECT_EQ(Version.ExitCode, 0);
    EXPECT_EQ(Version.Out, "quenteb " QUENTEB_VERSION "\n");
    const TRunResult Help = RunProgram(QUENTEB_WINDOW, {"--help"});
    EXPECT_EQ(Help.ExitCode, 0);
    EXPECT_TRUE(Help.Out.starts_with("Usage: quenteb [FILE...]\n")) << Help.Out;
    const TRunResult Bad = RunProgram(QUENTEB_WINDOW, {"--bogus"});
    EXPECT_EQ(Bad.ExitCode, 2);
    EXPECT_NE(Bad.Err.find("Try 'quenteb --help'"), std::string::npos) << Bad.Err;
}

} // namespace
