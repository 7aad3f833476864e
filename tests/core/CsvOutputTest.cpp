/*
 * Checks the bytes that WriteCsv writes for a library, by comparing whole files or single rows
 * with expected text. Entries start as listing lines, are loaded into a library, written through a
 * block writer to a file in a temporary folder and read back from there. CsvOf takes that path for
 * lines given as strings of Shift-JIS bytes, while CsvOfFiles first loads listing files from disk
 * and so covers the reading of their encoding too. Where the form matters, a test repeats its
 * cases over AllForms.
 */
#include "CsvOutput.h"
#include "EntryLine.h"
#include "platform/Files.h"
#include "LibraryOf.h"
#include "Library.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace quenteb;

namespace {

// Kept without a line end, since that differs by form: CR LF for a spreadsheet, LF otherwise.
const std::string Header = "No,ID,Date,Byte,Ref,T,FileName,SoftName";

// The CSV of a library holding Lines, as WriteCsv writes it to a file.
std::string CsvOf(const std::vector<std::string>& Lines, const TCsvForm& Form)
{
    const auto Library = LibraryOf(Lines);
    TTempDir Dir;
    const std::string Path = Dir.Path("out.csv");
    {
        // Writer is still alive when File is closed, so the output has to be complete once
        // WriteCsv returns. The block ends both before the file is read back.
        TFileHandle File = CreateForWriting(Path);
        TBlockWriter Writer(File, Path);
        WriteCsv(Library->LibList, Writer, Form);
        File.Close(Path);
    }
    return Dir.Read("out.csv");
}

// Tells the forms apart in failure messages, as the loops run one expectation for several of them;
// with both flags set it gives "spreadsheet, exact".
std::string FormName(const TCsvForm& Form)
{
    return std::string(Form.Spreadsheet ? "spreadsheet" : "plain") + (Form.Exact ? ", exact" : "");
}

// Holds every combination of the two flags, so the list is complete whichever flag comes first in
// TCsvForm.
const TCsvForm AllForms[] = {{false, false}, {true, false}, {false, true}, {true, true}};

TEST(CsvOutput, EachFormHasItsByteOrderMarkAndLineEnds)
{
    const std::vector<std::string> Lines = {EntryLine(1, "A", 10, 3), EntryLine(2, "B", 20, 1, "LONG.TXT", "x")};
    for (const TCsvForm& Form : AllForms) {
        const std::string Bom = Form.Spreadsheet ? "\xEF\xBB\xBF" : "";
        const std::string End = Form.Spreadsheet ? "\r\n" : "\n";
        // The first entry gives neither file name nor title, so FILE.LZH and title are EntryLine's
        // defaults, as are the date and the B in both rows.
        EXPECT_EQ(CsvOf(Lines, Form), Bom + Header + End + "1,A,91/04/12,10,3,B,FILE.LZH,title" + End +
                                          "2,B,91/04/12,20,1,B,LONG.TXT,x" + End)
            << FormName(Form);
        // A library without entries still gets the mark and the header, each once.
        EXPECT_EQ(CsvOf({}, Form), Bom + Header + End) << FormName(Form);
    }
}

TEST(CsvOutput, FileNamesLoseTheirPaddingAndTextIsQuotedAsRfc4180Says)
{
    // Row holds only the last two CSV columns, as those before them are the same in each case.
    // Padding is dropped on both sides of the dot's name part: "RULES   .TXT" becomes RULES.TXT.
    // The last case also loses the spaces at the end of its title.
    const struct {
        std::string FileName, SoftName, Row;
    } Cases[] = {
        {"RULES   .TXT", "t", "RULES.TXT,t"},
        {"QSORT   .LZH", "t", "QSORT.LZH,t"},
        {"README", "t", "README,t"},
        {"A B     .C D", "t", "A B.C D,t"},  // spaces inside the name stay
        {"NAME    .", "t", "NAME.,t"},
        {".PROFILE", "t", ".PROFILE,t"},
        {"\x8A\xBF      .LZH", "\xB6\xC5 \x93\xFA\x96\x7B", "漢.LZH,ｶﾅ 日本"},
        {"F.LZH", "a,b", "F.LZH,\"a,b\""},
        {"F.LZH", "say \"hi\"", "F.LZH,\"say \"\"hi\"\"\""},
        {"F,G.LZH", "\"", "\"F,G.LZH\",\"\"\"\""},
        {"F.LZH", "\x1B[2J title   ", "F.LZH,\uFFFD[2J title"},
    };
    for (const auto& Case : Cases)
        for (const TCsvForm& Form : AllForms) {
            const std::string End = Form.Spreadsheet ? "\r\n" : "\n";
            const std::string Csv = CsvOf({EntryLine(7, "ID", 10, 3, Case.FileName, Case.SoftName)}, Form);
            // The first line end closes the header, and adding its size skips all of it. Skipping
            // one byte only would leave the LF of a CR LF in front of the row.
            EXPECT_EQ(Csv.substr(Csv.find(End) + End.size()), "7,ID,91/04/12,10,3,B," + Case.Row + End)
                << Case.FileName << " " << Case.SoftName << ", " << FormName(Form);
        }
}

// Every text column with every start a spreadsheet takes for a formula, and
// some it does not: led by "'" unless the form is exact.
TEST(CsvOutput, TextThatASpreadsheetWouldRunIsLedByAQuoteUnlessExact)
{
    struct TColumn {
        const char* Name;
        std::size_t Width;
    };
    // Width cuts the test text to what its column holds: ID gets "=1+SUM(A", and T only the lead
    // character.
    const TColumn Columns[] = {{"ID", 8}, {"Date", 8}, {"T", 1}, {"FileName", 12}, {"SoftName", 30}};
    const struct {
        std::string Lead;
        bool Guarded;
    } Leads[] = {{"=", true}, {"+", true}, {"-", true}, {"@", true}, {"\t", true},
                 {" ", false}, {"A", false}, {"'", false}};
    for (const TColumn& Column : Columns)
        for (const auto& Lead : Leads)
            for (const TCsvForm& Form : AllForms) {
                const std::string Text = (Lead.Lead + "1+SUM(A1:A9)").substr(0, Column.Width);
                const std::string Name = Column.Name;
                // The text goes into the one column under test and plain letters into the others.
                // The negative numbers show in the same row that a minus in a number column takes
                // no quote.
                const std::string Line = EntryLine(-5, Name == "ID" ? Text : "ID", -20, -3, Name == "FileName" ? Text : "F",
                                                   Name == "SoftName" ? Text : "S", Name == "Date" ? Text : "D",
                                                   Name == "T" ? Text : "T");
                std::string Field = Text;
                // Spaces at the end are padding and do not reach the CSV. A lone space in column T
                // leaves nothing: find_last_not_of gives npos, npos + 1 wraps to 0, and erase(0)
                // empties the field.
                Field.erase(Field.find_last_not_of(' ') + 1);
                // The quote comes on top of the column's width, so an ID of eight characters
                // becomes a field of nine.
                if (Lead.Guarded && !Form.Exact) Field = "'" + Field;
                const std::string Expected = "-5," + (Name == "ID" ? Field : "ID") + "," + (Name == "Date" ? Field : "D") +
                                             ",-20,-3," + (Name == "T" ? Field : "T") + "," +
                                             (Name == "FileName" ? Field : "F") + "," + (Name == "SoftName" ? Field : "S");
                const std::string End = Form.Spreadsheet ? "\r\n" : "\n";
                const std::string Csv = CsvOf({Line}, Form);
                // The lead is printed as its code, 9 for a tab, because a tab or a space would be
                // hard to see in the message.
                EXPECT_EQ(Csv.substr(Csv.find(End) + End.size()), Expected + End)
                    << Name << " led by " << static_cast<int>(static_cast<unsigned char>(Lead.Lead[0])) << ", "
                    << FormName(Form);
            }
}

TEST(CsvOutput, NumbersStayNumbers)
{
    // A "$" hexadecimal size is written as its value; negative numbers are
    // numbers, not formulas, and take no quote.
    const std::string Hex = Overwritten(EntryLine(-1, "ID", 0, -999), 24, "    $FF");
    // $FF is 15 * 16 + 15 = 255. The empty form is expected to write no byte order mark and to end
    // lines with LF.
    EXPECT_EQ(CsvOf({Hex}, {}), Header + "\n-1,ID,91/04/12,255,-999,B,FILE.LZH,title\n");
}

} // namespace

namespace {

// The rows of the CSV of listing files read as their encodings say.
std::string CsvOfFiles(const std::vector<std::string>& Paths)
{
    const TLoadResult Loaded = LoadLibrary(Paths, ParseRecord, TOpenRule::RegularFilesOnly);
    TTempDir Dir;
    const std::string Path = Dir.Path("out.csv");
    {
        TFileHandle File = CreateForWriting(Path);
        TBlockWriter Writer(File, Path);
        WriteCsv(Loaded.Library->LibList, Writer, {});
        File.Close(Path);
    }
    const std::string Csv = Dir.Read("out.csv");
    // Drops the header line; this form ends lines with LF, so the rows start right after the first
    // one.
    return Csv.substr(Csv.find('\n') + 1);
}

TEST(CsvOutput, TextIsWhatTheFileHoldsAndACharacterAColumnCutsStaysWhole)
{
    TTempDir Dir;
    // A UTF-8 title with characters Shift-JIS lacks or holds as others.
    EXPECT_EQ(CsvOfFiles({Dir.Write("utf8.txt", Crlf({EntryLine(1, "ÉTÉ", 10, 1, "CAFÉ.LZH", "café ¥500 〜 ‾")}))}),
              "1,ÉTÉ,91/04/12,10,1,B,CAFÉ.LZH,café ¥500 〜 ‾\n");
    // "日" at bytes 82-83 ends past the SoftName column: it is left out, in
    // Shift-JIS as in UTF-8, rather than shown as half a character (U+FFFD).
    const std::string Title = std::string(29, 'x') + "日本";
    // The title column holds 30 bytes. After 29 of "x" one byte is left, too few for "日", which
    // takes two in Shift-JIS.
    const std::string Row = "1,ID,91/04/12,10,1,B,FILE.LZH," + std::string(29, 'x') + "\n";
    // A title that fits keeps both characters, so the cut below is due to the column's end alone.
    EXPECT_EQ(CsvOfFiles({Dir.Write("sjis.txt", Crlf({EntryLine(1, "ID", 10, 1, "FILE.LZH", "\x93\xFA\x96\x7B")}))}),
              "1,ID,91/04/12,10,1,B,FILE.LZH,日本\n");
    EXPECT_EQ(CsvOfFiles({Dir.Write("cut.txt", Crlf({EntryLine(1, "ID", 10, 1, "FILE.LZH", std::string(29, 'x') + "\x93\xFA\x96\x7B")}))}), Row);
    // The same title saved as UTF-8, where "日" takes three bytes, has to give the same row.
    EXPECT_EQ(CsvOfFiles({Dir.Write("cut8.txt", Crlf({EntryLine(1, "ID", 10, 1, "FILE.LZH", Title)}))}), Row);
}

} // namespace
