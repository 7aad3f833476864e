#pragma once

#include "ApplicationTitle.h"
#include "CollectionCheck.h"
#include "Library.h"
#include "Search.h"
#include "Sorting.h"
#include "WindowView.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quenteb {

// What the main window does, whatever draws it: reading, sorting, writing,
// finding and copying, the figures, the headings' colours and marks, the
// messages, and which commands are enabled. A face forwards its controls'
// events here and shows what it is told through TWindowView.
//
// Every command reports a file error or a lack of memory as the error
// report: the message and "." on the first line, the file concerned on the
// second, captioned with the application title, with the error icon.
class TWindowLogic {
public:
    explicit TWindowLogic(TWindowView& View);
    ~TWindowLogic();
    TWindowLogic(const TWindowLogic&) = delete;
    TWindowLogic& operator=(const TWindowLogic&) = delete;

    // The window is built: it starts sorting by Ref, descending, which the
    // key and direction groups show and the headings are coloured for;
    // Write and Sort are disabled.
    void FormCreate();

    // Read: the open dialog, then ReadFiles with the files chosen; a cancel
    // changes nothing.
    void Read();
    // Reads the files (from the dialog, the command line or a drop) into a
    // new library, sorts and lists it under the search, shows the figures
    // and the count, enables Write and Sort, then tells of a load stopped at
    // the capacity, and of characters replaced and entry lines cut (one
    // message for both). On an error, or when the files hold no entries
    // (which it says, naming them), nothing is replaced: the previous
    // library stays listed and saved.
    void ReadFiles(const std::vector<std::string>& Paths);
    // Sort: sorts the whole library by the chosen key and direction and
    // lists what the search finds; the figures stay. Nothing without a
    // library.
    void Sort();
    // Write: the save dialog (captioned "N 件中 n 件を書込み" when the search
    // leaves entries out), then the entries shown as a listing in the
    // encoding read, or as CSV in the spreadsheet form (quenteb-sort
    // --csv-spreadsheet); tells of characters the encoding lacks. Nothing
    // without a library or with an empty one, whatever the button shows.
    void Write();
    // The user chose a key or a direction in the radio groups: the headings
    // are recoloured; nothing is sorted until Sort.
    void KeyChosen(TSortKey Chosen);
    void OrderChosen(TSortOrder Chosen);
    // A key's heading: chooses that key, or turns the direction round when
    // it is already chosen, and sorts as Sort would once there is a library.
    void HeadingClick(TSortKey Key);
    // The user edited the search field, which now holds Text (UTF-8): lists
    // what it finds, with its figures and count (or the note that only the
    // start of a long query is searched).
    void SearchEdited(std::string Text);
    // Enter: a focused push button takes it as its click; anywhere else it
    // sorts.
    void Enter(std::optional<TCommandButton> FocusedButton);
    // Check (所在確認): asks for a folder and checks the library against it
    // (CheckCollection), on a thread the view watches. The folder is kept
    // for the session: every later Read is checked against it too, until
    // ClearCheck. A cancelled check leaves the list as it was.
    void Check();
    void ClearCheck();
    // The status heading: groups the list by status, missing entries
    // first, or back to the key's order alone. Nothing without a check.
    void StatusHeadingClick();
    // Where a listed entry's file was found (its paths, or for a missing
    // entry the files of its size), for the line's tooltip; empty without
    // a check.
    std::string WhereFound(std::size_t Row) const;
    // Opens the folder that holds the file found for the first selected
    // line.
    void OpenFoundFolder();
    // Copies the selected entries' stored lines, in list order.
    void CopySelection();
    // Esc, wherever the focus is in the window: empties the search field
    // while it holds text, and is Exit otherwise.
    void Escape();
    // Exit: closes the window.
    void Exit();
    // The window is closing: the library is freed; closing is always allowed.
    bool CloseQuery();

    // Whether a library has been read (Sort and Write enabled); it holds
    // at least one entry.
    bool Loaded() const { return Library != nullptr; }
    // The entries listed, in list order.
    const TLibList& Shown() const { return ShownEntries; }
    // A line of the list as shown, counted from 0, in UTF-8: the sort number
    // and the entry's line.
    std::string ListLine(std::size_t Row) const;

private:
    void ColourHeadings();
    void RunCheck(const std::vector<std::string>& Folders);
    void ShowCheckFigures();
    const TEntryCheck* CheckOf(std::size_t Row) const;
    void ParseLine(TLibRecord& Slot, std::string_view Text);
    void Load(const std::vector<std::string>& Paths);
    void SortAndList();
    void ListFound();
    void ShowFigures();
    void ShowFindCount();
    void ShowReadNotes();
    void ShowMessage(const std::string& Text);
    std::string Number(std::int64_t Value) const;
    // Runs a command; a file error or a lack of memory ends it with the error report.
    template <typename TCommand>
    void RunReportingErrors(const TCommand& Command);
    void ShowErrorReport(const std::string& Text, const std::string& Path = {});

    TWindowView& View;
    // Absent until the first Read that finds entries; its LibList holds the whole library in
    // the order chosen, ShownEntries the entries the search finds there,
    // which are listed and saved.
    std::unique_ptr<TLibrary> Library;
    TSearchIndex SearchIndex;
    TLibList ShownEntries;
    // What the window shows chosen: the key, the direction, the search.
    TSortKey Key = TSortKey::Ref;
    TSortOrder Order = TSortOrder::Descending;
    std::string SearchText;
    // Whether the search field holds more than the search looks at.
    bool SearchCut = false;
    // The places of the sort number on the lines listed.
    std::size_t ListedPositionWidth = NarrowestPosition;
    bool SkipLine = false;
    TTotals Totals;
    // The folders the library is checked against, and what the check found.
    std::vector<std::string> CheckFolders;
    std::optional<TCheckResult> CheckResult;
    bool GroupedByStatus = false;
    // Where the last Read stopped at the capacity, if it did.
    std::optional<TCapacityStop> CapacityStop;
};

} // namespace quenteb
