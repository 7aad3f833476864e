#include "SearchFold.h"
#include "Utf8.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

using namespace quenteb;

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

// What Python's unicodedata and codecs and CaseFolding.txt give (written by
// fold_authority.py at build time): every character of the folded ranges,
// the pairs of them that fold otherwise than their two characters one by
// one, and simple case folding everywhere else.
struct TAuthority {
    std::vector<std::u32string> Characters;
    std::map<std::u32string, std::u32string> Single, Pair;
    std::map<char32_t, char32_t> CaseFolding;
};

TAuthority ReadAuthority()
{
    TAuthority Authority;
    std::ifstream In(FOLD_EXPECTED);
    for (std::string Line; std::getline(In, Line);) {
        const std::size_t Tab = Line.find('\t', 2);
        const std::u32string Text = CodePoints(Line.substr(2, Tab - 2));
        const std::u32string Expected = CodePoints(Line.substr(Tab + 1));
        if (Line[0] == 'C') {
            Authority.Characters.push_back(Text);
            Authority.Single[Text] = Expected;
        } else if (Line[0] == 'P') {
            Authority.Pair[Text] = Expected;
        } else {
            Authority.CaseFolding[Text.at(0)] = Expected.at(0);
        }
    }
    return Authority;
}

TEST(SearchFold, AgreesWithUnicodeOnEveryCharacterAndPairOfTheFoldedRanges)
{
    const TAuthority Authority = ReadAuthority();
    // ASCII, U+3000-U+30FF, U+FF01-U+FF9F, U+FFE0-U+FFEE, and the JIS and
    // code page 932 forms outside them: ¢ £ ¬ ‖ ∥ − — ―.
    ASSERT_EQ(Authority.Characters.size(), 0x80u + 0x100u + 0x9Fu + 0xFu + 8u);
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

TEST(SearchFold, EveryOtherCharacterFoldsByUnicodesSimpleCaseFolding)
{
    const TAuthority Authority = ReadAuthority();
    ASSERT_GT(Authority.CaseFolding.size(), 1000u);
    int Failures = 0;
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        if ((c >= 0xD800 && c <= 0xDFFF) || Authority.Single.contains(std::u32string(1, c))) continue;
        const auto Listed = Authority.CaseFolding.find(c);
        const char32_t Expected = Listed != Authority.CaseFolding.end() ? Listed->second : c;
        if (Folded(Utf8Of(std::u32string(1, c))) == Utf8Of(std::u32string(1, Expected))) continue;
        ADD_FAILURE() << Shown(std::u32string(1, c)) << "should fold to " << Shown(std::u32string(1, Expected));
        if (++Failures == 20) return;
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

// Letters of scripts beyond ASCII: a word typed in either case finds it
// written in the other, in a listing as in text.
TEST(SearchFold, CapitalAndSmallLettersOfEveryScriptMeet)
{
    const struct {
        std::string Bytes;
        std::string Typed;
    } Cases[] = {
        {"\x83\x9F\x83\xB6", "αω"},  // ΑΩ
        {"\x83\xBF\x83\xD6", "ΑΩ"},  // αω
        {"\x84\x46\x84\x60", "ёя"},  // ЁЯ
        {"\x84\x44\x84\x91", "дЯ"},  // Дя
    };
    for (const auto& Case : Cases) EXPECT_EQ(FoldedShiftJis(Case.Bytes), Folded(Case.Typed)) << Case.Typed;
    EXPECT_NE(Folded("ДЯ"), Folded("ДЮ"));
    const std::pair<std::string, std::string> Texts[] = {
        {"ÀÉÎÕÜ", "àéîõü"}, {"ΣΑΣ", "σας"}, {"ДЯ", "дя"}, {"ԱԲ", "աբ"}, {"ẞ", "ß"}, {"Ǆ", "ǆ"}, {"ǅ", "ǆ"}, {"𐐀", "𐐨"},
    };
    for (const auto& [Capital, Small] : Texts) EXPECT_EQ(Folded(Capital), Folded(Small)) << Capital;
}

// Text read from a JIS-based encoding (EUC-JP, or UTF-8 written from it)
// holds 〜 ‖ − ¢ £ ¬ — where code page 932 has ～ ∥ － ￠ ￡ ￢ ―, and ¥
// where it has 0x5C.
TEST(SearchFold, WhatTheEncodingsWriteAlikeMatches)
{
    const std::string Title = "ゲーム〜大会 ¥500 −10 ‖ ¢£¬ —";
    const std::string Cp932Title = "ゲーム～大会 ￥500 －10 ∥ ￠￡￢ ―";
    EXPECT_EQ(Folded(Title), Folded(Cp932Title));
    // The same title as Shift-JIS bytes, with the yen sign as 0x5C.
    const std::string Bytes = "\x83\x51\x81\x5B\x83\x80\x81\x60\x91\xE5\x89\xEF \\500 \x81\x7C" "10 \x81\x61 "
                              "\x81\x91\x81\x92\x81\xCA \x81\x5C";
    EXPECT_EQ(FoldedShiftJis(Bytes), Folded(Title));
    EXPECT_EQ(FoldedShiftJis(Bytes), FoldedForShiftJis(Title));
    for (const std::string Typed : {"〜", "～", "~", "¥500", "￥500", "\\500", "−10", "－10", "-10"})
        EXPECT_NE(FoldedShiftJis(Bytes).find(FoldedForShiftJis(Typed)), std::string::npos) << Typed;
}

// In a Shift-JIS listing 0x5C is the yen sign, and a typed backslash finds
// it; in text a backslash is only a backslash.
TEST(SearchFold, TheYenSignIsABackslashOnlyInShiftJis)
{
    const struct {
        std::string Typed;
        bool FindsShiftJis5C, FindsTextBackslash, FindsTextYen;
    } Cases[] = {
        {"\\", true, true, false},
        {"¥", true, false, true},
        {"￥", true, false, true},
        {"＼", false, true, false},
        {"/", false, false, false},
    };
    const std::string ShiftJis = FoldedShiftJis("C:\\DOS");
    const std::string TextBackslash = Folded("C:\\DOS"), TextYen = Folded("C:¥DOS");
    for (const auto& Case : Cases) {
        EXPECT_EQ(ShiftJis.find(FoldedForShiftJis(Case.Typed)) != std::string::npos, Case.FindsShiftJis5C) << Case.Typed;
        EXPECT_EQ(TextBackslash.find(Folded(Case.Typed)) != std::string::npos, Case.FindsTextBackslash) << Case.Typed;
        EXPECT_EQ(TextYen.find(Folded(Case.Typed)) != std::string::npos, Case.FindsTextYen) << Case.Typed;
    }
    // A trail byte 0x5C is part of its character, not a yen sign.
    EXPECT_EQ(FoldedShiftJis("\x83\x5C"), Folded("ソ"));
}

TEST(SearchFold, ABrokenByteCountsAsTheReplacementMark)
{
    EXPECT_EQ(Folded("A\xFF" "B\xE3\x81"), "a\xEF\xBF\xBD" "b\xEF\xBF\xBD\xEF\xBF\xBD");
    EXPECT_EQ(FoldedShiftJis("A\x82"), "a\xEF\xBF\xBD");  // half a character at the end
}

} // namespace
