#pragma once

#include "Form.h"

#include <windows.h>

#include <algorithm>
#include <iterator>

namespace quenteb {

// The headings after the sort number, and the order's mark, stand on a strip
// of their own that moves as one: a sort number a place wider or narrower
// moves one window, not nine, each move a trip to the window server. The
// strip paints the form's background and passes its controls' messages on
// to the window.

// The strip's id among the window's controls (Form.h's ids stop below it).
inline constexpr int HeadingStripId = 900;

// Whether control Id stands on the strip: the status heading and the sort
// number's stand before the sort number ends.
inline bool OnHeadingStrip(int Id)
{
    return Id == SortMark ||
           (Id != Label1 && Id != Label2 && std::ranges::find(ListHeadings, Id) != std::end(ListHeadings));
}

// The strip, made on Window, beneath the controls made before it.
HWND CreateHeadingStrip(HWND Window);

// Where the strip stands as drawn up, at 96 dpi, with no status column and
// four places of sort number: over its headings and every place of the mark.
RECT HeadingStripDesign();

// Where the mark stands beside Key's heading, as drawn up.
int MarkDesignLeft(int Key);

} // namespace quenteb
