#pragma once

#include <cstddef>
#include <span>

namespace quenteb {

// Where the order's mark, Width wide, stands beside the heading that runs
// from Left to Right, in the form's design pixels. After the caption while
// that leaves at least its own width clear before the next heading (at
// Next); otherwise, as beside "Ref", whose column is one space from "T",
// before the caption, over its own right-aligned column.
int MarkLeft(int Left, int Right, int Next, int Width);

// A heading on the strip over the list, as drawn up.
struct THeadingSpan {
    int Left, Width;
};

// Where the mark stands beside Headings[Index], the headings given left to
// right: the next heading is the one after it, none after the last.
int MarkLeftOf(std::span<const THeadingSpan> Headings, std::size_t Index, int Width);

} // namespace quenteb
