#include "Layout.h"

namespace {

// One side of a control: where it starts and how long it is, given the
// room gained over the design size.
void Stretch(LONG& Start, LONG& Length, int Gained, bool Before, bool After)
{
    if (After && Before) Length += Gained;
    else if (After) Start += Gained;
}

} // namespace

int Scaled(int Length, UINT Dpi) { return MulDiv(Length, static_cast<int>(Dpi), 96); }

RECT PlaceOf(const TDesignControl& Control, SIZE Client, UINT Dpi)
{
    LONG Left = Scaled(Control.X, Dpi), Top = Scaled(Control.Y, Dpi);
    LONG Width = Scaled(Control.Width, Dpi), Height = Scaled(Control.Height, Dpi);
    Stretch(Left, Width, Client.cx - Scaled(DesignWidth, Dpi), Control.Anchors & akLeft, Control.Anchors & akRight);
    Stretch(Top, Height, Client.cy - Scaled(DesignHeight, Dpi), Control.Anchors & akTop, Control.Anchors & akBottom);
    return {Left, Top, Left + Width, Top + Height};
}
