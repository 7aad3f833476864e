/*
 * Checks how command-line words are parsed and which requests are answered without opening a
 * window. Parse runs ParseCommandLine on words given as in a shell; Answer passes the result to
 * AnswerWithoutWindow with two temporary files and reads them back as strings. The first test
 * looks at the parsed fields alone, the second at the output and the exit code.
 */
#include "CommandLine.h"
#include "Version.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr std::string_view WithValue[] = {"style"};
constexpr std::string_view Switches[] = {"reverse"};
// The names stand without dashes; the cases below use them with one dash or two.
const TToolkitOptions Toolkit{WithValue, Switches};

TCommandLine Parse(std::vector<const char*> Words, const TToolkitOptions& Options)
{
    // The program's name comes first, as in main's argv, so that the words under test start at
    // index 1.
    Words.insert(Words.begin(), "quenteb");
    return ParseCommandLine(static_cast<int>(Words.size()), Words.data(), Options);
}

// What AnswerWithoutWindow writes to Out and Err, and its exit code.
struct TAnswer {
    // Empty when the window is to be opened, which is different from an exit code of 0.
    std::optional<int> ExitCode;
    std::string Out;
    std::string Err;
};

std::string ReadBack(std::FILE* File)
{
    // The stream stands at the end of what was written, so reading needs a rewind. ReadBack also
    // closes the file, so each one can be read back only once.
    std::rewind(File);
    std::string Text;
    // An int keeps EOF apart from a byte of 0xFF.
    for (int c = std::fgetc(File); c != EOF; c = std::fgetc(File)) Text += static_cast<char>(c);
    std::fclose(File);
    return Text;
}

TAnswer Answer(const TCommandLine& CommandLine)
{
    std::FILE* Out = std::tmpfile();
    std::FILE* Err = std::tmpfile();
    TAnswer Result;
    Result.ExitCode = AnswerWithoutWindow(CommandLine, Out, Err);
    Result.Out = ReadBack(Out);
    Result.Err = ReadBack(Err);
    return Result;
}

} // namespace

TEST(CommandLine, WordsAreFilesOptionsOrTheToolkitsAsTheWindowSays)
{
    using TAction = TCommandLine::TAction;
    const TToolkitOptions None;
    // The first option that decides the action wins: --version before --help and --bogus shows the
    // version. Files are collected even beside a bad option, so "a.txt --bogus b.txt" keeps both
    // names.
    const struct {
        std::vector<const char*> Words;
        const TToolkitOptions* Options;
        TAction Action;
        std::vector<std::string> Files;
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
        // Only the first word names the case in a failure message.
        const std::string Label = Case.Words.empty() ? "" : Case.Words.front();
        EXPECT_EQ(CommandLine.Action, Case.Action) << Label;
        EXPECT_EQ(CommandLine.Files, Case.Files) << Label;
        EXPECT_EQ(CommandLine.BadOption, Case.BadOption) << Label;
    }
}

TEST(CommandLine, HelpVersionAndBadUsageAreAnsweredWithoutAWindow)
{
    const TAnswer Help = Answer(Parse({"--help"}, {}));
    EXPECT_EQ(Help.ExitCode, 0);
    EXPECT_EQ(Help.Out, "Usage: quenteb [FILE...]\n"
                        "Opens the window and reads the library listings FILE..., as its Read command would.\n"
                        "  -h, --help     show this help and exit\n"
                        "      --version  show the version and exit\n");
    EXPECT_EQ(Help.Err, "");

    const TAnswer Version = Answer(Parse({"--version"}, {}));
    EXPECT_EQ(Version.ExitCode, 0);
    EXPECT_EQ(Version.Out, std::string("quenteb ") + QuentebVersion + "\n");
    EXPECT_EQ(Version.Err, "");

    // The options are empty here, so Qt's -platform counts as unknown.
    const TAnswer Bad = Answer(Parse({"-platform", "xcb"}, {}));
    EXPECT_EQ(Bad.ExitCode, 2);
    EXPECT_EQ(Bad.Out, "");
    EXPECT_EQ(Bad.Err, "quenteb: unrecognized option '-platform'\nTry 'quenteb --help' for more information.\n");

    // A file name alone asks for the window, so nothing is answered.
    const TAnswer Open = Answer(Parse({"a.txt"}, {}));
    EXPECT_EQ(Open.ExitCode, std::nullopt);
    EXPECT_EQ(Open.Out + Open.Err, "");
}
