// quenteb-sort speaks the system's language, Japanese or English, or the
// one --lang names; what it writes as output is the same in both.

#include "EntryLine.h"
#include "RunProgram.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace quenteb;

namespace {

TRunResult Sort(const std::vector<std::string>& Args, const TRunSetup& Setup = {})
{
    return RunProgram(QUENTEB_SORT, Args, Setup);
}

// The language expected of the messages. It is kept apart from the locale because several locales
// lead to one language: de_DE gives English, and C gives Japanese.
enum class TSpoken { Japanese, English };

TRunSetup Speaking(const TLocaleSettings& Locale)
{
    // Only the locale is set; everything else in the setup keeps its default.
    TRunSetup Setup;
    Setup.Locale = Locale;
    return Setup;
}

// Runs quenteb-sort as a system in that language would: on POSIX with LANG
// set so; under wine, whose programs all take the language of the session
// (Japanese for these tests; tests/cli/CMakeLists.txt switches it), with
// --lang.
TRunResult SortIn(TSpoken Language, std::vector<std::string> Args)
{
    const bool English = Language == TSpoken::English;
#ifdef _WIN32
    // Put in front so that a --lang among Args comes later and wins, as the last one counts.
    Args.insert(Args.begin(), English ? "--lang=en" : "--lang=ja");
    return Sort(Args);
#else
    // The four settings are positional: LANGUAGE, LC_ALL, LC_MESSAGES and LANG. Only LANG is
    // filled, so nothing of higher rank can override it.
    return Sort(Args, Speaking({"", "", "", English ? "en_US.UTF-8" : "ja_JP.UTF-8"}));
#endif
}

std::string UsageError(TSpoken Language, const std::string& Complaint)
{
    // The program's name and the command to try are the same in both languages; only the complaint
    // and the sentence round the command change.
    return "quenteb-sort: " + Complaint + "\n" +
           (Language == TSpoken::English ? "Try 'quenteb-sort --help' for more information.\n"
                                         : "詳しくは 'quenteb-sort --help' を実行してください。\n");
}

// The environment (or --lang) decides the language of a usage error and of
// a file's error alike.
TEST(LanguageCli, TheSystemsLanguageOrLangChoosesTheLanguageOfEveryMessage)
{
    TTempDir Dir;
    // This file is never created, so reading it must fail and show the language of a file error.
    const std::string Missing = Dir.Path("nosuch.txt");
    // The cases fix an order of rank: --lang beats the environment, LANGUAGE beats LANG, and so do
    // LC_ALL and LC_MESSAGES. In "ja:en" the first name counts. A language that is neither of the
    // two gives English, while C, C.UTF-8 or no setting at all gives Japanese.
    const struct {
        const char* Name;
        TLocaleSettings Locale;  // LANGUAGE, LC_ALL, LC_MESSAGES, LANG
        std::vector<std::string> Options;
        TSpoken Expected;
    } Cases[] = {
        {"LANG=ja_JP.UTF-8", {"", "", "", "ja_JP.UTF-8"}, {}, TSpoken::Japanese},
        {"--lang=en under LANG=ja_JP.UTF-8", {"", "", "", "ja_JP.UTF-8"}, {"--lang=en"}, TSpoken::English},
        {"--lang en under LANG=ja_JP.UTF-8", {"", "", "", "ja_JP.UTF-8"}, {"--lang", "en"}, TSpoken::English},
        {"--lang=ja --lang=en", {"", "", "", "ja_JP.UTF-8"}, {"--lang=ja", "--lang=en"}, TSpoken::English},
        {"--lang=en --lang=ja", {"", "", "", "ja_JP.UTF-8"}, {"--lang=en", "--lang=ja"}, TSpoken::Japanese},
#ifndef _WIN32
        // Under wine the locale is the session's; tests/cli/CMakeLists.txt
        // switches it for quenteb-sort.exe.
        {"LANG=en_US.UTF-8", {"", "", "", "en_US.UTF-8"}, {}, TSpoken::English},
        {"LANG=de_DE.UTF-8", {"", "", "", "de_DE.UTF-8"}, {}, TSpoken::English},
        {"--lang=ja under LANG=en_US.UTF-8", {"", "", "", "en_US.UTF-8"}, {"--lang=ja"}, TSpoken::Japanese},
        {"LANG=C", {"", "", "", "C"}, {}, TSpoken::Japanese},
        {"LANG=C.UTF-8", {"", "", "", "C.UTF-8"}, {}, TSpoken::Japanese},
        {"no LANG", {"", "", "", ""}, {}, TSpoken::Japanese},
        {"LANGUAGE=en over LANG=ja_JP.UTF-8", {"en", "", "", "ja_JP.UTF-8"}, {}, TSpoken::English},
        {"LANGUAGE=ja:en over LANG=en_US.UTF-8", {"ja:en", "", "", "en_US.UTF-8"}, {}, TSpoken::Japanese},
        {"LC_ALL=en_US.UTF-8 over LANG=ja_JP.UTF-8", {"", "en_US.UTF-8", "", "ja_JP.UTF-8"}, {},
         TSpoken::English},
        {"LC_ALL=C over LANG=en_US.UTF-8", {"", "C", "", "en_US.UTF-8"}, {}, TSpoken::Japanese},
        {"LC_MESSAGES=ja_JP.UTF-8 over LANG=en_US.UTF-8", {"", "", "ja_JP.UTF-8", "en_US.UTF-8"}, {},
         TSpoken::Japanese},
        {"--lang=en over LANGUAGE=ja", {"ja", "", "", "ja_JP.UTF-8"}, {"--lang=en"}, TSpoken::English},
#endif
    };
    for (const auto& Case : Cases) {
        const TRunSetup Setup = Speaking(Case.Locale);
        std::vector<std::string> Bad = Case.Options;
        // The unknown option follows the case's own options, so any --lang has been given by the
        // time the complaint is worded.
        Bad.insert(Bad.end(), {"--bogus", "f"});
        const TRunResult Usage = Sort(Bad, Setup);
        EXPECT_EQ(Usage.ExitCode, 2) << Case.Name;
        EXPECT_EQ(Usage.Err, UsageError(Case.Expected, Case.Expected == TSpoken::English
                                                           ? "unrecognized option '--bogus'"
                                                           : "ｵﾌﾟｼｮﾝ '--bogus' を認識できません"))
            << Case.Name;

        // A second run is needed because a usage error ends the first with 2 and only its own
        // message. Here the options are right and the file fails, which gives 1.
        std::vector<std::string> Read = Case.Options;
        Read.push_back(Missing);
        const TRunResult File = Sort(Read, Setup);
        EXPECT_EQ(File.ExitCode, 1) << Case.Name;
        EXPECT_EQ(File.Err, "quenteb-sort: " + Missing + ": " +
                                (Case.Expected == TSpoken::English ? "File not found" : "ﾌｧｲﾙが見つかりません") + "\n")
            << Case.Name;
    }
}

// Each usage error in both languages, with the same exit code.
TEST(LanguageCli, UsageErrorsAreJapaneseOnAJapaneseSystem)
{
    // "--fi" is ambiguous because it begins both --find and --figures. "-k" and "--key" stand
    // last, so no argument is left for them. "auto" is a valid --encoding but not a valid
    // --output-encoding. Since --lang=fr names no language, its own refusal is worded in the one
    // otherwise in force.
    const struct {
        std::vector<std::string> Args;
        std::string English, Japanese;
    } Cases[] = {
        {{"--bogus=3", "f"}, "unrecognized option '--bogus=3'", "ｵﾌﾟｼｮﾝ '--bogus=3' を認識できません"},
        {{"-x", "f"}, "invalid option -- 'x'", "不正なｵﾌﾟｼｮﾝです -- 'x'"},
        {{"-k"}, "option requires an argument -- 'k'", "ｵﾌﾟｼｮﾝには引数が必要です -- 'k'"},
        {{"--fi", "x", "f"}, "option '--fi' is ambiguous; possibilities: '--find' '--figures'",
         "ｵﾌﾟｼｮﾝ '--fi' はあいまいです。候補: '--find' '--figures'"},
        {{"--list=yes", "f"}, "option '--list' doesn't allow an argument", "ｵﾌﾟｼｮﾝ '--list' は引数を取りません"},
        {{"-a", "--key"}, "option '--key' requires an argument", "ｵﾌﾟｼｮﾝ '--key' には引数が必要です"},
        {{"-k", "Size", "f"}, "invalid key 'Size' (No, Byte, Ref, ID, FileName, Date or SoftName)",
         "不正なｷｰ 'Size' です (No, Byte, Ref, ID, FileName, Date, SoftName のいずれか)"},
        {{"--encoding=latin-1", "f"}, "invalid encoding 'latin-1' (auto, shift-jis, euc-jp or utf-8)",
         "不正な文字ｺｰﾄﾞ 'latin-1' です (auto, shift-jis, euc-jp, utf-8 のいずれか)"},
        {{"--output-encoding=auto", "f"}, "invalid encoding 'auto' (shift-jis, euc-jp or utf-8)",
         "不正な文字ｺｰﾄﾞ 'auto' です (shift-jis, euc-jp, utf-8 のいずれか)"},
        {{"--list", "--csv", "f"}, "--list, --figures, --csv (in any form) and --unknown exclude each other",
         "--list, --figures, --csv (どの形でも), --unknown は同時に指定できません"},
        {{"-", "f", "-"}, "standard input '-' given more than once", "標準入力 '-' が 2 回以上指定されています"},
        {{"--lang=fr", "f"}, "invalid language 'fr' (ja or en)", "不正な言語 'fr' です (ja か en)"},
        {{"--lang"}, "option '--lang' requires an argument", "ｵﾌﾟｼｮﾝ '--lang' には引数が必要です"},
    };
    for (const auto& Case : Cases) {
        // Both languages go through the same checks, so a case cannot have different exit codes in
        // the two.
        for (const auto& [Language, Complaint] :
             {std::pair{TSpoken::English, Case.English}, std::pair{TSpoken::Japanese, Case.Japanese}}) {
            const TRunResult Run = SortIn(Language, Case.Args);
            EXPECT_EQ(Run.ExitCode, 2) << Complaint;
            // Usage errors go to the error stream alone, so a redirected output stays empty.
            EXPECT_EQ(Run.Out, "");
            EXPECT_EQ(Run.Err, UsageError(Language, Complaint));
        }
    }
}

TEST(LanguageCli, HelpIsInTheLanguageSpokenAndNamesLang)
{
    const TRunResult InEnglish = SortIn(TSpoken::English, {"--help"});
    const TRunResult InJapanese = SortIn(TSpoken::Japanese, {"--help"});
    EXPECT_EQ(InEnglish.ExitCode, 0);
    EXPECT_EQ(InJapanese.ExitCode, 0);
    // rfind with position 0 can match only at the very start, so 0 means that the help begins with
    // this line.
    EXPECT_EQ(InEnglish.Out.rfind("Usage: quenteb-sort [OPTION]... [FILE]...\n", 0), 0u);
    EXPECT_EQ(InJapanese.Out.rfind("使い方: quenteb-sort [ｵﾌﾟｼｮﾝ]... [ﾌｧｲﾙ]...\n", 0), 0u);
    EXPECT_NE(InEnglish.Out.find("      --lang=LANG    messages in LANG: ja (Japanese) or en (English)"), std::string::npos);
    EXPECT_NE(InJapanese.Out.find("      --lang=LANG    ﾒｯｾｰｼﾞを LANG で出す: ja (日本語) か en (英語)"), std::string::npos);
    // The --lang=ja given later overrides the English that SortIn sets up, and it governs the help
    // as well as errors.
    EXPECT_EQ(SortIn(TSpoken::English, {"--lang=ja", "--help"}).Out, InJapanese.Out);
    // Every option the English help names, the Japanese names too.
    for (const char* Option : {"--key=KEY", "--ascending", "--descending", "--find=TEXT", "--output=PATH", "--raw",
                               "--list ", "--figures ", "--csv ", "--csv-spreadsheet\n", "--csv-exact", "--check=DIR",
                               "--status=LIST", "--unknown ", "--null", "--encoding=ENC", "--output-encoding=ENC",
                               "--lang=LANG", "--help", "--version"}) {
        // The space or line end after some names matters: "--csv " cannot be met by the line for
        // --csv-exact, so each form has to be listed for itself.
        EXPECT_NE(InEnglish.Out.find(Option), std::string::npos) << Option;
        EXPECT_NE(InJapanese.Out.find(Option), std::string::npos) << Option;
    }
}

// Holds one file of two entries whose sums and averages are whole numbers. Path is written from
// Entries into Dir, so the three members must keep this order.
class LanguageCliOutput : public ::testing::Test {
protected:
    TTempDir Dir;
    const std::vector<std::string> Entries{EntryLine(1, "A", 1500, 5), EntryLine(2, "B", 20, 9)};
    const std::string Path = Dir.Write("list.txt", Crlf(Entries));
};

TEST_F(LanguageCliOutput, FiguresAreLabelledInTheLanguageSpoken)
{
    // 1500 + 20 makes 1,520 with an average of 760, and 5 + 9 makes 14 with an average of 7. Only
    // the labels are translated: the tabs, the order of the lines and the comma in 1,520 are the
    // same in English.
    EXPECT_EQ(SortIn(TSpoken::Japanese, {"--figures", Path}).Out,
              "ﾃﾞｰﾀ数\t2\nByte合計\t1,520\nRef合計\t14\nByte平均\t760\nRef平均\t7\n");
    EXPECT_EQ(SortIn(TSpoken::English, {"--figures", Path}).Out,
              "Count\t2\nByte sum\t1,520\nRef sum\t14\nByte avg\t760\nRef avg\t7\n");
}

// Listings, lists and CSV (its column headings too) are data: the same in
// either language.
TEST_F(LanguageCliOutput, OutputsOtherThanTheFiguresAreTheSameInBothLanguages)
{
    for (const std::vector<std::string>& Options :
         std::vector<std::vector<std::string>>{{"--raw"}, {"--list"}, {"--csv"}, {"--csv-spreadsheet"}, {"-k", "No", "-a"}}) {
        std::vector<std::string> Args = Options;
        Args.push_back(Path);
        const TRunResult InJapanese = SortIn(TSpoken::Japanese, Args);
        const TRunResult InEnglish = SortIn(TSpoken::English, Args);
        EXPECT_EQ(InJapanese.ExitCode, 0) << Options[0];
        // Two empty outputs would be equal too, so the Japanese one has to hold something before
        // the comparison means anything.
        EXPECT_FALSE(InJapanese.Out.empty()) << Options[0];
        EXPECT_EQ(InEnglish.Out, InJapanese.Out) << Options[0];
    }
    // The loop shows only that both languages agree; this fixes the column headings themselves.
    EXPECT_EQ(SortIn(TSpoken::English, {"--csv", Path}).Out.rfind("No,ID,Date,Byte,Ref,T,FileName,SoftName\n", 0), 0u);
}

} // namespace
