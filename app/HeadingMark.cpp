/*
 * Places the order's mark beside a heading; the last heading has unlimited room after it.
 */
#include "HeadingMark.h"

#include <limits>

namespace quenteb {

int MarkLeft(int Left, int Right, int Next, int Width)
{
    // With Right 50 and Width 10, Next at 70 still fits, 69 does not.
    return Right + 2 * Width <= Next ? Right : Left - Width;
}

int MarkLeftOf(std::span<const THeadingSpan> Headings, std::size_t Index, int Width)
{
    const THeadingSpan& Heading = Headings[Index];
    const int Next = Index + 1 < Headings.size() ? Headings[Index + 1].Left : std::numeric_limits<int>::max();
    return MarkLeft(Heading.Left, Heading.Left + Heading.Width, Next, Width);
}

} // namespace quenteb
