/*
 * Works out where a control stands in a form that has outgrown its design size, and turns anchor
 * names into the flags that steer this. Each axis goes alone through the same helper, so width and
 * height follow one rule.
 */
#include "Anchoring.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace quenteb {

namespace {

TAnchor AnchorNamed(std::string_view Name)
{
    constexpr std::pair<std::string_view, TAnchor> Names[] = {
        {"akLeft", akLeft}, {"akTop", akTop}, {"akRight", akRight}, {"akBottom", akBottom}};
    for (const auto& [Known, Anchor] : Names)
        if (Name == Known) return Anchor;
    throw std::invalid_argument("no anchor named \"" + std::string(Name) + "\"");
}

// One side of a control: where it starts and how long it is.
void Stretch(int& Start, int& Length, int Gained, bool Near, bool Far)
{
    // With Start 10, Length 50 and Gained 20, both sides give 10 and 70, Far alone 30 and 50; Near
    // alone or neither changes nothing.
    if (Near && Far) Length += Gained;
    else if (Far) Start += Gained;
}

} // namespace

int AnchorsNamed(std::string_view Names)
{
    if (Names.empty()) return DefaultAnchors;
    int Anchors = 0;
    for (std::size_t Start = 0;;) {
        const std::size_t End = Names.find('|', Start);
        // An empty piece, as after a trailing '|', matches no name and throws.
        Anchors |= AnchorNamed(Names.substr(Start, End - Start));
        if (End == std::string_view::npos) return Anchors;
        Start = End + 1;
    }
}

TPlace Anchored(TPlace Design, int Anchors, int GainedWidth, int GainedHeight)
{
    Stretch(Design.Left, Design.Width, GainedWidth, Anchors & akLeft, Anchors & akRight);
    Stretch(Design.Top, Design.Height, GainedHeight, Anchors & akTop, Anchors & akBottom);
    return Design;
}

} // namespace quenteb
