#include "MainWindow.h"

#include "HeadingStrip.h"
#include "Layout.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace quenteb {

// Where the controls stand: the design size, the anchors at the window's
// size and dpi, the headings over the list's columns, the order's mark, the
// totals fitted to their text, the list's width.

namespace {

// The text margins of a list line, on both sides.
constexpr int LineMargins = 8;

// The width Text takes in Font, drawn in Control.
int TextWidth(HWND Control, HFONT Font, std::wstring_view Text)
{
    const TWindowDc Context(Control);
    const TSelection Selected(Context.Get(), Font);
    SIZE Extent{};
    GetTextExtentPoint32W(Context.Get(), Text.data(), static_cast<int>(Text.size()), &Extent);
    return Extent.cx;
}

// Where a control stands in its window's client area.
RECT PlaceInParent(HWND Control)
{
    RECT Place;
    GetWindowRect(Control, &Place);
    MapWindowPoints(nullptr, GetParent(Control), reinterpret_cast<POINT*>(&Place), 2);
    return Place;
}

// Windows of one parent moved together as the set goes, each painted once
// where it ends up. Only what moves: each move costs a trip to the window
// server.
class TDeferredPlaces {
public:
    explicit TDeferredPlaces(int Count) : Places(BeginDeferWindowPos(Count)) {}
    ~TDeferredPlaces()
    {
        if (Places) EndDeferWindowPos(Places);
    }
    TDeferredPlaces(const TDeferredPlaces&) = delete;
    TDeferredPlaces& operator=(const TDeferredPlaces&) = delete;

    void Move(HWND Control, const RECT& Place, UINT Flags)
    {
        if (const RECT Now = PlaceInParent(Control); EqualRect(&Now, &Place) || !Places) return;
        Places = DeferWindowPos(Places, Control, nullptr, Place.left, Place.top, Place.right - Place.left,
                                Place.bottom - Place.top, SWP_NOZORDER | SWP_NOACTIVATE | Flags);
    }

private:
    HDWP Places;
};

} // namespace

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
}

// Every control to its place for the window's size, then all of it painted
// afresh: a control that keeps its place would otherwise keep what the
// window painted around it before.
void TMainWindow::Relayout()
{
    PlaceControls();
    // A list narrowed or widened may now need to scroll sideways, or no longer.
    FitListWidth();
    RedrawWindow(Window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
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
    // The headings follow the list sideways; those after the sort number's,
    // on their strip, move along as it widens.
    const int Lead = Scaled(StatusLead, Dpi);
    const int Indent = Scaled(PositionIndent, Dpi) + Lead;
    const RECT StripAt = StripPlace(Indent);
    // All at once, each control painted once where it ends up; the
    // strip's controls apart, as a deferred move is of one parent's windows.
    TDeferredPlaces OnWindow(static_cast<int>(DesignControls().size()));
    TDeferredPlaces OnStrip(static_cast<int>(std::size(ListHeadings)));
    // The strip keeps its pixels: only what it uncovers is painted again.
    OnWindow.Move(Strip, StripAt, 0);
    for (const TDesignControl& Design : DesignControls()) {
        RECT Place = PlaceOf(Design, Size, Dpi);
        // The status heading at the list's edge, the sort number's after the
        // status column, the others on the strip.
        if (Design.Id == Label1) OffsetRect(&Place, -ListScroll, 0);
        else if (Design.Id == Label2) OffsetRect(&Place, Lead - ListScroll, 0);
        if (Design.Id == Label17 || Design.Id == Label18) Place.right = Place.left + FittedWidth(Design.Id);
        if (Design.Id == SortMark) Place = MarkPlace();
        if (OnHeadingStrip(Design.Id)) {
            // From the strip's corner, as drawn up.
            OffsetRect(&Place, -Scaled(HeadingStripDesign().left, Dpi), -Scaled(HeadingStripDesign().top, Dpi));
            // The mark moved along keeps its pixels as well.
            OnStrip.Move(Control(Design.Id), Place, 0);
        } else
            OnWindow.Move(Control(Design.Id), Place, SWP_NOCOPYBITS);
    }
}

// Over the headings after the sort number and every place of the mark.
RECT TMainWindow::StripPlace(int Indent) const
{
    const RECT Drawn = HeadingStripDesign();
    const int Left = Scaled(Drawn.left, Dpi) + Indent - ListScroll;
    return {Left, Scaled(Drawn.top, Dpi), Left + Scaled(Drawn.right, Dpi) - Scaled(Drawn.left, Dpi),
            Scaled(Drawn.bottom, Dpi)};
}

// Beside the marked key's heading, as drawn up at the window's dpi;
// nowhere before the first listing.
RECT TMainWindow::MarkPlace() const
{
    if (MarkedKey < 0) return {};
    const TDesignControl& Mark = DesignOf(SortMark);
    const int X = Scaled(MarkDesignLeft(MarkedKey), Dpi);
    return {X, Scaled(Mark.Y, Dpi), X + Scaled(Mark.Width, Dpi), Scaled(Mark.Y + Mark.Height, Dpi)};
}

// The totals' labels take the width of their text.
int TMainWindow::FittedWidth(int Id) const
{
    HWND Label = Control(Id);
    const int Length = GetWindowTextLengthW(Label);
    std::wstring Text(static_cast<std::size_t>(Length) + 1, L'\0');
    GetWindowTextW(Label, Text.data(), Length + 1);
    Text.resize(static_cast<std::size_t>(Length));
    return std::max(TextWidth(Label, Fonts->Of(DesignOf(Id).Font), Text), Scaled(DesignOf(Id).Width, Dpi));
}

// The headings stand over the list's columns as it scrolls sideways.
void TMainWindow::FollowListScroll()
{
    const int Scroll = GetScrollPos(Control(ListBox1), SB_HORZ);
    if (Scroll == ListScroll) return;
    ListScroll = Scroll;
    PlaceControls();
}

// The list scrolls sideways only while its widest line is wider than it
// shows. A line that fits leaves no extent at all: under wine every change
// of the extent shows and hides the scroll bar, recalculating the list's
// frame twice, even when the lines fit.
void TMainWindow::FitListWidth()
{
    HWND List = Control(ListBox1);
    const int Width =
        WidestLine.empty() ? 0 : TextWidth(List, Fonts->Of(TDesignFont::Fixed), WidestLine) + Scaled(LineMargins, Dpi);
    RECT Client;
    GetClientRect(List, &Client);
    SendMessageW(List, LB_SETHORIZONTALEXTENT, Width > Client.right ? Width : 0, 0);
}

} // namespace quenteb
