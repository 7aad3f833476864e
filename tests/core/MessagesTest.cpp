/*
 * Checks that paths reach messages as valid UTF-8 without control characters, whatever bytes the
 * file name holds. DisplayPath is tested alone first, then through NoEntriesMessage, which joins
 * the shown names with commas.
 */
#include "Messages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace quenteb;

namespace {

TEST(DisplayPath, KeepsUtf8AndReplacesControlsAndBrokenBytes)
{
    // A broken sequence gives one replacement per byte: the three bytes of the surrogate become
    // three marks. A C1 control is a valid two-byte character and becomes a single one.
    const struct {
        std::string Path, Shown;
    } Cases[] = {
        {"/home/u/list.txt", "/home/u/list.txt"},
        {"/データ/一覧 ①.txt", "/データ/一覧 ①.txt"},
        {"\x83\x65\x83\x58\x83\x67.txt", "\uFFFDe\uFFFDX\uFFFDg.txt"},  // Shift-JIS bytes
        {"a\x1b[31mb\nc\x07\x7f", "a\uFFFD[31mb\uFFFDc\uFFFD\uFFFD"},
        {"c1\xC2\x85\xC2\x9F\xC2\xA0", "c1\uFFFD\uFFFD\u00A0"},  // C1 controls, then NO-BREAK SPACE
        {"\xC0\xAF\xE0\x80\xAF", "\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},  // overlong forms
        {"\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"},                      // a surrogate
        {"\xF4\x90\x80\x80\xF0\x9F\x98\x80", "\uFFFD\uFFFD\uFFFD\uFFFD😀"},
        {"cut\xE3\x81", "cut\uFFFD\uFFFD"},
    };
    for (const auto& Case : Cases) EXPECT_EQ(DisplayPath(Case.Path), Case.Shown) << Case.Shown;
}

TEST(NoEntriesMessage, NamesEveryFileReadAsMessagesShowThem)
{
    // A lone "-" is shown as standard input, and the escape byte in a name is replaced as in
    // DisplayPath.
    const struct {
        std::vector<std::string> Paths;
        std::string Expected;
    } Cases[] = {
        {{"/etc/passwd"}, "/etc/passwd: ﾗｲﾌﾞﾗﾘﾃﾞｰﾀが見つかりませんでした。"},
        {{"a.txt", "-", "b\x1b.txt"}, "a.txt, standard input, b\uFFFD.txt: ﾗｲﾌﾞﾗﾘﾃﾞｰﾀが見つかりませんでした。"},
        {{"\x83\x65.txt", "index.html"}, "\uFFFDe.txt, index.html: ﾗｲﾌﾞﾗﾘﾃﾞｰﾀが見つかりませんでした。"},
    };
    for (const auto& Case : Cases) {
        std::vector<TSourceFile> Sources;
        // Only the path matters to this message, so the other members keep their empty values.
        for (const std::string& Path : Case.Paths) Sources.push_back({Path, {}, {}});
        EXPECT_EQ(NoEntriesMessage(Sources), Case.Expected);
    }
}

} // namespace
