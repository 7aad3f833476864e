/*
 * Runs quenteb-sort with --check over a small catalogue and a folder of files, and compares its
 * exit code, output and messages. The fixture builds the same situation before each of its tests,
 * and its five entries lead to present, differs, missing, and missing with a candidate. CSV,
 * figures, status lists and the list of unknown files are all views of that one situation, so
 * changing a size or name in the fixture moves the expected values of several tests. Failures come
 * in three grades: an unreadable subfolder is only reported, a wrong --check folder ends the run
 * with 1, and wrong options end it with 2.
 */
#include "EntryLine.h"
#include "FileTree.h"
#include "RunProgram.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

using namespace quenteb;

namespace {

// A run without a Setup answers in Japanese, which the expected messages below count on.
TRunResult Sort(const std::vector<std::string>& Args, const TRunSetup& Setup = {}) { return RunProgram(QUENTEB_SORT, Args, Setup); }

// Ref is 10 - No, so entries 1 to 5 get Refs 9 down to 5, and the default order, Ref descending,
// is also the order of the catalogue.
std::string Entry(int No, int Byte, const std::string& FileName)
{
    return EntryLine(No, "ID" + std::to_string(No), Byte, 10 - No, FileName, "title" + std::to_string(No));
}

// A catalogue of five entries and a folder holding some of their files.
class CheckCli : public ::testing::Test {
protected:
    TTempDir Dir;
    const std::string Present = Entry(1, 100, "RPG     .LZH");
    // The file that meets this name has 7 bytes, not 70, so the status is differs.
    const std::string Differs = Entry(2, 70, "BIG     .LZH");
    // No file bears this name, but "copy of gone.lzh" has the same 300 bytes, so the entry is
    // missing with a candidate.
    const std::string Renamed = Entry(3, 300, "GONE    .LZH");
    const std::string Missing = Entry(4, 9, "NONE    .LZH");
    // The name leads to rpg.lzh, whose 100 bytes are not these 5: one file is found for two
    // entries, present for the first and differs for this one.
    const std::string Again = Entry(5, 5, "RPG     .LZH");  // an upload of the same name, not here
    // Members are initialised in the order declared, so Dir and the entries must stay above this
    // line. The catalogue lies beside lib, not in it, and so stays out of the unknown files.
    const std::string Catalogue = Dir.Write("catalogue.lst", Crlf({ListingHeading, Present, Differs, Renamed, Missing, Again}));
    const std::string Root = MakeFolder(Dir, "lib");

    void SetUp() override
    {
        MakeFile(Dir, "lib/rpg.lzh", 100);
        // Full-width letters one folder down must still meet the entry BIG.LZH.
        MakeFile(Dir, "lib/sub/ＢＩＧ.ＬＺＨ", 7);
        MakeFile(Dir, "lib/copy of gone.lzh", 300);
        MakeFile(Dir, "lib/sub/notes.txt", 3);
    }
};

TEST_F(CheckCli, CsvGivesEachEntryItsStatusAndWhereItsFilesAre)
{
    const TRunResult Run = Sort({"--check=" + Root, "--csv", "-k", "No", "-a", Catalogue});
    EXPECT_EQ(Run.ExitCode, 0);
    EXPECT_EQ(Run.Err, "");
    // Found is filled for present and differs alike. A missing entry leaves it empty, and only
    // entry 3 has something in Candidates.
    EXPECT_EQ(Run.Out, "No,ID,Date,Byte,Ref,T,FileName,SoftName,Status,Found,Candidates\n"
                       "1,ID1,91/04/12,100,9,B,RPG.LZH,title1,present," + Root + "/rpg.lzh,\n"
                       "2,ID2,91/04/12,70,8,B,BIG.LZH,title2,differs," + Root + "/sub/ＢＩＧ.ＬＺＨ,\n"
                       "3,ID3,91/04/12,300,7,B,GONE.LZH,title3,missing,," + Root + "/copy of gone.lzh\n"
                       "4,ID4,91/04/12,9,6,B,NONE.LZH,title4,missing,,\n"
                       "5,ID5,91/04/12,5,5,B,RPG.LZH,title5,differs," + Root + "/rpg.lzh,\n");
}

TEST(CheckCliNames, AShiftJisNameOnDiskMeetsItsEntryAndShowsAsTextInTheCsv)
{
    TTempDir Dir;
    // The comma in the folder's name forces quotes round the Found field in the CSV.
    MakeFolder(Dir, "a,b");
    const std::string Root = Dir.Path("a,b");
    // "アイ.LZH" as Shift-JIS bytes, as a name copied from old media keeps them.
    std::ofstream(Root + "/\x83\x41\x83\x43.LZH", std::ios::binary) << "12345";
    // Four spaces pad the four Shift-JIS bytes to the eight columns before ".LZH". Byte is 5, the
    // length of "12345", so the status comes out as present.
    const std::string Catalogue =
        Dir.Write("c.lst", Crlf({EntryLine(1, "ID1", 5, 1, "\x83\x41\x83\x43    .LZH", "t")}));
    const TRunResult Run = RunProgram(QUENTEB_SORT, {"--check=" + Root, "--csv", Catalogue});
    EXPECT_EQ(Run.ExitCode, 0);
    EXPECT_EQ(Run.Out, "No,ID,Date,Byte,Ref,T,FileName,SoftName,Status,Found,Candidates\n"
                       "1,ID1,91/04/12,5,1,B,アイ.LZH,t,present,\"" + Root + "/アイ.LZH\",\n");
}

TEST_F(CheckCli, FiguresCountEachStatusOfTheEntriesKept)
{
    // --status drops entries, not files, so the last figure stays 2 in each case. An entry with a
    // candidate counts as missing too: "candidate" keeps GONE.LZH alone and gives 1 in both lines.
    const struct {
        std::vector<std::string> Options;
        std::string Counts;
    } Cases[] = {
        {{}, "所在あり\t1\nｻｲｽﾞ違い\t2\n欠落\t2\nうち候補あり\t1\n一覧にないﾌｧｲﾙ\t2\n"},
        {{"--status=missing"}, "所在あり\t0\nｻｲｽﾞ違い\t0\n欠落\t2\nうち候補あり\t1\n一覧にないﾌｧｲﾙ\t2\n"},
        {{"--status=present,differs"}, "所在あり\t1\nｻｲｽﾞ違い\t2\n欠落\t0\nうち候補あり\t0\n一覧にないﾌｧｲﾙ\t2\n"},
        {{"--status=candidate"}, "所在あり\t0\nｻｲｽﾞ違い\t0\n欠落\t1\nうち候補あり\t1\n一覧にないﾌｧｲﾙ\t2\n"},
    };
    for (const auto& Case : Cases) {
        std::vector<std::string> Args = Case.Options;
        Args.insert(Args.end(), {"--check", Root, "--figures", Catalogue});
        const TRunResult Run = Sort(Args);
        EXPECT_EQ(Run.ExitCode, 0);
        // The lines before the first status label change with the entries kept, so they are left
        // out of the comparison. The ASSERT has to precede substr, which throws when it is given
        // npos.
        const std::size_t Counts = Run.Out.find("所在あり");
        ASSERT_NE(Counts, std::string::npos) << Run.Out;
        EXPECT_EQ(Run.Out.substr(Counts), Case.Counts) << (Case.Options.empty() ? "" : Case.Options[0]);
    }
}

TEST_F(CheckCli, StatusKeepsTheListingLinesOfThoseStatusesInTheChosenOrder)
{
    // Renamed comes before Missing by Ref (7, 6) and by Byte (300, 9) alike, so only the case with
    // -a shows them turned round.
    const struct {
        std::string Statuses;
        std::vector<std::string> Options;
        std::string Expected;
    } Cases[] = {
        {"missing", {}, Crlf({Renamed, Missing})},           // Ref descending
        {"missing", {"-k", "Byte"}, Crlf({Renamed, Missing})},
        {"missing", {"-k", "Byte", "-a"}, Crlf({Missing, Renamed})},
        {"candidate", {}, Crlf({Renamed})},
        {"differs", {}, Crlf({Differs, Again})},
        {"present,missing", {"-k", "No", "-a"}, Crlf({Present, Renamed, Missing})},
    };
    for (const auto& Case : Cases) {
        std::vector<std::string> Args = Case.Options;
        Args.insert(Args.end(), {"--check=" + Root, "--status=" + Case.Statuses, Catalogue});
        const TRunResult Run = Sort(Args);
        EXPECT_EQ(Run.ExitCode, 0) << Case.Statuses;
        EXPECT_EQ(Run.Out, Case.Expected) << Case.Statuses;
    }
}

TEST_F(CheckCli, TheWantedListBroughtInMakesEveryEntryPresent)
{
    const std::string Wanted = Dir.Path("wanted.lst");
    ASSERT_EQ(Sort({"--check=" + Root, "--status=missing,differs", "-o", Wanted, Catalogue}).ExitCode, 0);
    // A file of the wrong size is wanted again, and a candidate does not take its entry off the
    // list.
    EXPECT_EQ(Dir.Read("wanted.lst"), Crlf({Differs, Renamed, Missing, Again}));
    // What a collector does with the wanted list: fetch each file into a second folder.
    MakeFile(Dir, "fetched/BIG.LZH", 70);
    MakeFile(Dir, "fetched/gone.lzh", 300);
    MakeFile(Dir, "fetched/NONE.LZH", 9);
    // This second RPG.LZH, of 5 bytes, answers entry 5 while lib/rpg.lzh, of 100, still answers
    // entry 1: among files of one name the size decides.
    MakeFile(Dir, "fetched/old/RPG.LZH", 5);
    const TRunResult Run = Sort({"--check=" + Root, "--check=" + Dir.Path("fetched"), "--status=missing", "--figures", Catalogue});
    EXPECT_EQ(Run.ExitCode, 0);
    EXPECT_NE(Run.Out.find("ﾃﾞｰﾀ数\t0\n"), std::string::npos) << Run.Out;
    const TRunResult All = Sort({"--check=" + Root, "--check=" + Dir.Path("fetched"), "--status=present", Catalogue});
    EXPECT_EQ(All.Out, Crlf({Present, Differs, Renamed, Missing, Again}));
}

TEST_F(CheckCli, UnknownListsTheFilesNoEntryNamesByLineOrByNul)
{
    const TRunResult Lines = Sort({"--check=" + Root, "--unknown", Catalogue});
    EXPECT_EQ(Lines.ExitCode, 0);
    EXPECT_EQ(Lines.Out, Root + "/copy of gone.lzh\n" + Root + "/sub/notes.txt\n");
    const TRunResult Nul = Sort({"--check=" + Root, "--unknown", "-z", Catalogue});
    // The NUL ends the last path too. It is built with std::string(1, '\0') because a "\0" literal
    // would append nothing.
    EXPECT_EQ(Nul.Out, Root + "/copy of gone.lzh" + std::string(1, '\0') + Root + "/sub/notes.txt" + std::string(1, '\0'));
}

TEST_F(CheckCli, UnknownPathsReachATerminalAsTextThatCannotSteerIt)
{
    // A Shift-JIS name and one holding an escape sequence.
    std::ofstream(Root + "/\x83\x41.dat", std::ios::binary) << "1";
    std::ofstream(Root + "/\x1B[2Jx.dat", std::ios::binary) << "1";
    TRunSetup Terminal;
    Terminal.OutputToTerminal = true;
    const std::string Shown = Sort({"--check=" + Root, "--unknown", Catalogue}, Terminal).Out;
    EXPECT_NE(Shown.find(Root + "/ア.dat"), std::string::npos) << Shown;
    // Only the escape byte is replaced, by U+FFFD, so the harmless "[2Jx" after it stays readable.
    EXPECT_NE(Shown.find(Root + "/\xEF\xBF\xBD[2Jx.dat"), std::string::npos) << Shown;
    EXPECT_EQ(Shown.find('\x1B'), std::string::npos) << Shown;
    // --raw gives the bytes of the names as they are on disk, even to a terminal.
    const std::string Raw = Sort({"--check=" + Root, "--unknown", "--raw", Catalogue}, Terminal).Out;
    EXPECT_NE(Raw.find(Root + "/\x83\x41.dat"), std::string::npos) << Raw;
    EXPECT_NE(Raw.find(Root + "/\x1B[2Jx.dat"), std::string::npos) << Raw;
}

TEST_F(CheckCli, AnUnreadableFolderIsNamedAndTheCheckGoesOnAndSucceeds)
{
    // This file has the name and size of entry 4. If the folder were read, that entry would turn
    // present and show in the output below.
    MakeFile(Dir, "lib/shut/NONE.LZH", 9);
    ::chmod(Dir.Path("lib/shut").c_str(), 0);
    // Root reads any folder: the check is run as nobody then.
    TRunSetup AsUser;
    if (::getuid() == 0) AsUser.User = ::getpwnam("nobody")->pw_uid;
    // The mode is put back straight after the run, as the file inside could not be deleted
    // otherwise.
    const TRunResult Run = RunProgram(QUENTEB_SORT, {"--check=" + Root, "--status=present", "-k", "No", "-a", Catalogue}, AsUser);
    ::chmod(Dir.Path("lib/shut").c_str(), 0700);
    EXPECT_EQ(Run.ExitCode, 0);
    EXPECT_EQ(Run.Out, Crlf({Present}));
    EXPECT_EQ(Run.Err, "quenteb-sort: " + Root + "/shut: ﾌｧｲﾙへのｱｸｾｽが拒否されました\n");
}

TEST_F(CheckCli, AFolderThatIsMissingOrAFileIsAnErrorNamingIt)
{
    const struct {
        std::string Folder;
        std::string Message;
    } Cases[] = {
        {Dir.Path("absent"), "ﾌｫﾙﾀﾞが見つかりません"},
        {Catalogue, "ﾌｫﾙﾀﾞではありません"},
    };
    for (const auto& Case : Cases) {
        // The good folder comes first, so the empty output shows that one bad folder stops the
        // whole run.
        const TRunResult Run = Sort({"--check=" + Root, "--check=" + Case.Folder, Catalogue});
        EXPECT_EQ(Run.ExitCode, 1);
        EXPECT_EQ(Run.Out, "");
        EXPECT_EQ(Run.Err, "quenteb-sort: " + Case.Folder + ": " + Case.Message + "\n");
    }
}

TEST(CheckCliUsage, CheckOptionsAreRefusedWhereTheyMeanNothing)
{
    // The test creates no "f", and the message never mentions it: the options are judged first. A
    // trailing comma, as in "missing,", spoils the whole list, which is quoted back in full.
    const struct {
        std::vector<std::string> Args;
        std::string English, Japanese;
    } Cases[] = {
        {{"--status=missing", "f"}, "--status needs --check=DIR", "--status には --check=DIR が必要です"},
        {{"--unknown", "f"}, "--unknown needs --check=DIR", "--unknown には --check=DIR が必要です"},
        {{"--check=.", "--status=gone", "f"}, "invalid status list 'gone' (present, differs, missing, candidate)",
         "不正な状態の並び 'gone' です (present, differs, missing, candidate)"},
        {{"--check=.", "--status=missing,", "f"}, "invalid status list 'missing,' (present, differs, missing, candidate)",
         "不正な状態の並び 'missing,' です (present, differs, missing, candidate)"},
        {{"--check=.", "-z", "f"}, "-z goes with --unknown only", "-z は --unknown とともにしか使えません"},
        {{"--check=.", "--unknown", "--csv", "f"}, "--list, --figures, --csv (in any form) and --unknown exclude each other",
         "--list, --figures, --csv (どの形でも), --unknown は同時に指定できません"},
    };
    TRunSetup English;
    English.Locale.Lang = "en_US.UTF-8";
    for (const auto& Case : Cases) {
        const TRunResult Run = Sort(Case.Args, English);
        EXPECT_EQ(Run.ExitCode, 2) << Case.English;
        EXPECT_EQ(Run.Err, "quenteb-sort: " + Case.English + "\nTry 'quenteb-sort --help' for more information.\n");
        const TRunResult Japanese = Sort(Case.Args);
        EXPECT_EQ(Japanese.ExitCode, 2) << Case.Japanese;
        EXPECT_EQ(Japanese.Err, "quenteb-sort: " + Case.Japanese + "\n詳しくは 'quenteb-sort --help' を実行してください。\n");
    }
}

} // namespace
