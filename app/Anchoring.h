#pragma once

#include <string_view>

namespace quenteb {

// Anchors as a form designer sets them (ui/Main.ui's Anchors property, one
// rule for both windows): as the form outgrows its design size, a control
// keeps its distance to each edge of the form it is anchored to. Anchored
// to both the left and the right it grows with the form's width; to the
// right alone it moves with it; the same for top and bottom.
enum TAnchor : int { akLeft = 1, akTop = 2, akRight = 4, akBottom = 8 };

// What a control without anchors keeps: its distance to the top left corner.
inline constexpr int DefaultAnchors = akLeft | akTop;

// The anchors named as the form names them, "akLeft|akBottom"; none named is
// DefaultAnchors. A name not among them throws std::invalid_argument.
int AnchorsNamed(std::string_view Names);

// A control's place and size, in pixels.
struct TPlace {
    int Left = 0, Top = 0, Width = 0, Height = 0;
    friend bool operator==(const TPlace&, const TPlace&) = default;
};

// Where a control drawn up at Design stands once the form is GainedWidth
// pixels wider and GainedHeight higher than drawn up.
TPlace Anchored(TPlace Design, int Anchors, int GainedWidth, int GainedHeight);

} // namespace quenteb
