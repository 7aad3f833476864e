/*
 * Makes the child window that carries headings of the list and works out, in design pixels, the
 * room it covers. The strip is the parent of the controls on it, so their messages reach StripProc
 * first and go on to the main window.
 */
#include "HeadingStrip.h"

#include "HeadingMark.h"
#include "LastError.h"
#include "WindowClass.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace quenteb {

namespace {

const wchar_t ClassName[] = L"QuentebHeadingStrip";

// The headings' clicks and colours are the window's.
LRESULT CALLBACK StripProc(HWND Strip, UINT Message, WPARAM WParam, LPARAM LParam)
{
    // The answer goes back too: for WM_CTLCOLORSTATIC it is the brush the control's background is
    // painted with.
    if (Message == WM_COMMAND || Message == WM_CTLCOLORSTATIC)
        return SendMessageW(GetParent(Strip), Message, WParam, LParam);
    return DefWindowProcW(Strip, Message, WParam, LParam);
}

RECT DesignRect(const TDesignControl& Control)
{
    return {Control.X, Control.Y, Control.X + Control.Width, Control.Y + Control.Height};
}

} // namespace

HWND CreateHeadingStrip(HWND Window)
{
    HINSTANCE Instance = GetModuleHandleW(nullptr);
    if (!RegisterWindowClass(ClassName, StripProc)) ThrowLastError("RegisterClassExW");
    // Made with no size, so nothing on it shows until it is placed.
    HWND Strip = CreateWindowExW(0, ClassName, nullptr, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, 0, 0,
                                 0, 0, Window, reinterpret_cast<HMENU>(static_cast<INT_PTR>(HeadingStripId)), Instance,
                                 nullptr);
    if (!Strip) ThrowLastError("CreateWindowExW");
    return Strip;
}

int MarkDesignLeft(int Key)
{
    // All the headings go in, in the order of ListHeadings, because Index counts along that same
    // list. Key must lie from 0 to KeyCount - 1.
    std::vector<THeadingSpan> Spans;
    for (const int Id : ListHeadings) Spans.push_back({DesignOf(Id).X, DesignOf(Id).Width});
    const auto Index = std::ranges::find(ListHeadings, KeyHeadings[Key]) - std::begin(ListHeadings);
    return MarkLeftOf(Spans, static_cast<std::size_t>(Index), DesignOf(SortMark).Width);
}

RECT HeadingStripDesign()
{
    // Worked out on the first call and kept, as the design never changes. Union starts empty, and
    // UnionRect leaves empty rectangles out, so the corner at 0, 0 is not drawn in.
    static const RECT Covered = [] {
        RECT Union{};
        for (const int Id : ListHeadings) {
            const RECT Heading = DesignRect(DesignOf(Id));
            if (OnHeadingStrip(Id)) UnionRect(&Union, &Union, &Heading);
        }
        const TDesignControl& Mark = DesignOf(SortMark);
        for (int Key = 0; Key < KeyCount; ++Key) {
            const int Left = MarkDesignLeft(Key);
            const RECT Place{Left, Mark.Y, Left + Mark.Width, Mark.Y + Mark.Height};
            UnionRect(&Union, &Union, &Place);
        }
        return Union;
    }();
    return Covered;
}

} // namespace quenteb
