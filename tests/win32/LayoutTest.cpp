#include "HeadingStrip.h"
#include "Layout.h"

#include <gtest/gtest.h>

using namespace quenteb;

namespace {

RECT Rect(int Left, int Top, int Width, int Height) { return {Left, Top, Left + Width, Top + Height}; }

void ExpectPlace(int Id, SIZE Client, UINT Dpi, RECT Expected)
{
    const RECT Place = PlaceOf(DesignOf(Id), Client, Dpi);
    EXPECT_EQ(Place.left, Expected.left) << Id;
    EXPECT_EQ(Place.top, Expected.top) << Id;
    EXPECT_EQ(Place.right, Expected.right) << Id;
    EXPECT_EQ(Place.bottom, Expected.bottom) << Id;
}

TEST(LayoutTest, AtTheDesignSizeEveryControlStandsWhereDrawnUp)
{
    for (const TDesignControl& Control : DesignControls())
        ExpectPlace(Control.Id, {DesignWidth, DesignHeight}, 96,
                    Rect(Control.X, Control.Y, Control.Width, Control.Height));
}

// 100 pixels wider and 50 higher than drawn up, at 96 and at 144 dpi.
TEST(LayoutTest, TheListGrowsTheControlsBelowAndInTheCornerFollowTheirEdges)
{
    struct TCase {
        int Id;
        RECT At96;
    };
    const TCase Cases[] = {
        {ListBox1, Rect(0, 24, 893, 270)},     // grows both ways
        {RadioGroup1, Rect(4, 306, 158, 137)},  // keeps to the bottom
        {GroupBox3, Rect(337, 305, 376, 138)},
        {BitBtn3, Rect(820, 338, 65, 33)},      // keeps to the corner
        {ExitBtn, Rect(818, 401, 67, 34)},
        {Edit1, Rect(568, 0, 205, 24)},         // grows sideways
        {Label21, Rect(781, 3, 112, 18)},       // keeps to the right
        {Label7, Rect(304, 8, 24, 16)},         // stays over its column
    };
    for (const TCase& Case : Cases) ExpectPlace(Case.Id, {DesignWidth + 100, DesignHeight + 50}, 96, Case.At96);
    // At 150 %: the design scaled, then the same room gained.
    ExpectPlace(ListBox1, {1199 + 100, 612 + 50}, 144, Rect(0, 36, 1190 + 100, 330 + 50));
    ExpectPlace(BitBtn3, {1199 + 100, 612 + 50}, 144, Rect(1080 + 100, 432 + 50, 98, 50));
}

// The strip moves the headings after the sort number and the order's mark
// as one: it must hold each of them, and the mark beside every key, whole,
// or the strip would cut them off; and leave the status and sort number's
// headings, which move on their own, beside it.
TEST(LayoutTest, TheHeadingStripHoldsTheHeadingsAfterTheSortNumberAndEveryPlaceOfTheMark)
{
    const RECT Strip = HeadingStripDesign();
    const auto Holds = [&](const RECT& Inner) {
        RECT Common;
        return IntersectRect(&Common, &Strip, &Inner) && EqualRect(&Common, &Inner);
    };
    for (const int Id : ListHeadings) {
        const TDesignControl& Heading = DesignOf(Id);
        const RECT Place = Rect(Heading.X, Heading.Y, Heading.Width, Heading.Height);
        EXPECT_EQ(OnHeadingStrip(Id), Id != Label1 && Id != Label2) << Id;
        if (OnHeadingStrip(Id)) EXPECT_TRUE(Holds(Place)) << Id;
        else EXPECT_LE(Place.right, Strip.left) << Id;
    }
    const TDesignControl& Mark = DesignOf(SortMark);
    EXPECT_TRUE(OnHeadingStrip(SortMark));
    for (int Key = 0; Key < KeyCount; ++Key)
        EXPECT_TRUE(Holds(Rect(MarkDesignLeft(Key), Mark.Y, Mark.Width, Mark.Height))) << "mark of key " << Key;
}

} // namespace
