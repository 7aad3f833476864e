#pragma once

#include "WindowLogic.h"
#include "WindowView.h"

#include <deque>
#include <map>
#include <new>
#include <optional>
#include <set>
#include <thread>
#include <string>
#include <utility>
#include <vector>

namespace quenteb {

// A window face without a toolkit: it answers the dialogs from a script and
// keeps what it was told to show.
class TScriptedView : public TWindowView {
public:
    struct TMessage {
        std::string Caption;
        std::string Text;
        TMessageIcon Icon;
        bool UnderWaitCursor;  // whether a wait cursor still showed
    };

    TWindowLogic* Logic = nullptr;  // asked for the lines, told of edits

    // The list as the view would draw it, every line asked for.
    struct TShownList {
        std::vector<std::string> Lines;
        std::ptrdiff_t Widest = -1;
        std::size_t PositionWidth = 4;
    } List;
    TListShape Shown;
    std::vector<std::size_t> Selected;
    std::vector<std::string> ChosenPaths;
    std::optional<TLibraryFigures> Figures;
    std::string FindCount;
    std::string CheckFigures;
    std::deque<std::string> FolderAnswers;  // an empty answer is a cancel
    bool CancelWork = false;                // Cancel is pressed as the progress shows
    int Watched = 0;
    std::string Progress;                   // the watched work's last progress text
    std::vector<std::string> OpenedFolders;
    std::map<TSortKey, THeadingColour> HeadingColours;
    std::optional<std::pair<TSortKey, std::string>> Mark;
    std::map<TCommandButton, bool> Enabled{{TCommandButton::Write, true}, {TCommandButton::Sort, true}};
    std::set<TWaitPlace> Waiting;
    std::vector<TWaitPlace> WaitedAt;  // every place a wait cursor showed, in order
    std::optional<TSortKey> Key;
    std::optional<TSortOrder> Order;
    std::string Search;
    std::deque<std::vector<std::string>> OpenAnswers;  // an empty answer is a cancel
    int OpenCount = 0;
    std::deque<TSaveChoice> SaveAnswers;
    std::vector<std::string> SaveCaptions;
    std::vector<TMessage> Messages;
    std::string Clipboard;
    bool Closed = false;
    bool OutOfMemory = false;  // the dialogs fail for want of memory

    // Types into the search field, which reports the change.
    void Type(const std::string& Text)
    {
        Search = Text;
        Logic->SearchEdited(Text);
    }

    void ShowList(const TListShape& Shape) override
    {
        Shown = Shape;
        List = {Drawn(), Shape.Widest, Shape.PositionWidth};
    }
    // The lines the list would draw now, as a repaint asks for them.
    std::vector<std::string> Drawn() const
    {
        std::vector<std::string> Lines;
        for (std::size_t Row = 0; Row < Shown.Count; ++Row) Lines.push_back(Logic->ListLine(Row));
        return Lines;
    }
    std::vector<std::size_t> SelectedRows() const override { return Selected; }
    void ShowChosenPaths(const std::vector<std::string>& Paths) override { ChosenPaths = Paths; }
    void ShowFigures(const TLibraryFigures& Shown) override { Figures = Shown; }
    void ShowFindCount(const std::string& Text) override { FindCount = Text; }
    void ShowCheckFigures(const std::string& Text) override { CheckFigures = Text; }
    std::string ChooseFolder() override
    {
        if (FolderAnswers.empty()) return {};
        std::string Answer = FolderAnswers.front();
        FolderAnswers.pop_front();
        return Answer;
    }
    void WatchProgress(TProgressWatch& Work) override
    {
        ++Watched;
        if (CancelWork) Work.Cancel();
        while (!Work.Done()) std::this_thread::yield();
        Progress = Work.Text();
    }
    void OpenFolder(const std::string& Path) override { OpenedFolders.push_back(Path); }
    void ColourHeading(TSortKey Heading, THeadingColour Colour) override { HeadingColours[Heading] = Colour; }
    void MarkHeading(TSortKey Heading, const std::string& Text) override { Mark = {Heading, Text}; }
    void EnableButton(TCommandButton Button, bool On) override { Enabled[Button] = On; }
    void SetWaitCursor(TWaitPlace Place, bool On) override
    {
        if (On) {
            Waiting.insert(Place);
            WaitedAt.push_back(Place);
        } else {
            Waiting.erase(Place);
        }
    }
    void ShowKey(TSortKey Shown) override { Key = Shown; }
    void ShowOrder(TSortOrder Shown) override { Order = Shown; }
    void ClearSearch() override { Search.clear(); }
    std::string ThousandsSeparator() const override { return ","; }
    std::vector<std::string> OpenFiles() override
    {
        ++OpenCount;
        if (OutOfMemory) throw std::bad_alloc();
        if (OpenAnswers.empty()) return {};
        std::vector<std::string> Answer = OpenAnswers.front();
        OpenAnswers.pop_front();
        return Answer;
    }
    TSaveChoice SaveFile(const std::string& Caption) override
    {
        if (OutOfMemory) throw std::bad_alloc();
        SaveCaptions.push_back(Caption);
        if (SaveAnswers.empty()) return {};
        TSaveChoice Answer = SaveAnswers.front();
        SaveAnswers.pop_front();
        return Answer;
    }
    void ShowMessage(const std::string& Caption, const std::string& Text, TMessageIcon Icon) override
    {
        Messages.push_back({Caption, Text, Icon, !Waiting.empty()});
    }
    void CopyToClipboard(const std::string& Text) override { Clipboard = Text; }
    void CloseWindow() override { Closed = Logic->CloseQuery(); }
};

} // namespace quenteb
