// The list of a full library in the window of this process: 10,000 lines
// it never holds as text, drawn as the logic has them, selected, copied and
// scrolled as a list box of text would be.
#include "FullListing.h"
#include "Handles.h"
#include "MainWindow.h"
#include "PendingMessages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

using namespace quenteb;

namespace {

constexpr int FullLibrary = TFullListing::Entries;

// Gives an empty string when the clipboard can't be opened or holds no Unicode text.
std::string ClipboardText()
{
    std::wstring Held;
    if (!OpenClipboard(nullptr)) return {};
    if (HANDLE Data = GetClipboardData(CF_UNICODETEXT)) {
        const TGlobalLock Text(Data);
        if (Text) Held = static_cast<const wchar_t*>(Text.Get());
    }
    CloseClipboard();
    // A length of -1 counts the terminating null too, so even empty text gives a size of 1;
    // pop_back then takes that null off.
    std::string Narrow(static_cast<std::size_t>(WideCharToMultiByte(CP_UTF8, 0, Held.c_str(), -1, nullptr, 0, nullptr, nullptr)), '\0');
    WideCharToMultiByte(CP_UTF8, 0, Held.c_str(), -1, Narrow.data(), static_cast<int>(Narrow.size()), nullptr, nullptr);
    Narrow.pop_back();
    return Narrow;
}

// The clipboard's lines, ended or parted by CR LF.
std::vector<std::string> CopiedLines()
{
    const std::string Text = ClipboardText();
    std::vector<std::string> Lines;
    for (std::size_t Start = 0; Start < Text.size();) {
        // Without a further CR LF, find gives npos and min cuts it to the text's end. "a\r\nb\r\n"
        // gives "a" (0 to 1) and "b" (3 to 4), then Start is 6, the size, and no empty line is
        // added.
        const std::size_t End = std::min(Text.find("\r\n", Start), Text.size());
        Lines.push_back(Text.substr(Start, End - Start));
        Start = End + 2;
    }
    return Lines;
}

class ListTest : public testing::Test {
protected:
    void SetUp() override
    {
        Window = std::make_unique<TMainWindow>();
        Window->Logic().ReadFiles({Listing.Path.string()});
        ShowWindow(Window->Handle(), SW_SHOWNORMAL);
        DispatchPendingMessages();
        List = GetDlgItem(Window->Handle(), ListBox1);
    }

    // SendMessageW returns only when the window has handled the command, so a test can look at the
    // result straight away.
    void Command(int Id) { SendMessageW(Window->Handle(), WM_COMMAND, MAKEWPARAM(Id, 0), 0); }

    const TFullListing Listing;
    const std::set<std::string>& Lines = Listing.Lines;
    std::unique_ptr<TMainWindow> Window;
    HWND List = nullptr;
};

TEST_F(ListTest, AllTenThousandLinesAreListedAndSelectAllCopiesEveryEntry)
{
    ASSERT_EQ(SendMessageW(List, LB_GETCOUNT, 0, 0), FullLibrary);
    Command(CmdSelectAll);
    EXPECT_EQ(SendMessageW(List, LB_GETSELCOUNT, 0, 0), FullLibrary);
    Command(CmdCopy);
    const std::vector<std::string> Copied = CopiedLines();
    ASSERT_EQ(Copied.size(), static_cast<std::size_t>(FullLibrary));
    // The set ignores the order of the list but would also hide duplicates; together with the size
    // checked above, it shows that each entry was copied exactly once.
    EXPECT_EQ(std::set<std::string>(Copied.begin(), Copied.end()), Lines);
}

// Two lines apart, each copied as the entry it shows.
TEST_F(ListTest, TheSelectedLinesAreCopiedAsTheirEntries)
{
    // Rows count from 0. LB_SETSEL adds to a multiple selection, so row 2 stays selected when 9000
    // is.
    for (const int Row : {2, 9000}) SendMessageW(List, LB_SETSEL, TRUE, Row);
    Command(CmdCopy);
    const std::vector<std::string> Copied = CopiedLines();
    ASSERT_EQ(Copied.size(), 2u);
    const std::size_t Rows[] = {2, 9000};
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_TRUE(Lines.count(Copied[i])) << Copied[i];
        // The ID follows a four-character number and two spaces, so it is the eight characters
        // from 6, such as "ABC00003".
        const std::string Id = Copied[i].substr(6, 8);
        EXPECT_NE(Window->Logic().ListLine(Rows[i]).find(Id), std::string::npos) << Rows[i] << ": " << Id;
    }
}

// End goes to the last line, which is then on screen and drawn.
TEST_F(ListTest, EndScrollsToTheLastLineAndDrawsIt)
{
    SetFocus(List);
    SendMessageW(List, WM_KEYDOWN, VK_END, 0);
    SendMessageW(List, WM_KEYUP, VK_END, 0);
    UpdateWindow(List);
    DispatchPendingMessages();
    EXPECT_EQ(SendMessageW(List, LB_GETCARETINDEX, 0, 0), FullLibrary - 1);
    RECT Line, Client;
    SendMessageW(List, LB_GETITEMRECT, FullLibrary - 1, reinterpret_cast<LPARAM>(&Line));
    GetClientRect(List, &Client);
    EXPECT_GE(Line.top, Client.top);
    EXPECT_LE(Line.bottom, Client.bottom);
    // Drawn: the line holds more than one colour, its text on its background.
    const TWindowDc Context(List);
    std::set<COLORREF> Colours;
    for (LONG X = Line.left; X < std::min(Line.right, Line.left + 400L); ++X)
        for (LONG Y = Line.top; Y < Line.bottom; ++Y) Colours.insert(GetPixel(Context.Get(), X, Y));
    EXPECT_GT(Colours.size(), 1u);
    EXPECT_GT(SendMessageW(List, LB_GETSEL, FullLibrary - 1, 0), 0);
}

// The list scrolls sideways while a line is wider than it shows: not once
// a search leaves the wide line out, nor in a window wide enough for it.
TEST_F(ListTest, ItScrollsSidewaysOnlyWhileALineIsWiderThanIt)
{
    HWND Search = GetDlgItem(Window->Handle(), Edit1);
    const auto ScrollBarShows = [&] {
        DispatchPendingMessages();
        return (GetWindowLongPtrW(List, GWL_STYLE) & WS_HSCROLL) != 0;
    };
    EXPECT_TRUE(ScrollBarShows());
    SendMessageW(List, WM_HSCROLL, SB_RIGHT, 0);
    EXPECT_GT(GetScrollPos(List, SB_HORZ), 0);
    // No 7 is in the wide line; "subtitle" is in it alone.
    SetWindowTextW(Search, L"7");
    EXPECT_FALSE(ScrollBarShows());
    SetWindowTextW(Search, L"subtitle");
    EXPECT_TRUE(ScrollBarShows());
    EXPECT_EQ(SendMessageW(List, LB_GETCOUNT, 0, 0), 1);
    SetWindowTextW(Search, L"7");
    SetWindowTextW(Search, L"");
    EXPECT_TRUE(ScrollBarShows());
    // Listed again while it fits, then narrowed.
    ShowWindow(Window->Handle(), SW_MAXIMIZE);
    EXPECT_FALSE(ScrollBarShows());
    SetWindowTextW(Search, L"subtitle");
    EXPECT_FALSE(ScrollBarShows());
    ShowWindow(Window->Handle(), SW_RESTORE);
    EXPECT_TRUE(ScrollBarShows());
}

} // namespace
