#pragma once

#include "Listing.h"
#include "Sorting.h"

#include <cstddef>
#include <string>
#include <vector>

namespace quenteb {

// What the window logic (WindowLogic.h) needs of a window's face: the Qt
// window on Linux, the Win32 one on Windows, a scripted one in tests. Texts
// are UTF-8; paths are bytes, as the system names files.

enum class TMessageIcon { None, Error };

// What the save dialog chose: a path (empty when cancelled) and the file
// type, a listing or CSV.
enum class TSaveFormat { Listing, Csv };
struct TSaveChoice {
    std::string Path;
    TSaveFormat Format = TSaveFormat::Listing;
};

// The form's push buttons: Read (BitBtn1), Write (BitBtn2), Sort (BitBtn3),
// Exit (ExitBtn) and Check (BitBtn4). The logic enables Write, Sort and
// Check.
enum class TCommandButton { Read, Write, Sort, Exit, Check };

// Where the wait cursor shows while a command runs: over the list during a
// Read, over the Sort button during a sort.
enum class TWaitPlace { List, SortButton };

// A key heading's background: the window's own, red for descending, green
// for ascending.
enum class THeadingColour { Plain, Red, Green };

// The list as a whole: how many lines it has, the one that needs the most
// room (one Shift-JIS byte is one half-width cell; -1 when there are none)
// and the cells of the sort number before each line's space (four; five for
// a full library), which moves the headings of the columns after it along.
// A view draws only the lines on screen, asking TWindowLogic::ListLine for
// each: a full library is 10,000 lines.
// With Marks, a collection has been checked: each line starts with its
// status mark (two cells) and two spaces, under the status heading, and
// every other heading moves along by those MarkCells.
inline constexpr std::size_t MarkCells = 4;
struct TListShape {
    std::size_t Count = 0;
    std::ptrdiff_t Widest = -1;
    std::size_t PositionWidth = 4;
    bool Marks = false;
};

// Work on another thread that a view watches: what to show of its progress,
// whether it is done, and a way to ask it to stop.
class TProgressWatch {
public:
    virtual ~TProgressWatch() = default;
    virtual std::string Text() const = 0;
    virtual bool Done() const = 0;
    virtual void Cancel() = 0;
};

class TWindowView {
public:
    virtual ~TWindowView() = default;

    // The list (ListBox1): all its lines replaced at once, shown from the
    // first line and the left edge, none selected.
    virtual void ShowList(const TListShape& Shape) = 0;
    // The rows of the list selected now, counted from 0, in any order.
    virtual std::vector<std::size_t> SelectedRows() const = 0;
    // The paths a Read was given (the hidden ListBox2), as they are shown.
    virtual void ShowChosenPaths(const std::vector<std::string>& Shown) = 0;

    // The five figures (Label16 to Label20); the totals' labels fit their text.
    virtual void ShowFigures(const TLibraryFigures& Figures) = 0;
    // "n / N 件" beside the search field (Label21), or a note that the query
    // was too long to search whole; empty without a search.
    virtual void ShowFindCount(const std::string& Text) = 0;
    // The counts of a collection check under the five figures (Label22);
    // empty without a check.
    virtual void ShowCheckFigures(const std::string& Text) = 0;
    // Only the No, Byte and Ref headings (Label3, Label6, Label7) are coloured.
    virtual void ColourHeading(TSortKey Key, THeadingColour Colour) = 0;
    // The order's mark ("▼" or "▲") after the caption of the key's heading,
    // the only heading with a mark; none shows before the first listing.
    virtual void MarkHeading(TSortKey Key, const std::string& Mark) = 0;
    virtual void EnableButton(TCommandButton Button, bool Enabled) = 0;
    virtual void SetWaitCursor(TWaitPlace Place, bool Waiting) = 0;

    // The chosen item of the key group (RadioGroup1, in TSortKey order) and
    // of the direction group (RadioGroup2, in TSortOrder order). Showing a
    // choice is not a user's choice: the view reports nothing.
    virtual void ShowKey(TSortKey Key) = 0;
    virtual void ShowOrder(TSortOrder Order) = 0;

    // Empties the search field (Edit1); not reported back as an edit.
    virtual void ClearSearch() = 0;

    // The locale's thousands separator, for the figures.
    virtual std::string ThousandsSeparator() const = 0;

    // The modal dialogs. The open dialog takes several files and returns
    // none when cancelled; the save dialog is captioned Caption unless that
    // is empty, offers the listing and CSV, adds ".csv" to a name typed
    // without an extension when CSV is chosen (a listing's name is taken as
    // typed) and asks before replacing the file so named.
    virtual std::vector<std::string> OpenFiles() = 0;
    virtual TSaveChoice SaveFile(const std::string& Caption) = 0;
    // The folder a collection is checked against (the system's folder
    // picker); empty when cancelled.
    virtual std::string ChooseFolder() = 0;
    // Shows the work's progress until it is done, at least ten times a
    // second, with a Cancel button that asks it to stop at once; the window
    // answers meanwhile, but takes no command.
    virtual void WatchProgress(TProgressWatch& Work) = 0;
    // Opens a folder in the system's file manager.
    virtual void OpenFolder(const std::string& Path) = 0;
    // A message box with one OK button.
    virtual void ShowMessage(const std::string& Caption, const std::string& Text, TMessageIcon Icon) = 0;

    virtual void CopyToClipboard(const std::string& Text) = 0;
    // Closes the window, which asks TWindowLogic::CloseQuery.
    virtual void CloseWindow() = 0;
};

} // namespace quenteb
