#include "SortCommand.h"

#include "BlockWriter.h"
#include "CsvOutput.h"
#include "DecodedList.h"
#include "Files.h"
#include "InOutError.h"
#include "Listing.h"
#include "Messages.h"
#include "Save.h"
#include "Search.h"

#include <cstdint>
#include <cstdio>
#include <new>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr const char* StandardOutputName = "standard output";

constexpr const char* TerminalListNote =
    "端末なので --list と同じ一覧を表示しました。保存する形のﾊﾞｲﾄ列は --raw を付けるか、ﾊﾟｲﾌﾟかﾌｧｲﾙへ出力すると得られます。";

void WriteFigures(const TLibList& Entries, TBlockWriter& Writer)
{
    const TLibraryFigures Figures = LibraryFigures(static_cast<std::int32_t>(Entries.size()), TotalsOf(Entries), ",");
    Writer.Copy("ﾃﾞｰﾀ数\t" + Figures.Count + "\nByte合計\t" + Figures.TotalByte + "\nRef合計\t" + Figures.TotalRef +
                "\nByte平均\t" + Figures.AverageByte + "\nRef平均\t" + Figures.AverageRef + "\n");
    Writer.Flush();
}

void Complain(const std::string& Text) { std::fprintf(stderr, "quenteb-sort: %s\n", Text.c_str()); }

// Says how many characters an output could not hold; the output is whole.
void ReportReplaced(std::size_t Count, std::string_view Output, TEncoding Encoding)
{
    if (Count > 0) Complain(OutputReplacementMessage(Count, Output, Encoding));
}

void WriteStandardOutput(const TSortOptions& Options, const TLibList& Entries, const TFileEncoding& Encoding)
{
    const TFileHandle Output = StandardOutput();
    TBlockWriter Writer(Output, StandardOutputName);
    switch (Options.Mode) {
    case TOutputMode::List: WriteDecodedList(Entries, Writer); break;
    case TOutputMode::Figures: WriteFigures(Entries, Writer); break;
    case TOutputMode::Csv: WriteCsv(Entries, Writer, Options.CsvForm); break;
    case TOutputMode::Listing:
        if (Options.OutputPath) break;
        // Shift-JIS bytes are garbage on a terminal: a person there reads the list.
        if (!Options.Raw && IsTerminal(Output)) {
            WriteDecodedList(Entries, Writer);
            Complain(TerminalListNote);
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
            Complain(CapacityMessage(*Loaded.Stop));
            Complain(InputWouldLoseEntriesMessage(*Options.OutputPath, *Loaded.Stop));
            return ExitCapacity;
        }
        // Narrowed before sorting: the sort is stable, so the order is the same.
        TLibList Entries = Library.LibList;
        if (Options.Find) {
            const TSearchQuery Query(*Options.Find);
            if (Query.Cut) Complain("--find: " + SearchCutNote());
            Entries = TSearchIndex(Library.LibList).Find(Library.LibList, Query);
        }
        Sort(Entries, Options.Key, Options.Order);
        const TFileEncoding Encoding = Options.OutputEncoding ? TFileEncoding{*Options.OutputEncoding, false}
                                                              : SavingEncoding(Library.Sources);
        if (Options.OutputPath)
            ReportReplaced(Save(Entries, *Options.OutputPath, Encoding), *Options.OutputPath, Encoding.Encoding);
        WriteStandardOutput(Options, Entries, Encoding);
        if (Library.Count() == 0) Complain(NoEntriesMessage(Library.Sources));
        if (Loaded.Stop) {
            Complain(CapacityMessage(*Loaded.Stop));
            return ExitCapacity;
        }
        return ExitDone;
    } catch (const EInOutError& Error) {
        Complain(DisplayPath(Error.Path()) + ": " + Error.what());
    } catch (const std::bad_alloc&) {
        Complain(std::string(OutOfMemoryMessage));
    }
    return ExitIoError;
}
