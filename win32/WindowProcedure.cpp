/*
 * Receives the main window's messages and turns them into calls on the logic or on the window's
 * own layout and painting. WindowProc finds the object belonging to the window and hands over to
 * Handle, which passes control events to Command; the list's menu and its Ctrl keys end in Command
 * as well. TakeKey sees a key in the message loop before the dialog handling does, and HandleList
 * sees the list's messages before the list. The waiting flags and SettingSearch, set by the view's
 * methods, decide here which cursor shows and whether an edit counts as a search.
 */
#include "MainWindow.h"

#include "Layout.h"
#include "ListMenu.h"
#include "platform/Utf16.h"

#include <commctrl.h>

#include <algorithm>
#include <optional>
#include <string_view>

namespace quenteb {

// The window's messages and the commands they give: the controls' events,
// the keys, the list's menu, dropped files, the cursor.

namespace {

// The high bit is set while the key is down, which makes the SHORT negative.
bool Pressed(int Key) { return GetKeyState(Key) < 0; }

} // namespace

LRESULT CALLBACK TMainWindow::WindowProc(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam)
{
    if (Message == WM_NCCREATE) {
        // The object comes as the creation parameter. Its Window is set here because messages
        // arrive before the creating call has returned the handle.
        auto* Self = static_cast<TMainWindow*>(reinterpret_cast<CREATESTRUCTW*>(LParam)->lpCreateParams);
        Self->Window = Window;
        SetWindowLongPtrW(Window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(Self));
    }
    auto* Self = reinterpret_cast<TMainWindow*>(GetWindowLongPtrW(Window, GWLP_USERDATA));
    // Messages before WM_NCCREATE find no object yet. WM_NCDESTROY comes after WM_DESTROY has
    // cleared the Window member, so it needs the handle from the parameter.
    if (!Self || Message == WM_NCDESTROY) return DefWindowProcW(Window, Message, WParam, LParam);
    return Self->Handle(Message, WParam, LParam);
}

LRESULT TMainWindow::Handle(UINT Message, WPARAM WParam, LPARAM LParam)
{
    switch (Message) {
    case WM_COMMAND: Command(LOWORD(WParam), HIWORD(WParam)); return 0;
    case WM_SIZE:
        // Relayout measures text with Fonts, which do not exist until UseDpi has made them; a
        // WM_SIZE before that is passed over.
        if (Fonts) Relayout();
        return 0;
    case WM_GETMINMAXINFO: {
        auto* Limits = reinterpret_cast<MINMAXINFO*>(LParam);
        RECT Outer{0, 0, Scaled(DesignWidth, Dpi), Scaled(DesignHeight, Dpi)};
        AdjustWindowRectEx(&Outer, WS_OVERLAPPEDWINDOW, FALSE, WS_EX_ACCEPTFILES | WS_EX_CONTROLPARENT);
        // AdjustWindowRectEx grows the rectangle outwards, so left and top turn negative. A client
        // width of 600 with 8 pixels of frame on each side runs from -8 to 608, and 616 is the
        // least width.
        Limits->ptMinTrackSize = {Outer.right - Outer.left, Outer.bottom - Outer.top};
        return 0;
    }
    case WM_DPICHANGED: {
        // Before the resize below, whose WM_SIZE lays the controls out with the new Dpi and Fonts.
        UseDpi(HIWORD(WParam));
        const RECT* Suggested = reinterpret_cast<const RECT*>(LParam);
        SetWindowPos(Window, nullptr, Suggested->left, Suggested->top, Suggested->right - Suggested->left,
                     Suggested->bottom - Suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
        // A suggested rectangle of the present size brings no WM_SIZE, yet the controls still need
        // places for the new dpi.
        Relayout();
        return 0;
    }
    case WM_DRAWITEM:
        if (WParam == ListBox1) {
            DrawListLine(*reinterpret_cast<const DRAWITEMSTRUCT*>(LParam));
            return TRUE;
        }
        break;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN: return ColourStatic(reinterpret_cast<HDC>(WParam), reinterpret_cast<HWND>(LParam));
    case WM_SETCURSOR:
        // TRUE ends the matter; otherwise the default handling sets the class's cursor.
        if (SetCursorOver(reinterpret_cast<HWND>(WParam))) return TRUE;
        break;
    case WM_CONTEXTMENU:
        if (reinterpret_cast<HWND>(WParam) == Control(ListBox1)) {
            ContextMenu(LParam);
            return 0;
        }
        break;
    case WM_DROPFILES: DropFiles(reinterpret_cast<HDROP>(WParam)); return 0;
    case WM_NOTIFY:
        // The tooltip identifies its tool by the list's window handle, not by a control id.
        if (auto* Tip = reinterpret_cast<NMTTDISPINFOW*>(LParam);
            Tip->hdr.code == TTN_GETDISPINFOW && Tip->hdr.idFrom == reinterpret_cast<UINT_PTR>(Control(ListBox1))) {
            FillLineTip(*Tip);
            return 0;
        }
        break;
    case WM_ACTIVATE:
        // Only when no control has the focus: it goes to the checked key, or to the first one when
        // none is checked.
        if (LOWORD(WParam) != WA_INACTIVE && !IsChild(Window, GetFocus()))
            SetFocus(Control(RadioGroup1Item + std::max(CheckedItem(RadioGroup1Item, KeyCount), 0)));
        return 0;
    case WM_CLOSE:
        if (WindowLogic.CloseQuery()) DestroyWindow(Window);
        return 0;
    case WM_DESTROY:
        Window = nullptr;
        // Makes GetMessageW return 0, which ends the message loop with 0 as the exit code.
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(Window, Message, WParam, LParam);
}

void TMainWindow::Command(int Id, int Code)
{
    // The items' ids run on from RadioGroup1Item in TSortKey order, so the third item gives key 2.
    if (Id >= RadioGroup1Item && Id < RadioGroup1Item + KeyCount && Code == BN_CLICKED) {
        RepaintItems(RadioGroup1Item, KeyCount);
        return WindowLogic.KeyChosen(static_cast<TSortKey>(Id - RadioGroup1Item));
    }
    if (Id >= RadioGroup2Item && Id < RadioGroup2Item + OrderCount && Code == BN_CLICKED) {
        RepaintItems(RadioGroup2Item, OrderCount);
        return WindowLogic.OrderChosen(static_cast<TSortOrder>(Id - RadioGroup2Item));
    }
    if (const int Key = KeyOfHeading(Id); Key >= 0 && Code == STN_CLICKED)
        return WindowLogic.HeadingClick(static_cast<TSortKey>(Key));
    if (Id == Label1 && Code == STN_CLICKED) return WindowLogic.StatusHeadingClick();
    // A button and its menu or keyboard command share a case: a click and a menu choice come with
    // code 0, an accelerator with code 1.
    switch (Id) {
    case BitBtn1:
    case CmdOpen: return WindowLogic.Read();
    case BitBtn2:
    case CmdSave: return WindowLogic.Write();
    case BitBtn3: return WindowLogic.Sort();
    case ExitBtn: return WindowLogic.Exit();
    case BitBtn4:
    case CmdCheck: return WindowLogic.Check();
    case CmdOpenFolder: return WindowLogic.OpenFoundFolder();
    case CmdClearCheck: return WindowLogic.ClearCheck();
    case Edit1:
        if (Code == EN_CHANGE && !SettingSearch) WindowLogic.SearchEdited(SearchText());
        return;
    case CmdFind:
        SetFocus(Control(Edit1));
        // Selects the whole text, so that typing replaces the last search.
        SendMessageW(Control(Edit1), EM_SETSEL, 0, -1);
        return;
    case CmdCopy: return WindowLogic.CopySelection();
    case CmdSelectAll: SendMessageW(Control(ListBox1), LB_SETSEL, TRUE, -1); return;
    }
}

bool TMainWindow::TakeKey(MSG& Message)
{
    // Keys for other windows that the loop may serve are left alone.
    if (Message.hwnd != Window && !IsChild(Window, Message.hwnd)) return false;
    // Tried before the modifier test below, which would turn away shortcuts held with Ctrl or Alt.
    // A match sends its WM_COMMAND from inside this call.
    if (TranslateAcceleratorW(Window, Shortcuts.Get(), &Message)) return true;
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
            // Setting a line adds it to the selection, so the others are cleared first.
            SendMessageW(List, LB_SETSEL, FALSE, -1);
            SendMessageW(List, LB_SETSEL, TRUE, 0);
            SendMessageW(List, LB_SETCARETINDEX, 0, FALSE);
        }
        // Taken even when the list is empty. Passed on, the key would reach the list, now focused,
        // and move on from the first line.
        return true;
    }
    if (Message.wParam == VK_RETURN) {
        // Without a focused push button the logic gets nullopt and decides itself what Enter does.
        WindowLogic.Enter(FocusedButton());
        return true;
    }
    return false;
}

void TMainWindow::ContextMenu(LPARAM At)
{
    // The screen coordinates are signed: on a monitor left of the primary one, a low word of
    // 0xFFF6 means -10, not 65526.
    POINT Point{static_cast<short>(LOWORD(At)), static_cast<short>(HIWORD(At))};
    // The menu key or Shift+F10 gives no position, so the menu opens at the list's top left
    // corner.
    if (At == -1) {
        RECT List;
        GetWindowRect(Control(ListBox1), &List);
        Point = {List.left, List.top};
    }
    const TMenuHandle Menu = CreateListMenu();
    if (!Menu) return;
    // TPM_RETURNCMD hands back the chosen id instead of sending WM_COMMAND, and 0 when the menu is
    // dismissed.
    const int Chosen = TrackPopupMenu(Menu.Get(), TPM_RETURNCMD | TPM_RIGHTBUTTON, Point.x, Point.y, 0, Window, nullptr);
    if (Chosen) Command(Chosen, 0);
}

void TMainWindow::DropFiles(HDROP Dropped)
{
    std::vector<std::string> Paths;
    {
        // Lives only for the inner block, so it is gone before ReadFiles starts.
        const TDropHandle Drop(Dropped);
        // The index 0xFFFFFFFF asks for the number of files.
        const UINT Count = DragQueryFileW(Drop.Get(), 0xFFFFFFFF, nullptr, 0);
        for (UINT i = 0; i < Count; ++i) {
            // The length returned leaves out the terminating null: a path of 10 characters gets a
            // buffer of 11, and pop_back takes the null off again.
            std::wstring Path(DragQueryFileW(Drop.Get(), i, nullptr, 0) + 1, L'\0');
            DragQueryFileW(Drop.Get(), i, Path.data(), static_cast<UINT>(Path.size()));
            Path.pop_back();
            Paths.push_back(Utf8(Path));
        }
    }
    if (!Paths.empty()) WindowLogic.ReadFiles(Paths);
}

LRESULT CALLBACK TMainWindow::ListProc(HWND, UINT Message, WPARAM WParam, LPARAM LParam, UINT_PTR, DWORD_PTR Self)
{
    // The object travels as the subclass's reference data.
    return reinterpret_cast<TMainWindow*>(Self)->HandleList(Message, WParam, LParam);
}

// Ctrl+C copies and Ctrl+A selects all while the list has the focus;
// other characters typed go to a line (TypeOnList).
LRESULT TMainWindow::HandleList(UINT Message, WPARAM WParam, LPARAM LParam)
{
    HWND List = Control(ListBox1);
    // Virtual key codes of letters are their capitals, whatever the state of Shift or Caps Lock.
    if (Message == WM_KEYDOWN && Pressed(VK_CONTROL) && (WParam == 'C' || WParam == 'A')) {
        Command(WParam == 'C' ? CmdCopy : CmdSelectAll, 0);
        return 0;
    }
    if (Message == WM_CHAR && TypeOnList(static_cast<wchar_t>(WParam))) return 0;
    // Another line under the cursor: its own tooltip, once it shows again.
    if (Message == WM_MOUSEMOVE && LineUnderCursor() != TipLine) SendMessageW(Tooltip, TTM_POP, 0, 0);
    // The list goes first, so that FollowListScroll below reads the scroll position this message
    // has led to.
    const LRESULT Result = DefSubclassProc(List, Message, WParam, LParam);
    if (Message == WM_NCDESTROY) RemoveWindowSubclass(List, ListProc, 0);
    else FollowListScroll();
    return Result;
}

// The list holds no text to look through: the line a character goes to is
// the logic's (ListTypeAhead.h), selected alone with the caret on it, as a
// click leaves it, and scrolled into view. Control characters (Ctrl+C
// comes as 3) are keys, not text.
bool TMainWindow::TypeOnList(wchar_t Typed)
{
    if (Typed < L' ' || Typed == 0x7F) return false;
    HWND List = Control(ListBox1);
    // LB_ERR is -1 and would turn into a huge count as std::size_t, so it is raised to 0 first.
    const auto Count = static_cast<std::size_t>(std::max<LRESULT>(SendMessageW(List, LB_GETCOUNT, 0, 0), 0));
    const LRESULT Caret = SendMessageW(List, LB_GETCARETINDEX, 0, 0);
    const std::optional<std::size_t> Current = Caret >= 0 ? std::optional<std::size_t>(Caret) : std::nullopt;
    // Lines are fetched from the logic only as the search asks for them.
    const auto Line = [this](std::size_t Row) { return WindowLogic.ListLine(Row); };
    const std::optional<std::size_t> Row =
        TypeAhead.Type(Utf8(std::wstring_view(&Typed, 1)), TListTypeAhead::TClock::now(), Current, Count, Line);
    // No line matches: the selection stays, but the character still counts as handled and does not
    // reach the list.
    if (!Row) return true;
    SendMessageW(List, LB_SETSEL, FALSE, -1);
    SendMessageW(List, LB_SETSEL, TRUE, static_cast<LPARAM>(*Row));
    // A later Shift+arrow extends the selection from this line.
    SendMessageW(List, LB_SETANCHORINDEX, *Row, 0);
    // FALSE scrolls until the whole line is in view.
    SendMessageW(List, LB_SETCARETINDEX, *Row, FALSE);
    return true;
}

int TMainWindow::LineUnderCursor() const
{
    HWND List = Control(ListBox1);
    POINT Point;
    GetCursorPos(&Point);
    ScreenToClient(List, &Point);
    const LRESULT Found = SendMessageW(List, LB_ITEMFROMPOINT, 0, MAKELPARAM(Point.x, Point.y));
    // A high word other than 0 means the cursor is outside the list's client area.
    return HIWORD(Found) ? -1 : LOWORD(Found);
}

// Where the file of the line under the cursor was found; nothing shows
// before a check.
void TMainWindow::FillLineTip(NMTTDISPINFOW& Tip)
{
    // Remembered so that HandleList can tell when the cursor has moved to another line and take
    // the tooltip down.
    TipLine = LineUnderCursor();
    TipText = TipLine < 0 ? std::wstring() : Utf16(WindowLogic.WhereFound(static_cast<std::size_t>(TipLine)));
    // The tooltip reads through this pointer after the handler has returned, so the text is kept
    // in a member, not a local.
    Tip.lpszText = TipText.data();
}

bool TMainWindow::SetCursorOver(HWND Over)
{
    const int Id = GetDlgCtrlID(Over);
    // While waiting, only the list or BitBtn3 shows the wait cursor, each by its own flag.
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

} // namespace quenteb
