#include "MainWindow.h"

#include "Clipboard.h"
#include "Dialogs.h"
#include "Dpi.h"
#include "HeadingColours.h"
#include "HeadingMark.h"
#include "Layout.h"
#include "Messages.h"
#include "Utf16.h"

#include <commctrl.h>
#include <shellapi.h>

#include <algorithm>
#include <vector>

namespace {

const wchar_t ClassName[] = L"TForm1";
const wchar_t Caption[] = L"Quenteb Ver1.00";
// One character of the fixed font, as drawn up.
constexpr int HalfWidthCell = 8;
// The text margins of a list line, on both sides.
constexpr int LineMargins = 8;

HACCEL CreateShortcuts()
{
    ACCEL Keys[] = {{FCONTROL | FVIRTKEY, 'O', CmdOpen},
                    {FCONTROL | FVIRTKEY, 'S', CmdSave},
                    {FCONTROL | FVIRTKEY, 'F', CmdFind}};
    return CreateAcceleratorTableW(Keys, static_cast<int>(std::size(Keys)));
}

void RegisterFormClass(HINSTANCE Instance, WNDPROC Procedure)
{
    WNDCLASSEXW Class{};
    Class.cbSize = sizeof Class;
    Class.lpfnWndProc = Procedure;
    Class.hInstance = Instance;
    Class.hIcon = LoadIconW(Instance, MAKEINTRESOURCEW(1));
    Class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    Class.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    Class.lpszClassName = ClassName;
    RegisterClassExW(&Class);
}

COLORREF ColourOf(THeadingColour Colour)
{
    const TRgb Shown = HeadingBackground(Colour).value_or(TRgb{0, 0, 0});
    return RGB(Shown.Red, Shown.Green, Shown.Blue);
}

bool Pressed(int Key) { return GetKeyState(Key) < 0; }

int KeyOfHeading(int Id)
{
    const auto Found = std::find(std::begin(KeyHeadings), std::end(KeyHeadings), Id);
    return Found == std::end(KeyHeadings) ? -1 : static_cast<int>(Found - std::begin(KeyHeadings));
}

bool IsListHeading(int Id) { return std::ranges::find(ListHeadings, Id) != std::end(ListHeadings); }

bool IsPushButton(HWND Control)
{
    wchar_t Class[16] = {};
    GetClassNameW(Control, Class, 16);
    const LONG_PTR Style = GetWindowLongPtrW(Control, GWL_STYLE) & BS_TYPEMASK;
    return lstrcmpiW(Class, WC_BUTTONW) == 0 && (Style == BS_PUSHBUTTON || Style == BS_DEFPUSHBUTTON);
}

} // namespace

TMainWindow::TMainWindow()
    : Shortcuts(CreateShortcuts()), RedBrush(CreateSolidBrush(ColourOf(THeadingColour::Red))),
      GreenBrush(CreateSolidBrush(ColourOf(THeadingColour::Green)))
{
    HINSTANCE Instance = GetModuleHandleW(nullptr);
    RegisterFormClass(Instance, WindowProc);
    CreateWindowExW(WS_EX_ACCEPTFILES | WS_EX_CONTROLPARENT, ClassName, Caption, WS_OVERLAPPEDWINDOW,
                    CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, Instance, this);
    Dpi = WindowDpi(Window);
    Fonts = std::make_unique<TFonts>(Dpi);
    CreateControls();
    FitToDesign();
    WindowLogic.FormCreate();
}

TMainWindow::~TMainWindow()
{
    if (Window) DestroyWindow(Window);
    DestroyAcceleratorTable(Shortcuts);
    DeleteObject(RedBrush);
    DeleteObject(GreenBrush);
}

void TMainWindow::CreateControls()
{
    HINSTANCE Instance = GetModuleHandleW(nullptr);
    for (const TDesignControl& Design : DesignControls()) {
        HWND Created = CreateWindowExW(Design.ExStyle, Design.Class, Design.Caption, Design.Style, 0, 0, 0, 0, Window,
                                       reinterpret_cast<HMENU>(static_cast<INT_PTR>(Design.Id)), Instance, nullptr);
        SendMessageW(Created, WM_SETFONT, reinterpret_cast<WPARAM>(Fonts->Of(Design.Font)), FALSE);
        if (Design.Cue) SendMessageW(Created, EM_SETCUEBANNER, TRUE, reinterpret_cast<LPARAM>(Design.Cue));
    }
    // One tooltip window for the controls that name their keys; it goes
    // with the window, which owns it.
    HWND Tooltip = CreateWindowExW(0, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT,
                                   CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, Window, nullptr, Instance, nullptr);
    for (const TDesignTooltip& Tip : DesignTooltips()) {
        TTTOOLINFOW Tool{};
        Tool.cbSize = sizeof Tool;
        Tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        Tool.hwnd = Window;
        Tool.uId = reinterpret_cast<UINT_PTR>(Control(Tip.Id));
        Tool.lpszText = const_cast<wchar_t*>(Tip.Text);
        SendMessageW(Tooltip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&Tool));
    }
    SetItemHeights();
    SetWindowSubclass(Control(ListBox1), ListProc, 0, reinterpret_cast<DWORD_PTR>(this));
    // "Ref", descending, as the form starts.
    CheckItem(RadioGroup1Item, KeyCount, static_cast<int>(TSortKey::Ref));
    CheckItem(RadioGroup2Item, OrderCount, static_cast<int>(TSortOrder::Descending));
}

// The design size as the client area, no smaller later, centred on the
// screen's work area.
void TMainWindow::FitToDesign()
{
    RECT Outer, Client;
    GetWindowRect(Window, &Outer);
    GetClientRect(Window, &Client);
    const int Width = Outer.right - Outer.left - Client.right + Scaled(DesignWidth, Dpi);
    const int Height = Outer.bottom - Outer.top - Client.bottom + Scaled(DesignHeight, Dpi);
    MONITORINFO Monitor{};
    Monitor.cbSize = sizeof Monitor;
    GetMonitorInfoW(MonitorFromWindow(Window, MONITOR_DEFAULTTOPRIMARY), &Monitor);
    const RECT& Work = Monitor.rcWork;
    SetWindowPos(Window, nullptr, Work.left + (Work.right - Work.left - Width) / 2,
                 Work.top + (Work.bottom - Work.top - Height) / 2, Width, Height, SWP_NOZORDER | SWP_NOACTIVATE);
    PlaceControls();
}

void TMainWindow::UseDpi(UINT NewDpi)
{
    Dpi = NewDpi;
    Fonts = std::make_unique<TFonts>(Dpi);
    for (const TDesignControl& Design : DesignControls())
        SendMessageW(Control(Design.Id), WM_SETFONT, reinterpret_cast<WPARAM>(Fonts->Of(Design.Font)), TRUE);
    SetItemHeights();
    FitListWidth();
}

void TMainWindow::SetItemHeights()
{
    for (const TDesignControl& Design : DesignControls())
        if (Design.ItemHeight) SendMessageW(Control(Design.Id), LB_SETITEMHEIGHT, 0, Scaled(Design.ItemHeight, Dpi));
}

void TMainWindow::PlaceControls()
{
    RECT Client;
    GetClientRect(Window, &Client);
    const SIZE Size{Client.right, Client.bottom};
    // The headings follow the list sideways; those after the sort number's
    // move along as it widens.
    const int Indent = Scaled(PositionIndent, Dpi);
    for (const TDesignControl& Design : DesignControls()) {
        RECT Place = PlaceOf(Design, Size, Dpi);
        if (Design.Id == ListHeadings[0]) OffsetRect(&Place, -ListScroll, 0);
        else if (IsListHeading(Design.Id)) OffsetRect(&Place, Indent - ListScroll, 0);
        MoveWindow(Control(Design.Id), Place.left, Place.top, Place.right - Place.left, Place.bottom - Place.top, TRUE);
    }
    PlaceFittedLabel(Label17);
    PlaceFittedLabel(Label18);
    if (MarkedKey >= 0) {
        std::vector<THeadingSpan> Spans;
        for (const int Id : ListHeadings) Spans.push_back({DesignOf(Id).X, DesignOf(Id).Width});
        const auto Index = std::ranges::find(ListHeadings, KeyHeadings[MarkedKey]) - std::begin(ListHeadings);
        const TDesignControl& Mark = DesignOf(SortMark);
        const int Left = MarkLeftOf(Spans, static_cast<std::size_t>(Index), Mark.Width);
        MoveWindow(Control(SortMark), Scaled(Left, Dpi) + Indent - ListScroll, Scaled(Mark.Y, Dpi),
                   Scaled(Mark.Width, Dpi), Scaled(Mark.Height, Dpi), TRUE);
    }
}

// The totals' labels take the width of their text.
void TMainWindow::PlaceFittedLabel(int Id)
{
    HWND Label = Control(Id);
    const int Length = GetWindowTextLengthW(Label);
    std::wstring Text(static_cast<std::size_t>(Length) + 1, L'\0');
    GetWindowTextW(Label, Text.data(), Length + 1);
    HDC Context = GetDC(Label);
    HGDIOBJ Old = SelectObject(Context, Fonts->Of(DesignOf(Id).Font));
    SIZE Extent{};
    GetTextExtentPoint32W(Context, Text.c_str(), Length, &Extent);
    SelectObject(Context, Old);
    ReleaseDC(Label, Context);
    RECT Place;
    GetWindowRect(Label, &Place);
    MapWindowPoints(nullptr, Window, reinterpret_cast<POINT*>(&Place), 2);
    MoveWindow(Label, Place.left, Place.top, std::max<int>(Extent.cx, Scaled(DesignOf(Id).Width, Dpi)),
               Place.bottom - Place.top, TRUE);
}

// The headings stand over the list's columns as it scrolls sideways.
void TMainWindow::FollowListScroll()
{
    const int Scroll = GetScrollPos(Control(ListBox1), SB_HORZ);
    if (Scroll == ListScroll) return;
    ListScroll = Scroll;
    PlaceControls();
}

void TMainWindow::FitListWidth()
{
    HWND List = Control(ListBox1);
    HDC Context = GetDC(List);
    HGDIOBJ Old = SelectObject(Context, Fonts->Of(TDesignFont::Fixed));
    SIZE Extent{};
    GetTextExtentPoint32W(Context, WidestLine.c_str(), static_cast<int>(WidestLine.size()), &Extent);
    SelectObject(Context, Old);
    ReleaseDC(List, Context);
    SendMessageW(List, LB_SETHORIZONTALEXTENT, WidestLine.empty() ? 0 : Extent.cx + Scaled(LineMargins, Dpi), 0);
}

LRESULT CALLBACK TMainWindow::WindowProc(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam)
{
    if (Message == WM_NCCREATE) {
        auto* Self = static_cast<TMainWindow*>(reinterpret_cast<CREATESTRUCTW*>(LParam)->lpCreateParams);
        Self->Window = Window;
        SetWindowLongPtrW(Window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(Self));
    }
    auto* Self = reinterpret_cast<TMainWindow*>(GetWindowLongPtrW(Window, GWLP_USERDATA));
    if (!Self || Message == WM_NCDESTROY) return DefWindowProcW(Window, Message, WParam, LParam);
    return Self->Handle(Message, WParam, LParam);
}

LRESULT TMainWindow::Handle(UINT Message, WPARAM WParam, LPARAM LParam)
{
    switch (Message) {
    case WM_COMMAND: Command(LOWORD(WParam), HIWORD(WParam)); return 0;
    case WM_SIZE:
        if (Fonts) PlaceControls();
        return 0;
    case WM_GETMINMAXINFO: {
        auto* Limits = reinterpret_cast<MINMAXINFO*>(LParam);
        RECT Outer{0, 0, Scaled(DesignWidth, Dpi), Scaled(DesignHeight, Dpi)};
        AdjustWindowRectEx(&Outer, WS_OVERLAPPEDWINDOW, FALSE, WS_EX_ACCEPTFILES | WS_EX_CONTROLPARENT);
        Limits->ptMinTrackSize = {Outer.right - Outer.left, Outer.bottom - Outer.top};
        return 0;
    }
    case WM_DPICHANGED: {
        UseDpi(HIWORD(WParam));
        const RECT* Suggested = reinterpret_cast<const RECT*>(LParam);
        SetWindowPos(Window, nullptr, Suggested->left, Suggested->top, Suggested->right - Suggested->left,
                     Suggested->bottom - Suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
        PlaceControls();
        return 0;
    }
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN: return ColourStatic(reinterpret_cast<HDC>(WParam), reinterpret_cast<HWND>(LParam));
    case WM_SETCURSOR:
        if (SetCursorOver(reinterpret_cast<HWND>(WParam))) return TRUE;
        break;
    case WM_CONTEXTMENU:
        if (reinterpret_cast<HWND>(WParam) == Control(ListBox1)) {
            ContextMenu(LParam);
            return 0;
        }
        break;
    case WM_DROPFILES: DropFiles(reinterpret_cast<HDROP>(WParam)); return 0;
    case WM_ACTIVATE:
        if (LOWORD(WParam) != WA_INACTIVE && !IsChild(Window, GetFocus()))
            SetFocus(Control(RadioGroup1Item + std::max(KeyItem(), 0)));
        return 0;
    case WM_CLOSE:
        if (WindowLogic.CloseQuery()) DestroyWindow(Window);
        return 0;
    case WM_DESTROY:
        Window = nullptr;
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(Window, Message, WParam, LParam);
}

void TMainWindow::Command(int Id, int Code)
{
    if (Id >= RadioGroup1Item && Id < RadioGroup1Item + KeyCount && Code == BN_CLICKED) return WindowLogic.KeyChanged();
    if (Id >= RadioGroup2Item && Id < RadioGroup2Item + OrderCount && Code == BN_CLICKED)
        return WindowLogic.KeyChanged();
    if (const int Key = KeyOfHeading(Id); Key >= 0 && Code == STN_CLICKED)
        return WindowLogic.HeadingClick(static_cast<TSortKey>(Key));
    switch (Id) {
    case BitBtn1:
    case CmdOpen: return WindowLogic.Read();
    case BitBtn2:
    case CmdSave:
        if (IsWindowEnabled(Control(BitBtn2))) WindowLogic.Write();
        return;
    case BitBtn3:
        if (IsWindowEnabled(Control(BitBtn3))) WindowLogic.Sort();
        return;
    case ExitBtn: return WindowLogic.Exit();
    case Edit1:
        if (Code == EN_CHANGE) WindowLogic.SearchChanged();
        return;
    case CmdFind:
        SetFocus(Control(Edit1));
        SendMessageW(Control(Edit1), EM_SETSEL, 0, -1);
        return;
    case CmdCopy: return WindowLogic.CopySelection();
    case CmdSelectAll: SendMessageW(Control(ListBox1), LB_SETSEL, TRUE, -1); return;
    }
}

bool TMainWindow::TakeKey(MSG& Message)
{
    if (Message.hwnd != Window && !IsChild(Window, Message.hwnd)) return false;
    if (TranslateAcceleratorW(Window, Shortcuts, &Message)) return true;
    if (Message.message != WM_KEYDOWN || Pressed(VK_CONTROL) || Pressed(VK_MENU)) return false;
    // Esc anywhere ends a search before it exits.
    if (Message.wParam == VK_ESCAPE) {
        WindowLogic.Escape();
        return true;
    }
    // Down leaves the search field for the first line of the list.
    if (Message.wParam == VK_DOWN && GetFocus() == Control(Edit1) && !Pressed(VK_SHIFT)) {
        HWND List = Control(ListBox1);
        SetFocus(List);
        if (SendMessageW(List, LB_GETCOUNT, 0, 0) > 0) {
            SendMessageW(List, LB_SETSEL, FALSE, -1);
            SendMessageW(List, LB_SETSEL, TRUE, 0);
            SendMessageW(List, LB_SETCARETINDEX, 0, FALSE);
        }
        return true;
    }
    if (Message.wParam == VK_RETURN) {
        // A focused button takes Enter for itself; anywhere else it sorts.
        if (HWND Focused = GetFocus(); IsPushButton(Focused)) SendMessageW(Focused, BM_CLICK, 0, 0);
        else Command(BitBtn3, BN_CLICKED);
        return true;
    }
    return false;
}

void TMainWindow::ContextMenu(LPARAM At)
{
    POINT Point{static_cast<short>(LOWORD(At)), static_cast<short>(HIWORD(At))};
    if (At == -1) {
        RECT List;
        GetWindowRect(Control(ListBox1), &List);
        Point = {List.left, List.top};
    }
    HMENU Menu = CreatePopupMenu();
    AppendMenuW(Menu, MF_STRING, CmdCopy, L"コピー\tCtrl+C");
    AppendMenuW(Menu, MF_STRING, CmdSelectAll, L"すべて選択\tCtrl+A");
    const int Chosen = TrackPopupMenu(Menu, TPM_RETURNCMD | TPM_RIGHTBUTTON, Point.x, Point.y, 0, Window, nullptr);
    DestroyMenu(Menu);
    if (Chosen) Command(Chosen, 0);
}

void TMainWindow::DropFiles(HDROP Drop)
{
    std::vector<std::string> Paths;
    const UINT Count = DragQueryFileW(Drop, 0xFFFFFFFF, nullptr, 0);
    for (UINT i = 0; i < Count; ++i) {
        std::wstring Path(DragQueryFileW(Drop, i, nullptr, 0) + 1, L'\0');
        DragQueryFileW(Drop, i, Path.data(), static_cast<UINT>(Path.size()));
        Path.pop_back();
        Paths.push_back(Utf8(Path));
    }
    DragFinish(Drop);
    if (!Paths.empty()) WindowLogic.ReadFiles(Paths);
}

LRESULT CALLBACK TMainWindow::ListProc(HWND, UINT Message, WPARAM WParam, LPARAM LParam, UINT_PTR, DWORD_PTR Self)
{
    return reinterpret_cast<TMainWindow*>(Self)->HandleList(Message, WParam, LParam);
}

// Ctrl+C copies and Ctrl+A selects all while the list has the focus.
LRESULT TMainWindow::HandleList(UINT Message, WPARAM WParam, LPARAM LParam)
{
    HWND List = Control(ListBox1);
    if (Message == WM_KEYDOWN && Pressed(VK_CONTROL) && (WParam == 'C' || WParam == 'A')) {
        Command(WParam == 'C' ? CmdCopy : CmdSelectAll, 0);
        return 0;
    }
    // Their characters would start a search by the first letter.
    if (Message == WM_CHAR && (WParam == 1 || WParam == 3)) return 0;
    const LRESULT Result = DefSubclassProc(List, Message, WParam, LParam);
    if (Message == WM_NCDESTROY) RemoveWindowSubclass(List, ListProc, 0);
    else FollowListScroll();
    return Result;
}

bool TMainWindow::SetCursorOver(HWND Over)
{
    const int Id = GetDlgCtrlID(Over);
    if ((Id == ListBox1 && Waiting[0]) || (Id == BitBtn3 && Waiting[1])) {
        SetCursor(LoadCursorW(nullptr, IDC_WAIT));
        return true;
    }
    if (KeyOfHeading(Id) >= 0) {
        SetCursor(LoadCursorW(nullptr, IDC_HAND));
        return true;
    }
    return false;
}

// Labels, group frames and radio buttons in the window's colour, the
// coloured key headings in theirs.
LRESULT TMainWindow::ColourStatic(HDC Context, HWND Over)
{
    const int Key = KeyOfHeading(GetDlgCtrlID(Over));
    const THeadingColour Colour = Key >= 0 ? HeadingColours[static_cast<std::size_t>(Key)] : THeadingColour::Plain;
    SetTextColor(Context, GetSysColor(COLOR_WINDOWTEXT));
    if (Colour == THeadingColour::Plain) {
        SetBkColor(Context, GetSysColor(COLOR_BTNFACE));
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
    }
    SetBkColor(Context, ColourOf(Colour));
    return reinterpret_cast<LRESULT>(Colour == THeadingColour::Red ? RedBrush : GreenBrush);
}

int TMainWindow::CheckedItem(int First, int Count) const
{
    for (int Item = 0; Item < Count; ++Item)
        if (SendMessageW(Control(First + Item), BM_GETCHECK, 0, 0) == BST_CHECKED) return Item;
    return -1;
}

// The group's one tab stop is its checked item, or its first without one.
void TMainWindow::CheckItem(int First, int Count, int Item)
{
    for (int Each = 0; Each < Count; ++Each) {
        HWND Button = Control(First + Each);
        SendMessageW(Button, BM_SETCHECK, Each == Item ? BST_CHECKED : BST_UNCHECKED, 0);
        const LONG_PTR Style = GetWindowLongPtrW(Button, GWL_STYLE);
        const bool Stop = Each == std::max(Item, 0);
        SetWindowLongPtrW(Button, GWL_STYLE, Stop ? Style | WS_TABSTOP : Style & ~static_cast<LONG_PTR>(WS_TABSTOP));
    }
}

void TMainWindow::ShowList(const TListLines& Lines)
{
    HWND List = Control(ListBox1);
    SendMessageW(List, WM_SETREDRAW, FALSE, 0);
    SendMessageW(List, LB_RESETCONTENT, 0, 0);
    SendMessageW(List, LB_INITSTORAGE, Lines.Lines.size(), 0);
    for (const std::string& Line : Lines.Lines)
        SendMessageW(List, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Utf16(Line).c_str()));
    WidestLine = Lines.Widest < 0 ? std::wstring() : Utf16(Lines.Lines[static_cast<std::size_t>(Lines.Widest)]);
    FitListWidth();
    PositionIndent = static_cast<int>(Lines.PositionWidth - NarrowestPosition) * HalfWidthCell;
    SendMessageW(List, WM_HSCROLL, SB_LEFT, 0);
    SendMessageW(List, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(List, nullptr, TRUE);
    ListScroll = GetScrollPos(List, SB_HORZ);
    PlaceControls();
}

std::vector<std::size_t> TMainWindow::SelectedRows() const
{
    HWND List = Control(ListBox1);
    const LRESULT Count = SendMessageW(List, LB_GETSELCOUNT, 0, 0);
    if (Count <= 0) return {};
    std::vector<int> Rows(static_cast<std::size_t>(Count));
    SendMessageW(List, LB_GETSELITEMS, Rows.size(), reinterpret_cast<LPARAM>(Rows.data()));
    return {Rows.begin(), Rows.end()};
}

void TMainWindow::ShowChosenPaths(const std::vector<std::string>& Paths)
{
    HWND Hidden = Control(ListBox2);
    SendMessageW(Hidden, LB_RESETCONTENT, 0, 0);
    for (const std::string& Path : Paths)
        SendMessageW(Hidden, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Utf16(DisplayPath(Path)).c_str()));
}

void TMainWindow::ShowFigures(const TLibraryFigures& Figures)
{
    const std::pair<int, const std::string*> Shown[] = {{Label16, &Figures.Count},       {Label17, &Figures.TotalByte},
                                                        {Label18, &Figures.TotalRef},    {Label19, &Figures.AverageByte},
                                                        {Label20, &Figures.AverageRef}};
    for (const auto& [Id, Text] : Shown) SetWindowTextW(Control(Id), Utf16(*Text).c_str());
    PlaceFittedLabel(Label17);
    PlaceFittedLabel(Label18);
}

void TMainWindow::ShowFindCount(const std::string& Text) { SetWindowTextW(Control(Label21), Utf16(Text).c_str()); }

void TMainWindow::ColourHeading(TSortKey Key, THeadingColour Colour)
{
    HeadingColours.at(static_cast<std::size_t>(Key)) = Colour;
    InvalidateRect(Control(KeyHeadings[static_cast<int>(Key)]), nullptr, TRUE);
}

void TMainWindow::MarkHeading(TSortKey Key, const std::string& Mark)
{
    MarkedKey = static_cast<int>(Key);
    SetWindowTextW(Control(SortMark), Utf16(Mark).c_str());
    PlaceControls();
    ShowWindow(Control(SortMark), SW_SHOWNA);
}

void TMainWindow::EnableButton(TCommandButton Button, bool Enabled)
{
    EnableWindow(Control(Button == TCommandButton::Write ? BitBtn2 : BitBtn3), Enabled);
}

void TMainWindow::SetWaitCursor(TWaitPlace Place, bool Waiting)
{
    this->Waiting[Place == TWaitPlace::List ? 0 : 1] = Waiting;
    POINT Point;
    GetCursorPos(&Point);
    HWND Over = Control(Place == TWaitPlace::List ? ListBox1 : BitBtn3);
    if (WindowFromPoint(Point) == Over) SetCursor(LoadCursorW(nullptr, Waiting ? IDC_WAIT : IDC_ARROW));
}

int TMainWindow::KeyItem() const { return CheckedItem(RadioGroup1Item, KeyCount); }
int TMainWindow::OrderItem() const { return CheckedItem(RadioGroup2Item, OrderCount); }
void TMainWindow::SetKeyItem(int Item) { CheckItem(RadioGroup1Item, KeyCount, Item); }
void TMainWindow::SetOrderItem(int Item) { CheckItem(RadioGroup2Item, OrderCount, Item); }

std::string TMainWindow::SearchText() const
{
    HWND Edit = Control(Edit1);
    const int Length = GetWindowTextLengthW(Edit);
    std::wstring Text(static_cast<std::size_t>(Length) + 1, L'\0');
    GetWindowTextW(Edit, Text.data(), Length + 1);
    Text.resize(static_cast<std::size_t>(Length));
    return Utf8(Text);
}

void TMainWindow::ClearSearch() { SetWindowTextW(Control(Edit1), L""); }

std::string TMainWindow::ThousandsSeparator() const
{
    wchar_t Separator[8] = {};
    if (!GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_STHOUSAND, Separator, 8)) return ",";
    return Utf8(Separator);
}

std::vector<std::string> TMainWindow::OpenFiles() { return ChooseFilesToOpen(Window); }

TSaveChoice TMainWindow::SaveFile(const std::string& Caption) { return ChooseFileToSave(Window, Caption); }

void TMainWindow::ShowMessage(const std::string& Caption, const std::string& Text, TMessageIcon Icon)
{
    ShowMessageBox(Window, Caption, Text, Icon);
}

void TMainWindow::CopyToClipboard(const std::string& Text) { PutOnClipboard(Window, Text); }

void TMainWindow::CloseWindow() { SendMessageW(Window, WM_CLOSE, 0, 0); }
