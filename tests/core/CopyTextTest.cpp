/*
 * Checks that CopyText gives chosen entries back as UTF-8 listing lines, by comparing them with
 * lines EntryLine builds.
 */
#include "CopyText.h"
#include "EntryLine.h"
#include "LibraryOf.h"

#include <gtest/gtest.h>

#include <string>

using namespace quenteb;

namespace {

TEST(CopyText, GivesTheStoredLinesInUtf8OnePerLineInTheGivenOrder)
{
    const auto Library = LibraryOf({
        EntryLine(1, "KANA", 10, 2, "K.LZH", "\xB6\xC5 \x8A\xBF\x8E\x9A"),  // ｶﾅ 漢字 in Shift-JIS
        EntryLine(2, "PLAIN", 30, 4, "P.LZH", "tab\there"),
        EntryLine(3, "ESC", 50, 6, "E.LZH", "\x1B[2J"),
    });
    const TLibList& All = Library->LibList;
    // The title is the last column, so the same line in UTF-8 differs only there.
    const std::string Kana = EntryLine(1, "KANA", 10, 2, "K.LZH", "ｶﾅ 漢字");
    const std::string Plain = EntryLine(2, "PLAIN", 30, 4, "P.LZH", "tab\there");
    // The escape byte 0x1B comes out as U+FFFD (EF BF BD), while the tab above is kept.
    const std::string Escape = EntryLine(3, "ESC", 50, 6, "E.LZH", "\xEF\xBF\xBD[2J");
    const struct {
        TLibList Entries;
        std::string Text;
    } Cases[] = {
        {{}, ""},
        {{All[1]}, Plain},
        {{All[0]}, Kana},
        {{All[2], All[0], All[1]}, Escape + "\n" + Kana + "\n" + Plain},
    };
    // The last case runs 3, 1, 2, so library order plays no part, and no line end follows the last
    // line.
    for (const auto& Case : Cases) EXPECT_EQ(CopyText(Case.Entries), Case.Text);
}

} // namespace
