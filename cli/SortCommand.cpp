/*
 * Carries out one run of quenteb-sort: loads the listings, may check them against folders, narrows
 * and sorts the entries, saves them when a path is given and writes standard output in the chosen
 * mode. RunSortCommand drives these steps in that order, and the helpers above it form the output
 * and pass it to a TBlockWriter. Complaints go to standard error, so standard output carries only
 * the data. An I/O failure or lack of memory thrown on the way is caught in RunSortCommand, which
 * turns it into an exit status.
 */
#include "SortCommand.h"

#include "BlockWriter.h"
#include "CollectionCheck.h"
#include "CsvOutput.h"
#include "DecodedList.h"
#include "DiskName.h"
#include "platform/Files.h"
#include "InOutError.h"
#include "Listing.h"
#include "Messages.h"
#include "Save.h"
#include "Search.h"
#include "Translation.h"

#include <cstdint>
#include <algorithm>
#include <cstdio>
#include <optional>
#include <new>
#include <string>
#include <string_view>
#include <vector>

namespace quenteb {

namespace {

constexpr const char* StandardOutputName = "standard output";

// The counts of a check over the entries written, and the files no entry names.
std::string CheckFigures(const TLibList& Entries, const TCheckResult& Check)
{
    std::int64_t Present = 0, Differs = 0, Missing = 0, WithCandidates = 0;
    for (const TLibRecord* Entry : Entries) {
        const TEntryCheck& Of = Check.Of(Entry);
        switch (Of.Status) {
        case TCheckStatus::Present: ++Present; break;
        case TCheckStatus::SizeDiffers: ++Differs; break;
        case TCheckStatus::Missing:
            ++Missing;
            // Counted within Missing, not beside it: five missing entries of which two have
            // candidates give 5 and 2.
            if (!Of.Candidates.empty()) ++WithCandidates;
            break;
        }
    }
    const auto Line = [](std::string_view Name, std::int64_t Count) {
        return std::string(Name) + "\t" + FormatNumber(Count, ",") + "\n";
    };
    // The first four counts cover only the entries passed in, but the last covers the whole check,
    // so narrowing by a search or a status does not lower it.
    return Line(Tr("所在あり"), Present) + Line(Tr("ｻｲｽﾞ違い"), Differs) + Line(Tr("欠落"), Missing) +
           Line(Tr("うち候補あり"), WithCandidates) +
           Line(Tr("一覧にないﾌｧｲﾙ"), static_cast<std::int64_t>(Check.Unknown.size()));
}

void WriteFigures(const TLibList& Entries, const TCheckResult* Check, TBlockWriter& Writer)
{
    const TLibraryFigures Figures = LibraryFigures(static_cast<std::int32_t>(Entries.size()), TotalsOf(Entries), ",");
    Writer.Copy(Tr("ﾃﾞｰﾀ数") + "\t" + Figures.Count + "\n" + Tr("Byte合計") + "\t" + Figures.TotalByte + "\n" +
                Tr("Ref合計") + "\t" + Figures.TotalRef + "\n" + Tr("Byte平均") + "\t" + Figures.AverageByte + "\n" +
                Tr("Ref平均") + "\t" + Figures.AverageRef + "\n");
    if (Check) Writer.Copy(CheckFigures(Entries, *Check));
    // TBlockWriter has no destructor that writes, so text still buffered here would be lost
    // without the flush.
    Writer.Flush();
}

// The paths of the files no entry names, sorted: as the system gave them,
// or, for a person at a terminal, as text that cannot steer it (a name
// can hold escape sequences).
void WriteUnknown(const TCheckResult& Check, bool NulSeparated, bool AsText, TBlockWriter& Writer)
{
    std::vector<const std::string*> Paths;
    for (const std::uint32_t File : Check.Unknown) Paths.push_back(&Check.Files[File].Path);
    std::sort(Paths.begin(), Paths.end(), [](const std::string* A, const std::string* B) { return *A < *B; });
    // The length is given because a view made from "\0" alone would be empty and the paths would
    // run together.
    const std::string_view End = NulSeparated ? std::string_view("\0", 1) : std::string_view("\n");
    for (const std::string* Path : Paths) {
        // The text is a temporary, so it has to be copied: a piece queued with Refer would point
        // to freed memory at the flush.
        Writer.Copy(AsText ? DisplayPath(DiskPathText(*Path)) : *Path);
        Writer.Copy(End);
    }
    Writer.Flush();
}

void Complain(const std::string& Text) { std::fprintf(stderr, "quenteb-sort: %s\n", Text.c_str()); }

// Says how many characters an output could not hold; the output is whole.
void ReportReplaced(std::size_t Count, std::string_view Output, TEncoding Encoding)
{
    if (Count > 0) Complain(OutputReplacementMessage(Count, Output, Encoding));
}

void WriteStandardOutput(const TSortOptions& Options, const TLibList& Entries, const TFileEncoding& Encoding,
                         const TCheckResult* Check)
{
    const TFileHandle Output = StandardOutput();
    TBlockWriter Writer(Output, StandardOutputName);
    switch (Options.Mode) {
    case TOutputMode::List: WriteDecodedList(Entries, Writer); break;
    case TOutputMode::Figures: WriteFigures(Entries, Check, Writer); break;
    case TOutputMode::Csv: WriteCsv(Entries, Writer, Options.CsvForm, Check); break;
    case TOutputMode::Unknown:
        // Check must not be null in this mode, so a check folder has to have been given.
        WriteUnknown(*Check, Options.NulSeparated, !Options.Raw && IsTerminal(Output), Writer);
        break;
    case TOutputMode::Listing:
        // Save has already put the listing in the file, so standard output stays empty; the other
        // modes still write here beside a saved file.
        if (Options.OutputPath) break;
        // Shift-JIS bytes are garbage on a terminal: a person there reads the list.
        if (!Options.Raw && IsTerminal(Output)) {
            WriteDecodedList(Entries, Writer);
            Complain(Tr("端末なので --list と同じ一覧を表示しました。保存する形のﾊﾞｲﾄ列は --raw を付けるか、"
                        "ﾊﾟｲﾌﾟかﾌｧｲﾙへ出力すると得られます。"));
            break;
        }
        ReportReplaced(WriteListing(Entries, Writer, Encoding), StandardOutputName, Encoding.Encoding);
        break;
    }
}

} // namespace

int RunSortCommand(const TSortOptions& Options)
{
    try {
        TLoadResult Loaded =
            LoadLibrary(Options.Files, ParseRecord, TOpenRule::AnyFileOrStandardInput, Options.InputEncoding);
        TLibrary& Library = *Loaded.Library;
        for (const TSourceFile& Source : Library.Sources) {
            if (Source.Read.Replaced > 0) Complain(ReplacementMessage(NameOf(Source), Source.Read.Replaced));
            if (Source.Cut.Count > 0) Complain(CutLinesMessage(NameOf(Source), Source.Cut));
        }
        // Replacing a file read whole with what the library could hold would lose the rest.
        if (Loaded.Stop && Options.OutputPath && WasRead(Library.Sources, *Options.OutputPath)) {
            // Returns before the check, the save and any output, so the input file stays as it
            // was. When the output path is not among the files read, the run goes on with the
            // entries that fit.
            Complain(CapacityMessage(*Loaded.Stop));
            Complain(InputWouldLoseEntriesMessage(*Options.OutputPath, *Loaded.Stop));
            return ExitCapacity;
        }
        // Checked before narrowing, so that the files of every entry read are
        // told from those no entry names.
        std::optional<TCheckResult> Check;
        if (!Options.CheckFolders.empty()) {
            Check = CheckCollection(Library.LibList, Options.CheckFolders);
            // What could not be read is only reported; the run goes on and its status does not
            // change.
            for (const EInOutError& Error : Check->Unreadable) Complain(DisplayPath(Error.Path()) + ": " + Error.what());
        }
        // Narrowed before sorting: the sort is stable, so the order is the same.
        TLibList Entries = Library.LibList;
        if (Options.Find) {
            const TSearchQuery Query(*Options.Find);
            if (Query.Cut) Complain("--find: " + SearchCutNote());
            Entries = TSearchIndex(Library.LibList).Find(Library.LibList, Query);
        }
        // Needs the check's result, so Statuses may be set only along with CheckFolders.
        if (Options.Statuses) Entries = KeptByStatus(Entries, *Check, *Options.Statuses);
        Sort(Entries, Options.Key, Options.Order);
        const TFileEncoding Encoding = Options.OutputEncoding ? TFileEncoding{*Options.OutputEncoding, false}
                                                              : SavingEncoding(Library.Sources);
        // Saved first: if this throws, nothing reaches standard output, while a later failure
        // there leaves the file saved.
        if (Options.OutputPath)
            ReportReplaced(Save(Entries, *Options.OutputPath, Encoding), *Options.OutputPath, Encoding.Encoding);
        WriteStandardOutput(Options, Entries, Encoding, Check ? &*Check : nullptr);
        if (Library.Count() == 0) Complain(NoEntriesMessage(Library.Sources));
        // The entries that fit are written by now; the status still tells a script that some are
        // absent.
        if (Loaded.Stop) {
            Complain(CapacityMessage(*Loaded.Stop));
            return ExitCapacity;
        }
        return ExitDone;
    } catch (const EInOutError& Error) {
        Complain(DisplayPath(Error.Path()) + ": " + Error.what());
    } catch (const std::bad_alloc&) {
        Complain(Tr(OutOfMemoryMessage));
    }
    // Both handlers end here, so running out of memory gives the same status as an I/O failure.
    return ExitIoError;
}

} // namespace quenteb
