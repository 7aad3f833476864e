#include "MainWindow.h"

#include "Clipboard.h"
#include "Dialogs.h"
#include "Messages.h"
#include "Utf16.h"

#include <algorithm>
#include <new>

// The window as the logic's view (WindowView.h): what the logic shows, and
// the choices it reads back.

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
    RepaintItems(First, Count);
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
    PlaceControls();
}

void TMainWindow::ShowFindCount(const std::string& Text) { SetWindowTextW(Control(Label21), Utf16(Text).c_str()); }

void TMainWindow::ColourHeading(TSortKey Key, THeadingColour Colour)
{
    HeadingColours.at(static_cast<std::size_t>(Key)) = Colour;
    InvalidateRect(Control(KeyHeadings[static_cast<int>(Key)]), nullptr, TRUE);
}

// The mark's new text and place are painted at once, and so is the place it leaves.
void TMainWindow::MarkHeading(TSortKey Key, const std::string& Mark)
{
    HWND MarkControl = Control(SortMark);
    MarkedKey = static_cast<int>(Key);
    SetWindowTextW(MarkControl, Utf16(Mark).c_str());
    PlaceControls();
    ShowWindow(MarkControl, SW_SHOWNA);
    RedrawWindow(MarkControl, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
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

// The error report a lack of memory gets anywhere in the window.
void TMainWindow::CopyToClipboard(const std::string& Text)
{
    try {
        PutOnClipboard(Window, Text);
    } catch (const std::bad_alloc&) {
        ShowMessage(ApplicationTitle, std::string(OutOfMemoryMessage), TMessageIcon::Error);
    }
}

void TMainWindow::CloseWindow() { SendMessageW(Window, WM_CLOSE, 0, 0); }
