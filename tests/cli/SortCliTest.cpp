/*
 * Checks the sorter from outside: the tests write small listings, run the program with a set of
 * arguments and compare exit code, standard output, messages and saved files with exact
 * expectations. The fixture supplies three entries in two files, and tests with other needs write
 * their own listings beside them. Across the tests the exit codes are 0 for success, 1 for input
 * or output that failed, 2 for bad use and 3 for a library filled to capacity. Many tests are
 * tables of options and expected bytes, worked through by one loop.
 */
#include "EntryLine.h"
#include "RunProgram.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <sys/stat.h>
#include <thread>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

using namespace quenteb;

namespace {

// "ｶﾅ 日本" in Shift-JIS and in UTF-8.
const std::string KanaKanjiSjis = "\xB6\xC5 \x93\xFA\x96\x7B";
// The same text takes 2 + 1 + 4 = 7 bytes in Shift-JIS and 6 + 1 + 6 = 13 here, as half-width kana
// are one byte there and three in UTF-8. Listings hold the first form, --list prints the second.
const std::string KanaKanjiUtf8 = "ｶﾅ 日本";

TRunResult Sort(const std::vector<std::string>& Args, const TRunSetup& Setup = {}) { return RunProgram(QUENTEB_SORT, Args, Setup); }

class SortCli : public ::testing::Test {
protected:
    // Must stay ahead of First and Second, whose initialisers write into it; the entries must too,
    // for the same order of initialisation.
    TTempDir Dir;
    // A and C share Ref 7 so that a tie shows whether reading order is kept, and Byte, FileName
    // and Ref each rank the entries differently from No.
    const std::string A = EntryLine(1, "AAA", 1500, 7, "B.LZH", KanaKanjiSjis);
    const std::string B = EntryLine(2, "BBB", 20, 30, "A.LZH", "second");
    const std::string C = EntryLine(3, "CCC", 4000, 7, "C.LZH", "third");
    std::string First = Dir.Write("first.txt", Crlf({ListingHeading, A, "", B}));
    std::string Second = Dir.Write("second.txt", Crlf({ListingHeading, C}));
};

TEST_F(SortCli, WritesTheSortedListingByDefault)
{
    const TRunResult Run = Sort({First, Second});
    EXPECT_EQ(Run.ExitCode, 0);
    EXPECT_EQ(Run.Out, Crlf({B, A, C}));  // Ref descending; A and C tie and keep reading order
    EXPECT_EQ(Run.Err, "");
}

TEST_F(SortCli, TakesKeyNamesInAnyCaseAndBothDirections)
{
    // Ref ascending gives A, C, B: the tie at 7 keeps reading order in this direction too, so
    // descending is not ascending read backwards.
    const struct {
        std::vector<std::string> Options;
        std::string Expected;
    } Cases[] = {
        {{"-k", "FILENAME", "-a"}, Crlf({B, A, C})},
        {{"--key=byte", "--descending"}, Crlf({C, A, B})},
        {{"--key", "No", "--ascending"}, Crlf({A, B, C})},
        {{"-k", "ref", "-a"}, Crlf({A, C, B})},
        {{"-k", "Id", "-d"}, Crlf({C, B, A})},
    };
    for (const auto& Case : Cases) {
        std::vector<std::string> Args = Case.Options;
        Args.insert(Args.end(), {First, Second});
        const TRunResult Run = Sort(Args);
        EXPECT_EQ(Run.ExitCode, 0) << Case.Options[1];
        EXPECT_EQ(Run.Out, Case.Expected) << Case.Options[1];
    }
}

TEST_F(SortCli, SortsByDateAndByTitle)
{
    // Byte and Ref are the same in all four, so the order comes from the key under test. Two-digit
    // years wrap: 05 ranks after 99, and 70 before it, so descending runs 05, 99, 70.
    const std::string D1 = EntryLine(1, "D1", 10, 1, "A.LZH", "Zeta", "05/03/01");
    const std::string D2 = EntryLine(2, "D2", 10, 1, "B.LZH", "alpha", "99/12/31");
    const std::string D3 = EntryLine(3, "D3", 10, 1, "C.LZH", "Beta", "");  // no date: last both ways
    const std::string D4 = EntryLine(4, "D4", 10, 1, "D.LZH", "Alpha", "70/01/01");
    const std::string Dated = Dir.Write("dated.txt", Crlf({D1, D2, D3, D4}));
    // Titles compare by character code, so capitals come before small letters: Alpha, Beta, Zeta,
    // alpha.
    const struct {
        std::vector<std::string> Options;
        std::string Expected;
    } Cases[] = {
        {{"-kDate"}, Crlf({D1, D2, D4, D3})},
        {{"--key=date", "-a"}, Crlf({D4, D2, D1, D3})},
        {{"-k", "SoftName", "-a"}, Crlf({D4, D3, D1, D2})},
        {{"--key=SOFTNAME"}, Crlf({D2, D1, D3, D4})},
    };
    for (const auto& Case : Cases) {
        std::vector<std::string> Args = Case.Options;
        Args.push_back(Dated);
        const TRunResult Run = Sort(Args);
        EXPECT_EQ(Run.ExitCode, 0) << Case.Options[0];
        EXPECT_EQ(Run.Out, Case.Expected) << Case.Options[0];
    }
}

TEST_F(SortCli, FindKeepsTheEntriesHoldingEveryWordInEveryOutput)
{
    // ｲﾝﾍﾞｰﾀﾞｰ ゲーム, 高速ソート ﾂｰﾙ, ＧＡＭＥ説明書 in Shift-JIS.
    const std::string Game = EntryLine(1, "GAME01", 100, 5, "INVADER.LZH",
                                       "\xB2\xDD\xCD\xDE\xB0\xC0\xDE\xB0 \x83\x51\x81\x5B\x83\x80");
    // The spaces that pad QSORT to eight characters must not count: qsort.lzh finds it, and the
    // CSV shows the name without them.
    const std::string Tool = EntryLine(2, "TOOL02", 200, 7, "QSORT   .LZH", "\x8D\x82\x91\xAC\x83\x5C\x81\x5B\x83\x67 \xC2\xB0\xD9");
    const std::string Manual =
        EntryLine(3, "DOC03", 400, 9, "README.TXT", "\x82\x66\x82\x60\x82\x6C\x82\x64\x90\xE0\x96\xBE\x8F\x91");
    const std::string Listing = Dir.Write("found.txt", Crlf({ListingHeading, Game, Tool, Manual}));
    // Results come by Ref descending: Manual 9, Tool 7, Game 5. Letter case, full and half width,
    // and hiragana and katakana are treated alike, and words may lie in different columns, as
    // 'game readme' does with title and file name.
    const struct {
        std::string Find;
        std::string Expected;
    } Cases[] = {
        {"game", Crlf({Manual, Game})},             // ＧＡＭＥ in a title, GAME in an ID
        {"げーむ", Crlf({Game})},
        {"インベーダー", Crlf({Game})},
        {"qsort.lzh", Crlf({Tool})},
        {"ｿｰﾄ　つーる", Crlf({Tool})},                 // two words, an ideographic space between
        {"game readme", Crlf({Manual})},
        {"game tool", ""},
        {"", Crlf({Manual, Tool, Game})},
    };
    for (const auto& Case : Cases) {
        const TRunResult Run = Sort({"--find=" + Case.Find, Listing});
        EXPECT_EQ(Run.ExitCode, 0) << Case.Find;
        EXPECT_EQ(Run.Out, Case.Expected) << Case.Find;
        EXPECT_EQ(Run.Err, "") << Case.Find;
    }

    // The figures, the list, the CSV and the saved listing are those of the entries found.
    EXPECT_EQ(Sort({"--find", "game", "--figures", Listing}).Out,
              "ﾃﾞｰﾀ数\t2\nByte合計\t500\nRef合計\t14\nByte平均\t250\nRef平均\t7\n");
    EXPECT_EQ(Sort({"--find", "game", "--list", "-k", "No", "-a", Listing}).Out,
              "   1 " + EntryLine(1, "GAME01", 100, 5, "INVADER.LZH", "ｲﾝﾍﾞｰﾀﾞｰ ゲーム") + "\n   2 " +
                  EntryLine(3, "DOC03", 400, 9, "README.TXT", "ＧＡＭＥ説明書") + "\n");
    EXPECT_EQ(Sort({"--find=tool", "--csv", Listing}).Out,
              "No,ID,Date,Byte,Ref,T,FileName,SoftName\n2,TOOL02,91/04/12,200,7,B,QSORT.LZH,高速ソート ﾂｰﾙ\n");
    const std::string Saved = Dir.Path("saved.txt");
    EXPECT_EQ(Sort({"--find=game", "-o", Saved, Listing}).ExitCode, 0);
    EXPECT_EQ(Dir.Read("saved.txt"), Crlf({Manual, Game}));

    // Only the first 256 characters of TEXT are searched for, and the
    // sorter says so.
    const TRunResult Whole = Sort({"--find=game" + std::string(248, ' ') + "tool", Listing});
    EXPECT_EQ(Whole.Out, "");
    EXPECT_EQ(Whole.Err, "");
    // 4 + 252 = 256 puts tool just past the limit, which leaves only game to search for.
    const TRunResult Cut = Sort({"--find=game" + std::string(252, ' ') + "tool", Listing});
    EXPECT_EQ(Cut.Out, Crlf({Manual, Game}));
    EXPECT_EQ(Cut.Err, "quenteb-sort: --find: 256字まで検索\n");
    EXPECT_EQ(Cut.ExitCode, 0);
}

TEST_F(SortCli, CsvSwitchesChooseTheFormAndWhetherFormulasRun)
{
    const std::string Listing =
        Dir.Write("formula.txt", Crlf({EntryLine(4, "=1+1", -10, 1, "RULES   .TXT", "=HYPERLINK(\"http://x.io\";\"a\")")}));
    const std::string Header = "No,ID,Date,Byte,Ref,T,FileName,SoftName";
    // The guard is an apostrophe in front of the text fields that start with '='. Byte is -10 to
    // show that a negative number gets none. The title also holds quotes, so its field is quoted
    // and each inner quote doubled.
    const std::string Guarded = "4,'=1+1,91/04/12,-10,1,B,RULES.TXT,\"'=HYPERLINK(\"\"http://x.io\"\";\"\"a\"\")\"";
    const std::string Exact = "4,=1+1,91/04/12,-10,1,B,RULES.TXT,\"=HYPERLINK(\"\"http://x.io\"\";\"\"a\"\")\"";
    const std::string Bom = "\xEF\xBB\xBF";
    // Two independent choices: --csv-spreadsheet adds the byte order mark and CR LF, --csv-exact
    // drops the guard, and they combine. Plain --csv changes neither.
    const struct {
        std::vector<std::string> Options;
        std::string Expected;
    } Cases[] = {
        {{"--csv"}, Header + "\n" + Guarded + "\n"},
        {{"--csv-spreadsheet"}, Bom + Header + "\r\n" + Guarded + "\r\n"},
        {{"--csv-exact"}, Header + "\n" + Exact + "\n"},
        {{"--csv-exact", "--csv-spreadsheet"}, Bom + Header + "\r\n" + Exact + "\r\n"},
        {{"--csv-sp", "--csv"}, Bom + Header + "\r\n" + Guarded + "\r\n"},  // abbreviated, and --csv changes no form
        {{"--csv", "--csv-ex"}, Header + "\n" + Exact + "\n"},
    };
    for (const auto& Case : Cases) {
        std::vector<std::string> Args = Case.Options;
        Args.push_back(Listing);
        const TRunResult Run = Sort(Args);
        EXPECT_EQ(Run.ExitCode, 0) << Case.Options[0];
        EXPECT_EQ(Run.Out, Case.Expected) << Case.Options[0];
        EXPECT_EQ(Run.Err, "") << Case.Options[0];
    }
    // The listing saved beside the CSV keeps its lines as they were.
    EXPECT_EQ(Sort({"--csv-spreadsheet", "-o", Dir.Path("saved.txt"), Listing}).ExitCode, 0);
    EXPECT_EQ(Dir.Read("saved.txt"), Dir.Read("formula.txt"));
}

TEST_F(SortCli, ListsNumberedLinesInUtf8WithoutTerminalControls)
{
    // "日" at bytes 100-101 is not cut in half: the stored line ends before it.
    const std::string Cut = EntryLine(4, "DDD", 1, 1, "D.LZH", std::string(47, ' ') + "\x93\xFA");
    // ESC, DEL and the byte 0x80, which is no Shift-JIS character, each become U+FFFD in the list,
    // while the tab stays.
    const std::string Escape = EntryLine(5, "EEE", 1, 1, "E.LZH", "\x1B[2J\x7F tab\there \x80");
    const std::string Third = Dir.Write("third.txt", Crlf({Cut, Escape}));
    const TRunResult Run = Sort({"--list", "-k", "No", "-a", First, Third});
    EXPECT_EQ(Run.ExitCode, 0);
    const std::string Utf8A = EntryLine(1, "AAA", 1500, 7, "B.LZH", KanaKanjiUtf8);
    const std::string Shown = EntryLine(5, "EEE", 1, 1, "E.LZH", "\xEF\xBF\xBD[2J\xEF\xBF\xBD tab\there \xEF\xBF\xBD");
    EXPECT_EQ(Run.Out, "   1 " + Utf8A + "\n   2 " + B + "\n   3 " + Cut.substr(0, 99) + "\n   4 " + Shown + "\n");

    // The saved listing keeps every byte as read.
    EXPECT_EQ(Sort({"-k", "No", "-a", Third}).Out, Crlf({Cut.substr(0, 99), Escape}));
}

TEST_F(SortCli, ReadsLineFeedListingsAndStandardInput)
{
    const std::string Unix = Dir.Write("unix.txt", ListingHeading + "\n" + A + "\n" + B + "\n");
    TRunSetup FromUnix;
    FromUnix.Input = Unix;
    // '-' stands among the files, so standard input and Second are read in one run; No without a
    // direction sorts descending.
    const TRunResult Run = Sort({"-k", "No", "-", Second}, FromUnix);
    EXPECT_EQ(Run.ExitCode, 0);
    EXPECT_EQ(Run.Out, Crlf({C, B, A}));

    // Closed, standard input is an error, not an empty listing.
    TRunSetup Closed;
    Closed.CloseInput = true;
    const TRunResult FromClosed = Sort({"-"}, Closed);
    EXPECT_EQ(FromClosed.ExitCode, 1);
    EXPECT_EQ(FromClosed.Err, "quenteb-sort: standard input: ｵｰﾌﾟﾝされていません\n");

    // A pipe is copied to a temporary file first; a missing folder for it
    // is named as such.
    const std::string Pipe = Dir.Path("pipe");
    ASSERT_EQ(::mkfifo(Pipe.c_str(), 0600), 0);
    // The program gives up before reading the pipe: the writer must see
    // EPIPE rather than end the test.
    const auto Before = std::signal(SIGPIPE, SIG_IGN);
    // Opening a pipe for writing waits until someone opens it for reading, so the write needs its
    // own thread while the main one runs the sorter.
    std::thread Writer([&] { std::ofstream(Pipe, std::ios::binary) << Crlf({A}); });
    TRunSetup Piped;
    Piped.Input = Pipe;
    Piped.TemporaryFolder = Dir.Path("no-such-folder");
    const TRunResult FromPipe = Sort({"-"}, Piped);
    // Joined before the old handler comes back: a write still under way could otherwise raise a
    // SIGPIPE that ends the test.
    Writer.join();
    std::signal(SIGPIPE, Before);
    EXPECT_EQ(FromPipe.ExitCode, 1);
    EXPECT_EQ(FromPipe.Err, "quenteb-sort: " + Dir.Path("no-such-folder") + ": ﾌｧｲﾙが見つかりません\n");
}

TEST_F(SortCli, PrintsTheFiveFigures)
{
    const TRunResult Run = Sort({"--figures", First, Second});
    EXPECT_EQ(Run.ExitCode, 0);
    // 1500 + 20 + 4000 = 5,520, and a third of that is 1,840; the Refs 7 + 30 + 7 = 44 give 14.67,
    // shown as 14 because averages drop the fraction.
    EXPECT_EQ(Run.Out, "ﾃﾞｰﾀ数\t3\nByte合計\t5,520\nRef合計\t44\nByte平均\t1,840\nRef平均\t14\n");
}

TEST_F(SortCli, ReportsAnEmptyLibraryNamingTheFilesRead)
{
    const std::string None = Dir.Write("none.txt", Crlf({ListingHeading, "text"}));
    const std::string Empty = Dir.Write("empty.txt", "");
    const TRunResult Run = Sort({"--figures", None, Empty});
    EXPECT_EQ(Run.ExitCode, 0);
    // With no entries there is nothing to divide by, so the averages are a dash while the sums are
    // 0.
    EXPECT_EQ(Run.Out, "ﾃﾞｰﾀ数\t0\nByte合計\t0\nRef合計\t0\nByte平均\t-\nRef平均\t-\n");
    EXPECT_EQ(Run.Err, "quenteb-sort: " + None + ", " + Empty + ": ﾗｲﾌﾞﾗﾘﾃﾞｰﾀが見つかりませんでした。\n");

    TRunSetup FromInput;
    FromInput.Input = None;
    EXPECT_EQ(Sort({}, FromInput).Err, "quenteb-sort: standard input: ﾗｲﾌﾞﾗﾘﾃﾞｰﾀが見つかりませんでした。\n");
}

TEST_F(SortCli, ReadsStandardInputWhenNoFileIsGiven)
{
    TRunSetup FromFirst;
    FromFirst.Input = First;
    const TRunResult Run = Sort({"-k", "No", "-a"}, FromFirst);
    EXPECT_EQ(Run.ExitCode, 0);
    EXPECT_EQ(Run.Out, Sort({"-k", "No", "-a", First}).Out);
    // Without this, two empty outputs would count as equal above and pass.
    EXPECT_NE(Run.Out, "");
}

TEST_F(SortCli, MessagesShowControlBytesOfNamesAsReplacementCharacters)
{
    // The line feed is replaced as well, which keeps the message on one line; 0x9b alone is not
    // valid UTF-8 and gets its own mark.
    const TRunResult Missing = Sort({"no\x1b[31mRED\nsuch\x07\x9b"});
    EXPECT_EQ(Missing.ExitCode, 1);
    EXPECT_EQ(Missing.Err, "quenteb-sort: no\uFFFD[31mRED\uFFFDsuch\uFFFD\uFFFD: ﾌｧｲﾙが見つかりません\n");

    const std::string Named = Dir.Write("\x1b]0;title\x07.txt", Crlf({ListingHeading}));
    EXPECT_EQ(Sort({Named}).Err, "quenteb-sort: " + Dir.Path("\uFFFD]0;title\uFFFD.txt") + ": ﾗｲﾌﾞﾗﾘﾃﾞｰﾀが見つかりませんでした。\n");

    const TRunResult BadKey = Sort({"-k", "\x1b[2J", First});
    EXPECT_EQ(BadKey.ExitCode, 2);
    EXPECT_EQ(BadKey.Err.find('\x1b'), std::string::npos) << BadKey.Err;
}

TEST_F(SortCli, SavesToAnOutputFile)
{
    const std::string Out = Dir.Write("out.txt", "old");
    const TRunResult Run = Sort({"-o", Out, First, Second});
    EXPECT_EQ(Run.ExitCode, 0);
    EXPECT_EQ(Run.Out, "");
    EXPECT_EQ(Dir.Read("out.txt"), Crlf({B, A, C}));
}

TEST_F(SortCli, AnIoErrorWritesNothingAndKeepsTheOutputFile)
{
    const std::string Out = Dir.Write("out.txt", "old");
    const std::string Missing = Dir.Path("missing.txt");
    const TRunResult Run = Sort({"--output", Out, First, Missing});
    EXPECT_EQ(Run.ExitCode, 1);
    EXPECT_EQ(Run.Out, "");
    EXPECT_EQ(Run.Err, "quenteb-sort: " + Missing + ": ﾌｧｲﾙが見つかりません\n");
    EXPECT_EQ(Dir.Read("out.txt"), "old");

}

TEST_F(SortCli, SaysWhyAnOutputCannotBeWritten)
{
    const std::string Plain = Dir.Write("plain.txt", "keep me");
    TRunSetup Closed, ReaderGone;
    Closed.CloseOutput = true;
    ReaderGone.OutputToClosedPipe = ReaderGone.IgnoreSigpipe = true;
    // The first five rows fail on the path and the rest on standard output. A missing folder is
    // named itself, not the file meant for it, while a plain file used as a folder is reported
    // with the full path.
    const struct {
        std::vector<std::string> Args;
        TRunSetup Setup;
        std::string Err;
    } Cases[] = {
        {{"-o", Dir.Path("no-folder/out.txt")}, {}, Dir.Path("no-folder") + ": ﾌｫﾙﾀﾞが見つかりません"},
        {{"-o", "/nonexistent/dir/x.txt"}, {}, "/nonexistent/dir: ﾌｫﾙﾀﾞが見つかりません"},
        {{"-o", "/proc/version"}, {}, "/proc/version: 通常のﾌｧｲﾙではありません"},
        {{"-o", Dir.Path("")}, {}, Dir.Path("") + ": ﾌｧｲﾙではなくﾌｫﾙﾀﾞです"},
        {{"-o", Plain + "/out.txt"}, {}, Plain + "/out.txt: 不正なﾌｧｲﾙ名です"},
        {{}, Closed, "standard output: ｵｰﾌﾟﾝされていません"},
        {{"--list"}, Closed, "standard output: ｵｰﾌﾟﾝされていません"},
        {{}, ReaderGone, "standard output: ﾊﾟｲﾌﾟの読み手が終了しました"},
    };
    for (const auto& Case : Cases) {
        std::vector<std::string> Args = Case.Args;
        Args.push_back(First);
        const TRunResult Run = Sort(Args, Case.Setup);
        EXPECT_EQ(Run.ExitCode, 1) << Case.Err;
        EXPECT_EQ(Run.Err, "quenteb-sort: " + Case.Err + "\n");
    }
    EXPECT_EQ(Dir.Read("plain.txt"), "keep me");
}

TEST_F(SortCli, StopsAtTheCapacityAndSaysWhere)
{
    std::vector<std::string> Lines;
    for (int i = 1; i <= 10000; ++i) Lines.push_back(EntryLine(i % 1000, "ID", i, 1));
    const std::string Full = Dir.Write("full.txt", Crlf(Lines));
    const TRunResult Run = Sort({"-k", "no", Full, First});
    EXPECT_EQ(Run.ExitCode, 3);
    EXPECT_EQ(std::count(Run.Out.begin(), Run.Out.end(), '\n'), 10000);
    EXPECT_EQ(Run.Err, "quenteb-sort: ﾃﾞｰﾀ数が上限の 10,000 件に達したため、" + First + " の 2 行目から先の 2 件は読み込みませんでした。\n");
}

TEST_F(SortCli, AtTheCapacityNeverReplacesAFileItRead)
{
    std::vector<std::string> Lines;
    // One entry more than the library holds, so writing the file back over itself would lose
    // exactly that one.
    for (int i = 1; i <= 10001; ++i) Lines.push_back(EntryLine(i % 1000, "ID", i, 1));
    const std::string Full = Dir.Write("full.txt", Crlf(Lines));
    const std::string Refused = "quenteb-sort: ﾃﾞｰﾀ数が上限の 10,000 件に達したため、" + Full +
                                " の 10001 行目から先の 1 件は読み込みませんでした。\nquenteb-sort: " + Full +
                                " は読み込んだﾌｧｲﾙです。上限を超えて読み込まなかった 1 件が失われるため、書込みを中止しました。\n";
    // The second form reaches the same file by another spelling, so comparing path strings would
    // not be enough; --list must print nothing either once the save is refused.
    for (const std::vector<std::string>& Args : {std::vector<std::string>{"-o", Full, Full},
                                                 std::vector<std::string>{"--list", "-o", Dir.Path("./full.txt"), First, Full}}) {
        const TRunResult Run = Sort(Args);
        EXPECT_EQ(Run.ExitCode, 3);
        EXPECT_EQ(Run.Out, "");
        EXPECT_EQ(Dir.Read("full.txt"), Crlf(Lines));
    }
    EXPECT_EQ(Sort({"-o", Full, Full}).Err, Refused);
    // Another file takes what the library holds.
    const TRunResult Other = Sort({"-k", "no", "-o", Dir.Path("other.txt"), Full});
    // Still 3, since an entry was left out, but the save goes ahead: 10,000 lines end up in the
    // other file.
    EXPECT_EQ(Other.ExitCode, 3);
    const std::string Saved = Dir.Read("other.txt");
    EXPECT_EQ(std::count(Saved.begin(), Saved.end(), '\n'), 10000);
}

TEST_F(SortCli, ShowsTheListOnATerminalUnlessRawIsAsked)
{
    const std::string Note =
        "quenteb-sort: 端末なので --list と同じ一覧を表示しました。保存する形のﾊﾞｲﾄ列は --raw を付けるか、ﾊﾟｲﾌﾟかﾌｧｲﾙへ出力すると得られます。\n";
    TRunSetup Terminal;
    Terminal.OutputToTerminal = true;
    const std::string Listing = Crlf({B, A, C});
    const std::string List = Sort({"--list", First, Second}).Out;
    // Makes sure the list differs from the raw listing: the title is UTF-8 in one and Shift-JIS in
    // the other.
    ASSERT_NE(List.find(KanaKanjiUtf8), std::string::npos) << List;
    const std::string Saved = Dir.Path("saved.txt");
    // The note appears only where the sorter chose the list by itself; naming a form, or -o,
    // silences it. --list wins over --raw.
    const struct {
        std::vector<std::string> Options;
        std::string Out;
        std::string Err;
    } Cases[] = {
        {{}, List, Note},
        {{"--raw"}, Listing, ""},
        {{"--list"}, List, ""},
        {{"--list", "--raw"}, List, ""},
        {{"--figures"}, Sort({"--figures", First, Second}).Out, ""},
        {{"-o", Saved}, "", ""},
    };
    for (const auto& Case : Cases) {
        std::vector<std::string> Args = Case.Options;
        Args.insert(Args.end(), {First, Second});
        const TRunResult Run = Sort(Args, Terminal);
        // Prints the whole vector, since the first row is empty and has no Options[0].
        EXPECT_EQ(Run.ExitCode, 0) << testing::PrintToString(Case.Options);
        EXPECT_EQ(Run.Out, Case.Out) << testing::PrintToString(Case.Options);
        EXPECT_EQ(Run.Err, Case.Err) << testing::PrintToString(Case.Options);
    }
    EXPECT_EQ(Dir.Read("saved.txt"), Listing);
    // Not to a terminal, the listing's bytes are written as ever.
    EXPECT_EQ(Sort({First, Second}).Out, Listing);
}

TEST_F(SortCli, SaysOnceForEachFileHowManyEntryLinesWereCut)
{
    const std::string Long = EntryLine(4, "DDD", 1, 1, "D.LZH", std::string(72, 'x'));  // 124 bytes
    const std::string Cut = Dir.Write("cut.txt", Crlf({ListingHeading, std::string(150, '-'), B, Long, Long}));
    const std::string Message = " の 2 件は行が 100 ﾊﾞｲﾄを超えるため、先頭の 100 ﾊﾞｲﾄまでを読み込みました (最初は 4 行目)。"
                                "書き込むのもその部分だけです。\n";
    const TRunResult Run = Sort({"-k", "No", "-a", First, Cut});
    EXPECT_EQ(Run.ExitCode, 0);
    EXPECT_EQ(Run.Out, Crlf({A, B, B, Long.substr(0, 100), Long.substr(0, 100)}));
    EXPECT_EQ(Run.Err, "quenteb-sort: " + Cut + Message);

    TRunSetup FromCut;
    FromCut.Input = Cut;
    // The same content read by two routes counts as two sources, each with its own message, in the
    // order of the arguments.
    EXPECT_EQ(Sort({"--figures", "-", Cut}, FromCut).Err, "quenteb-sort: standard input" + Message + "quenteb-sort: " + Cut + Message);
}

TEST_F(SortCli, TakesOptionsAsGnuToolsDo)
{
    const struct {
        std::vector<std::string> Options;
        std::string Expected;
    } Cases[] = {
        {{"-kNo", "-ad"}, Crlf({C, B, A})},     // the last direction wins
        {{"--key=Byte", "--asc"}, Crlf({B, A, C})},  // an abbreviated long option
        {{"-k", "id", "--"}, Crlf({C, B, A})},
    };
    for (const auto& Case : Cases) {
        std::vector<std::string> Args = Case.Options;
        Args.insert(Args.end(), {First, Second});
        const TRunResult Run = Sort(Args);
        EXPECT_EQ(Run.ExitCode, 0) << Case.Options[0];
        EXPECT_EQ(Run.Out, Case.Expected) << Case.Options[0];
    }
}

TEST(SortCliUsage, RejectsBadUseInOneLineAndHelpsOnRequest)
{
    const struct {
        std::vector<std::string> Args;
        std::string Complaint;
    } Bad[] = {
        {{"--bogus", "f"}, "unrecognized option '--bogus'"},
        {{"-x", "f"}, "invalid option -- 'x'"},
        {{"-k", "Size", "f"}, "invalid key 'Size' (No, Byte, Ref, ID, FileName, Date or SoftName)"},
        {{"-k"}, "option requires an argument -- 'k'"},
        {{"--list", "--figures", "f"}, "--list, --figures, --csv (in any form) and --unknown exclude each other"},
        {{"--csv-exact", "--figures", "f"}, "--list, --figures, --csv (in any form) and --unknown exclude each other"},
        {{"--list", "--csv-spreadsheet", "f"}, "--list, --figures, --csv (in any form) and --unknown exclude each other"},
        {{"--encoding=latin-1", "f"}, "invalid encoding 'latin-1' (auto, shift-jis, euc-jp or utf-8)"},
        {{"--list=yes", "f"}, "option '--list' doesn't allow an argument"},
        {{"-", "f", "-"}, "standard input '-' given more than once"},
    };
    // Chooses English through the environment; the expectations elsewhere in the file are
    // Japanese.
    TRunSetup English;
    English.Locale.Lang = "en_US.UTF-8";
    for (const auto& Case : Bad) {
        const TRunResult Run = Sort(Case.Args, English);
        EXPECT_EQ(Run.ExitCode, 2) << Case.Complaint;
        EXPECT_EQ(Run.Out, "");
        EXPECT_EQ(Run.Err, "quenteb-sort: " + Case.Complaint + "\nTry 'quenteb-sort --help' for more information.\n");
    }
    const TRunResult Help = Sort({"--help"}, English);
    EXPECT_EQ(Help.ExitCode, 0);
    EXPECT_EQ(Help.Out.rfind("Usage: quenteb-sort", 0), 0u);
    // The space or line feed after each name keeps --csv from matching inside --csv-spreadsheet.
    for (const char* Option : {"--csv ", "--csv-spreadsheet\n", "--csv-exact "})
        EXPECT_NE(Help.Out.find(Option), std::string::npos) << Option;
    const TRunResult Version = Sort({"--version"});
    EXPECT_EQ(Version.ExitCode, 0);
    EXPECT_EQ(Version.Out, "quenteb-sort " QUENTEB_VERSION "\n");
}

TEST(SortCliSample, ListsTheBundledSampleByRefDescending)
{
    const TRunResult Run = Sort({"--list", EXAMPLES_DIR "/library1.txt", EXAMPLES_DIR "/library2.txt"});
    EXPECT_EQ(Run.ExitCode, 0);
    std::istringstream Lines(Run.Out);
    std::string Line;
    int Position = 0;
    // Above any Ref of four digits, so the first line passes.
    int PreviousRef = 1 << 30;
    while (std::getline(Lines, Line)) {
        ++Position;
        char Number[16];
        // Gives five characters, four for the right-aligned number and a space, so the entry
        // itself starts at offset 5.
        std::snprintf(Number, sizeof Number, "%4d ", Position);
        ASSERT_EQ(Line.substr(0, 5), Number);
        // Ref is four characters wide at offset 32 of the entry; stoi skips the spaces in front of
        // a shorter number.
        const int Ref = std::stoi(Line.substr(5 + 32, 4));  // ASCII up to the Ref column
        EXPECT_LE(Ref, PreviousRef) << Line;
        PreviousRef = Ref;
    }
    // Also catches an empty output, for which the loop would check nothing.
    EXPECT_EQ(Position, 46);
}

} // namespace
