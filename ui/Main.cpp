#include "Main.h"

#include "Anchors.h"
#include "ApplicationTitle.h"
#include "CopyText.h"
#include "DesignFonts.h"
#include "FilePaths.h"
#include "Dialogs.h"
#include "InOutError.h"
#include "ListBoxLines.h"
#include "ListHeadings.h"
#include "controls/TLabel.h"
#include "Messages.h"
#include "Save.h"
#include "controls/TListBox.h"
#include "ui_Main.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QDropEvent>
#include <QLocale>
#include <QMimeData>

#include <algorithm>
#include <initializer_list>
#include <new>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

const QColor clRed(0xFF, 0x00, 0x00);
const QColor clGreen(0x00, 0x80, 0x00);

// The wait cursor over a control while a command runs.
class TWaitCursor {
public:
    explicit TWaitCursor(QWidget* Control) : Control(Control) { Control->setCursor(Qt::WaitCursor); }
    ~TWaitCursor() { Control->unsetCursor(); }
    TWaitCursor(const TWaitCursor&) = delete;
    TWaitCursor& operator=(const TWaitCursor&) = delete;

private:
    QWidget* Control;
};

void SetBackground(QWidget* Label, const QColor& Colour)
{
    QPalette Palette = Label->palette();
    for (const auto Group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        Palette.setColor(Group, QPalette::Window, Colour);
    Label->setPalette(Palette);
}

// The locale's thousands separator, as the figures show numbers.
std::string Separator() { return QLocale::system().groupSeparator().toStdString(); }

std::string Number(std::int64_t Value) { return FormatNumber(Value, Separator()); }

// Local files only: a drop from a browser may carry web addresses.
std::vector<std::string> LocalFiles(const QMimeData* Data)
{
    std::vector<std::string> Paths;
    for (const QUrl& Url : Data->urls()) {
        std::optional<std::string> Path = LocalFileBytes(Url);
        if (!Path) return {};
        Paths.push_back(std::move(*Path));
    }
    return Paths;
}

} // namespace

TForm1::TForm1(TDialogs& Dialogs, QWidget* Parent) : QWidget(Parent), Ui(new Ui::TForm1), Dialogs(Dialogs)
{
    SubstituteDesignFonts();
    Ui->setupUi(this);
    UseDesignPixelSizes(this);
    Headings = new TListHeadings(*Ui->ListBox1, {Ui->Label2, Ui->Label3, Ui->Label4, Ui->Label5, Ui->Label6,
                                                 Ui->Label7, Ui->Label8, Ui->Label9, Ui->Label10});
    KeyHeadings = {Ui->Label3, Ui->Label6, Ui->Label7, Ui->Label4, Ui->Label9, Ui->Label5, Ui->Label10};
    AnchorControls();
    // No smaller than drawn up, and centred on its screen.
    setMinimumSize(size());
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen()->availableGeometry()));
    setAcceptDrops(true);
    AddShortcuts();
    connect(Ui->ListBox1, &TListBox::CopyRequested, this, &TForm1::CopySelection);
    FormCreate();
}

// The list takes all the room the window gains; the controls below it keep
// their distance to the bottom edge, Sort and Exit theirs to the corner.
void TForm1::AnchorControls()
{
    auto* Anchors = new TAnchors(*this);
    Anchors->Set(Ui->ListBox1, TAnchors::akLeft | TAnchors::akTop | TAnchors::akRight | TAnchors::akBottom);
    for (QWidget* Below : std::initializer_list<QWidget*>{Ui->RadioGroup1, Ui->RadioGroup2, Ui->GroupBox1, Ui->GroupBox3})
        Anchors->Set(Below, TAnchors::akLeft | TAnchors::akBottom);
    for (QWidget* Corner : std::initializer_list<QWidget*>{Ui->BitBtn3, Ui->ExitBtn})
        Anchors->Set(Corner, TAnchors::akRight | TAnchors::akBottom);
    Anchors->Set(Ui->Edit1, TAnchors::akLeft | TAnchors::akTop | TAnchors::akRight);
    Anchors->Set(Ui->Label21, TAnchors::akTop | TAnchors::akRight);
}

TForm1::~TForm1() = default;

// Ctrl+O reads and Ctrl+S writes as their buttons would (while enabled);
// Ctrl+F goes to the search field. The buttons' tooltips name them.
void TForm1::AddShortcuts()
{
    for (const auto& [Keys, Button] : {std::pair{QKeySequence::Open, Ui->BitBtn1}, std::pair{QKeySequence::Save, Ui->BitBtn2}})
        // Captured by name: clang 14 cannot capture a structured binding.
        connect(new QShortcut(Keys, this), &QShortcut::activated, Button, [Pressed = Button] {
            if (Pressed->isEnabled()) Pressed->click();
        });
    connect(new QShortcut(QKeySequence::Find, this), &QShortcut::activated, this, [this] {
        Ui->Edit1->setFocus(Qt::ShortcutFocusReason);
        Ui->Edit1->selectAll();
    });
}

void TForm1::FormCreate()
{
    SkipLine = false;
    InitialKey = Ui->RadioGroup1->ItemIndex();
    InitialOrder = Ui->RadioGroup2->ItemIndex();
    for (std::size_t Key = 0; Key < KeyHeadings.size(); ++Key)
        connect(KeyHeadings[Key], &TLabel::Click, this, [this, Key] { HeadingClick(static_cast<TSortKey>(Key)); });
    connect(Ui->Edit1, &QLineEdit::textChanged, this, &TForm1::Edit1Change);
}

bool TForm1::FormCloseQuery()
{
    Shown.clear();
    SearchIndex = TSearchIndex();
    Library.reset();
    return true;
}

void TForm1::closeEvent(QCloseEvent* Event)
{
    if (FormCloseQuery()) Event->accept();
    else Event->ignore();
}

void TForm1::ExitBtnClick() { close(); }

void TForm1::ParseLine(TLibRecord& Slot, std::string_view Text)
{
    if (!ParseRecord(Slot, Text)) SkipLine = true;
}

void TForm1::BitBtn1Click()
{
    RunReportingErrors([this] {
        // The library is replaced only once files are chosen and read whole.
        const std::vector<std::string> Paths = Dialogs.OpenFiles(this);
        if (!Paths.empty()) Read(Paths);
    });
}

void TForm1::ReadFiles(const std::vector<std::string>& Paths)
{
    RunReportingErrors([this, &Paths] { Read(Paths); });
}

void TForm1::dragEnterEvent(QDragEnterEvent* Event)
{
    if (!LocalFiles(Event->mimeData()).empty()) Event->acceptProposedAction();
}

void TForm1::dropEvent(QDropEvent* Event)
{
    const std::vector<std::string> Paths = LocalFiles(Event->mimeData());
    if (Paths.empty()) return;
    Event->acceptProposedAction();
    ReadFiles(Paths);
}

void TForm1::Read(const std::vector<std::string>& Paths)
{
    std::optional<TCapacityStop> Stop;
    {
        TWaitCursor Wait(Ui->ListBox1);
        // Each line shows a path and keeps its bytes.
        Ui->ListBox2->clear();
        for (const std::string& Path : Paths) {
            auto* Line = new QListWidgetItem(ShownPath(Path), Ui->ListBox2);
            Line->setData(Qt::UserRole, QByteArray::fromStdString(Path));
        }
        std::vector<std::string> Files;
        for (int i = 0; i < Ui->ListBox2->count(); ++i)
            Files.push_back(Ui->ListBox2->item(i)->data(Qt::UserRole).toByteArray().toStdString());
        // On an error nothing is replaced: the previous library stays listed and saved.
        TLoadResult Loaded = LoadLibrary(
            Files,
            [this](TLibRecord& Slot, std::string_view Text) {
                SkipLine = false;
                ParseLine(Slot, Text);
                return !SkipLine;
            },
            TOpenRule::RegularFilesOnly);
        Library = std::move(Loaded.Library);
        SearchIndex = TSearchIndex(Library->LibList);
        Stop = Loaded.Stop;
        Ui->BitBtn2->setEnabled(true);
        Ui->BitBtn3->setEnabled(true);
        SortAndList();
    }
    // Messages only once the wait cursor is gone.
    ShowFigures();
    ShowFindCount();
    if (Library->Count() == 0) ShowMessage(QString::fromUtf8(EmptyLibraryMessage.data(), EmptyLibraryMessage.size()));
    if (Stop) ShowMessage(QString::fromStdString(CapacityMessage(*Stop)));
    ShowReplacements();
}

// One message for the whole Read, a line for each file that held
// characters Shift-JIS cannot hold.
void TForm1::ShowReplacements()
{
    QStringList Lines;
    for (const TSourceFile& Source : Library->Sources)
        if (Source.Read.Replaced > 0) Lines << QString::fromStdString(ReplacementMessage(Source));
    if (!Lines.isEmpty()) ShowMessage(Lines.join('\n'));
}

// A radio group without a choice sorts as the form started.
TSortKey TForm1::SortKey() const
{
    const int Item = Ui->RadioGroup1->ItemIndex();
    return static_cast<TSortKey>(Item < 0 ? InitialKey : Item);
}

TSortOrder TForm1::SortOrder() const
{
    const int Item = Ui->RadioGroup2->ItemIndex();
    return static_cast<TSortOrder>(Item < 0 ? InitialOrder : Item);
}

// The whole library is sorted; the list shows the entries the search finds
// in that order, under a mark of the order on the key's heading.
void TForm1::SortAndList()
{
    const TSortKey Key = SortKey();
    const TSortOrder Order = SortOrder();
    Sort(Library->LibList, Key, Order);
    ListFound();
    Headings->SetMark(KeyHeadings.at(static_cast<std::size_t>(Key)),
                      Order == TSortOrder::Descending ? QStringLiteral("▼") : QStringLiteral("▲"));
}

void TForm1::ListFound()
{
    Shown = SearchIndex.Find(Library->LibList, Ui->Edit1->text().toStdString());
    TListBoxLines Lines(*Ui->ListBox1);
    const TTotals Totals = List(Shown, Lines);
    Lines.Show();
    TotalByte = Totals.TotalByte;
    TotalRef = Totals.TotalRef;
}

// The search narrows the list as it is typed; the figures are those of the
// entries shown.
void TForm1::Edit1Change()
{
    if (!Library) return;
    ListFound();
    ShowFigures();
    ShowFindCount();
}

// "n / N 件" while a search is on.
void TForm1::ShowFindCount()
{
    const bool Searching = !Ui->Edit1->text().isEmpty();
    Ui->Label21->setText(
        Searching ? QString::fromStdString(Number(std::ssize(Shown)) + " / " + Number(Library->Count()) + " 件") : QString());
}

// Every figure has room for its widest value: a count of 10,000, averages
// of 16,777,215 and -999,999, totals of 167,772,150,000 (10,000 sizes of
// $FFFFFF) and -9,999,990,000.
void TForm1::ShowFigures()
{
    const TLibraryFigures Figures =
        LibraryFigures(static_cast<std::int32_t>(Shown.size()), {TotalByte, TotalRef}, Separator());
    Ui->Label16->setText(QString::fromStdString(Figures.Count));
    Ui->Label17->setText(QString::fromStdString(Figures.TotalByte));
    Ui->Label17->adjustSize();
    Ui->Label18->setText(QString::fromStdString(Figures.TotalRef));
    Ui->Label18->adjustSize();
    Ui->Label19->setText(QString::fromStdString(Figures.AverageByte));
    Ui->Label20->setText(QString::fromStdString(Figures.AverageRef));
}

void TForm1::BitBtn3Click()
{
    RunReportingErrors([this] {
        TWaitCursor Wait(Ui->BitBtn3);
        SortAndList();
    });
}

void TForm1::BitBtn2Click()
{
    RunReportingErrors([this] {
        // Says so when the search leaves some entries out.
        const QString Caption =
            std::ssize(Shown) < Library->Count()
                ? QString::fromStdString(Number(Library->Count()) + " 件中 " + Number(std::ssize(Shown)) + " 件を書込み")
                : QString();
        const TSaveChoice Choice = Dialogs.SaveFile(this, Caption);
        if (Choice.Path.empty()) return;
        if (Choice.Format == TSaveFormat::Csv) {
            SaveCsv(Shown, Choice.Path);
            return;
        }
        const TFileEncoding Encoding = SavingEncoding(Library->Sources);
        if (const std::size_t Replaced = Save(Shown, Choice.Path, Encoding))
            ShowMessage(QString::fromStdString(OutputReplacementMessage(Replaced, Choice.Path, Encoding.Encoding)));
    });
}

// A key's heading chooses that key, or turns the direction round when it is
// already chosen, and sorts as the Sort button would.
void TForm1::HeadingClick(TSortKey Key)
{
    const int Item = static_cast<int>(Key);
    if (Ui->RadioGroup1->ItemIndex() == Item)
        Ui->RadioGroup2->setItemIndex(SortOrder() == TSortOrder::Descending ? 1 : 0);
    else
        Ui->RadioGroup1->setItemIndex(Item);
    RadioGroup1Click();
    if (Ui->BitBtn3->isEnabled()) BitBtn3Click();
}

void TForm1::RadioGroup1Click()
{
    QLabel* const Headings[] = {Ui->Label3, Ui->Label6, Ui->Label7};
    for (QLabel* Heading : Headings) SetBackground(Heading, palette().color(QPalette::Window));
    const int Key = Ui->RadioGroup1->ItemIndex();
    if (Key >= 0 && Key < 3)
        SetBackground(Headings[Key], Ui->RadioGroup2->ItemIndex() == 0 ? clRed : clGreen);
}

// The selected entries, in list order.
void TForm1::CopySelection()
{
    QModelIndexList Rows = Ui->ListBox1->selectionModel()->selectedRows();
    if (Rows.isEmpty()) return;
    std::sort(Rows.begin(), Rows.end());
    TLibList Selected;
    for (const QModelIndex& Row : Rows) Selected.push_back(Shown.at(static_cast<std::size_t>(Row.row())));
    QGuiApplication::clipboard()->setText(QString::fromStdString(CopyText(Selected)));
}

void TForm1::ShowMessage(const QString& Text) { Dialogs.ShowMessage(this, ApplicationTitle, Text, TMessageIcon::None); }

void TForm1::RunReportingErrors(const std::function<void()>& Command)
{
    try {
        Command();
    } catch (const EInOutError& Error) {
        ShowErrorReport(QString::fromUtf8(Error.what()), Error.Path());
    } catch (const std::bad_alloc&) {
        ShowErrorReport(QString::fromUtf8(OutOfMemoryMessage.data(), OutOfMemoryMessage.size()));
    }
}

// The message on the first line, the file concerned on the second.
void TForm1::ShowErrorReport(const QString& Text, const std::string& Path)
{
    Dialogs.ShowMessage(this, ApplicationTitle, Path.empty() ? Text + "." : Text + ".\n" + ShownPath(Path),
                        TMessageIcon::Error);
}
