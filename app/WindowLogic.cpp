#include "WindowLogic.h"

#include "CheckRun.h"
#include "CopyText.h"
#include "EntryMark.h"
#include "Listing.h"
#include "InOutError.h"
#include "Messages.h"
#include "Save.h"
#include "ShiftJisText.h"
#include "Translation.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <new>
#include <optional>
#include <utility>

namespace quenteb {

namespace {

// The wait cursor at a place while a command runs.
class TWaitCursor {
public:
    TWaitCursor(TWindowView& View, TWaitPlace Place) : View(View), Place(Place) { View.SetWaitCursor(Place, true); }
    ~TWaitCursor() { View.SetWaitCursor(Place, false); }
    TWaitCursor(const TWaitCursor&) = delete;
    TWaitCursor& operator=(const TWaitCursor&) = delete;

private:
    TWindowView& View;
    TWaitPlace Place;
};

// Text of several lines: Line after those before it.
void AppendLine(std::string& Text, std::string_view Line)
{
    if (!Text.empty()) Text += '\n';
    Text += Line;
}

// The headings that show the chosen key in colour, in key order.
constexpr TSortKey ColouredKeys[] = {TSortKey::No, TSortKey::Byte, TSortKey::Ref};

} // namespace

TWindowLogic::TWindowLogic(TWindowView& View) : View(View) {}

TWindowLogic::~TWindowLogic() = default;

template <typename TCommand>
void TWindowLogic::RunReportingErrors(const TCommand& Command)
{
    try {
        Command();
    } catch (const EInOutError& Error) {
        ShowErrorReport(Error.what(), Error.Path());
    } catch (const std::bad_alloc&) {
        ShowErrorReport(std::string(OutOfMemoryMessage));
    }
}

void TWindowLogic::FormCreate()
{
    SkipLine = false;
    Key = TSortKey::Ref;
    Order = TSortOrder::Descending;
    View.ShowKey(Key);
    View.ShowOrder(Order);
    for (const TCommandButton Button : {TCommandButton::Write, TCommandButton::Sort, TCommandButton::Check})
        View.EnableButton(Button, false);
    ColourHeadings();
}

bool TWindowLogic::CloseQuery()
{
    CheckResult.reset();
    ShownEntries.clear();
    SearchIndex = TSearchIndex();
    Library.reset();
    return true;
}

void TWindowLogic::Exit() { View.CloseWindow(); }

// A search is undone before anything closes: the window, its library and
// its order are not lost to a key pressed once too often.
void TWindowLogic::Escape()
{
    if (SearchText.empty()) return Exit();
    View.ClearSearch();
    SearchEdited({});
}

void TWindowLogic::Enter(std::optional<TCommandButton> FocusedButton)
{
    switch (FocusedButton.value_or(TCommandButton::Sort)) {
    case TCommandButton::Read: return Read();
    case TCommandButton::Write: return Write();
    case TCommandButton::Sort: return Sort();
    case TCommandButton::Exit: return Exit();
    case TCommandButton::Check: return Check();
    }
}

void TWindowLogic::ParseLine(TLibRecord& Slot, std::string_view Text)
{
    if (!ParseRecord(Slot, Text)) SkipLine = true;
}

void TWindowLogic::Read()
{
    RunReportingErrors([this] {
        // The library is replaced only once files are chosen and read whole.
        const std::vector<std::string> Paths = View.OpenFiles();
        if (!Paths.empty()) Load(Paths);
    });
}

void TWindowLogic::ReadFiles(const std::vector<std::string>& Paths)
{
    RunReportingErrors([this, &Paths] { Load(Paths); });
}

void TWindowLogic::Load(const std::vector<std::string>& Paths)
{
    std::optional<std::string> NoEntries;
    {
        TWaitCursor Wait(View, TWaitPlace::List);
        std::vector<std::string> Shown;
        std::transform(Paths.begin(), Paths.end(), std::back_inserter(Shown), DisplayPath);
        View.ShowChosenPaths(Shown);
        // On an error nothing is replaced: the previous library stays listed and saved.
        TLoadResult Loaded = LoadLibrary(
            Paths,
            [this](TLibRecord& Slot, std::string_view Text) {
                SkipLine = false;
                ParseLine(Slot, Text);
                return !SkipLine;
            },
            TOpenRule::RegularFilesOnly);
        // Nor by files that hold no entries: a library is never empty.
        if (Loaded.Library->Count() == 0) {
            NoEntries = NoEntriesMessage(Loaded.Library->Sources);
        } else {
            Library = std::move(Loaded.Library);
            // The check was of the entries replaced.
            CheckResult.reset();
            SearchIndex = TSearchIndex(Library->LibList);
            CapacityStop = Loaded.Stop;
            for (const TCommandButton Button : {TCommandButton::Write, TCommandButton::Sort, TCommandButton::Check})
                View.EnableButton(Button, true);
            SortAndList();
        }
    }
    // Messages only once the wait cursor is gone.
    if (NoEntries) return ShowMessage(*NoEntries);
    ShowFigures();
    ShowFindCount();
    ShowCheckFigures();
    if (CapacityStop) ShowMessage(CapacityMessage(*CapacityStop));
    ShowReadNotes();
    if (!CheckFolders.empty()) RunCheck(CheckFolders);
}

// One message for the whole Read, a line for each file that held
// characters Shift-JIS cannot hold and for each that had entry lines cut.
void TWindowLogic::ShowReadNotes()
{
    std::string Lines;
    for (const TSourceFile& Source : Library->Sources) {
        if (Source.Read.Replaced > 0) AppendLine(Lines, ReplacementMessage(Source.Path, Source.Read.Replaced));
        if (Source.Cut.Count > 0) AppendLine(Lines, CutLinesMessage(Source.Path, Source.Cut));
    }
    if (!Lines.empty()) ShowMessage(Lines);
}

// The whole library is sorted; the list shows the entries the search finds
// in that order, under a mark of the order on the key's heading.
void TWindowLogic::SortAndList()
{
    quenteb::Sort(Library->LibList, Key, Order);
    ListFound();
    View.MarkHeading(Key, Order == TSortOrder::Descending ? "▼" : "▲");
}

void TWindowLogic::ListFound()
{
    // Once checked, the marks in a query narrow by status.
    const TMarkedQuery Marked = CheckResult ? SplitMarks(SearchText) : TMarkedQuery{};
    const TSearchQuery Query(Marked.NamesMarks ? Marked.Text : SearchText);
    ShownEntries = SearchIndex.Find(Library->LibList, Query);
    SearchCut = Query.Cut;
    if (CheckResult) {
        const auto Mark = [this](const TLibRecord* Entry) { return MarkOf(CheckResult->Of(Entry)); };
        if (Marked.NamesMarks)
            std::erase_if(ShownEntries,
                          [&](const TLibRecord* Entry) { return !Marked.Marks[static_cast<std::size_t>(Mark(Entry))]; });
        if (GroupedByStatus)
            std::stable_sort(ShownEntries.begin(), ShownEntries.end(),
                             [&](const TLibRecord* Left, const TLibRecord* Right) { return Mark(Left) < Mark(Right); });
    }
    Totals = TotalsOf(ShownEntries);
    ListedPositionWidth = PositionWidth(ShownEntries.size());
    TListShape Shape{.Count = ShownEntries.size(), .PositionWidth = ListedPositionWidth, .Marks = CheckResult.has_value()};
    // One byte is one half-width cell, so the longest line in bytes is the widest.
    std::size_t WidestBytes = 0;
    for (std::size_t Row = 0; Row < ShownEntries.size(); ++Row) {
        const std::size_t Bytes = ShownEntries[Row]->Line.View().size();
        if (Shape.Widest < 0 || Bytes > WidestBytes) {
            Shape.Widest = static_cast<std::ptrdiff_t>(Row);
            WidestBytes = Bytes;
        }
    }
    View.ShowList(Shape);
}

// Asked while painting, so a row past the end (the window closing) is empty
// rather than an error.
std::string TWindowLogic::ListLine(std::size_t Row) const
{
    if (Row >= ShownEntries.size()) return {};
    std::string Line = DecodeShiftJis(ListingLine(Row + 1, ListedPositionWidth, *ShownEntries[Row]));
    if (const TEntryCheck* Checked = CheckOf(Row)) Line.insert(0, std::string(MarkText(MarkOf(*Checked))) + "  ");
    return Line;
}

const TEntryCheck* TWindowLogic::CheckOf(std::size_t Row) const
{
    if (!CheckResult || Row >= ShownEntries.size()) return nullptr;
    return &CheckResult->Of(ShownEntries[Row]);
}

void TWindowLogic::Check()
{
    if (!Library) return;
    RunReportingErrors([this] {
        const std::string Folder = View.ChooseFolder();
        if (!Folder.empty()) RunCheck({Folder});
    });
}

// The walk runs on its own thread while the view shows how far it got; a
// cancel keeps what was shown before.
void TWindowLogic::RunCheck(const std::vector<std::string>& Folders)
{
    TCheckRun Run(Library->LibList, Folders, View.ThousandsSeparator());
    View.WatchProgress(Run);
    std::optional<TCheckResult> Result = Run.Result();
    if (!Result) return;
    CheckResult = std::move(Result);
    CheckFolders = Folders;
    ListFound();
    ShowFigures();
    ShowFindCount();
    ShowCheckFigures();
    std::string Unreadable;
    for (const EInOutError& Error : CheckResult->Unreadable)
        AppendLine(Unreadable, DisplayPath(Error.Path()) + ": " + Error.what());
    if (!Unreadable.empty()) ShowMessage(Unreadable);
}

void TWindowLogic::ClearCheck()
{
    CheckFolders.clear();
    CheckResult.reset();
    GroupedByStatus = false;
    if (!Library) return;
    ListFound();
    ShowFigures();
    ShowFindCount();
    ShowCheckFigures();
}

void TWindowLogic::StatusHeadingClick()
{
    if (!CheckResult) return;
    GroupedByStatus = !GroupedByStatus;
    ListFound();
}

// The counts of the whole library's marks, whatever the search shows.
void TWindowLogic::ShowCheckFigures()
{
    if (!CheckResult) return View.ShowCheckFigures({});
    std::array<std::int64_t, EntryMarkCount> Counts{};
    for (const TEntryCheck& Checked : CheckResult->Entries) ++Counts[static_cast<std::size_t>(MarkOf(Checked))];
    View.ShowCheckFigures(
        CheckFiguresText(Counts, static_cast<std::int64_t>(CheckResult->Unknown.size()), View.ThousandsSeparator()));
}

std::string TWindowLogic::WhereFound(std::size_t Row) const
{
    const TEntryCheck* Checked = CheckOf(Row);
    if (!Checked) return {};
    if (Checked->Found.empty() && Checked->Candidates.empty()) return Tr("ﾌｧｲﾙが見つかりません");
    std::string Text;
    const bool Candidates = Checked->Found.empty();
    for (const std::uint32_t File : Candidates ? Checked->Candidates : Checked->Found) {
        const std::string Path = DisplayPath(CheckResult->Files[File].Path);
        AppendLine(Text, Candidates ? Tr("候補 {0}", {Path}) : Path);
    }
    return Text;
}

void TWindowLogic::OpenFoundFolder()
{
    const std::vector<std::size_t> Rows = View.SelectedRows();
    if (Rows.empty()) return;
    const TEntryCheck* Checked = CheckOf(*std::min_element(Rows.begin(), Rows.end()));
    if (!Checked) return;
    const std::vector<std::uint32_t>& Files = Checked->Found.empty() ? Checked->Candidates : Checked->Found;
    if (Files.empty()) return;
    const TFoundFile& File = CheckResult->Files[Files.front()];
    View.OpenFolder(File.Path.substr(0, File.NameStart));
}

// The search narrows the list as it is typed; the figures are those of the
// entries shown.
void TWindowLogic::SearchEdited(std::string Text)
{
    SearchText = std::move(Text);
    if (!Library) return;
    ListFound();
    ShowFigures();
    ShowFindCount();
}

// "n / N 件" while a search is on; for a query too long to search whole,
// the note that it was cut instead (the figures still count the entries).
void TWindowLogic::ShowFindCount()
{
    View.ShowFindCount(SearchText.empty() ? std::string()
                       : SearchCut               ? SearchCutNote()
                                                 : Tr("{0} / {1} 件", {Number(std::ssize(ShownEntries)), Number(Library->Count())}));
}

void TWindowLogic::ShowFigures()
{
    View.ShowFigures(
        LibraryFigures(static_cast<std::int32_t>(ShownEntries.size()), Totals, View.ThousandsSeparator()));
}

std::string TWindowLogic::Number(std::int64_t Value) const { return FormatNumber(Value, View.ThousandsSeparator()); }

// Sort and Write refuse without a library whatever their buttons show.
void TWindowLogic::Sort()
{
    if (!Library) return;
    RunReportingErrors([this] {
        TWaitCursor Wait(View, TWaitPlace::SortButton);
        SortAndList();
    });
}

void TWindowLogic::Write()
{
    if (!Library || Library->Count() == 0) return;
    RunReportingErrors([this] {
        // Says so when the search leaves some entries out.
        const std::string Caption =
            std::ssize(ShownEntries) < Library->Count()
                ? Tr("{0} 件中 {1} 件を書込み", {Number(Library->Count()), Number(std::ssize(ShownEntries))})
                : std::string();
        const TSaveChoice Choice = View.SaveFile(Caption);
        if (Choice.Path.empty()) return;
        // A file read whole must not be replaced by what the library could hold.
        if (CapacityStop && WasRead(Library->Sources, Choice.Path)) {
            ShowMessage(InputWouldLoseEntriesMessage(Choice.Path, *CapacityStop));
            return;
        }
        if (Choice.Format == TSaveFormat::Csv) {
            // Saved for a spreadsheet to open by double-click, formulas shown as text.
            SaveCsv(ShownEntries, Choice.Path, TCsvForm{.Spreadsheet = true});
        } else {
            const TFileEncoding Encoding = SavingEncoding(Library->Sources);
            if (const std::size_t Replaced = Save(ShownEntries, Choice.Path, Encoding))
                ShowMessage(OutputReplacementMessage(Replaced, Choice.Path, Encoding.Encoding));
        }
        if (CapacityStop) ShowMessage(EntriesLeftOutMessage(Choice.Path, *CapacityStop));
    });
}

void TWindowLogic::HeadingClick(TSortKey Clicked)
{
    if (Clicked == Key) {
        Order = Order == TSortOrder::Descending ? TSortOrder::Ascending : TSortOrder::Descending;
        View.ShowOrder(Order);
    } else {
        Key = Clicked;
        View.ShowKey(Key);
    }
    ColourHeadings();
    Sort();
}

void TWindowLogic::KeyChosen(TSortKey Chosen)
{
    Key = Chosen;
    ColourHeadings();
}

void TWindowLogic::OrderChosen(TSortOrder Chosen)
{
    Order = Chosen;
    ColourHeadings();
}

void TWindowLogic::ColourHeadings()
{
    for (const TSortKey Coloured : ColouredKeys)
        View.ColourHeading(Coloured, Coloured != Key                    ? THeadingColour::Plain
                                     : Order == TSortOrder::Descending ? THeadingColour::Red
                                                                       : THeadingColour::Green);
}

// The selected entries, in list order.
void TWindowLogic::CopySelection()
{
    std::vector<std::size_t> Rows = View.SelectedRows();
    if (Rows.empty()) return;
    std::sort(Rows.begin(), Rows.end());
    TLibList Selected;
    for (const std::size_t Row : Rows) Selected.push_back(ShownEntries.at(Row));
    View.CopyToClipboard(CopyText(Selected));
}

void TWindowLogic::ShowMessage(const std::string& Text) { View.ShowMessage(ApplicationTitle, Text, TMessageIcon::None); }

// The message on the first line, the file concerned on the second.
void TWindowLogic::ShowErrorReport(const std::string& Text, const std::string& Path)
{
    View.ShowMessage(ApplicationTitle, Path.empty() ? Text + "." : Text + ".\n" + DisplayPath(Path),
                     TMessageIcon::Error);
}

} // namespace quenteb
