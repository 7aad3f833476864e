/*
 * Turns design lengths at 96 dpi into pixels, so 8 becomes 12 at 144 dpi.
 */
#include "Layout.h"

namespace quenteb {

int Scaled(int Length, UINT Dpi) { return MulDiv(Length, static_cast<int>(Dpi), 96); }

RECT PlaceOf(const TDesignControl& Control, SIZE Client, UINT Dpi)
{
    const TPlace Design{Scaled(Control.X, Dpi), Scaled(Control.Y, Dpi), Scaled(Control.Width, Dpi),
                        Scaled(Control.Height, Dpi)};
    // Both lengths are in scaled pixels; the room is negative when Client is smaller than the
    // scaled design.
    const TPlace Place = Anchored(Design, Control.Anchors, Client.cx - Scaled(DesignWidth, Dpi),
                                  Client.cy - Scaled(DesignHeight, Dpi));
    return {Place.Left, Place.Top, Place.Left + Place.Width, Place.Top + Place.Height};
}

} // namespace quenteb
