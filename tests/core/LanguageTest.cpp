/*
 * Checks how the language is chosen, from locale settings or a --lang word, and how texts and
 * messages come out in Japanese and English. The Japanese text serves as the key to its
 * translation, so Tr is given Japanese in either language. SetLanguage changes a state that all
 * tests share; a test that needs another language holds a TSpeaking, whose end puts Japanese back.
 * Expectations made before one exists rely on that.
 */
#include "InOutError.h"
#include "Language.h"
#include "Messages.h"
#include "Translation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace quenteb;

namespace {

constexpr TLanguage Ja = TLanguage::Japanese;
constexpr TLanguage En = TLanguage::English;

// Sets a language for one test and puts Japanese, the default, back.
struct TSpeaking {
    // Has to be held in a named variable: an unnamed one would end with its own statement and put
    // Japanese back before the next line runs.
    explicit TSpeaking(TLanguage Language) { SetLanguage(Language); }
    // Sets Japanese and not the language found before, so an inner one that ends also ends the
    // effect of an outer one.
    ~TSpeaking() { SetLanguage(Ja); }
};

TEST(LanguageOfLocale, TheFirstSettingDecidesAndNoneOrCMeansJapanese)
{
    // The settings stand in their order of precedence, and an empty string counts as not set. With
    // "", "ja_JP.UTF-8", "en_GB.UTF-8", "en_US.UTF-8" the second decides, which gives Japanese. A
    // locale that is neither Japanese nor the C locale gives English, as de_DE does.
    const struct {
        // Language may be a list split by colons, of which the first entry that is not empty
        // counts: "en_US:ja" gives English.
        const char *Language, *LcAll, *LcMessages, *Lang;
        TLanguage Expected;
    } Cases[] = {
        {"", "", "", "", Ja},
        {"", "", "", "C", Ja},
        {"", "", "", "POSIX", Ja},
        {"", "", "", "C.UTF-8", Ja},
        {"", "", "", "C.utf8", Ja},
        {"", "", "", "ja_JP.UTF-8", Ja},
        {"", "", "", "ja_JP.eucJP", Ja},
        {"", "", "", "ja", Ja},
        {"", "", "", "en_US.UTF-8", En},
        {"", "", "", "de_DE.UTF-8", En},
        {"", "", "", "jv_ID.UTF-8", En},   // Javanese begins with "j" too
        {"", "", "", "Catalan", En},       // a "C" that is not the C locale
        {"", "", "en_GB.UTF-8", "ja_JP.UTF-8", En},
        {"", "ja_JP.UTF-8", "en_GB.UTF-8", "en_US.UTF-8", Ja},
        {"", "C", "", "en_US.UTF-8", Ja},  // LC_ALL=C asks for the program's own texts
        {"en", "", "", "ja_JP.UTF-8", En},
        {"en_US:ja", "", "", "ja_JP.UTF-8", En},
        {"ja:en", "", "", "en_US.UTF-8", Ja},
        {":fr", "", "", "ja_JP.UTF-8", En},  // an empty entry is none
        {"", "", "", "fr_FR@euro", En},
    };
    for (const auto& Case : Cases)
        EXPECT_EQ(LanguageOfLocale(Case.Language, Case.LcAll, Case.LcMessages, Case.Lang), Case.Expected)
            << Case.Language << " / " << Case.LcAll << " / " << Case.LcMessages << " / " << Case.Lang;
}

TEST(LanguageAsked, TakesTheLastLangWordBeforeTheFilesOnly)
{
    // The first word stands for the program's name, as in argv. A value that is not known does not
    // undo an earlier one, so "--lang=en" and then "--lang=xx" stays English, and without any
    // valid value the result is nullopt.
    const struct {
        std::vector<const char*> Words;
        std::optional<TLanguage> Expected;
    } Cases[] = {
        {{"p"}, std::nullopt},
        {{"p", "--lang=en"}, En},
        {{"p", "--lang=ja", "f"}, Ja},
        {{"p", "--lang", "en"}, En},
        {{"p", "--lang"}, std::nullopt},
        {{"p", "--lang=en", "--lang=ja"}, Ja},
        {{"p", "--lang=en", "--lang=xx"}, En},
        {{"p", "--lang=EN"}, std::nullopt},
        {{"p", "--lang="}, std::nullopt},
        {{"p", "--", "--lang=en"}, std::nullopt},
        {{"p", "-lang=en"}, std::nullopt},
    };
    // No null pointer follows the last word here, so LanguageAsked has to go by the count, also
    // when "--lang" comes last without a value.
    for (const auto& Case : Cases)
        EXPECT_EQ(LanguageAsked(static_cast<int>(Case.Words.size()), Case.Words.data()), Case.Expected)
            << Case.Words.back();
}

TEST(FillPlaceholders, PutsEachArgumentWhereItsNumberStands)
{
    EXPECT_EQ(FillPlaceholders("{1} of {0}, {1} again", {"a", "b"}), "b of a, b again");
    EXPECT_EQ(FillPlaceholders("{0}", {"{1}", "x"}), "{1}");  // arguments are not read for placeholders
    // Two arguments have the numbers 0 and 1, so {2} stays as written, as do empty and unclosed
    // braces.
    EXPECT_EQ(FillPlaceholders("{2} {} {0", {"a", "b"}), "{2} {} {0");
    EXPECT_EQ(FillPlaceholders("Ωの{0}件", {"3"}), "Ωの3件");
}

TEST(Tr, GivesTheOriginalInJapaneseAndTheTranslationInEnglish)
{
    EXPECT_EQ(Tr("ﾌｧｲﾙが見つかりません"), "ﾌｧｲﾙが見つかりません");
    EXPECT_EQ(Tr("I/O ｴﾗｰ ({0})", {"5"}), "I/O ｴﾗｰ (5)");
    // English holds from here to the end of the test.
    const TSpeaking English(En);
    EXPECT_EQ(Tr("ﾌｧｲﾙが見つかりません"), "File not found");
    EXPECT_EQ(Tr("I/O ｴﾗｰ ({0})", {"5"}), "I/O error (5)");
    // Every text of the catalogue is found, the first and the last too.
    for (const TTranslation& Text : Catalogue()) EXPECT_EQ(Tr(Text.Japanese), Text.English) << Text.English;
    // A text that the catalogue lacks comes back unchanged, in English too.
    EXPECT_EQ(Tr("目録にない文"), "目録にない文");
}

// Messages with arguments, each argument where its language puts it.
TEST(Messages, PlaceTheirArgumentsInEitherLanguage)
{
    // The first line not read is 1234 and 5678 entries are left. Counts are shown with a comma for
    // the thousands and line numbers without, so the messages hold "5,678" but "1234".
    const TCapacityStop Stop{"list.txt", 1234, 5678};
    const struct {
        TLanguage Language;
        std::string Capacity, WouldLose, Cut, Replaced, Written, Io;
    } Cases[] = {
        {Ja,
         "ﾃﾞｰﾀ数が上限の 10,000 件に達したため、list.txt の 1234 行目から先の 5,678 件は読み込みませんでした。",
         "out.txt は読み込んだﾌｧｲﾙです。上限を超えて読み込まなかった 5,678 件が失われるため、書込みを中止しました。",
         "a.txt の 12 件は行が 100 ﾊﾞｲﾄを超えるため、先頭の 100 ﾊﾞｲﾄまでを読み込みました (最初は 7 行目)。"
         "書き込むのもその部分だけです。",
         "a.txt の 1,024 文字は Shift-JIS にないか壊れているため「〓」と表示します"
         " (読み込んだ文字コードで保存すると元のまま書き込みます)。",
         "b.txt に書いた 3 文字は EUC-JP にないか壊れているため「〓」に置き換えました。",
         "I/O ｴﾗｰ (99)"},
        {En,
         "The library reached its limit of 10,000 entries: the 5,678 entries from line 1234 of list.txt on were "
         "not read.",
         "out.txt is a file that was read. It was not written, as the 5,678 entries beyond the limit that were not "
         "read would be lost.",
         "12 entries of a.txt have lines longer than 100 bytes, of which the first 100 bytes were read (the first "
         "at line 7). Only those are written too.",
         "1,024 characters of a.txt are not in Shift-JIS or are broken and are shown as \"〓\" (saved in the "
         "encoding read, they are written as they were).",
         "3 characters written to b.txt are not in EUC-JP or are broken and were replaced by \"〓\".",
         "I/O error (99)"},
    };
    for (const auto& Case : Cases) {
        // Ends with each round, so the next case starts from Japanese again.
        const TSpeaking Speaking(Case.Language);
        EXPECT_EQ(CapacityMessage(Stop), Case.Capacity);
        EXPECT_EQ(InputWouldLoseEntriesMessage("out.txt", Stop), Case.WouldLose);
        EXPECT_EQ(CutLinesMessage("a.txt", {12, 7}), Case.Cut);
        EXPECT_EQ(ReplacementMessage("a.txt", 1024), Case.Replaced);
        EXPECT_EQ(OutputReplacementMessage(3, "b.txt", TEncoding::EucJp), Case.Written);
        EXPECT_EQ(InOutMessage(TInOutCode::Other, 99), Case.Io);
    }
}

TEST(Messages, AnErrorKeptInAFileNamesItsCauseInEitherLanguage)
{
    const EInOutError Cause(TInOutCode::DiskFull, 28, "list.txt");
    // The cause appears in brackets by its text, without its number 28 or its file list.txt.
    EXPECT_STREQ(EInOutError(ESystemError::NewContentKeptIn(".list.txt.new", Cause)).what(),
                 "ﾌｧｲﾙを最後まで書き換えられませんでした (ﾃﾞｨｽｸがいっぱいです)。新しい内容はすべてこのﾌｧｲﾙにあります");
    const TSpeaking English(En);
    // The cause is built again after the switch, so the result does not depend on whether an
    // error's text is fixed when it is made.
    const EInOutError EnglishCause(TInOutCode::DiskFull, 28, "list.txt");
    EXPECT_STREQ(EInOutError(ESystemError::NewContentKeptIn(".list.txt.new", EnglishCause)).what(),
                 "The file could not be rewritten to its end (The disk is full). The whole new content is in this file");
}

} // namespace
