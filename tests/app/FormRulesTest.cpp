// The form's rules both windows follow: anchors, the key headings' colours
// and where the order's mark stands.
#include "Anchoring.h"
#include "HeadingColours.h"
#include "HeadingMark.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using namespace quenteb;

namespace {

TEST(Anchoring, NamesReadAsTheFormWritesThem)
{
    const std::pair<std::string, int> Cases[] = {
        {"", akLeft | akTop},
        {"akLeft|akBottom", akLeft | akBottom},
        {"akTop|akRight", akTop | akRight},
        {"akRight|akBottom", akRight | akBottom},
        {"akLeft|akTop|akRight|akBottom", akLeft | akTop | akRight | akBottom},
        {"akBottom", akBottom},
    };
    for (const auto& [Names, Anchors] : Cases) EXPECT_EQ(AnchorsNamed(Names), Anchors) << Names;
    for (const char* Bad : {"akMiddle", "akLeft|", "akleft", "akLeft akTop", "|akTop"})
        EXPECT_THROW(AnchorsNamed(Bad), std::invalid_argument) << Bad;
}

// A control drawn up at (10, 20), 30 by 40, in a form grown by 100 by 50,
// then shrunk by 5 by 5.
TEST(Anchoring, AControlKeepsItsDistanceToTheEdgesItIsAnchoredTo)
{
    const TPlace Design{10, 20, 30, 40};
    struct TCase {
        int Anchors;
        TPlace Grown, Shrunk;
    };
    const TCase Cases[] = {
        {akLeft | akTop, {10, 20, 30, 40}, {10, 20, 30, 40}},
        {0, {10, 20, 30, 40}, {10, 20, 30, 40}},
        {akRight | akTop, {110, 20, 30, 40}, {5, 20, 30, 40}},
        {akLeft | akRight | akTop, {10, 20, 130, 40}, {10, 20, 25, 40}},
        {akLeft | akBottom, {10, 70, 30, 40}, {10, 15, 30, 40}},
        {akLeft | akTop | akBottom, {10, 20, 30, 90}, {10, 20, 30, 35}},
        {akRight | akBottom, {110, 70, 30, 40}, {5, 15, 30, 40}},
        {akLeft | akTop | akRight | akBottom, {10, 20, 130, 90}, {10, 20, 25, 35}},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Anchors);
        EXPECT_EQ(Anchored(Design, Case.Anchors, 100, 50), Case.Grown);
        EXPECT_EQ(Anchored(Design, Case.Anchors, -5, -5), Case.Shrunk);
        EXPECT_EQ(Anchored(Design, Case.Anchors, 0, 0), Design);
    }
}

TEST(HeadingColours, RedDescendingGreenAscendingNoneWhenPlain)
{
    EXPECT_EQ(HeadingBackground(THeadingColour::Red), (TRgb{0xFF, 0x00, 0x00}));
    EXPECT_EQ(HeadingBackground(THeadingColour::Green), (TRgb{0x00, 0x80, 0x00}));
    EXPECT_EQ(HeadingBackground(THeadingColour::Plain), std::nullopt);
}

// The form's headings (ui/Main.ui, a half-width cell of 8): after each
// caption but "Ref"'s, which "T" follows a cell later; after the last one,
// which nothing follows.
TEST(HeadingMark, EachHeadingOfTheFormHasItsPlace)
{
    const THeadingSpan Headings[] = {{0, 48},   {56, 16},  {112, 16}, {176, 32}, {248, 32},
                                     {304, 24}, {336, 8},  {368, 64}, {480, 64}};
    const int Expected[] = {-8, 72, 128, 208, 280, 296, 344, 432, 544};
    for (std::size_t i = 0; i < std::size(Headings); ++i) EXPECT_EQ(MarkLeftOf(Headings, i, 8), Expected[i]) << i;
    // Too close to the next one, the mark goes before the caption; one
    // heading alone always has room after it.
    const THeadingSpan Close[] = {{100, 16}, {124, 16}};
    EXPECT_EQ(MarkLeftOf(Close, 0, 8), 92);
    EXPECT_EQ(MarkLeftOf(Close, 1, 8), 140);
    EXPECT_EQ(MarkLeftOf(std::span(Close, 1), 0, 8), 116);
}

} // namespace
