/*
 * Checks how bytes are split into lines: what ends a line or the whole text, how much of a long
 * line is kept, and that the pieces the bytes come in make no difference. Lines go one by one to a
 * callback, which returns false to stop. SplitLines takes a whole text, while TLineSplitter is fed
 * pieces and needs Finish afterwards to hand over a last line without a line end.
 */
#include "LineReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace quenteb;

namespace {

std::vector<std::string> Lines(std::string_view Text)
{
    std::vector<std::string> Result;
    SplitLines(Text, [&](std::string_view Line) {
        // Copies the line, so that nothing depends on the viewed bytes once the callback has
        // returned.
        Result.emplace_back(Line);
        return true;
    });
    return Result;
}

using L = std::vector<std::string>;

TEST(SplitLines, FollowsTheTextFileRules)
{
    // Some literals are split after \x1A because a following "c" would be read as part of the
    // hexadecimal number. The NUL case gives its length of 5, as the string would otherwise end at
    // the NUL.
    const struct {
        std::string_view Name;
        std::string Bytes;
        L Expected;
    } Cases[] = {
        {"CR LF ends a line", std::string("a\r\nb\r\n"), L{"a", "b"}},
        {"CR alone ends a line", std::string("a\rb\r"), L{"a", "b"}},
        {"a byte after CR starts the next line", std::string("a\rxb"), L{"a", "xb"}},
        {"LF alone ends a line", std::string("a\nb\nc\n"), L{"a", "b", "c"}},
        {"LF CR is two line ends", std::string("a\n\rb"), L{"a", "", "b"}},
        {"mixed line ends", std::string("a\r\nb\nc\rd\n\ne"), L{"a", "b", "c", "d", "", "e"}},
        {"LF after CR LF is an empty line", std::string("a\r\n\nb"), L{"a", "", "b"}},
        {"Ctrl-Z after LF", std::string("a\nb\n\x1A" "c\n"), L{"a", "b"}},
        {"last line without line end", std::string("a\r\nb"), L{"a", "b"}},
        {"no extra empty line at the end", std::string("a\r\n"), L{"a"}},
        {"empty lines in between are lines", std::string("a\r\n\r\n\r\nb\r\n"), L{"a", "", "", "b"}},
        {"empty file", std::string(""), L{}},
        {"one line end alone", std::string("\r\n"), L{""}},
        {"Ctrl-Z ends the file", std::string("a\r\nb\x1A" "c\r\nd\r\n"), L{"a", "b"}},
        {"Ctrl-Z at the start", std::string("\x1A" "a\r\n"), L{}},
        {"Ctrl-Z after the last line end", std::string("a\r\n\x1A"), L{"a"}},
        {"NUL bytes are kept", std::string("a\0b\r\n", 5), L{std::string("a\0b", 3)}},
    };
    for (const auto& Case : Cases) EXPECT_EQ(Lines(Case.Bytes), Case.Expected) << Case.Name;
}

TEST(SplitLines, GivesTheSameLinesWhateverPiecesTheBytesArriveIn)
{
    // In "fourth\r\r\n" the first CR ends "fourth", as no LF follows it, and the CR LF then ends
    // an empty line. "after" lies behind the Ctrl-Z and must not appear.
    const std::string Text = "first\r\nsecond\rthird\n\r\nfourth\r\r\nlast\x1A" "after";
    const L Expected{"first", "second", "third", "", "fourth", "", "last"};
    // With pieces of one byte each CR LF is torn apart, so the splitter has to remember a CR from
    // one call to the next.
    for (std::size_t Size = 1; Size <= Text.size(); ++Size) {
        L Got;
        TLineSplitter Splitter(1000);
        const auto Collect = [&](std::string_view Line) {
            Got.emplace_back(Line);
            return true;
        };
        bool Going = true;
        // Once Feed returns false, no more pieces are fed and Finish is left out.
        for (std::size_t Pos = 0; Going && Pos < Text.size(); Pos += Size) Going = Splitter.Feed(std::string_view(Text).substr(Pos, Size), Collect);
        if (Going) Splitter.Finish(Collect);
        EXPECT_EQ(Got, Expected) << "pieces of " << Size;
    }
}

TEST(SplitLines, CutsLinesToTheirKeptLengthAcrossPieces)
{
    const std::string Long(300, 'x');
    L Got;
    TLineSplitter Splitter(101);
    const auto Collect = [&](std::string_view Line) {
        Got.emplace_back(Line);
        return true;
    };
    // The kept length counts across pieces: 7 bytes from this one and 94 from the next make 101.
    // The rest of the line is dropped up to its line end.
    Splitter.Feed(Long.substr(0, 7), Collect);
    Splitter.Feed(Long.substr(7) + "\r\n" + Long + "\r\nshort", Collect);
    Splitter.Finish(Collect);
    EXPECT_EQ(Got, (L{Long.substr(0, 101), Long.substr(0, 101), "short"}));
}

TEST(SplitLines, HasNoLineLengthLimit)
{
    const std::string Long(1'000'000, 'x');
    EXPECT_EQ(Lines(Long + "\r\nshort"), (L{Long, "short"}));
}

TEST(SplitLines, StopsWhenAskedTo)
{
    int Seen = 0;
    // Returns true for the first line and false for the second, so the third is never handed over.
    SplitLines("a\r\nb\r\nc\r\n", [&](std::string_view) { return ++Seen < 2; });
    EXPECT_EQ(Seen, 2);
}

} // namespace
