#include "LineReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> Lines(std::string_view Text)
{
    std::vector<std::string> Result;
    SplitLines(Text, [&](std::string_view Line) {
        Result.emplace_back(Line);
        return true;
    });
    return Result;
}

using L = std::vector<std::string>;

TEST(SplitLines, FollowsTheTextFileRules)
{
    const struct {
        std::string_view Name;
        std::string Bytes;
        L Expected;
    } Cases[] = {
        {"CR LF ends a line", std::string("a\r\nb\r\n"), L{"a", "b"}},
        {"CR alone ends a line", std::string("a\rb\r"), L{"a", "b"}},
        {"a byte after CR starts the next line", std::string("a\rxb"), L{"a", "xb"}},
        {"lone LF is an ordinary byte", std::string("a\nb\nc\r\n"), L{"a\nb\nc"}},
        {"LF first after CR LF stays in the next line", std::string("a\r\n\nb"), L{"a", "\nb"}},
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

TEST(SplitLines, HasNoLineLengthLimit)
{
    const std::string Long(1'000'000, 'x');
    EXPECT_EQ(Lines(Long + "\r\nshort"), (L{Long, "short"}));
}

TEST(SplitLines, StopsWhenAskedTo)
{
    int Seen = 0;
    SplitLines("a\r\nb\r\nc\r\n", [&](std::string_view) { return ++Seen < 2; });
    EXPECT_EQ(Seen, 2);
}

} // namespace
