#include "SortCommand.h"

#include "InOutError.h"
#include "Listing.h"
#include "Messages.h"
#include "Save.h"
#include "ShiftJisText.h"

#include <cerrno>
#include <cstdio>
#include <iostream>
#include <vector>

namespace {

constexpr int ExitIoError = 1;
constexpr int ExitCapacity = 3;

class TCollectedLines : public TListView {
public:
    std::vector<std::string> Lines;
    void Clear() override { Lines.clear(); }
    void Append(std::string_view Line) override { Lines.emplace_back(Line); }
};

std::string NumberedList(const TLibList& LibList)
{
    TCollectedLines View;
    List(LibList, View);
    std::string Text;
    for (const std::string& Line : View.Lines) {
        Text += DecodeShiftJis(Line).toStdString();
        Text += '\n';
    }
    return Text;
}

std::string FiguresText(const TLibrary& Library)
{
    TCollectedLines View;
    const TLibraryFigures Figures = LibraryFigures(Library.Count(), List(Library.LibList, View), ",");
    return "ﾃﾞｰﾀ数\t" + Figures.Count + "\nByte合計\t" + Figures.TotalByte + "\nRef合計\t" + Figures.TotalRef +
           "\nByte平均\t" + Figures.AverageByte + "\nRef平均\t" + Figures.AverageRef + "\n";
}

std::string StandardOutput(const TSortOptions& Options, const TLibrary& Library)
{
    switch (Options.Mode) {
    case TOutputMode::List: return NumberedList(Library.LibList);
    case TOutputMode::Figures: return FiguresText(Library);
    case TOutputMode::Listing: break;
    }
    return Options.OutputPath ? std::string() : ListingContent(Library.LibList);
}

} // namespace

int RunSortCommand(const TSortOptions& Options)
{
    if (!ShiftJisAvailable()) {
        std::cerr << "quenteb-sort: this Qt cannot decode windows-31j (Shift-JIS)\n";
        return ExitIoError;
    }
    try {
        TLoadResult Loaded = LoadLibrary(Options.Files);
        TLibrary& Library = *Loaded.Library;
        Sort(Library.LibList, Options.Key, Options.Order);
        if (Options.OutputPath) Save(Library.LibList, *Options.OutputPath);

        const std::string Output = StandardOutput(Options, Library);
        std::fwrite(Output.data(), 1, Output.size(), stdout);
        if (std::fflush(stdout) != 0) throw EInOutError::FromErrno(errno, "standard output");
        if (Library.Count() == 0) std::cerr << EmptyLibraryMessage << "\n";
        if (Loaded.Stop) {
            std::cerr << "quenteb-sort: " << CapacityMessage(*Loaded.Stop) << "\n";
            return ExitCapacity;
        }
        return 0;
    } catch (const EInOutError& Error) {
        std::cerr << "quenteb-sort: " << Error.Path() << ": " << Error.what() << "\n";
        return ExitIoError;
    }
}
