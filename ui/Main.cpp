#include "Main.h"

#include "ApplicationTitle.h"
#include "DesignFonts.h"
#include "FilePaths.h"
#include "Dialogs.h"
#include "InOutError.h"
#include "ListBoxLines.h"
#include "ListHeadings.h"
#include "controls/TLabel.h"
#include "Messages.h"
#include "Save.h"
#include "ui_Main.h"

#include <QCloseEvent>
#include <QDropEvent>
#include <QLocale>
#include <QMimeData>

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
    Ui->setupUi(this);
    UseDesignPixelSizes(this);
    new TListHeadings(*Ui->ListBox1, {Ui->Label2, Ui->Label3, Ui->Label4, Ui->Label5, Ui->Label6, Ui->Label7,
                                      Ui->Label8, Ui->Label9, Ui->Label10});
    // The form description places the window; setupUi only sizes it.
    move(44, 106);
    setAcceptDrops(true);
    FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::FormCreate()
{
    SkipLine = false;
    InitialKey = Ui->RadioGroup1->ItemIndex();
    InitialOrder = Ui->RadioGroup2->ItemIndex();
    const std::pair<TLabel*, TSortKey> KeyHeadings[] = {{Ui->Label3, TSortKey::No},
                                                        {Ui->Label4, TSortKey::ID},
                                                        {Ui->Label6, TSortKey::Byte},
                                                        {Ui->Label7, TSortKey::Ref},
                                                        {Ui->Label9, TSortKey::FileName}};
    for (const auto& KeyHeading : KeyHeadings) {
        const TSortKey Key = KeyHeading.second;
        connect(KeyHeading.first, &TLabel::Click, this, [this, Key] { HeadingClick(Key); });
    }
}

bool TForm1::FormCloseQuery()
{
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
        Stop = Loaded.Stop;
        Ui->BitBtn2->setEnabled(true);
        Ui->BitBtn3->setEnabled(true);
        SortAndList();
    }
    // Messages only once the wait cursor is gone.
    ShowFigures();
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

void TForm1::SortAndList()
{
    Sort(Library->LibList, SortKey(), SortOrder());
    TListBoxLines Lines(*Ui->ListBox1);
    const TTotals Totals = List(Library->LibList, Lines);
    Lines.Show();
    TotalByte = Totals.TotalByte;
    TotalRef = Totals.TotalRef;
}

// Label16 and Label19 are wide enough for the largest count (10,000) and the
// largest average of decimal sizes (9,999,999); only an average above that,
// possible with "$" hexadecimal sizes alone, can still be clipped.
void TForm1::ShowFigures()
{
    const TLibraryFigures Figures = LibraryFigures(Library->Count(), {TotalByte, TotalRef},
                                                   QLocale::system().groupSeparator().toStdString());
    Ui->Label16->setText(QString::fromStdString(Figures.Count));
    Ui->Label17->setText(QString::fromStdString(Figures.TotalByte));
    Ui->Label17->adjustSize();
    Ui->Label18->setText(QString::fromStdString(Figures.TotalRef));
    Ui->Label18->adjustSize();
    Ui->Label19->setText(QString::fromStdString(Figures.AverageByte));
    Ui->Label20->setText(QString::fromStdString(Figures.AverageRef));
    if (Figures.Empty) ShowMessage(QString::fromUtf8(EmptyLibraryMessage.data(), EmptyLibraryMessage.size()));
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
        const std::string Path = Dialogs.SaveFile(this);
        if (Path.empty()) return;
        const TFileEncoding Encoding = SavingEncoding(Library->Sources);
        if (const std::size_t Replaced = Save(Library->LibList, Path, Encoding))
            ShowMessage(QString::fromStdString(OutputReplacementMessage(Replaced, Path, Encoding.Encoding)));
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
