#include "EntryLine.h"
#include "LibraryOf.h"
#include "Search.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace quenteb;

namespace {

// The entry numbers, in list order, separated by spaces.
std::string Numbers(const TLibList& LibList)
{
    std::string Text;
    for (const TLibRecord* Record : LibList) {
        // Appended piece by piece: "x" + std::to_string() makes GCC 12 warn
        // falsely under -Wrestrict (GCC bug 105329).
        if (!Text.empty()) Text += ' ';
        Text += std::to_string(Record->No);
    }
    return Text;
}

const std::vector<std::string> Lines = {
    EntryLine(1, "QSORT", 10, 1, "QSORT   .LZH", "\xB8\xB2\xAF\xB8\xBF\xB0\xC4 Quick sort"),  // ｸｲｯｸｿｰﾄ
    // ＧＡＭＥ　インベーダー
    EntryLine(2, "GAME01", 10, 1, "INVADER.LZH",
              "\x82\x66\x82\x60\x82\x6C\x82\x64\x81\x40\x83\x43\x83\x93\x83\x78\x81\x5B\x83\x5F\x81\x5B"),
    // The title runs on past its column.
    EntryLine(3, "TOOL", 10, 1, "README", std::string(30, '-') + "LONGTAIL"),
    // Fields that fill their columns end to end.
    EntryLine(4, "ABCDEFGH", 10, 1, "IJKLMNOP.LZH", "QRS"),
    // ゲーム～大会 \500 －10 ΑΩ ДЯ, as a UTF-8 or EUC-JP file's
    // ゲーム〜大会 ¥500 −10 is stored.
    EntryLine(5, "EVENT", 10, 1, "CUP.LZH",
              "\x83\x51\x81\x5B\x83\x80\x81\x60\x91\xE5\x89\xEF \\500 \x81\x7C" "10 \x83\x9F\x83\xB6 \x84\x44\x84\x60"),
};

TEST(Search, FindsEntriesHoldingEveryWordInOneOfTheirFields)
{
    const struct {
        std::string Query;
        std::string Found;
    } Cases[] = {
        {"", "1 2 3 4 5"},
        {" \xE3\x80\x80 ", "1 2 3 4 5"},    // spaces only
        {"qsort.lzh", "1"},                  // the name without its padding
        {"QSORT   .LZH", "1"},               // the padding typed: two words
        {"QsOrT", "1"},
        {"\xE3\x81\x8F\xE3\x81\x84\xE3\x81\xA3\xE3\x81\x8F", "1"},  // くいっく
        {"\xE3\x82\xAF\xE3\x82\xA4\xE3\x83\x83\xE3\x82\xAF", "1"},  // クイック
        {"\xEF\xBD\xBF\xEF\xBD\xB0\xEF\xBE\x84", "1"},              // ｿｰﾄ
        {"game \xE3\x81\x84\xE3\x82\x93\xE3\x81\xB9", "2"},         // game いんべ
        {"\xEF\xBD\x87\xEF\xBD\x81\xEF\xBD\x8D\xEF\xBD\x85\xE3\x80\x80invader", "2"},  // ｇａｍｅ　invader
        {"\xEF\xBE\x8D\xEF\xBE\x9E\xEF\xBD\xB0\xEF\xBE\x80\xEF\xBE\x9E", "2"},       // ﾍﾞｰﾀﾞ
        {"\xE3\x83\x98\xE3\x83\xBC", ""},  // ヘー: ヘ is not ベ
        {"longtail", "3"},
        {"lzh", "1 2 4 5"},
        {"tool lzh", ""},
        {"gh", "4"},
        {"ij", "4"},
        {"ghij", ""},   // across ID and file name
        {"lzhqrs", ""}, // across file name and title
        {"〜", "5"},
        {"～", "5"},
        {"ゲーム〜大会", "5"},
        {"¥500", "5"},
        {"￥500", "5"},
        {"\\500", "5"},
        {"−10", "5"},
        {"αω дя", "5"},
        {"Ωд", ""},
    };
    const auto Library = LibraryOf(Lines);
    const TSearchIndex Index(Library->LibList);
    for (const auto& Case : Cases) EXPECT_EQ(Numbers(Index.Find(Library->LibList, Case.Query)), Case.Found) << Case.Query;
}

TEST(Search, KeepsTheOrderItIsGiven)
{
    const auto Library = LibraryOf(Lines);
    const TSearchIndex Index(Library->LibList);
    const TLibList Order(Library->LibList.rbegin(), Library->LibList.rend());
    EXPECT_EQ(Numbers(Index.Find(Order, "lzh")), "5 4 2 1");
    EXPECT_EQ(Numbers(Index.Find(Order, "")), "5 4 3 2 1");
}

TEST(Search, AnEntryTheIndexWasNotBuiltFromMatchesNoWord)
{
    const auto Library = LibraryOf(Lines);
    const TSearchIndex Index(TLibList(Library->LibList.begin(), Library->LibList.begin() + 2));
    EXPECT_EQ(Numbers(Index.Find(Library->LibList, "lzh")), "1 2");
    EXPECT_EQ(Numbers(TSearchIndex().Find(Library->LibList, "lzh")), "");
}

} // namespace

namespace {

std::string Repeated(std::string_view Text, std::size_t Times)
{
    std::string Out;
    for (std::size_t i = 0; i < Times; ++i) Out += Text;
    return Out;
}

TEST(Search, OnlyTheFirst256CharactersOfAQueryCount)
{
    const struct {
        std::string Query;
        bool Cut;
        std::string Found;
    } Cases[] = {
        {"lzh" + std::string(252, ' ') + "q", false, "1 4"},          // 256 characters
        {"lzh" + std::string(253, ' ') + "q", true, "1 2 4 5"},       // the 257th not searched for
        {"lzh" + Repeated("\xE3\x80\x80", 252) + "q", false, "1 4"}, // ideographic spaces count one each
        {"lzh" + Repeated("\xE3\x80\x80", 253) + "q", true, "1 2 4 5"},
        {Repeated("q", 100000), true, ""},
    };
    const auto Library = LibraryOf(Lines);
    const TSearchIndex Index(Library->LibList);
    for (const auto& Case : Cases) {
        const TSearchQuery Query(Case.Query);
        EXPECT_EQ(Query.Cut, Case.Cut) << Case.Query.size();
        EXPECT_EQ(Numbers(Index.Find(Library->LibList, Query)), Case.Found) << Case.Query.size();
    }
    // Cut between characters, never inside one.
    const TSearchQuery Kana(Repeated("\xE3\x81\x82", 300));  // あ
    EXPECT_TRUE(Kana.Cut);
    EXPECT_EQ(Kana.Words, std::vector<std::string>{Repeated("\xE3\x81\x82", 256)});
}

TEST(Search, AQueryKeepsOnlyTheWordsThatTellTheLongerFirst)
{
    const struct {
        std::string Query;
        std::vector<std::string> Words, YenSignWords;
    } Cases[] = {
        {"a ab abc", {"abc"}, {"abc"}},
        {"b abc b ABC x", {"abc", "x"}, {"abc", "x"}},
        {"ゲ げーむ", {"げーむ"}, {"げーむ"}},
        {"\\ ¥", {"¥", "\\"}, {"¥"}},
        {"\\dos ¥", {"\\dos", "¥"}, {"¥dos"}},
    };
    for (const auto& Case : Cases) {
        const TSearchQuery Query(Case.Query);
        EXPECT_EQ(Query.Words, Case.Words) << Case.Query;
        EXPECT_EQ(Query.YenSignWords, Case.YenSignWords) << Case.Query;
        EXPECT_FALSE(Query.Cut);
    }
}

} // namespace

// Entries read from UTF-8 and EUC-JP are found by the text the file holds,
// also where Shift-JIS shows another character or none.
TEST(Search, FindsEntriesOfOtherEncodingsByTheTextAsRead)
{
    TTempDir Dir;
    const std::string Utf8 = Dir.Write("utf8.txt", Crlf({EntryLine(1, "PCS00001", 10, 1, "CAFÉ.LZH", "café ¥500 ‾"),
                                                        EntryLine(2, "PCS00002", 10, 1, "B.LZH", "path\\500")}));
    const std::string Euc = Dir.Write("euc.txt", Crlf({EntryLine(3, "PCS00003", 10, 1, "C.LZH", "\xA5\xB2\xA1\xBC\xA5\xE0\xA1\xC1")}));
    const TLoadResult Loaded = LoadLibrary({Utf8}, ParseRecord, TOpenRule::RegularFilesOnly);
    // One line is too little to tell EUC-JP from Shift-JIS.
    const TLoadResult LoadedEuc = LoadLibrary({Euc}, ParseRecord, TOpenRule::RegularFilesOnly, TEncoding::EucJp);
    TLibList All = Loaded.Library->LibList;
    All.insert(All.end(), LoadedEuc.Library->LibList.begin(), LoadedEuc.Library->LibList.end());
    ASSERT_EQ(All.size(), 3u);
    const TSearchIndex Index(All);
    const struct {
        std::string Query;
        std::vector<std::int32_t> Found;
    } Cases[] = {
        {"café", {1}}, {"CAFÉ", {1}}, {"café.lzh", {1}}, {"¥500", {1}}, {"￥500", {1}}, {"‾", {1}},
        // In UTF-8 a backslash is no yen sign.
        {"\\500", {2}},
        {"ゲーム〜", {3}}, {"げーむ～", {3}}, {"PCS00003", {3}},
    };
    for (const auto& Case : Cases) {
        std::vector<std::int32_t> Found;
        for (const TLibRecord* Record : Index.Find(All, Case.Query)) Found.push_back(Record->No);
        EXPECT_EQ(Found, Case.Found) << Case.Query;
    }
}
