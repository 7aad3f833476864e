/*
 * Feeds quenteb-sort the same listings in Shift-JIS, UTF-8 and EUC-JP and checks that lists and
 * figures do not depend on the encoding, while a saved listing keeps the encoding it was read in.
 * Small listings are spelled out byte by byte, and large ones are generated in Shift-JIS and
 * converted, so that the result for the original serves as the expectation for its copies. Further
 * tests cover files read together, characters an encoding cannot hold, CSV, and searching. This
 * source must itself stay in UTF-8, because literals such as "日本" stand for UTF-8 bytes in the
 * test data.
 */
#include "Convert.h"
#include "EntryLine.h"
#include "RunProgram.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

using namespace quenteb;

namespace {

TRunResult Sort(const std::vector<std::string>& Args) { return RunProgram(QUENTEB_SORT, Args); }

// Lines joined with the line end given.
std::string Joined(const std::vector<std::string>& Lines, const std::string& End)
{
    // The last line gets its End too, so two joined texts can be put one after the other, as Utf8
    // + Ascii is below.
    std::string Text;
    for (const std::string& Line : Lines) Text += Line + End;
    return Text;
}

// One small listing in each encoding, its titles holding kanji, half-width
// katakana and the six characters that JIS-based converters produce.
struct TTitles {
    // Each holds the same text in the encoding of its TTitles object. Cut is the part placed
    // across the 100-byte limit.
    std::string Mixed, Kana, Cut;
};

std::vector<std::string> ListingOf(const TTitles& Titles)
{
    // The heading is element 0, so entry N is element N and stands on line N + 1 of the file. The
    // Refs 7, 30 and 5 make the sorted order differ from the file's.
    return {ListingHeading, EntryLine(1, "PCS00001", 1500, 7, "A.LZH", Titles.Mixed),
            EntryLine(2, "PCS00002", 300, 30, "B.LZH", Titles.Kana),
            EntryLine(3, "PCS00003", 20, 5, "C.LZH", std::string(47, 'x') + Titles.Cut)};  // "日" at bytes 100-101
}

// The last six pairs of Mixed are the codes on which tables disagree: code page 932 reads them as
// ～∥－￠￡￢, JIS-based tables as the 〜‖−¢£¬ of the UTF-8 titles.
const TTitles ShiftJis{"\x93\xFA\x96\x7B\xB6\xC5\x81\x60\x81\x61\x81\x7C\x81\x91\x81\x92\x81\xCA", "\xC3\xBD\xC4 kana",
                       "\x93\xFA\x96\x7B"};
const TTitles Utf8{"日本ｶﾅ〜‖−¢£¬", "ﾃｽﾄ kana", "日本"};
// EUC-JP spends two bytes on a half-width katakana, 8E and then the Shift-JIS byte, so B6 becomes
// 8E B6 and lines grow longer than in Shift-JIS.
const TTitles EucJp{"\xC6\xFC\xCB\xDC\x8E\xB6\x8E\xC5\xA1\xC1\xA1\xC2\xA1\xDD\xA1\xF1\xA1\xF2\xA2\xCC",
                    "\x8E\xC3\x8E\xBD\x8E\xC4 kana", "\xC6\xFC\xCB\xDC"};

// Sorted by Ref, the entries of ListingOf as the file held them, the cut
// line as far as its stored part goes.
std::string SavedAsRead(const TTitles& Titles)
{
    // Ref descending gives 30, 7, 5, hence entries 2, 1, 3, without the heading. Entry 3 keeps 99
    // bytes, since byte 100 would be half of "日". The line end is CR LF even when the file read
    // had LF.
    const std::vector<std::string> Lines = ListingOf(Titles);
    return Joined({Lines[2], Lines[1], Lines[3].substr(0, 99)}, "\r\n");
}

TEST(Encodings, EveryEncodingListsSumsAsTheShiftJisListingAndSavesAsRead)
{
    TTempDir Dir;
    const std::string Original = Dir.Write("sjis.txt", Joined(ListingOf(ShiftJis), "\r\n"));
    const TRunResult List = Sort({"--list", Original});
    const TRunResult Figures = Sort({"--figures", Original});
    const std::string Saved = Sort({Original}).Out;
    // The reference results are checked first, since later comparisons with an empty or wrong
    // reference would prove nothing. "   2 " is entry 2, the one with the highest Ref.
    ASSERT_NE(List.Out.find("日本ｶﾅ～∥－￠￡￢"), std::string::npos) << List.Out;
    ASSERT_EQ(Saved.substr(0, 5), "   2 ");

    // Saved in the encoding read, the six characters stay those the file
    // held, though Shift-JIS shows them as code page 932's own.
    const std::string SavedUtf8 = SavedAsRead(Utf8);
    const std::string SavedEucJp = SavedAsRead(EucJp);
    ASSERT_EQ(Saved, SavedAsRead(ShiftJis));
    // Only the case that starts with a byte order mark expects one in the saved text. The two line
    // ends share one expected result.
    const struct {
        std::string Name;
        std::string Bytes;
        std::string Saved;
    } Cases[] = {
        {"utf-8, LF", Joined(ListingOf(Utf8), "\n"), SavedUtf8},
        {"utf-8, CR LF, byte order mark", "\xEF\xBB\xBF" + Joined(ListingOf(Utf8), "\r\n"), "\xEF\xBB\xBF" + SavedUtf8},
        {"euc-jp, CR LF", Joined(ListingOf(EucJp), "\r\n"), SavedEucJp},
        {"euc-jp, LF", Joined(ListingOf(EucJp), "\n"), SavedEucJp},
        {"shift-jis, LF", Joined(ListingOf(ShiftJis), "\n"), Saved},
    };
    for (const auto& Case : Cases) {
        const std::string Path = Dir.Write("listing.txt", Case.Bytes);
        EXPECT_EQ(Sort({"--list", Path}).Out, List.Out) << Case.Name;
        EXPECT_EQ(Sort({"--figures", Path}).Out, Figures.Out) << Case.Name;
        const TRunResult Run = Sort({Path});
        EXPECT_EQ(Run.Out, Case.Saved) << Case.Name;
        // The line cut through "日" is cut alike in every encoding.
        EXPECT_EQ(Run.Err, "quenteb-sort: " + Path +
                               " の 1 件は行が 100 ﾊﾞｲﾄを超えるため、先頭の 100 ﾊﾞｲﾄまでを読み込みました (最初は 4 行目)。"
                               "書き込むのもその部分だけです。\n")
            << Case.Name;
    }
}

// A listing of many entries whose titles mix ASCII, kana and kanji at
// random, so that the 100-byte cut falls in every kind of place.
std::string GeneratedShiftJisListing(int Count = 300)
{
    // In Shift-JIS some of these take one byte (ASCII, half-width katakana, the space) and the
    // others two, so the limit can fall between characters or inside one.
    const std::vector<std::string> Pieces = {"a", "Z", " ", "ｱ", "ﾝ", "あ", "ア", "日", "本", "語", "～", "・", "ー", "。"};
    // The fixed seed gives the same listing on every run, so a failure can be repeated.
    std::mt19937 Random(7);
    // The second line is no entry and must be passed over in each encoding alike.
    std::vector<std::string> Lines{ListingHeading, Convert("free text: 説明", "UTF-8", "CP932")};
    for (int i = 1; i <= Count; ++i) {
        std::string Title;
        // A title gets 10 to 49 pieces, up to 98 bytes in Shift-JIS. It starts at byte 53 and has
        // 48 bytes up to the limit, so some titles fit and others are cut.
        for (int n = 10 + static_cast<int>(Random() % 40); n > 0; --n) Title += Pieces[Random() % Pieces.size()];
        // Numbers into fixed names: "ID" + std::to_string(...) makes GCC 12
        // warn falsely under -Wrestrict (GCC bug 105329).
        char Id[16], FileName[16];
        // IDs come from 1000 values, so a listing of 10000 entries is bound to repeat some, and
        // its order depends on how ties are settled. File names carry i and stay unique.
        std::snprintf(Id, sizeof Id, "ID%u", static_cast<unsigned>(Random() % 1000));
        std::snprintf(FileName, sizeof FileName, "F%d.LZH", i);
        Lines.push_back(EntryLine(i, Id, static_cast<int>(Random() % 1000000), static_cast<int>(Random() % 1000), FileName,
                                  Convert(Title, "UTF-8", "CP932")));
    }
    return Joined(Lines, "\r\n");
}

TEST(Encodings, ConvertingAListingChangesNothingButItsEncoding)
{
    TTempDir Dir;
    const std::string Listing = GeneratedShiftJisListing();
    const std::string Original = Dir.Write("sjis.txt", Listing);
    for (const char* Encoding : {"UTF-8", "EUC-JP"}) {
        const std::string Converted = Dir.Write("converted.txt", Convert(Listing, "CP932", Encoding));
        for (const std::vector<std::string>& Options : {std::vector<std::string>{"--list"}, {"--figures"}, {"-k", "FileName", "--list"}}) {
            std::vector<std::string> Args = Options;
            Args.push_back(Original);
            const std::string Expected = Sort(Args).Out;
            // Only the file is exchanged, so both runs have the same options.
            Args.back() = Converted;
            EXPECT_EQ(Sort(Args).Out, Expected) << Encoding << " " << Options[0];
        }
        // Saving and then converting must equal converting and then saving. This fails if the
        // 100-byte cut is measured in the bytes of the file instead of those of its Shift-JIS
        // form.
        EXPECT_EQ(Sort({Converted}).Out, Convert(Sort({Original}).Out, "CP932", Encoding)) << Encoding;
    }
}

TEST(Encodings, AnAsciiFileTakesTheEncodingOfTheFilesReadWithIt)
{
    TTempDir Dir;
    const std::string Ascii = Joined({EntryLine(1, "A", 10, 1, "A.LZH", "plain")}, "\r\n");
    // Ref 2 sorts before the ASCII entry's Ref 1, so the expected text is the same whichever file
    // is named first.
    const std::string Utf8 = Joined({EntryLine(2, "B", 20, 2, "B.LZH", "日本 ¥500")}, "\r\n");
    for (const bool AsciiFirst : {true, false}) {
        // Both files are written anew in each round, because the run saves over j8.txt. As that
        // file is also an input, it has to be read completely before it is replaced.
        const std::string AsciiPath = Dir.Write("asc.txt", Ascii), Utf8Path = Dir.Write("j8.txt", Utf8);
        const TRunResult Run = Sort(AsciiFirst ? std::vector<std::string>{"-o", Utf8Path, AsciiPath, Utf8Path}
                                               : std::vector<std::string>{"-o", Utf8Path, Utf8Path, AsciiPath});
        EXPECT_EQ(Run.ExitCode, 0);
        EXPECT_EQ(Dir.Read("j8.txt"), Utf8 + Ascii) << AsciiFirst;
    }
    // ASCII alone is Shift-JIS, as before.
    EXPECT_EQ(Sort({Dir.Write("asc.txt", Ascii), "--output-encoding=shift-jis"}).Out, Ascii);
}

// A full library saved in UTF-8 or EUC-JP writes thousands of converted
// lines, far past what the writer queues before it flushes.
TEST(Encodings, AFullLibrarySavesWholeInEveryEncodingWithEveryKey)
{
    TTempDir Dir;
    const std::string Listing = GeneratedShiftJisListing(10000);
    const std::string Original = Dir.Write("sjis.txt", Listing);
    const std::string Saved = Dir.Path("saved.txt");
    for (const char* Encoding : {"UTF-8", "EUC-JP"}) {
        const std::string Converted = Dir.Write("converted.txt", Convert(Listing, "CP932", Encoding));
        for (const char* Key : {"No", "Byte", "Ref", "ID", "FileName"}) {
            const std::string Expected = Convert(Sort({"-k", Key, Original}).Out, "CP932", Encoding);
            // saved.txt is reused in each round. The ASSERT stops the test when a run fails, so
            // that a file left by the round before is not compared.
            ASSERT_EQ(Sort({"-k", Key, "-o", Saved, Converted}).ExitCode, 0);
            // EXPECT_TRUE with == keeps a failure from printing two listings of 10000 lines.
            EXPECT_TRUE(TTempDir::ReadFile(Saved) == Expected) << Encoding << " by " << Key;
            EXPECT_EQ(Sort({"-k", Key, Converted}).Out.size(), Expected.size()) << Encoding << " by " << Key;
        }
        // Lists and CSV do not follow the input's encoding, so here the two outputs are compared
        // without converting.
        for (const char* Mode : {"--csv", "--list"})
            EXPECT_TRUE(Sort({Mode, Converted}).Out == Sort({Mode, Original}).Out) << Encoding << " " << Mode;
    }
}

TEST(Encodings, SaysHowManyCharactersAnOutputCouldNotHold)
{
    TTempDir Dir;
    // NEC special characters and the user-defined area have no EUC-JP code.
    const std::string Path = Dir.Write("ext.txt", Joined({EntryLine(1, "A", 10, 1, "F.LZH", "\x87\x40\x87\x5F\xF0\x40\x93\xFA")}, "\r\n"));
    // A2 AE is "〓" in EUC-JP. It stands three times, once for each character without a code, and
    // "日" follows as C6 FC.
    const std::string Replaced = Joined({EntryLine(1, "A", 10, 1, "F.LZH", "\xA2\xAE\xA2\xAE\xA2\xAE\xC6\xFC")}, "\r\n");

    const TRunResult ToOutput = Sort({"--output-encoding=euc-jp", Path});
    EXPECT_EQ(ToOutput.ExitCode, 0);
    EXPECT_EQ(ToOutput.Out, Replaced);
    EXPECT_EQ(ToOutput.Err, "quenteb-sort: standard output に書いた 3 文字は EUC-JP にないか壊れているため「〓」に置き換えました。\n");

    const std::string Saved = Dir.Path("saved.txt");
    // With --figures the listing still goes to the -o file, and the message names that file
    // instead of the standard output. Replacements do not change the exit code.
    const TRunResult ToFile = Sort({"--output-encoding=euc-jp", "--figures", "-o", Saved, Path});
    EXPECT_EQ(ToFile.ExitCode, 0);
    EXPECT_EQ(Dir.Read("saved.txt"), Replaced);
    EXPECT_EQ(ToFile.Err, "quenteb-sort: " + Saved + " に書いた 3 文字は EUC-JP にないか壊れているため「〓」に置き換えました。\n");

    // In UTF-8 the user-defined character becomes a private-use one, and
    // undefined codes show as Windows shows them; all are counted.
    const std::string Odd = Dir.Write("odd.txt", Joined({EntryLine(1, "A", 10, 1, "F.LZH", "\x87\x40\xF0\x40\x85\x40\x80\xA0\xFD\x93\xFA")}, "\r\n"));
    const TRunResult ToUtf8 = Sort({"--output-encoding=utf-8", Odd});
    EXPECT_EQ(ToUtf8.Err, "quenteb-sort: standard output に書いた 5 文字は Unicode にないか壊れているため、U+FFFD か私用領域の文字に置き換えました。\n");
    // "①" and "日" convert properly. The five counted are F0 40 to U+E000, 85 40 to U+FFFD, and the
    // single bytes 80, A0 and FD to U+0080, U+F8F0 and U+F8F1.
    EXPECT_EQ(ToUtf8.Out, Joined({EntryLine(1, "A", 10, 1, "F.LZH", "①\uE000\uFFFD\u0080\uF8F0\uF8F1日")}, "\r\n"));
}

TEST(Encodings, ReportsReplacedCharactersOncePerFileAndTakesForcedEncodings)
{
    TTempDir Dir;
    const std::string Path = Dir.Write("utf8.txt", Joined({EntryLine(1, "A", 10, 1, "F.LZH", "café 😀 日本"),
                                                           EntryLine(2, "B", 10, 1, "G.LZH", "naïve")},
                                                          "\n"));
    const TRunResult Run = Sort({"-k", "No", "-a", "--output-encoding", "shift-jis", Path});
    EXPECT_EQ(Run.ExitCode, 0);
    // The three are é, 😀 and ï: characters are counted, not bytes, and summed over both entries.
    // Reading and writing each report once, as they lose characters for separate reasons.
    EXPECT_EQ(Run.Err, "quenteb-sort: " + Path + " の 3 文字は Shift-JIS にないか壊れているため「〓」と表示します (読み込んだ文字コードで保存すると元のまま書き込みます)。\n"
                       "quenteb-sort: standard output に書いた 3 文字は Shift-JIS にないか壊れているため「〓」に置き換えました。\n");
    EXPECT_EQ(Run.Out, Joined({EntryLine(1, "A", 10, 1, "F.LZH", "caf\x81\xAC \x81\xAC \x93\xFA\x96\x7B"),
                               EntryLine(2, "B", 10, 1, "G.LZH", "na\x81\xAC" "ve")},
                              "\r\n"));

    // Read as Shift-JIS by force, the bytes are taken as they are.
    const std::string Plain = Dir.Write("plain.txt", Joined({EntryLine(1, "A", 10, 1, "F.LZH", "日本")}, "\r\n"));
    EXPECT_EQ(Sort({"--encoding=shift-jis", Plain}).Out, Joined({EntryLine(1, "A", 10, 1, "F.LZH", "日本")}, "\r\n"));
    // Detection takes the same file for UTF-8, so here "日本" becomes its EUC-JP codes.
    EXPECT_EQ(Sort({"--encoding=auto", "--output-encoding=euc-jp", Plain}).Out,
              Joined({EntryLine(1, "A", 10, 1, "F.LZH", "\xC6\xFC\xCB\xDC")}, "\r\n"));
}

TEST(Csv, WritesEntriesForSpreadsheets)
{
    TTempDir Dir;
    // Each entry tries something else: a comma, quotes and an escape byte; a negative number, a
    // size in hexadecimal and trailing spaces; and a line that ends after Ref.
    const std::string Path = Dir.Write("csv.txt", Joined({EntryLine(1, "A,B", 10, 2, "F.LZH", "say \"hi\" \x1B[2J"),
                                                          Overwritten(EntryLine(-2, "ID", 0, 1, "G.LZH", "\x93\xFA\x96\x7B \xB6\xC5   "), 24, "    $1F"),
                                                          EntryLine(3, "ID", 5, 0).substr(0, 36)},
                                                         "\r\n"));
    const TRunResult Run = Sort({"--csv", "-k", "No", "-a", Path});
    EXPECT_EQ(Run.ExitCode, 0);
    // $1F comes out as 31 and the spaces after "ｶﾅ" are gone. Quotes inside a field are doubled
    // and the field is quoted. The short line still has all eight fields, the last three empty.
    EXPECT_EQ(Run.Out, "No,ID,Date,Byte,Ref,T,FileName,SoftName\n"
                       "-2,ID,91/04/12,31,1,B,G.LZH,日本 ｶﾅ\n"
                       "1,\"A,B\",91/04/12,10,2,B,F.LZH,\"say \"\"hi\"\" \xEF\xBF\xBD[2J\"\n"
                       "3,ID,91/04/12,5,0,,,\n");
}

// Titles as they stand in UTF-8 and EUC-JP files, with the characters that
// JIS-based tables give where code page 932 has others, and letters of
// other scripts, are found as they are typed.
TEST(Encodings, FindMeetsTitlesAsTheyStandInEveryEncoding)
{
    TTempDir Dir;
    // The second title is only "ゲーム", so a search that ignored the rest of "ゲーム〜大会" would count 2.
    const std::string Utf8Listing = Joined({ListingHeading, EntryLine(1, "PCS00001", 1500, 7, "A.LZH", "ゲーム〜大会 ¥500 −10 ΑΩ ДЯ"),
                                            EntryLine(2, "PCS00002", 300, 30, "B.LZH", "ゲーム")},
                                           "\r\n");
    const std::string Files[] = {Dir.Write("utf8.txt", Utf8Listing),
                                 Dir.Write("eucjp.txt", Convert(Utf8Listing, "UTF-8", "EUC-JP")),
                                 Dir.Write("sjis.txt", Convert(Utf8Listing, "UTF-8", "CP932"))};
    // Both forms of the wave dash, yen sign and minus must find the title whatever the file holds,
    // and lower-case Greek and Cyrillic must find capitals.
    for (const std::string& File : Files)
        for (const char* Typed : {"〜", "～", "ゲーム〜大会", "¥500", "￥500", "−10", "－10", "αω", "дя", "ΑΩ ДЯ"}) {
            const TRunResult Run = Sort({std::string("--find=") + Typed, "--figures", File});
            // Only the first line, the number of entries kept, matters here.
            EXPECT_EQ(Run.Out.substr(0, Run.Out.find('\n')), "ﾃﾞｰﾀ数\t1") << File << ' ' << Typed;
        }
}

} // namespace
