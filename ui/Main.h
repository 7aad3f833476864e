#pragma once

#include "Library.h"
#include "Search.h"
#include "Sorting.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TDialogs;
class TLabel;
class TListHeadings;

namespace Ui {
class TForm1;
}

// The main window: the listing with its headings, the sort key and order,
// reading and writing, and the library figures.
//
// The form's names: BitBtn1 Read, BitBtn2 Write, BitBtn3 Sort, ExitBtn Exit;
// Label2-Label10 the column headings (Label3 No, Label4 ID, Label5 Date,
// Label6 Byte, Label7 Ref, Label9 FileName and Label10 SoftName sort when
// clicked); Label16-Label20 the figures (count, total size, total Ref,
// average size, average Ref); Edit1 the search field and Label21 its count;
// ListBox1 the list, ListBox2 the chosen paths; RadioGroup1 the key,
// RadioGroup2 the direction; SkipLine the parser's flag for a line that is
// not an entry.
class TForm1 : public QWidget {
    Q_OBJECT

public:
    explicit TForm1(TDialogs& Dialogs, QWidget* Parent = nullptr);
    ~TForm1() override;

    // Reads the files (paths as bytes) as the Read command does, reporting
    // what goes wrong.
    void ReadFiles(const std::vector<std::string>& Paths);

protected:
    void closeEvent(QCloseEvent* Event) override;
    void dragEnterEvent(QDragEnterEvent* Event) override;
    void dropEvent(QDropEvent* Event) override;

private slots:
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void RadioGroup1Click();
    void ExitBtnClick();
    void Edit1Change();

private:
    void AnchorControls();
    void AddShortcuts();
    void FormCreate();
    bool FormCloseQuery();
    void ParseLine(TLibRecord& Slot, std::string_view Text);
    void HeadingClick(TSortKey Key);
    TSortKey SortKey() const;
    TSortOrder SortOrder() const;
    void SortAndList();
    void ListFound();
    void ShowFindCount();
    void CopySelection();
    void Read(const std::vector<std::string>& Paths);
    void ShowFigures();
    void ShowReplacements();
    void ShowMessage(const QString& Text);
    // Runs a command; a file error or a lack of memory ends it with the error report.
    void RunReportingErrors(const std::function<void()>& Command);
    void ShowErrorReport(const QString& Text, const std::string& Path = {});

    std::unique_ptr<Ui::TForm1> Ui;
    TDialogs& Dialogs;
    TListHeadings* Headings = nullptr;
    // The heading of each key, in the key's item order.
    std::array<TLabel*, 7> KeyHeadings{};
    // Absent until the first Read; its LibList holds the whole library in
    // the order chosen, Shown the entries the search finds there, which are
    // listed and saved.
    std::unique_ptr<TLibrary> Library;
    TSearchIndex SearchIndex;
    TLibList Shown;
    bool SkipLine = false;
    // The choices the form starts with, for a radio group that has none.
    int InitialKey = 0;
    int InitialOrder = 0;
    std::int64_t TotalByte = 0;
    std::int64_t TotalRef = 0;
};
