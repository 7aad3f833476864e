#pragma once

#include "WindowLogic.h"
#include "WindowView.h"

#include <QWidget>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quenteb {

class TDialogs;
class TLabel;
class TListHeadings;

namespace Ui {
class TForm1;
}

// The main window: the listing with its headings, the sort key and order,
// reading and writing, and the library figures. What it does is
// TWindowLogic's; the form shows what the logic tells it and forwards its
// controls' events there.
//
// The form's names: BitBtn1 Read, BitBtn2 Write, BitBtn3 Sort, ExitBtn Exit,
// BitBtn4 Check; Label1 the status heading of a checked collection,
// Label2-Label10 the column headings (Label3 No, Label4 ID, Label5 Date,
// Label6 Byte, Label7 Ref, Label9 FileName and Label10 SoftName sort when
// clicked); Label16-Label20 the figures (count, total size, total Ref,
// average size, average Ref), Label22 the check's counts; Edit1 the search field and Label21 its count;
// ListBox1 the list, ListBox2 the chosen paths; RadioGroup1 the key,
// RadioGroup2 the direction.
class TForm1 : public QWidget, private TWindowView {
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
    void BitBtn4Click();
    void RadioGroup1Click(int Item);
    void RadioGroup2Click(int Item);
    void ExitBtnClick();
    void Edit1Change(const QString& Text);
    void Edit1Down();

private:
    void AddShortcuts();
    void AddCheckActions();
    void FormCreate();
    bool FormCloseQuery();
    TLabel* KeyHeading(TSortKey Key) const;
    std::optional<TCommandButton> FocusedButton() const;

    // TWindowView
    void ShowList(const TListShape& Shape) override;
    std::vector<std::size_t> SelectedRows() const override;
    void ShowChosenPaths(const std::vector<std::string>& Shown) override;
    void ShowFigures(const TLibraryFigures& Figures) override;
    void ShowFindCount(const std::string& Text) override;
    void ShowCheckFigures(const std::string& Text) override;
    void ColourHeading(TSortKey Key, THeadingColour Colour) override;
    void MarkHeading(TSortKey Key, const std::string& Mark) override;
    void EnableButton(TCommandButton Button, bool Enabled) override;
    void SetWaitCursor(TWaitPlace Place, bool Waiting) override;
    void ShowKey(TSortKey Key) override;
    void ShowOrder(TSortOrder Order) override;
    void ClearSearch() override;
    std::string ThousandsSeparator() const override;
    std::vector<std::string> OpenFiles() override;
    TSaveChoice SaveFile(const std::string& Caption) override;
    std::string ChooseFolder() override;
    void WatchProgress(TProgressWatch& Work) override;
    void OpenFolder(const std::string& Path) override;
    void ShowMessage(const std::string& Caption, const std::string& Text, TMessageIcon Icon) override;
    void CopyToClipboard(const std::string& Text) override;
    void CloseWindow() override;

    std::unique_ptr<Ui::TForm1> Ui;
    TDialogs& Dialogs;
    TListHeadings* Headings = nullptr;
    // The heading of each key, in the key's item order.
    std::array<TLabel*, 7> KeyHeadings{};
    TWindowLogic Logic;
};

} // namespace quenteb
