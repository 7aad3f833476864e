// Type-ahead on a list, keystroke by keystroke: where each character typed
// goes, over lines as the window shows them, each led by its sort number
// padded to four places.
#include "ListTypeAhead.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

using namespace quenteb;

namespace {

using namespace std::chrono_literals;

// Rows count from 0. Three blanks and one digit lead rows 0 to 8, two blanks and two digits rows 9
// to 11, so the third character typed already tells the two groups apart.
const std::vector<std::string> Lines = {
    "   1 Arc",  "   2 arc",    "   3 Bat",  "   4 ARK",  "   5 cat",  "   6 ○ found",
    "   7 ｱｰｸ", "   8 Ａｒｃ", "   9 Bat", "  10 cab", "  11 Arc", "  12 dog",
};

// The longest gap that still joins two characters into one prefix; the cases try it at exactly 500
// ms and at 501 ms.
constexpr auto Pause = 500ms;

struct TCase {
    const char* Name;
    // The current line before the first keystroke; none for a list without one.
    std::optional<std::size_t> Current;
    // Characters typed Gap apart, or after a longer pause at each "|".
    std::vector<std::string> Typed;
    // The line each goes to; -1 where it moves nothing.
    std::vector<int> Goes;
    std::chrono::milliseconds Gap = 100ms;
};

// In the fourth case the blanks go to rows 1 and 2, and two blanks with a 1 then fit first at row
// 9, "  10 cab". A blank after a blank moves on even from a line that still fits, while a prefix
// of differing characters stays on its line as long as that line fits.
const TCase Cases[] = {
    {"a character begins at the line after the current one", 0, {" "}, {1}},
    {"with no current line, at the first", std::nullopt, {" "}, {0}},
    {"the padding typed goes on line by line", 0, {" ", " ", " "}, {1, 2, 3}},
    {"then a digit looks from the line reached", 0, {" ", " ", "1"}, {1, 2, 9}},
    {"the prefix stays on a line it still starts", 0, {" ", " ", "1", "1", " ", "a"}, {1, 2, 9, 10, 10, 10}},
    {"round past the last line", 10, {" ", " ", " ", "2"}, {11, 0, 1, 1}},
    {"letters in either case", 0, {" ", " ", " ", "4", " ", "a", "r", "k"}, {1, 2, 3, 3, 3, 3, 3, 3}},
    {"full-width letters in either case", 0, {" ", " ", " ", "8", " ", "ａ", "Ｒ"}, {1, 2, 3, 7, 7, 7, 7}},
    {"half-width kana not as full-width", 0, {" ", " ", " ", "7", " ", "ア"}, {1, 2, 3, 6, 6, -1}},
    {"a mark and half-width kana as typed", 0, {" ", " ", " ", "6", " ", "○", "|", " ", " ", " ", "7", " ", "ｱ"},
     {1, 2, 3, 5, 5, 5, 6, 7, 8, 6, 6, 6}},
    {"a pause begins a new prefix", 0, {" ", " ", "1", "|", " ", " ", "1"}, {1, 2, 9, 10, 11, 11}},
    {"typed the pause apart, one prefix", 0, {" ", " ", "1"}, {1, 2, 9}, Pause},
    {"typed longer apart, each a prefix of its own", 0, {" ", " ", "1"}, {1, 2, -1}, Pause + 1ms},
    {"a character nothing starts with moves nothing, and stays the prefix until a pause", 3,
     {"x", " ", "|", " "}, {-1, -1, 4}},
};

TEST(ListTypeAhead, GoesToTheLineThatStartsWithWhatIsTyped)
{
    const auto Line = [](std::size_t Row) { return Lines.at(Row); };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        TListTypeAhead TypeAhead(Pause);
        std::optional<std::size_t> Current = Case.Current;
        // The times are made up, so the pauses cost no waiting and the limit is met to the
        // millisecond.
        auto At = TListTypeAhead::TClock::time_point() + 1h;
        std::size_t Goes = 0;
        for (const std::string& Typed : Case.Typed) {
            if (Typed == "|") {
                // The next keystroke adds its Gap as well: at 100 ms it comes 601 ms after the one
                // before.
                At += Pause + 1ms;
                continue;
            }
            At += Case.Gap;
            const std::optional<std::size_t> Row = TypeAhead.Type(Typed, At, Current, Lines.size(), Line);
            // Guards the index below against more keystrokes than expected rows; the check after
            // the loop catches too few.
            ASSERT_LT(Goes, Case.Goes.size());
            EXPECT_EQ(Row ? static_cast<int>(*Row) : -1, Case.Goes[Goes]) << "keystroke " << Goes + 1;
            // A keystroke that finds nothing leaves the current line, so the next search starts
            // from the same row.
            if (Row) Current = Row;
            ++Goes;
        }
        EXPECT_EQ(Goes, Case.Goes.size());
    }
}

TEST(ListTypeAhead, AnEmptyListGoesNowhere)
{
    TListTypeAhead TypeAhead(Pause);
    // Asking for a line of an empty list throws, which fails the test.
    const auto NoLine = [](std::size_t) -> std::string { throw std::logic_error("no line to ask for"); };
    EXPECT_EQ(TypeAhead.Type(" ", TListTypeAhead::TClock::now(), std::nullopt, 0, NoLine), std::nullopt);
}

} // namespace
