/*
 * Carries out what the logic asks of its view by sending messages to the window's controls, and
 * reads the user's choices back from them. Strings are converted by Utf16 on the way to a control
 * and by Utf8 on the way back. Several methods also store values that layout, painting and message
 * handling read later, such as the list's indents, the marked key and the waiting flags.
 * PlaceControls works from those values and from label texts, so a method sets them first and
 * calls it afterwards.
 */
#include "MainWindow.h"

#include "Clipboard.h"
#include "Dialogs.h"
#include "Messages.h"
#include "ProgressWindow.h"
#include "platform/Utf16.h"

#include <shellapi.h>

#include <algorithm>
#include <array>
#include <new>

namespace quenteb {

namespace {

// The form's push buttons, in TCommandButton order.
constexpr std::array<int, 5> ButtonIds = {BitBtn1, BitBtn2, BitBtn3, ExitBtn, BitBtn4};

} // namespace

// The window as the logic's view (WindowView.h): what the logic shows, and
// the choices it reads back.

int TMainWindow::CheckedItem(int First, int Count) const
{
    for (int Item = 0; Item < Count; ++Item)
        if (SendMessageW(Control(First + Item), BM_GETCHECK, 0, 0) == BST_CHECKED) return Item;
    // No item is checked. The window's WM_ACTIVATE handling raises this to 0 and so focuses the
    // first item.
    return -1;
}

// The group's one tab stop is its checked item, or its first without one.
void TMainWindow::CheckItem(int First, int Count, int Item)
{
    for (int Each = 0; Each < Count; ++Each) {
        HWND Button = Control(First + Each);
        // BM_SETCHECK sends no BN_CLICKED, so a choice set by the logic does not come back to it
        // through Command.
        SendMessageW(Button, BM_SETCHECK, Each == Item ? BST_CHECKED : BST_UNCHECKED, 0);
        const LONG_PTR Style = GetWindowLongPtrW(Button, GWL_STYLE);
        // With Item 2 the third button is the stop; with Item -1 nothing is checked and the first
        // button is the stop.
        const bool Stop = Each == std::max(Item, 0);
        SetWindowLongPtrW(Button, GWL_STYLE, Stop ? Style | WS_TABSTOP : Style & ~static_cast<LONG_PTR>(WS_TABSTOP));
    }
    RepaintItems(First, Count);
}

void TMainWindow::ShowList(const TListShape& Shape)
{
    HWND List = Control(ListBox1);
    SendMessageW(List, WM_SETREDRAW, FALSE, 0);
    // Only the count: the list asks for the lines it draws (DrawListLine).
    // None selected, shown from its first line.
    SendMessageW(List, LB_SETSEL, FALSE, -1);
    SendMessageW(List, LB_SETCOUNT, Shape.Count, 0);
    SendMessageW(List, LB_SETTOPINDEX, 0, 0);
    SendMessageW(List, LB_SETCARETINDEX, 0, FALSE);
    // In design units, which PlaceControls scales to the dpi. A position column two cells wider
    // than the narrowest moves the headings right by two half-width cells.
    PositionIndent = static_cast<int>(Shape.PositionWidth - NarrowestPosition) * HalfWidthCell;
    StatusLead = Shape.Marks ? static_cast<int>(MarkCells) * HalfWidthCell : 0;
    ShowWindow(Control(Label1), Shape.Marks ? SW_SHOWNA : SW_HIDE);
    // The list may still be scrolled sideways from the listing before; the new one starts at its
    // left edge.
    SendMessageW(List, WM_HSCROLL, SB_LEFT, 0);
    SendMessageW(List, WM_SETREDRAW, TRUE, 0);
    // Fitted once the count has shown or hidden the vertical scroll bar.
    WidestLine = Shape.Widest < 0 ? std::wstring() : Utf16(WindowLogic.ListLine(static_cast<std::size_t>(Shape.Widest)));
    // Measures WidestLine, so it must come after that is set. An empty text, as for Shape.Widest
    // below 0, takes the extent away.
    FitListWidth();
    InvalidateRect(List, nullptr, TRUE);
    // Read again after the extent has changed: PlaceControls shifts the headings by this value,
    // and an old one would set them off the columns.
    ListScroll = GetScrollPos(List, SB_HORZ);
    PlaceControls();
}

std::vector<std::size_t> TMainWindow::SelectedRows() const
{
    HWND List = Control(ListBox1);
    const LRESULT Count = SendMessageW(List, LB_GETSELCOUNT, 0, 0);
    // Covers both no selection (0) and LB_ERR (-1), which must not become a vector size.
    if (Count <= 0) return {};
    // LB_GETSELITEMS fills an array of int, so the rows are widened to std::size_t only on return.
    std::vector<int> Rows(static_cast<std::size_t>(Count));
    SendMessageW(List, LB_GETSELITEMS, Rows.size(), reinterpret_cast<LPARAM>(Rows.data()));
    return {Rows.begin(), Rows.end()};
}

void TMainWindow::ShowChosenPaths(const std::vector<std::string>& Shown)
{
    HWND Hidden = Control(ListBox2);
    // Emptied first, so the list holds just the paths of this call.
    SendMessageW(Hidden, LB_RESETCONTENT, 0, 0);
    for (const std::string& Path : Shown)
        SendMessageW(Hidden, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Utf16(Path).c_str()));
}

void TMainWindow::ShowFigures(const TLibraryFigures& Figures)
{
    const std::pair<int, const std::string*> Shown[] = {{Label16, &Figures.Count},       {Label17, &Figures.TotalByte},
                                                        {Label18, &Figures.TotalRef},    {Label19, &Figures.AverageByte},
                                                        {Label20, &Figures.AverageRef}};
    for (const auto& [Id, Text] : Shown) SetWindowTextW(Control(Id), Utf16(*Text).c_str());
    // Label17 and Label18 are given at least the width of their text, so they are measured again
    // once the new text is in them.
    PlaceControls();
}

void TMainWindow::ShowFindCount(const std::string& Text) { SetWindowTextW(Control(Label21), Utf16(Text).c_str()); }

void TMainWindow::ShowCheckFigures(const std::string& Text) { SetWindowTextW(Control(Label22), Utf16(Text).c_str()); }

void TMainWindow::ColourHeading(TSortKey Key, THeadingColour Colour)
{
    HeadingColours.at(static_cast<std::size_t>(Key)) = Colour;
    // ColourStatic looks the stored colour up when the heading paints; without this the old colour
    // would stay on the screen.
    InvalidateRect(Control(KeyHeadings[static_cast<int>(Key)]), nullptr, TRUE);
}

// The mark's new text and place are painted at once, and so is the place it leaves.
void TMainWindow::MarkHeading(TSortKey Key, const std::string& Mark)
{
    HWND MarkControl = Control(SortMark);
    MarkedKey = static_cast<int>(Key);
    SetWindowTextW(MarkControl, Utf16(Mark).c_str());
    // MarkPlace reads MarkedKey, which therefore has to be set before this call.
    PlaceControls();
    ShowWindow(MarkControl, SW_SHOWNA);
    RedrawWindow(MarkControl, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void TMainWindow::EnableButton(TCommandButton Button, bool Enabled)
{
    EnableWindow(Control(ButtonIds.at(static_cast<std::size_t>(Button))), Enabled);
}

void TMainWindow::SetWaitCursor(TWaitPlace Place, bool Waiting)
{
    // Index 0 is the list and 1 is BitBtn3, as SetCursorOver reads them. The parameter hides the
    // member, hence this->.
    this->Waiting[Place == TWaitPlace::List ? 0 : 1] = Waiting;
    POINT Point;
    GetCursorPos(&Point);
    HWND Over = Control(Place == TWaitPlace::List ? ListBox1 : BitBtn3);
    // WM_SETCURSOR comes with mouse movement, so a pointer at rest over the control has its shape
    // changed here.
    if (WindowFromPoint(Point) == Over) SetCursor(LoadCursorW(nullptr, Waiting ? IDC_WAIT : IDC_ARROW));
}

void TMainWindow::ShowKey(TSortKey Key) { CheckItem(RadioGroup1Item, KeyCount, static_cast<int>(Key)); }

void TMainWindow::ShowOrder(TSortOrder Order) { CheckItem(RadioGroup2Item, OrderCount, static_cast<int>(Order)); }

// The push button with the focus, which takes Enter as its click.
std::optional<TCommandButton> TMainWindow::FocusedButton() const
{
    const auto Found = std::find(ButtonIds.begin(), ButtonIds.end(), GetDlgCtrlID(GetFocus()));
    if (Found == ButtonIds.end()) return std::nullopt;
    // The index is the enumerator's value: BitBtn3 stands at index 2 and gives the value 2.
    // EnableButton uses the same array the other way round.
    return static_cast<TCommandButton>(Found - ButtonIds.begin());
}

std::string TMainWindow::SearchText() const
{
    HWND Edit = Control(Edit1);
    const int Length = GetWindowTextLengthW(Edit);
    // One more for the terminating null that GetWindowTextW writes: a text of 3 characters needs
    // 4, and is cut back to 3 below.
    std::wstring Text(static_cast<std::size_t>(Length) + 1, L'\0');
    GetWindowTextW(Edit, Text.data(), Length + 1);
    Text.resize(static_cast<std::size_t>(Length));
    return Utf8(Text);
}

void TMainWindow::ClearSearch()
{
    // SetWindowTextW makes the edit send EN_CHANGE before it returns. While this flag is set,
    // Command does not report that as a search typed by the user.
    SettingSearch = true;
    SetWindowTextW(Control(Edit1), L"");
    SettingSearch = false;
}

std::string TMainWindow::ThousandsSeparator() const
{
    wchar_t Separator[8] = {};
    // The comma stands in only when the call fails.
    if (!GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_STHOUSAND, Separator, 8)) return ",";
    return Utf8(Separator);
}

std::vector<std::string> TMainWindow::OpenFiles() { return ChooseFilesToOpen(Window); }

TSaveChoice TMainWindow::SaveFile(const std::string& Caption) { return ChooseFileToSave(Window, Caption); }

// Qualified because the plain name would find this method itself.
std::string TMainWindow::ChooseFolder() { return quenteb::ChooseFolder(Window); }

void TMainWindow::WatchProgress(TProgressWatch& Work) { WatchInWindow(Window, Fonts->Of(TDesignFont::Window), Dpi, Work); }

// Explorer on the folder; "explore" opens a folder and nothing else.
void TMainWindow::OpenFolder(const std::string& Path)
{
    ShellExecuteW(Window, L"explore", Utf16(Path).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

void TMainWindow::ShowMessage(const std::string& Caption, const std::string& Text, TMessageIcon Icon)
{
    ShowMessageBox(Window, Caption, Text, Icon);
}

// The error report a lack of memory gets anywhere in the window.
void TMainWindow::CopyToClipboard(const std::string& Text)
{
    try {
        // Only a lack of memory is caught here; other exceptions go on to the caller.
        PutOnClipboard(Window, Text);
    } catch (const std::bad_alloc&) {
        ShowMessage(ApplicationTitle, std::string(OutOfMemoryMessage), TMessageIcon::Error);
    }
}

// Sent rather than posted: CloseQuery has been asked by the time this returns, and the window
// stays if it answered false.
void TMainWindow::CloseWindow() { SendMessageW(Window, WM_CLOSE, 0, 0); }

} // namespace quenteb
