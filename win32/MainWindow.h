#pragma once

#include "Fonts.h"
#include "Handles.h"
#include "ListTypeAhead.h"
#include "WindowLogic.h"
#include "WindowView.h"

#include <windows.h>
#include <commctrl.h>
#include <shellapi.h>

#include <array>
#include <memory>
#include <optional>
#include <string>

namespace quenteb {

// The main window, Form1, as a native Win32 window: the form's controls,
// each event forwarded to the window logic, and what the logic shows.
class TMainWindow final : public TWindowView {
public:
    TMainWindow();
    ~TMainWindow() override;
    TMainWindow(const TMainWindow&) = delete;
    TMainWindow& operator=(const TMainWindow&) = delete;

    HWND Handle() const { return Window; }
    TWindowLogic& Logic() { return WindowLogic; }
    // The window's own keys (Enter, Esc, Down in the search field, Ctrl+O,
    // Ctrl+S, Ctrl+F), before the dialog keys move the focus: true when taken.
    bool TakeKey(MSG& Message);

    void ShowList(const TListShape& Shape) override;
    std::vector<std::size_t> SelectedRows() const override;
    void ShowChosenPaths(const std::vector<std::string>& Shown) override;
    void ShowFigures(const TLibraryFigures& Figures) override;
    void ShowFindCount(const std::string& Text) override;
    void ShowCheckFigures(const std::string& Text) override;
    void ColourHeading(TSortKey Key, THeadingColour Colour) override;
    void MarkHeading(TSortKey Key, const std::string& Mark) override;
    void EnableButton(TCommandButton Button, bool Enabled) override;
    void SetWaitCursor(TWaitPlace Place, bool Waiting) override;
    void ShowKey(TSortKey Key) override;
    void ShowOrder(TSortOrder Order) override;
    void ClearSearch() override;
    std::string ThousandsSeparator() const override;
    std::vector<std::string> OpenFiles() override;
    TSaveChoice SaveFile(const std::string& Caption) override;
    std::string ChooseFolder() override;
    void WatchProgress(TProgressWatch& Work) override;
    void OpenFolder(const std::string& Path) override;
    void ShowMessage(const std::string& Caption, const std::string& Text, TMessageIcon Icon) override;
    void CopyToClipboard(const std::string& Text) override;
    void CloseWindow() override;

private:
    HWND Control(int Id) const;

    // Making it (MainWindow.cpp).
    void CreateControls();

    // Its messages and commands (WindowProcedure.cpp).
    static LRESULT CALLBACK WindowProc(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam);
    static LRESULT CALLBACK ListProc(HWND List, UINT Message, WPARAM WParam, LPARAM LParam, UINT_PTR, DWORD_PTR Self);
    LRESULT Handle(UINT Message, WPARAM WParam, LPARAM LParam);
    LRESULT HandleList(UINT Message, WPARAM WParam, LPARAM LParam);
    void Command(int Id, int Code);
    void ContextMenu(LPARAM At);
    void DropFiles(HDROP Drop);
    bool TypeOnList(wchar_t Typed);
    bool SetCursorOver(HWND Control);
    void FillLineTip(NMTTDISPINFOW& Tip);
    int LineUnderCursor() const;

    // Where the controls stand (WindowLayout.cpp).
    void FitToDesign();
    void UseDpi(UINT NewDpi);
    void SetItemHeights();
    void Relayout();
    void PlaceControls();
    RECT StripPlace(int Indent) const;
    RECT MarkPlace() const;
    int FittedWidth(int Id) const;
    void FollowListScroll();
    void FitListWidth();

    // What it paints (WindowPainting.cpp).
    static TBrushHandle HeadingBrush(THeadingColour Colour);
    LRESULT ColourStatic(HDC Context, HWND Control);
    void DrawListLine(const DRAWITEMSTRUCT& Item);
    void RepaintItems(int First, int Count);

    // The radio groups, the search text and the focused button, as the view
    // reads and sets them (ViewAdapter.cpp).
    int CheckedItem(int First, int Count) const;
    std::string SearchText() const;
    std::optional<TCommandButton> FocusedButton() const;
    void CheckItem(int First, int Count, int Item);

    HWND Window = nullptr;
    // The form's controls, as DesignControls() lists them; those after the
    // sort number stand on the heading strip (HeadingStrip.h).
    std::array<HWND, std::size(DesignTable)> Controls{};
    HWND Strip = nullptr;
    HWND Tooltip = nullptr;
    // The line whose tooltip shows, and its text while it shows.
    int TipLine = -1;
    std::wstring TipText;
    UINT Dpi = 96;
    std::unique_ptr<TFonts> Fonts;
    TAcceleratorHandle Shortcuts;
    TBrushHandle RedBrush, GreenBrush;
    std::array<THeadingColour, KeyCount> HeadingColours{};
    int MarkedKey = -1;
    int ListScroll = 0;
    // How far the sort number has widened past its four places, in design pixels.
    int PositionIndent = 0;
    // How far the status column moves every heading along, in design pixels.
    int StatusLead = 0;
    std::wstring WidestLine;
    // Characters typed on the list, a double-click's time apart at most, are one prefix.
    TListTypeAhead TypeAhead{std::chrono::milliseconds(GetDoubleClickTime())};
    std::array<bool, 2> Waiting{};
    // The search field is being set from here: not the user's edit.
    bool SettingSearch = false;
    TWindowLogic WindowLogic{*this};
};

} // namespace quenteb
