/*
 * Gives the background for a heading's colour state, or no value where the window's own should
 * stay.
 */
#include "HeadingColours.h"

namespace quenteb {

std::optional<TRgb> HeadingBackground(THeadingColour Colour)
{
    switch (Colour) {
    case THeadingColour::Red: return TRgb{0xFF, 0x00, 0x00};
    case THeadingColour::Green: return TRgb{0x00, 0x80, 0x00};
    case THeadingColour::Plain: break;
    }
    return std::nullopt;
}

} // namespace quenteb
