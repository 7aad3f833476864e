/*
 * Decodes the first character of each sample, checks its value and byte length, and encodes the
 * well-formed ones again to see that the same bytes come back.
 */
#include "Utf8.h"

#include <gtest/gtest.h>

#include <string>

using namespace quenteb;

namespace {

TEST(Utf8, ReadsWellFormedCharactersAndOneByteOfAnythingElse)
{
    const struct {
        std::string Text;
        char32_t Value;
        std::size_t Length;
    } Cases[] = {
        {"A", U'A', 1},
        {"\xC3\xA9", U'é', 2},
        {"\xE3\x82\xA2", U'ア', 3},
        {"\xF0\x9F\x98\x80", U'\U0001F600', 4},
        {"\xC0\xAF", 0xFFFD, 1},          // overlong
        {"\xE0\x80\xAF", 0xFFFD, 1},      // overlong
        {"\xED\xA0\x80", 0xFFFD, 1},      // surrogate
        {"\xF4\x90\x80\x80", 0xFFFD, 1},  // above U+10FFFF
        {"\xE3\x82", 0xFFFD, 1},          // cut short
        {"\xE3" "A", 0xFFFD, 1},
        {"\x80", 0xFFFD, 1},
    };
    for (const auto& Case : Cases) {
        const TUtf8Character Character = FirstUtf8Character(Case.Text);
        EXPECT_EQ(Character.Value, Case.Value) << Case.Text;
        EXPECT_EQ(Character.Length, Case.Length) << Case.Text;
        // Malformed input yields U+FFFD with length 1, so a reader can step on by one byte.
        // Writing U+FFFD gives its own three bytes, not the broken input, so these cases skip the
        // round trip.
        if (Case.Value == 0xFFFD) continue;
        std::string Written;
        AppendUtf8(Written, Case.Value);
        EXPECT_EQ(Written, Case.Text);
    }
}

} // namespace
