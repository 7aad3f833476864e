// quenteb-sort's contact with the operating system, checked the same way on
// Linux and on Windows.

#include "EntryLine.h"
#include "RunProgram.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace quenteb;

namespace {

TRunResult Sort(const std::vector<std::string>& Args, const TRunSetup& Setup = {})
{
    return RunProgram(QUENTEB_SORT, Args, Setup);
}

// No ascending gives the file's order and Ref descending, 9 before 5, the reverse, so a sorted
// result can be told from an unsorted one.
const std::vector<std::string> Entries{EntryLine(1, "A", 10, 5), EntryLine(2, "B", 20, 9)};

TEST(PlatformCli, WritesStandardOutputByteForByte)
{
    // Text mode would write CR CR LF for each line end and LF as CR LF.
    TTempDir Dir;
    const std::string Path = Dir.Write("list.txt", Crlf(Entries));
    // No ascending keeps the order as written, so the output must equal the input file, CR LF
    // included.
    const TRunResult Listing = Sort({"-k", "No", "-a", Path});
    EXPECT_EQ(Listing.ExitCode, 0);
    EXPECT_EQ(Listing.Out, Crlf(Entries));
    // Figures end in LF alone: 10 + 20 = 30 and 5 + 9 = 14, each divided by 2 for the averages.
    EXPECT_EQ(Sort({"--figures", Path}).Out, "ﾃﾞｰﾀ数\t2\nByte合計\t30\nRef合計\t14\nByte平均\t15\nRef平均\t7\n");
}

TEST(PlatformCli, ReadsStandardInputAndNamesOutsideTheAnsiCodePage)
{
    TTempDir Dir;
    // Mixes Greek, Hangul and Japanese; Shift-JIS has no code for the Hangul letter.
    const std::string Path = Dir.Write("Ω한 一覧.txt", Crlf(Entries));
    const std::string Saved = Dir.Path("整列 Ω한.txt");
    const TRunResult Run = Sort({"-k", "Ref", "-o", Saved, Path});
    EXPECT_EQ(Run.ExitCode, 0) << Run.Err;
    EXPECT_EQ(TTempDir::ReadFile(Saved), Crlf({Entries[1], Entries[0]}));

    TRunSetup FromFile;
    FromFile.Input = Path;
    EXPECT_EQ(Sort({"-k", "Ref"}, FromFile).Out, Crlf({Entries[1], Entries[0]}));

    const TRunResult Missing = Sort({Dir.Path("無い Ω.txt")});
    EXPECT_EQ(Missing.ExitCode, 1);
    EXPECT_EQ(Missing.Err, "quenteb-sort: " + Dir.Path("無い Ω.txt") + ": ﾌｧｲﾙが見つかりません\n");
}

// getopt_long words its complaints differently in glibc and mingw; the
// sorter words them as glibc does in English on both (and in Japanese,
// LanguageCliTest.cpp).
TEST(PlatformCli, NamesTheWordThatIsBadUse)
{
    // An empty Complaint marks a line that must be accepted: a lone '-' is an operand, not an
    // option. An abbreviation counts only when one option fits, so --li is --list while --fi could
    // be two.
    const struct {
        std::vector<std::string> Args;
        std::string Complaint;
    } Cases[] = {
        {{"--fi", "x", "f"}, "option '--fi' is ambiguous; possibilities: '--find' '--figures'"},
        {{"--out=x", "f"}, "option '--out=x' is ambiguous; possibilities: '--output' '--output-encoding'"},
        {{"--list", "-x.txt"}, "invalid option -- 'x'"},
        {{"--list", "-kNo", "-ax", "f"}, "invalid option -- 'x'"},
        {{"f", "--list", "-"}, ""},
        {{"--li=yes", "f"}, "option '--list' doesn't allow an argument"},
        {{"--list=yes", "f"}, "option '--list' doesn't allow an argument"},
        {{"--ascending=1", "f"}, "option '--ascending' doesn't allow an argument"},
        {{"-a", "--key"}, "option '--key' requires an argument"},
        {{"--list", "--enc"}, "option '--encoding' requires an argument"},
        {{"--list", "-k"}, "option requires an argument -- 'k'"},
        {{"--bogus=3", "f"}, "unrecognized option '--bogus=3'"},
        {{"--list", "--outputs", "f"}, "unrecognized option '--outputs'"},
        {{"-x", "f"}, "invalid option -- 'x'"},
    };
    for (const auto& Case : Cases) {
        // Placed first so that the complaints come in English whatever the locale of the run.
        std::vector<std::string> Args{"--lang=en"};
        Args.insert(Args.end(), Case.Args.begin(), Case.Args.end());
        const TRunResult Run = Sort(Args);
        // Only code 2 stands for bad use; whether f can be read does not matter here.
        if (Case.Complaint.empty()) {
            EXPECT_NE(Run.ExitCode, 2) << Run.Err;
            continue;
        }
        EXPECT_EQ(Run.ExitCode, 2) << Case.Complaint;
        EXPECT_EQ(Run.Out, "");
        EXPECT_EQ(Run.Err, "quenteb-sort: " + Case.Complaint + "\nTry 'quenteb-sort --help' for more information.\n");
    }
}

TEST(PlatformCli, NamesTheMissingFolderOfAnOutput)
{
    TTempDir Dir;
    const std::string Path = Dir.Write("list.txt", Crlf(Entries));
    const TRunResult Run = Sort({"-o", Dir.Path("no-folder/out.txt"), Path});
    EXPECT_EQ(Run.ExitCode, 1);
    // Names the folder that is missing, not the file that would have gone into it.
    EXPECT_EQ(Run.Err, "quenteb-sort: " + Dir.Path("no-folder") + ": ﾌｫﾙﾀﾞが見つかりません\n");
}

TEST(PlatformCli, AFailedWriteToStandardOutputIsExitOne)
{
    TTempDir Dir;
    const std::string Path = Dir.Write("list.txt", Crlf(Entries));
    TRunSetup Closed;
    Closed.CloseOutput = true;
    // Two entries make a very small output, so an error that appears only when a buffer is flushed
    // at the end has to be caught too.
    const TRunResult Run = Sort({Path}, Closed);
    EXPECT_EQ(Run.ExitCode, 1);
    // rfind from position 0 tests for a prefix; the reason after it is left open, as this test
    // runs on both systems.
    EXPECT_EQ(Run.Err.rfind("quenteb-sort: standard output: ", 0), 0u) << Run.Err;
}

#ifdef _WIN32
TEST(PlatformCli, ADeviceNameIsRefusedSayingSo)
{
    TTempDir Dir;
    const std::string Path = Dir.Write("list.txt", Crlf(Entries));
    // Windows reserves the name NUL even with an extension after it.
    const TRunResult Run = Sort({"-o", Dir.Path("nul.txt"), Path});
    EXPECT_EQ(Run.ExitCode, 1);
    EXPECT_EQ(Run.Err, "quenteb-sort: " + Dir.Path("nul.txt") + ": ﾃﾞﾊﾞｲｽの名前なので、ﾌｧｲﾙとして保存できません\n");
}
#endif

} // namespace
