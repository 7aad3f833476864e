// The catalogue as the program carries it: every text in both languages,
// English free of Japanese characters, the same placeholders in both, and in
// the order Tr's search needs.

#include "Translation.h"
#include "Utf8.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

using namespace quenteb;

namespace {

// Kana, kanji, the CJK punctuation (、。「」) and full- and half-width
// forms; but "〓", the mark the list shows for a character it cannot, which
// English names as it appears.
bool JapaneseCharacter(char32_t c)
{
    if (c == U'〓') return false;
    return (c >= 0x3000 && c <= 0x30FF) || (c >= 0x31F0 && c <= 0x31FF) || (c >= 0x3400 && c <= 0x4DBF) ||
           (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

std::u32string JapaneseIn(std::string_view Text)
{
    std::u32string Found;
    while (!Text.empty()) {
        const auto [Character, Length] = FirstUtf8Character(Text);
        if (JapaneseCharacter(Character)) Found += Character;
        Text.remove_prefix(Length);
    }
    return Found;
}

std::set<std::string> Placeholders(std::string_view Text)
{
    std::set<std::string> Found;
    for (std::size_t At = 0; At + 2 < Text.size(); ++At)
        if (Text[At] == '{' && Text[At + 1] >= '0' && Text[At + 1] <= '9' && Text[At + 2] == '}')
            Found.insert(std::string(Text.substr(At, 3)));
    return Found;
}

TEST(Catalogue, EveryTextHasBothLanguagesAndTheSamePlaceholders)
{
    ASSERT_FALSE(Catalogue().empty());
    for (const TTranslation& Text : Catalogue()) {
        EXPECT_FALSE(Text.Japanese.empty()) << Text.English;
        EXPECT_FALSE(Text.English.empty()) << Text.Japanese;
        EXPECT_NE(Text.English, Text.Japanese) << "not translated: " << Text.Japanese;
        EXPECT_EQ(Placeholders(Text.English), Placeholders(Text.Japanese)) << Text.Japanese;
    }
}

TEST(Catalogue, EnglishHoldsNoJapaneseCharacters)
{
    for (const TTranslation& Text : Catalogue()) EXPECT_TRUE(JapaneseIn(Text.English).empty()) << Text.English;
}

TEST(Catalogue, IsInTheOrderOfTheOriginalsBytesWithEachOnce)
{
    const auto Texts = Catalogue();
    for (std::size_t At = 1; At < Texts.size(); ++At)
        EXPECT_LT(Texts[At - 1].Japanese, Texts[At].Japanese) << Texts[At].Japanese;
}

// The test's own judge of Japanese: it must find what it is there to find.
TEST(Catalogue, JapaneseCharactersAreFoundInEveryScript)
{
    for (const std::string_view Sample : {"ﾌｧｲﾙ", "ファイル", "ふぁいる", "一覧", "、", "。", "「", "Ａ", "１"})
        EXPECT_FALSE(JapaneseIn(Sample).empty()) << Sample;
    for (const std::string_view Sample : {"File \"〓\" U+FFFD", "é—ü", "Ω"}) EXPECT_TRUE(JapaneseIn(Sample).empty()) << Sample;
}

} // namespace
