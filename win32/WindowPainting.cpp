#include "MainWindow.h"

#include "HeadingColours.h"
#include "LastError.h"
#include "Layout.h"
#include "platform/Utf16.h"

#include <optional>
#include <string>

namespace quenteb {

// What the window paints beside what its controls paint themselves: the
// labels' and headings' colours, the brushes for them, and the radio items
// painted whole.

namespace {

COLORREF ColourRef(const TRgb& Colour) { return RGB(Colour.Red, Colour.Green, Colour.Blue); }

} // namespace

TBrushHandle TMainWindow::HeadingBrush(THeadingColour Colour)
{
    TBrushHandle Brush(CreateSolidBrush(ColourRef(HeadingBackground(Colour).value())));
    if (!Brush) ThrowLastError("CreateSolidBrush");
    return Brush;
}

// Labels, group frames and radio buttons in the window's colour, the
// coloured key headings in theirs.
LRESULT TMainWindow::ColourStatic(HDC Context, HWND Over)
{
    const int Key = KeyOfHeading(GetDlgCtrlID(Over));
    const THeadingColour Colour = Key >= 0 ? HeadingColours[static_cast<std::size_t>(Key)] : THeadingColour::Plain;
    SetTextColor(Context, GetSysColor(COLOR_WINDOWTEXT));
    const std::optional<TRgb> Background = HeadingBackground(Colour);
    if (!Background) {
        SetBkColor(Context, GetSysColor(COLOR_BTNFACE));
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
    }
    SetBkColor(Context, ColourRef(*Background));
    return reinterpret_cast<LRESULT>((Colour == THeadingColour::Red ? RedBrush : GreenBrush).Get());
}

// One line of the list, as the logic has it: the selection's colours when
// selected, the focus rectangle on the caret's line. Its left edge moves
// with the list's sideways scrolling.
void TMainWindow::DrawListLine(const DRAWITEMSTRUCT& Item)
{
    HDC Context = Item.hDC;
    if (Item.itemID != static_cast<UINT>(-1)) {
        const bool Selected = Item.itemState & ODS_SELECTED;
        const TSelection Font(Context, Fonts->Of(TDesignFont::Fixed));
        SetTextColor(Context, GetSysColor(Selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
        SetBkColor(Context, GetSysColor(Selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
        const std::wstring Line = Utf16(WindowLogic.ListLine(Item.itemID));
        ExtTextOutW(Context, Item.rcItem.left + Scaled(LineIndent, Dpi), Item.rcItem.top, ETO_OPAQUE | ETO_CLIPPED,
                    &Item.rcItem, Line.c_str(), static_cast<UINT>(Line.size()), nullptr);
    }
    if (Item.itemState & ODS_FOCUS) DrawFocusRect(Context, &Item.rcItem);
}

// A radio button repaints only its round mark and caption when checked or
// unchecked, wiping the focus rectangle of the focused one: all of each
// item is painted again.
void TMainWindow::RepaintItems(int First, int Count)
{
    for (int Each = 0; Each < Count; ++Each) InvalidateRect(Control(First + Each), nullptr, TRUE);
}

} // namespace quenteb
