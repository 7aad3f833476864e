#include "SearchFold.h"
#include "Utf8.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::u32string CodePoints(const std::string& Hexes)
{
    std::u32string Text;
    std::istringstream In(Hexes);
    for (unsigned long Code = 0; In >> std::hex >> Code;) Text += static_cast<char32_t>(Code);
    return Text;
}

std::string Utf8Of(const std::u32string& Text)
{
    std::string Utf8;
    for (const char32_t c : Text) AppendUtf8(Utf8, c);
    return Utf8;
}

std::string Shown(const std::u32string& Text)
{
    std::ostringstream Out;
    for (const char32_t c : Text) Out << "U+" << std::hex << std::uppercase << static_cast<unsigned long>(c) << ' ';
    return Out.str();
}

// What Python's unicodedata gives (written by fold_authority.py at build
// time): every character of the folded ranges, and the pairs that fold
// otherwise than their two characters one by one.
struct TAuthority {
    std::vector<std::u32string> Characters;
    std::map<std::u32string, std::u32string> Single, Pair;
};

TAuthority ReadAuthority()
{
    TAuthority Authority;
    std::ifstream In(FOLD_EXPECTED);
    for (std::string Line; std::getline(In, Line);) {
        const std::size_t Tab = Line.find('\t');
        const std::u32string Text = CodePoints(Line.substr(0, Tab));
        const std::u32string Expected = CodePoints(Line.substr(Tab + 1));
        if (Text.size() == 1) {
            Authority.Characters.push_back(Text);
            Authority.Single[Text] = Expected;
        } else {
            Authority.Pair[Text] = Expected;
        }
    }
    return Authority;
}

TEST(SearchFold, AgreesWithUnicodeOnEveryCharacterAndPairOfTheFoldedRanges)
{
    const TAuthority Authority = ReadAuthority();
    ASSERT_EQ(Authority.Characters.size(), 0x80u + 0x100u + 0x9Fu);
    ASSERT_FALSE(Authority.Pair.empty());
    for (const std::u32string& c : Authority.Characters)
        EXPECT_EQ(Folded(Utf8Of(c)), Utf8Of(Authority.Single.at(c))) << Shown(c);

    int Failures = 0;
    for (const std::u32string& a : Authority.Characters) {
        for (const std::u32string& b : Authority.Characters) {
            const std::u32string Text = a + b;
            const auto Listed = Authority.Pair.find(Text);
            const std::u32string Expected =
                Listed != Authority.Pair.end() ? Listed->second : Authority.Single.at(a) + Authority.Single.at(b);
            if (Folded(Utf8Of(Text)) == Utf8Of(Expected)) continue;
            ADD_FAILURE() << Shown(Text) << "should fold to " << Shown(Expected);
            if (++Failures == 20) return;
        }
    }
}

TEST(SearchFold, ListingBytesMeetTypedText)
{
    const struct {
        std::string Bytes;
        std::string Typed;
    } Cases[] = {
        {"\x82\x66\x82\x60\x82\x6C\x82\x64", "game"},  // ＧＡＭＥ
        {"GaMe", "gAmE"},
        {"\xB9\xDE\xB0\xD1", "ゲーム"},                   // ｹﾞｰﾑ
        {"\x83\x51\x81\x5B\x83\x80", "げーむ"},           // ゲーム
        {"\xCA\xDF\xBD\xDC\xB0\xC4\xDE", "ぱすわーど"},   // ﾊﾟｽﾜｰﾄﾞ
        {"\xB3\xDE\xA8\xB0\xC5\xBD", "ゔぃーなす"},       // ｳﾞｨｰﾅｽ
        {"\x8A\xBF\x8E\x9A", "漢字"},
        {"\x81\x40", " "},                                  // ideographic space
    };
    for (const auto& Case : Cases) EXPECT_EQ(FoldedShiftJis(Case.Bytes), Folded(Case.Typed)) << Case.Typed;
}

TEST(SearchFold, ABrokenByteCountsAsTheReplacementMark)
{
    EXPECT_EQ(Folded("A\xFF" "B\xE3\x81"), "a\xEF\xBF\xBD" "b\xEF\xBF\xBD\xEF\xBF\xBD");
    EXPECT_EQ(FoldedShiftJis("A\x82"), "a\xEF\xBF\xBD");  // half a character at the end
}

} // namespace
