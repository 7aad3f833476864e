// The window of this process in English: every caption, cue and tooltip of
// the form from the catalogue, the column names as they are; the list's menu
// and the progress box in both languages; and each English caption within
// its control, no control over another, at 96, 144 and 192 dpi.
#include "FormControl.h"
#include "ListMenu.h"
#include "MainWindow.h"
#include "PendingMessages.h"
#include "Speaking.h"
#include "WindowTexts.h"
#include "platform/Utf16.h"

#include <commctrl.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace quenteb;

namespace {

std::wstring TextOf(HWND Control)
{
    wchar_t Text[1024] = {};
    GetWindowTextW(Control, Text, 1024);
    return Text;
}

bool Latin(const std::wstring& Text)
{
    return std::all_of(Text.begin(), Text.end(), [](wchar_t Character) { return Character < 0x80; });
}

// The window's tooltip, which it owns.
HWND TooltipOf(HWND Window)
{
    for (HWND Candidate = FindWindowExW(nullptr, nullptr, TOOLTIPS_CLASSW, nullptr); Candidate;
         Candidate = FindWindowExW(nullptr, Candidate, TOOLTIPS_CLASSW, nullptr))
        if (GetWindow(Candidate, GW_OWNER) == Window) return Candidate;
    return nullptr;
}

std::wstring TooltipText(HWND Tooltip, HWND Window, HWND Control)
{
    wchar_t Text[1024] = {};
    TTTOOLINFOW Tool{};
    Tool.cbSize = sizeof Tool;
    Tool.hwnd = Window;
    Tool.uId = reinterpret_cast<UINT_PTR>(Control);
    Tool.lpszText = Text;
    SendMessageW(Tooltip, TTM_GETTEXTW, std::size(Text), reinterpret_cast<LPARAM>(&Tool));
    return Text;
}

// The controls of common controls 6, which quenteb.exe's manifest asks for
// (an edit field's cue is theirs), made while this lives.
class TCommonControls6 {
public:
    TCommonControls6()
    {
        ACTCTXW Wanted{};
        Wanted.cbSize = sizeof Wanted;
        Wanted.lpSource = QUENTEB_MANIFEST;
        Context = CreateActCtxW(&Wanted);
        Active = Context != INVALID_HANDLE_VALUE && ActivateActCtx(Context, &Cookie);
    }
    ~TCommonControls6()
    {
        if (Active) DeactivateActCtx(0, Cookie);
        if (Context != INVALID_HANDLE_VALUE) ReleaseActCtx(Context);
    }
    TCommonControls6(const TCommonControls6&) = delete;
    TCommonControls6& operator=(const TCommonControls6&) = delete;

    bool Active = false;

private:
    HANDLE Context = INVALID_HANDLE_VALUE;
    ULONG_PTR Cookie = 0;
};

TEST(LanguageTest, TheEnglishFormShowsTheCataloguesTextsAndTheColumnNamesAsTheyAre)
{
    const TSpeaking English(TLanguage::English);
    const TCommonControls6 Controls;
    ASSERT_TRUE(Controls.Active);
    TMainWindow Window;
    HWND Form = Window.Handle();
    for (const TDesignControl& Design : DesignControls()) {
        const std::string Japanese = Design.Caption;
        if (Japanese.empty()) continue;
        SCOPED_TRACE(Japanese);
        const std::wstring Shown = TextOf(FormControl(Form, Design.Id));
        EXPECT_EQ(Shown, Utf16(Design.Translated ? Tr(Japanese) : Japanese));
        EXPECT_TRUE(Latin(Shown)) << Utf8(Shown);
    }
    // A few as the catalogue has them; the keys' names as the headings'.
    const std::pair<int, std::wstring> Seen[] = {
        {BitBtn1, L"Read"},         {BitBtn4, L"Check"},        {GroupBox3, L"Library"},
        {RadioGroup2, L"Order"},    {RadioGroup2Item, L"Desc"}, {Label11, L"Count"},
        {Label1, L"Here"},          {Label3, L"No"},            {Label2, L"SortNo"},
        {RadioGroup1Item + 4, L"FileName"}};
    for (const auto& [Id, Text] : Seen) EXPECT_EQ(TextOf(FormControl(Form, Id)), Text) << Id;

    wchar_t Cue[64] = {};
    SendMessageW(FormControl(Form, Edit1), EM_GETCUEBANNER, reinterpret_cast<WPARAM>(Cue), std::size(Cue));
    EXPECT_STREQ(Cue, L"Find");

    HWND Tooltip = TooltipOf(Form);
    ASSERT_NE(Tooltip, nullptr);
    for (const TDesignTooltip& Tip : DesignTooltips()) {
        SCOPED_TRACE(Tip.Text);
        const std::wstring Shown = TooltipText(Tooltip, Form, FormControl(Form, Tip.Id));
        EXPECT_EQ(Shown, Utf16(Tr(Tip.Text)));
        EXPECT_TRUE(Latin(Shown)) << Utf8(Shown);
    }
    EXPECT_EQ(TooltipText(Tooltip, Form, FormControl(Form, BitBtn1)), L"Read (Ctrl+O)");
    EXPECT_EQ(TooltipText(Tooltip, Form, FormControl(Form, Label3)), L"Click to sort");
}

struct TSpoken {
    TLanguage Language;
    std::vector<std::wstring> Menu;
    std::wstring Progress, Cancel;
};

const TSpoken Spoken[] = {
    {TLanguage::Japanese, {L"コピー\tCtrl+C", L"すべて選択\tCtrl+A", L"ﾌｫﾙﾀﾞを開く", L"所在確認を解除"}, L"所在確認", L"ｷｬﾝｾﾙ"},
    {TLanguage::English, {L"Copy\tCtrl+C", L"Select all\tCtrl+A", L"Open folder", L"End the check"}, L"Check", L"Cancel"},
};

TEST(LanguageTest, TheListsMenuSpeaksTheLanguage)
{
    for (const TSpoken& Case : Spoken) {
        const TSpeaking Language(Case.Language);
        const TMenuHandle Menu = CreateListMenu();
        ASSERT_TRUE(Menu);
        std::vector<std::wstring> Items;
        for (int Item = 0; Item < GetMenuItemCount(Menu.Get()); ++Item) {
            wchar_t Text[128] = {};
            GetMenuStringW(Menu.Get(), static_cast<UINT>(Item), Text, 128, MF_BYPOSITION);
            Items.emplace_back(Text);
        }
        EXPECT_EQ(Items, Case.Menu);
    }
}

// The width and height Text takes in Control's font.
SIZE ExtentIn(HWND Control, const std::wstring& Text)
{
    const TWindowDc Context(Control);
    const TSelection Font(Context.Get(), reinterpret_cast<HGDIOBJ>(SendMessageW(Control, WM_GETFONT, 0, 0)));
    SIZE Extent{};
    GetTextExtentPoint32W(Context.Get(), Text.c_str(), static_cast<int>(Text.size()), &Extent);
    return Extent;
}

int ExtentOf(HWND Control, const std::wstring& Text) { return ExtentIn(Control, Text).cx; }

SIZE ClientSize(HWND Control)
{
    RECT Client;
    GetClientRect(Control, &Client);
    return {Client.right, Client.bottom};
}

// A check that is done as soon as its progress box has been seen: its
// caption, its button's, and the room its text and button give a line.
class TSeenOnce final : public TProgressWatch {
public:
    std::string Text() const override { return {}; }
    bool Done() const override
    {
        if (HWND Box = FindWindowW(L"TProgressForm", nullptr)) {
            HWND Progress = GetDlgItem(Box, 1), Cancel = GetDlgItem(Box, IDCANCEL);
            Caption = TextOf(Box);
            Button = TextOf(Cancel);
            // A line of the progress as "n ﾌｧｲﾙ" shows it, and the button's caption.
            Line = ExtentIn(Progress, L"12345 ﾌｧｲﾙ");
            TextRoom = ClientSize(Progress);
            ButtonText = ExtentIn(Cancel, Button);
            ButtonRoom = ClientSize(Cancel);
        }
        return true;
    }
    void Cancel() override {}

    mutable std::wstring Caption, Button;
    mutable SIZE Line{}, TextRoom{}, ButtonText{}, ButtonRoom{};
};

// In each language, and at 96 and 192 dpi: the box's room grows with its
// font, its text and its button's caption whole inside their controls.
TEST(LanguageTest, TheProgressBoxSpeaksTheLanguageAndFitsItsText)
{
    for (const TSpoken& Case : Spoken)
        for (const UINT Dpi : {96u, 192u}) {
            SCOPED_TRACE(testing::Message() << Utf8(Case.Cancel) << " at " << Dpi << " dpi");
            const TSpeaking Language(Case.Language);
            TMainWindow Window;
            RECT Outer;
            GetWindowRect(Window.Handle(), &Outer);
            SendMessageW(Window.Handle(), WM_DPICHANGED, MAKEWPARAM(Dpi, Dpi), reinterpret_cast<LPARAM>(&Outer));
            TSeenOnce Work;
            Window.WatchProgress(Work);
            EXPECT_EQ(Work.Caption, Case.Progress);
            EXPECT_EQ(Work.Button, Case.Cancel);
            EXPECT_LE(Work.Line.cx, Work.TextRoom.cx);
            EXPECT_LE(Work.Line.cy, Work.TextRoom.cy);
            // Inside the button's edges, a pixel clear of each.
            const int Edges = 2 * (GetSystemMetrics(SM_CXEDGE) + 1);
            EXPECT_LE(Work.ButtonText.cx, Work.ButtonRoom.cx - Edges);
            EXPECT_LE(Work.ButtonText.cy, Work.ButtonRoom.cy - Edges);
        }
}

// Where a control stands in the client area.
RECT PlaceIn(HWND Window, HWND Control)
{
    RECT Place;
    GetWindowRect(Control, &Place);
    MapWindowPoints(nullptr, Window, reinterpret_cast<POINT*>(&Place), 2);
    return Place;
}

// The room a control's caption has across it at Dpi: a label's whole
// width; a button's inside its frame; a radio item's beside its round
// button (the room the form's script allows it); a group's between the
// frame's corners.
int RoomOf(const TDesignControl& Design, HWND Control, UINT Dpi)
{
    RECT Client;
    GetClientRect(Control, &Client);
    const int Width = Client.right;
    if (lstrcmpW(Design.Class, L"Static") == 0) return Width;
    switch (Design.Style & BS_TYPEMASK) {
    case BS_AUTORADIOBUTTON: return Width - MulDiv(24, static_cast<int>(Dpi), 96);
    case BS_GROUPBOX: return Width - 2 * MulDiv(8, static_cast<int>(Dpi), 96);
    default: return Width - 2 * (GetSystemMetrics(SM_CXEDGE) + 1);
    }
}

bool Inside(const RECT& Inner, const RECT& Outer)
{
    return Inner.left >= Outer.left && Inner.right <= Outer.right && Inner.top >= Outer.top && Inner.bottom <= Outer.bottom;
}

// Every English caption fits its control, or needs no more room than the
// Japanese it stands for (where that fills its control to the last pixel);
// no captioned control covers another but the groups round their items.
void ExpectCaptionsFit(HWND Form, UINT Dpi)
{
    SCOPED_TRACE(testing::Message() << Dpi << " dpi");
    struct TShown {
        const TDesignControl* Design;
        RECT Place;
        bool Captioned;
    };
    std::vector<TShown> Shown;
    for (const TDesignControl& Design : DesignControls()) {
        HWND Control = FormControl(Form, Design.Id);
        const bool Captioned = *Design.Caption != '\0';
        if (Captioned) {
            const std::wstring English = TextOf(Control);
            SCOPED_TRACE(Utf8(English));
            const int Extent = ExtentOf(Control, English);
            EXPECT_GT(Extent, 0);
            EXPECT_LE(Extent, std::max(RoomOf(Design, Control, Dpi), ExtentOf(Control, Utf16(Design.Caption))));
        }
        if (IsWindowVisible(Control)) Shown.push_back({&Design, PlaceIn(Form, Control), Captioned});
    }
    for (const TShown& One : Shown)
        for (const TShown& Other : Shown) {
            if (!One.Captioned || One.Design == Other.Design) continue;
            const bool Grouped = (One.Design->Style & BS_TYPEMASK) == BS_GROUPBOX && Inside(Other.Place, One.Place);
            const bool InGroup = (Other.Design->Style & BS_TYPEMASK) == BS_GROUPBOX && Inside(One.Place, Other.Place);
            RECT Common;
            EXPECT_TRUE(Grouped || InGroup || !IntersectRect(&Common, &One.Place, &Other.Place))
                << One.Design->Id << " over " << Other.Design->Id;
        }
}

TEST(LanguageTest, EveryEnglishCaptionFitsItsPlaceAtEachScale)
{
    const TSpeaking English(TLanguage::English);
    TMainWindow Window;
    HWND Form = Window.Handle();
    // The figures shown and a key marked, as once a library is read.
    Window.Logic().ReadFiles({EXAMPLES_DIR "/library1.txt"});
    ShowWindow(Form, SW_SHOWNORMAL);
    DispatchPendingMessages();
    RECT Design;
    GetWindowRect(Form, &Design);
    for (const UINT Dpi : {96u, 144u, 192u}) {
        // As the system moves the window to a monitor of Dpi: its size scaled.
        RECT Suggested = Design;
        Suggested.right = Design.left + MulDiv(Design.right - Design.left, static_cast<int>(Dpi), 96);
        Suggested.bottom = Design.top + MulDiv(Design.bottom - Design.top, static_cast<int>(Dpi), 96);
        SendMessageW(Form, WM_DPICHANGED, MAKEWPARAM(Dpi, Dpi), reinterpret_cast<LPARAM>(&Suggested));
        DispatchPendingMessages();
        ExpectCaptionsFit(Form, Dpi);
    }
}

} // namespace
