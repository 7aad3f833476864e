#include "Main.h"

#include "ApplicationTitle.h"
#include "DesignFonts.h"
#include "Dialogs.h"
#include "InOutError.h"
#include "ListBoxLines.h"
#include "Messages.h"
#include "Save.h"
#include "Sorting.h"
#include "ui_Main.h"

#include <QCloseEvent>
#include <QDropEvent>
#include <QFile>
#include <QLocale>
#include <QMimeData>

#include <optional>
#include <string>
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
QStringList LocalFiles(const QMimeData* Data)
{
    QStringList Paths;
    for (const QUrl& Url : Data->urls()) {
        if (!Url.isLocalFile()) return {};
        Paths << Url.toLocalFile();
    }
    return Paths;
}

} // namespace

TForm1::TForm1(TDialogs& Dialogs, QWidget* Parent) : QWidget(Parent), Ui(new Ui::TForm1), Dialogs(Dialogs)
{
    Ui->setupUi(this);
    UseDesignPixelSizes(this);
    // The form description places the window; setupUi only sizes it.
    move(44, 106);
    setAcceptDrops(true);
    FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::FormCreate() { SkipLine = false; }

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
    // The library is replaced only once files are chosen and read whole.
    const QStringList Paths = Dialogs.OpenFiles(this);
    if (!Paths.isEmpty()) Read(Paths);
}

void TForm1::dragEnterEvent(QDragEnterEvent* Event)
{
    if (!LocalFiles(Event->mimeData()).isEmpty()) Event->acceptProposedAction();
}

void TForm1::dropEvent(QDropEvent* Event)
{
    const QStringList Paths = LocalFiles(Event->mimeData());
    if (Paths.isEmpty()) return;
    Event->acceptProposedAction();
    Read(Paths);
}

void TForm1::Read(const QStringList& Paths)
{
    std::optional<TCapacityStop> Stop;
    try {
        TWaitCursor Wait(Ui->ListBox1);
        Ui->ListBox2->clear();
        Ui->ListBox2->addItems(Paths);
        std::vector<std::string> Files;
        for (int i = 0; i < Ui->ListBox2->count(); ++i)
            Files.push_back(QFile::encodeName(Ui->ListBox2->item(i)->text()).toStdString());
        TLoadResult Loaded = LoadLibrary(Files, [this](TLibRecord& Slot, std::string_view Text) {
            SkipLine = false;
            ParseLine(Slot, Text);
            return !SkipLine;
        });
        Library = std::move(Loaded.Library);
        Stop = Loaded.Stop;
        SortAndList();
        Ui->BitBtn2->setEnabled(true);
        ShowFigures();
    } catch (const EInOutError& Error) {
        // Nothing was replaced: the previous library stays listed and saved.
        ShowErrorReport(Error);
        return;
    }
    Ui->BitBtn3->setEnabled(true);
    if (Stop) ShowMessage(QString::fromStdString(CapacityMessage(*Stop)));
}

void TForm1::SortAndList()
{
    Sort(Library->LibList, static_cast<TSortKey>(Ui->RadioGroup1->ItemIndex()),
         static_cast<TSortOrder>(Ui->RadioGroup2->ItemIndex()));
    TListBoxLines Lines(*Ui->ListBox1);
    const TTotals Totals = List(Library->LibList, Lines);
    Lines.Show();
    TotalByte = Totals.TotalByte;
    TotalRef = Totals.TotalRef;
}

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
    TWaitCursor Wait(Ui->BitBtn3);
    SortAndList();
}

void TForm1::BitBtn2Click()
{
    const QString Path = Dialogs.SaveFile(this);
    if (Path.isEmpty()) return;
    try {
        Save(Library->LibList, QFile::encodeName(Path).toStdString());
    } catch (const EInOutError& Error) {
        ShowErrorReport(Error);
    }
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

void TForm1::ShowErrorReport(const std::exception& Error)
{
    Dialogs.ShowMessage(this, ApplicationTitle, QString::fromUtf8(Error.what()) + ".", TMessageIcon::Error);
}
