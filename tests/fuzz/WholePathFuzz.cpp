// The whole path: a listing file is loaded, sorted by every key both ways,
// listed, summed up, saved, loaded again and saved again; then the entries,
// repeated past every limit of the block writer, are saved in every
// encoding and read back, and listed as the batch sorter lists them; and
// the input read as EUC-JP and as UTF-8 and saved so gives back its entry
// lines byte for byte.

#include "DecodedList.h"
#include "FuzzSupport.h"
#include "Library.h"
#include "Listing.h"
#include "ListingChecks.h"
#include "Save.h"
#include "ShiftJisText.h"

#include <cstdint>
#include <cstdio>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

using namespace quenteb;

namespace {

// The stored lines of the entries of a text held whole, as many as the
// table takes, and whether an entry was left over.
std::pair<std::vector<std::string>, bool> EntriesOf(std::string_view Text)
{
    std::vector<std::string> Entries;
    bool LeftOver = false;
    SplitLines(Text, [&](std::string_view Line) {
        TLibRecord Record;
        if (!ParseRecord(Record, Line)) return true;
        LeftOver = Entries.size() == static_cast<std::size_t>(LibCapacity);
        if (!LeftOver) Entries.emplace_back(Record.Line.View());
        return !LeftOver;
    });
    return {Entries, LeftOver};
}

void CheckListing(const TLibList& LibList)
{
    const std::size_t Width = PositionWidth(LibList.size());
    for (std::size_t i = 0; i < LibList.size(); ++i) {
        char Position[16];
        std::snprintf(Position, sizeof Position, "%*zu ", static_cast<int>(Width), i + 1);
        FUZZ_REQUIRE(ListingLine(i + 1, Width, *LibList[i]) == Position + std::string(LibList[i]->Line.View()));
    }
}

void CheckFigures(const TLibList& LibList)
{
    std::int64_t TotalByte = 0;
    std::int64_t TotalRef = 0;
    for (const TLibRecord* Record : LibList) {
        TotalByte += Record->Byte;
        TotalRef += Record->Ref;
    }
    const TTotals Totals = TotalsOf(LibList);
    FUZZ_REQUIRE(Totals.TotalByte == TotalByte && Totals.TotalRef == TotalRef);

    const auto Count = static_cast<std::int64_t>(LibList.size());
    const TLibraryFigures Figures = LibraryFigures(static_cast<std::int32_t>(Count), Totals, ",");
    FUZZ_REQUIRE(Figures.Count == WithCommas(Count));
    FUZZ_REQUIRE(Figures.TotalByte == WithCommas(TotalByte));
    FUZZ_REQUIRE(Figures.TotalRef == WithCommas(TotalRef));
    FUZZ_REQUIRE(Figures.Empty == (Count == 0));
    FUZZ_REQUIRE(Figures.AverageByte == (Count == 0 ? "-" : WithCommas(TotalByte / Count)));
    FUZZ_REQUIRE(Figures.AverageRef == (Count == 0 ? "-" : WithCommas(TotalRef / Count)));
}

// The entries over and over, enough to cross the writer's limits.
TLibList Repeated(const TLibList& LibList)
{
    TLibList Long;
    while (!LibList.empty() && Long.size() < TBlockWriter::MaxPieces + 7)
        Long.insert(Long.end(), LibList.begin(), LibList.end());
    return Long;
}

// Saved in an encoding, every line is the stored line converted on its own,
// and reading the file back finds what each line converted back gives.
void CheckSaveIn(const TLibList& Long, const TFileEncoding& Encoding, const std::string& Path)
{
    Save(Long, Path, Encoding);
    std::string Expected(Encoding.ByteOrderMark ? Utf8ByteOrderMark : "");
    std::vector<std::string> ReadBack;
    for (const TLibRecord* Record : Long) {
        std::string Line;
        AppendConverted(Line, Record->Line.View(), TEncoding::ShiftJis, Encoding.Encoding);
        Expected.append(Line).append("\r\n");
        TToShiftJis Converter(Encoding.Encoding);
        TLibRecord Again;
        if (ParseRecord(Again, Encoding.Encoding == TEncoding::ShiftJis ? std::string_view(Line)
                                                                         : Converter.Convert(Line, LineBytesToParse)))
            ReadBack.emplace_back(Again.Line.View());
    }
    FUZZ_REQUIRE(ReadFile(Path) == Expected);
    const TLoadResult Reloaded = LoadLibrary({Path}, ParseRecord, TOpenRule::RegularFilesOnly, Encoding.Encoding);
    FUZZ_REQUIRE(StoredLines(Reloaded.Library->LibList) == ReadBack);
}

// Read in an encoding and saved in it, every entry line comes back byte for
// byte: whole where the record holds all of it, else its start.
void CheckRoundTrip(std::string_view Text, TEncoding Encoding, const std::string& InputPath, const std::string& Path)
{
    const TLoadResult Loaded = LoadLibrary({InputPath}, ParseRecord, TOpenRule::RegularFilesOnly, Encoding);
    Save(Loaded.Library->LibList, Path, {Encoding, false});
    std::vector<std::string> SavedLines;
    SplitLines(ReadFile(Path), [&](std::string_view Line) {
        SavedLines.emplace_back(Line);
        return true;
    });
    if (Encoding == TEncoding::Utf8 && Text.starts_with(Utf8ByteOrderMark)) Text.remove_prefix(Utf8ByteOrderMark.size());
    std::size_t Entry = 0;
    SplitLines(Text, [&](std::string_view Line) {
        if (Entry == SavedLines.size()) return false;
        TToShiftJis Converter(Encoding);
        const std::string_view ShiftJis = Converter.Convert(Line, LineBytesToParse);
        TLibRecord Record;
        if (!ParseRecord(Record, ShiftJis)) return true;
        const std::string& Saved = SavedLines[Entry++];
        const bool Whole = ShiftJis.size() <= LineCapacity && Converter.Consumed() == Line.size() &&
                           Line.size() <= 4 * LineBytesToParse;
        FUZZ_REQUIRE(Whole ? Saved == Line : Line.starts_with(Saved));
        return true;
    });
    FUZZ_REQUIRE(Entry == SavedLines.size());
}

// The numbered list in UTF-8, line by line as the decoder shows each.
void CheckDecodedList(const TLibList& Long, const std::string& Path)
{
    {
        TFileHandle File = CreateForWriting(Path);
        TBlockWriter Writer(File, Path);
        WriteDecodedList(Long, Writer);
        File.Close(Path);
    }
    std::string Expected;
    for (std::size_t i = 0; i < Long.size(); ++i) {
        char Position[16];
        std::snprintf(Position, sizeof Position, "%*zu ", static_cast<int>(PositionWidth(Long.size())), i + 1);
        Expected += DecodeShiftJis(Position + std::string(Long[i]->Line.View()), TControlCharacters::Replace) + "\n";
    }
    FUZZ_REQUIRE(ReadFile(Path) == Expected);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    static TInputFile Input;
    static const TScratchFolder Folder;
    static const std::string Saved = Folder.Path("saved.txt");
    static const std::string SavedAgain = Folder.Path("saved-again.txt");

    const std::string_view Text = AsText(Data, Size);
    Input.Write(Text);
    // Read as Shift-JIS, so the lines can be checked against the input split
    // directly; the encodings have a target of their own.
    TLoadResult Loaded = LoadLibrary({Input.Path()}, ParseRecord, TOpenRule::RegularFilesOnly, TEncoding::ShiftJis);
    TLibList& LibList = Loaded.Library->LibList;
    const auto [Entries, LeftOver] = EntriesOf(Text);
    FUZZ_REQUIRE(StoredLines(LibList) == Entries);
    FUZZ_REQUIRE(Loaded.Stop.has_value() == LeftOver);
    FUZZ_REQUIRE(Loaded.Library->Count() == static_cast<std::int32_t>(LibList.size()));

    for (const TOrdering& Ordering : Orderings) CheckSort(LibList, Ordering);
    CheckListing(LibList);
    CheckFigures(LibList);

    Save(LibList, Saved);
    const std::string SavedBytes = ReadFile(Saved);
    std::string Expected;
    for (const TLibRecord* Record : LibList) Expected.append(Record->Line.View()).append("\r\n");
    FUZZ_REQUIRE(SavedBytes == Expected);

    const TLoadResult Reloaded = LoadLibrary({Saved}, ParseRecord, TOpenRule::RegularFilesOnly, TEncoding::ShiftJis);
    FUZZ_REQUIRE(StoredLines(Reloaded.Library->LibList) == StoredLines(LibList));
    FUZZ_REQUIRE(!Reloaded.Stop);
    Save(Reloaded.Library->LibList, SavedAgain);
    FUZZ_REQUIRE(ReadFile(SavedAgain) == SavedBytes);

    // Every encoding on the entries as they are, and one of them, chosen
    // by the input, on the entries repeated past the writer's limits: all
    // four on every input would cost the fuzzer three quarters of its runs.
    constexpr TFileEncoding Encodings[] = {{TEncoding::ShiftJis, false}, {TEncoding::EucJp, false},
                                           {TEncoding::Utf8, false}, {TEncoding::Utf8, true}};
    for (const TFileEncoding& Encoding : Encodings) CheckSaveIn(LibList, Encoding, Saved);
    for (const TEncoding Encoding : {TEncoding::EucJp, TEncoding::Utf8}) CheckRoundTrip(Text, Encoding, Input.Path(), Saved);
    const TLibList Long = Repeated(LibList);
    CheckSaveIn(Long, Encodings[Size % std::size(Encodings)], Saved);
    CheckDecodedList(Long, Saved);
    return 0;
}
