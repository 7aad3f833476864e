/*
 * Checks how command-line words are sorted into files, the program's options and the toolkit's,
 * what is answered when no window is needed, and how the language is chosen. Parse builds an
 * argument list like the one main receives; Answer hands the parsed result to AnswerWithoutWindow
 * and collects what it writes. The expected texts depend on the language in force, so a TSpeaking
 * object comes before the checks that need a particular one.
 */
#include "CommandLine.h"
#include "Language.h"
#include "Speaking.h"
#include "Version.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

using namespace quenteb;

namespace {

// Names stand without dashes: "style" covers both "-style fusion", where the next word is the
// value, and "--style=x".
constexpr std::string_view WithValue[] = {"style"};
// A switch takes no value, so "-reverse" is passed over but "--reverse=1" is bad usage.
constexpr std::string_view Switches[] = {"reverse"};
const TToolkitOptions Toolkit{WithValue, Switches};

TCommandLine Parse(std::vector<const char*> Words, const TToolkitOptions& Options)
{
    // The first word of an argument list is the program's name, not an argument. Words is a copy,
    // so the table of cases stays as it was.
    Words.insert(Words.begin(), "quenteb");
    return ParseCommandLine(static_cast<int>(Words.size()), Words.data(), Options);
}

// What AnswerWithoutWindow writes to Out and Err, and its exit code.
struct TAnswer {
    // Empty when a window should open, as for "a.txt"; otherwise the code to exit with.
    std::optional<int> ExitCode;
    std::string Out;
    std::string Err;
};

// Closes File as well, which deletes a file made by tmpfile, so each one can be read back only
// once.
std::string ReadBack(std::FILE* File)
{
    // Writing left the position at the end; without this the first read would meet EOF.
    std::rewind(File);
    std::string Text;
    // c stays an int so that a byte of 0xFF is not mistaken for EOF.
    for (int c = std::fgetc(File); c != EOF; c = std::fgetc(File)) Text += static_cast<char>(c);
    std::fclose(File);
    return Text;
}

TAnswer Answer(const TCommandLine& CommandLine)
{
    // Separate files let a test tell which stream a text went to.
    std::FILE* Out = std::tmpfile();
    std::FILE* Err = std::tmpfile();
    TAnswer Result;
    Result.ExitCode = AnswerWithoutWindow(CommandLine, Out, Err);
    Result.Out = ReadBack(Out);
    Result.Err = ReadBack(Err);
    return Result;
}

} // namespace

// Help or version, once asked for, settles the action: "--version --help --bogus" shows the
// version and reports no bad option. An unknown option does not stop files from being gathered, so
// "a.txt --bogus b.txt" still yields both names.
TEST(CommandLine, WordsAreFilesOptionsOrTheToolkitsAsTheWindowSays)
{
    using TAction = TCommandLine::TAction;
    const TToolkitOptions None;
    const struct {
        std::vector<const char*> Words;
        const TToolkitOptions* Options;
        TAction Action;
        std::vector<std::string> Files;
        // The offending word as typed, with its dashes and any "=value".
        std::string BadOption;
    } Cases[] = {
        {{"a.txt", "b.txt"}, &None, TCommandLine::OpenWindow, {"a.txt", "b.txt"}, ""},
        {{"-", "a.txt"}, &None, TCommandLine::OpenWindow, {"-", "a.txt"}, ""},
        {{"--", "-x.txt", "--version"}, &None, TCommandLine::OpenWindow, {"-x.txt", "--version"}, ""},
        {{"--help", "a.txt"}, &None, TCommandLine::ShowHelp, {"a.txt"}, ""},
        {{"-h"}, &None, TCommandLine::ShowHelp, {}, ""},
        {{"--version"}, &None, TCommandLine::ShowVersion, {}, ""},
        {{"--version", "--help", "--bogus"}, &None, TCommandLine::ShowVersion, {}, ""},
        {{"a.txt", "--bogus", "b.txt"}, &None, TCommandLine::BadUsage, {"a.txt", "b.txt"}, "--bogus"},
        // A window without toolkit options takes Qt's for what they are: unknown.
        {{"-style", "fusion"}, &None, TCommandLine::BadUsage, {"fusion"}, "-style"},
        {{"-reverse"}, &None, TCommandLine::BadUsage, {}, "-reverse"},
        // The toolkit's own are passed over, a value with them.
        {{"-style", "fusion", "a.txt", "--style=x", "-reverse"}, &Toolkit, TCommandLine::OpenWindow, {"a.txt"}, ""},
        {{"--reverse=1"}, &Toolkit, TCommandLine::BadUsage, {}, "--reverse=1"},
        {{"-x", "a.txt"}, &Toolkit, TCommandLine::BadUsage, {"a.txt"}, "-x"},
    };
    for (const auto& Case : Cases) {
        const TCommandLine CommandLine = Parse(Case.Words, *Case.Options);
        // A failure is labelled by the first word alone, which some rows share: "a.txt",
        // "--version" and "-style" each open two.
        const std::string Label = Case.Words.empty() ? "" : Case.Words.front();
        EXPECT_EQ(CommandLine.Action, Case.Action) << Label;
        EXPECT_EQ(CommandLine.Files, Case.Files) << Label;
        EXPECT_EQ(CommandLine.BadOption, Case.BadOption) << Label;
    }
}

// Help and version go to Out with exit code 0, bad usage goes to Err with 2, and a command line
// that opens a window writes nothing.
TEST(CommandLine, HelpVersionAndBadUsageAreAnsweredWithoutAWindowInTheLanguageSpoken)
{
    const TAnswer Help = Answer(Parse({"--help"}, {}));
    EXPECT_EQ(Help.ExitCode, 0);
    EXPECT_TRUE(Help.Out.starts_with("使い方: quenteb [ﾌｧｲﾙ]...\n")) << Help.Out;
    EXPECT_EQ(Help.Err, "");

    const TAnswer Version = Answer(Parse({"--version"}, {}));
    EXPECT_EQ(Version.ExitCode, 0);
    EXPECT_EQ(Version.Out, std::string("quenteb ") + QuentebVersion + "\n");
    EXPECT_EQ(Version.Err, "");

    // The empty options name nothing of the toolkit's, so "-platform" is unknown here.
    const TAnswer Bad = Answer(Parse({"-platform", "xcb"}, {}));
    EXPECT_EQ(Bad.ExitCode, 2);
    EXPECT_EQ(Bad.Out, "");
    EXPECT_EQ(Bad.Err, "quenteb: ｵﾌﾟｼｮﾝ '-platform' を認識できません\n詳しくは 'quenteb --help' を実行してください。\n");

    const TAnswer Open = Answer(Parse({"a.txt"}, {}));
    EXPECT_EQ(Open.ExitCode, std::nullopt);
    EXPECT_EQ(Open.Out + Open.Err, "");

    // Declared only now because the checks above expect Japanese; those below repeat help and bad
    // usage in English.
    const TSpeaking English(TLanguage::English);
    const TAnswer EnglishHelp = Answer(Parse({"--help"}, {}));
    EXPECT_TRUE(EnglishHelp.Out.starts_with("Usage: quenteb [FILE...]\n")) << EnglishHelp.Out;
    EXPECT_NE(EnglishHelp.Out.find("--lang=LANG"), std::string::npos);
    EXPECT_EQ(Answer(Parse({"-platform", "xcb"}, {})).Err,
              "quenteb: unrecognized option '-platform'\nTry 'quenteb --help' for more information.\n");
}

// --lang in both forms is ours, its value taken with it; a language it does
// not know, or none, is bad usage said in the language spoken.
TEST(CommandLine, LangIsTakenInBothFormsAndABadValueIsBadUsage)
{
    const TToolkitOptions None;
    const struct {
        std::vector<const char*> Words;
        TCommandLine::TAction Action;
        std::vector<std::string> Files;
        // "--lang=" has a value, an empty one, and is an invalid language; "--lang" as the last
        // word has none and requires an argument. After "--" the same word is just a file name.
        std::string Complaint;
    } Cases[] = {
        {{"--lang=en", "a.txt"}, TCommandLine::OpenWindow, {"a.txt"}, ""},
        {{"--lang", "ja", "a.txt"}, TCommandLine::OpenWindow, {"a.txt"}, ""},
        {{"--help", "--lang", "en"}, TCommandLine::ShowHelp, {}, ""},
        {{"--lang=fr", "a.txt"}, TCommandLine::BadUsage, {"a.txt"}, "invalid language 'fr' (ja or en)"},
        {{"--lang", "de"}, TCommandLine::BadUsage, {}, "invalid language 'de' (ja or en)"},
        {{"--lang="}, TCommandLine::BadUsage, {}, "invalid language '' (ja or en)"},
        {{"a.txt", "--lang"}, TCommandLine::BadUsage, {"a.txt"}, "option '--lang' requires an argument"},
        {{"--", "--lang=en"}, TCommandLine::OpenWindow, {"--lang=en"}, ""},
    };
    // The complaints in the table are in English, so that must be the language spoken before
    // parsing.
    const TSpeaking English(TLanguage::English);
    for (const auto& Case : Cases) {
        const TCommandLine CommandLine = Parse(Case.Words, None);
        const std::string Label = Case.Words.front();
        EXPECT_EQ(CommandLine.Action, Case.Action) << Label;
        EXPECT_EQ(CommandLine.Files, Case.Files) << Label;
        EXPECT_EQ(CommandLine.Complaint, Case.Complaint) << Label;
    }
}

// The language is the one asked for, whatever the system's.
TEST(CommandLine, TheLanguageAskedForIsUsed)
{
    // Starting in Japanese means the first check passes only if "--lang=en" really changes the
    // language; the second then has to change it back.
    const TSpeaking Restore(TLanguage::Japanese);
    // These lists go straight to UseLanguageAsked without Parse, so they carry the program's name
    // themselves.
    const std::vector<const char*> English = {"quenteb", "--lang=en"};
    UseLanguageAsked(static_cast<int>(English.size()), English.data());
    EXPECT_EQ(CurrentLanguage(), TLanguage::English);
    const std::vector<const char*> Japanese = {"quenteb", "--lang", "ja"};
    UseLanguageAsked(static_cast<int>(Japanese.size()), Japanese.data());
    EXPECT_EQ(CurrentLanguage(), TLanguage::Japanese);
}
