#include "MainWindow.h"

#include "HeadingColours.h"
#include "LastError.h"

#include <optional>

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

// A radio button repaints only its round mark and caption when checked or
// unchecked, wiping the focus rectangle of the focused one: all of each
// item is painted again.
void TMainWindow::RepaintItems(int First, int Count)
{
    for (int Each = 0; Each < Count; ++Each) InvalidateRect(Control(First + Each), nullptr, TRUE);
}
