#pragma once

#include "WindowView.h"

#include <optional>

namespace quenteb {

// A colour as red, green and blue, 0 to 255 each.
struct TRgb {
    unsigned char Red, Green, Blue;
    friend bool operator==(const TRgb&, const TRgb&) = default;
};

// A key heading's background, the same in both windows: red (FF0000) for
// descending, green (008000) for ascending; none, the window's own, when plain.
std::optional<TRgb> HeadingBackground(THeadingColour Colour);

} // namespace quenteb
