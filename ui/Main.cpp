/*
 * Joins the form's widgets to Logic, which decides what happens. Clicks, shortcuts, edits, drops
 * and closing are passed to Logic, and Logic, which holds the form as its view, calls back to fill
 * the list, show figures, colour headings or run a dialog. The main list is not handed over as
 * lines: the box gets a row count and a function that asks Logic for the line of a row. Text from
 * Logic is taken as UTF-8. The constructor sets up widgets, fonts, headings and anchors in that
 * order and starts Logic last.
 */
#include "Main.h"

#include "Anchors.h"
#include "DesignFonts.h"
#include "FilePaths.h"
#include "HeadingColours.h"
#include "Dialogs.h"
#include "ListHeadings.h"
#include "Translators.h"
#include "WindowTexts.h"
#include "controls/TLabel.h"
#include "controls/TListBox.h"
#include "ui_Main.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QEventLoop>
#include <QFile>
#include <QProgressDialog>
#include <QTimer>
#include <QUrl>
#include <QClipboard>
#include <QSignalBlocker>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QDropEvent>
#include <QLocale>
#include <QMimeData>

#include <initializer_list>
#include <optional>
#include <utility>

namespace quenteb {

namespace {

// All three colour groups are set, or the heading would lose its colour when the window goes
// inactive or the label is disabled.
void SetBackground(QWidget* Label, const QColor& Colour)
{
    QPalette Palette = Label->palette();
    for (const auto Group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        Palette.setColor(Group, QPalette::Window, Colour);
    Label->setPalette(Palette);
}

// For showing only: bytes that are not valid UTF-8 become replacement characters, so a path cannot
// be won back from the result.
QString Text(const std::string& Utf8) { return QString::fromStdString(Utf8); }

// Local files only: a drop from a browser may carry web addresses.
std::vector<std::string> LocalFiles(const QMimeData* Data)
{
    std::vector<std::string> Paths;
    for (const QUrl& Url : Data->urls()) {
        std::optional<std::string> Path = LocalFileBytes(Url);
        // One address that is no local file empties the whole result, so a mixed drop is refused,
        // not read in part.
        if (!Path) return {};
        Paths.push_back(std::move(*Path));
    }
    return Paths;
}

} // namespace

// Dialogs is kept by reference and must outlive the form. Logic is handed the form before any
// widget exists, so it is started only in FormCreate, the last step here.
TForm1::TForm1(TDialogs& Dialogs, QWidget* Parent)
    : QWidget(Parent), Ui(new Ui::TForm1), Dialogs(Dialogs), Logic(*this)
{
    SubstituteDesignFonts();
    Ui->setupUi(this);
    UseDesignPixelSizes(this);
    // The list box owns it as its QObject parent. It reads the labels' x positions and the width
    // of a digit at once, so the form must be laid out and its fonts fixed in pixels before.
    Headings = new TListHeadings(*Ui->ListBox1, {Ui->Label2, Ui->Label3, Ui->Label4, Ui->Label5, Ui->Label6,
                                                 Ui->Label7, Ui->Label8, Ui->Label9, Ui->Label10});
    // The index in this list is the TSortKey value: Label7 stands at index 2 and so serves sort
    // key 2. Clicks, colours and marks all go by this order, so it must change together with the
    // enum.
    KeyHeadings = {Ui->Label3, Ui->Label6, Ui->Label7, Ui->Label4, Ui->Label9, Ui->Label5, Ui->Label10};
    // The list takes all the room the window gains; the controls below it
    // keep their distance to the bottom edge, as the form's anchors say.
    new TAnchors(*this);
    // No smaller than drawn up, and centred on its screen.
    setMinimumSize(size());
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen()->availableGeometry()));
    setAcceptDrops(true);
    AddShortcuts();
    connect(Ui->ListBox1, &TListBox::CopyRequested, this, [this] { Logic.CopySelection(); });
    AddCheckActions();
    FormCreate();
}

// A checked collection's lines: a tooltip of where the file was found, and
// in the list's menu its folder and a way to end the check.
void TForm1::AddCheckActions()
{
    Ui->ListBox1->SetToolTips([this](int Row) { return Text(Logic.WhereFound(static_cast<std::size_t>(Row))); });
    auto* Open = new QAction(Translated(OpenFolderCommandText), Ui->ListBox1);
    connect(Open, &QAction::triggered, this, [this] { Logic.OpenFoundFolder(); });
    auto* Clear = new QAction(Translated(ClearCheckCommandText), Ui->ListBox1);
    connect(Clear, &QAction::triggered, this, [this] { Logic.ClearCheck(); });
    Ui->ListBox1->addActions({Open, Clear});
    connect(Ui->Label1, &TLabel::Click, this, [this] { Logic.StatusHeadingClick(); });
}

TForm1::~TForm1() = default;

// Ctrl+O reads and Ctrl+S writes as their buttons would (while enabled);
// Ctrl+F goes to the search field; Esc, wherever the focus is, ends a
// search or else exits; Enter sorts or clicks the focused button. The
// buttons' tooltips name them.
void TForm1::AddShortcuts()
{
    for (const auto& [Keys, Button] : {std::pair{QKeySequence(QKeySequence::Open), Ui->BitBtn1},
                                       std::pair{QKeySequence(QKeySequence::Save), Ui->BitBtn2},
                                       std::pair{QKeySequence(Qt::CTRL | Qt::Key_K), Ui->BitBtn4}})
        // Captured by name: clang 14 cannot capture a structured binding.
        connect(new QShortcut(Keys, this), &QShortcut::activated, Button, [Pressed = Button] {
            if (Pressed->isEnabled()) Pressed->click();
        });
    connect(new QShortcut(QKeySequence::Find, this), &QShortcut::activated, this, [this] {
        Ui->Edit1->setFocus(Qt::ShortcutFocusReason);
        Ui->Edit1->selectAll();
    });
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, [this] { Logic.Escape(); });
    for (const int Key : {Qt::Key_Return, Qt::Key_Enter})
        connect(new QShortcut(QKeySequence(Key), this), &QShortcut::activated, this,
                [this] { Logic.Enter(FocusedButton()); });
}

// The push button with the focus, which takes Enter as its click.
std::optional<TCommandButton> TForm1::FocusedButton() const
{
    const QWidget* Focused = QApplication::focusWidget();
    for (const auto& [Button, Command] : {std::pair{Ui->BitBtn1, TCommandButton::Read}, std::pair{Ui->BitBtn2, TCommandButton::Write},
                                          std::pair{Ui->BitBtn3, TCommandButton::Sort}, std::pair{Ui->ExitBtn, TCommandButton::Exit},
                                          std::pair{Ui->BitBtn4, TCommandButton::Check}})
        if (Focused == Button) return Command;
    return std::nullopt;
}

void TForm1::FormCreate()
{
    for (std::size_t Key = 0; Key < KeyHeadings.size(); ++Key)
        connect(KeyHeadings[Key], &TLabel::Click, this, [this, Key] { Logic.HeadingClick(static_cast<TSortKey>(Key)); });
    // Edited by the user: a text set from here is not reported.
    connect(Ui->Edit1, &QLineEdit::textChanged, this, &TForm1::Edit1Change);
    connect(Ui->Edit1, &TFindEdit::Down, this, &TForm1::Edit1Down);
    Logic.FormCreate();
}

bool TForm1::FormCloseQuery() { return Logic.CloseQuery(); }

void TForm1::closeEvent(QCloseEvent* Event)
{
    if (FormCloseQuery()) Event->accept();
    else Event->ignore();
}

void TForm1::ExitBtnClick() { Logic.Exit(); }
void TForm1::BitBtn1Click() { Logic.Read(); }
void TForm1::BitBtn2Click() { Logic.Write(); }
void TForm1::BitBtn3Click() { Logic.Sort(); }
void TForm1::BitBtn4Click() { Logic.Check(); }
// Item is the radio button's index, taken as the enum's value; ShowKey and ShowOrder cast the
// other way, so the items of both groups must stand in enum order.
void TForm1::RadioGroup1Click(int Item) { Logic.KeyChosen(static_cast<TSortKey>(Item)); }
void TForm1::RadioGroup2Click(int Item) { Logic.OrderChosen(static_cast<TSortOrder>(Item)); }
void TForm1::Edit1Change(const QString& Text) { Logic.SearchEdited(Text.toStdString()); }

// From the search field to the first line it found.
void TForm1::Edit1Down()
{
    Ui->ListBox1->setFocus(Qt::TabFocusReason);
    if (Ui->ListBox1->count() > 0) Ui->ListBox1->setCurrentRow(0);
}

void TForm1::ReadFiles(const std::vector<std::string>& Paths) { Logic.ReadFiles(Paths); }

void TForm1::dragEnterEvent(QDragEnterEvent* Event)
{
    // Qt sends a drop only to a widget that accepted the drag, so a drag without usable files is
    // already turned away here.
    if (!LocalFiles(Event->mimeData()).empty()) Event->acceptProposedAction();
}

void TForm1::dropEvent(QDropEvent* Event)
{
    const std::vector<std::string> Paths = LocalFiles(Event->mimeData());
    if (Paths.empty()) return;
    Event->acceptProposedAction();
    ReadFiles(Paths);
}

TLabel* TForm1::KeyHeading(TSortKey Key) const { return KeyHeadings.at(static_cast<std::size_t>(Key)); }

void TForm1::ShowList(const TListShape& Shape)
{
    // The widest line is fetched during this call, so Logic must have the new list ready before
    // it. A Widest below 0 means there is no such line and gives an empty text.
    Ui->ListBox1->SetLines(
        static_cast<int>(Shape.Count), [this](int Row) { return Text(Logic.ListLine(static_cast<std::size_t>(Row))); },
        Shape.Widest < 0 ? QString() : Text(Logic.ListLine(static_cast<std::size_t>(Shape.Widest))));
    const int Cell = Ui->ListBox1->fontMetrics().horizontalAdvance(QLatin1Char('0'));
    // Widths come in character cells: with cells of 8 pixels, a position column 2 cells wider than
    // NarrowestPosition moves the headings after the first 16 pixels right.
    Headings->Indent(static_cast<int>(Shape.PositionWidth - NarrowestPosition) * Cell);
    Headings->ShowStatusColumn(Ui->Label1, Shape.Marks, static_cast<int>(MarkCells) * Cell);
}

std::vector<std::size_t> TForm1::SelectedRows() const
{
    // Rows come in the order the selection model gives them, which Qt does not sort, so a caller
    // that needs list order must sort them.
    std::vector<std::size_t> Rows;
    for (const QModelIndex& Row : Ui->ListBox1->selectionModel()->selectedRows())
        Rows.push_back(static_cast<std::size_t>(Row.row()));
    return Rows;
}

void TForm1::ShowChosenPaths(const std::vector<std::string>& Shown)
{
    QStringList Lines;
    for (const std::string& Path : Shown) Lines << Text(Path);
    Ui->ListBox2->SetLines(Lines);
}

// Every figure has room for its widest value: a count of 10,000, averages
// of 16,777,215 and -999,999, totals of 167,772,150,000 (10,000 sizes of
// $FFFFFF) and -9,999,990,000.
void TForm1::ShowFigures(const TLibraryFigures& Figures)
{
    Ui->Label16->setText(Text(Figures.Count));
    Ui->Label17->setText(Text(Figures.TotalByte));
    Ui->Label17->adjustSize();
    Ui->Label18->setText(Text(Figures.TotalRef));
    Ui->Label18->adjustSize();
    Ui->Label19->setText(Text(Figures.AverageByte));
    Ui->Label20->setText(Text(Figures.AverageRef));
}

void TForm1::ShowFindCount(const std::string& Count) { Ui->Label21->setText(Text(Count)); }

void TForm1::ShowCheckFigures(const std::string& Counts) { Ui->Label22->setText(Text(Counts)); }

void TForm1::ColourHeading(TSortKey Key, THeadingColour Colour)
{
    // No value means no colour of its own: the form's window colour is put back, which also takes
    // off an earlier highlight.
    const std::optional<TRgb> Background = HeadingBackground(Colour);
    SetBackground(KeyHeading(Key), Background ? QColor(Background->Red, Background->Green, Background->Blue)
                                              : palette().color(QPalette::Window));
}

void TForm1::MarkHeading(TSortKey Key, const std::string& Mark) { Headings->SetMark(KeyHeading(Key), Text(Mark)); }

void TForm1::EnableButton(TCommandButton Button, bool Enabled)
{
    // The pairs of command and button must agree with those in FocusedButton, or Enter would press
    // one button while Logic enables another.
    switch (Button) {
    case TCommandButton::Read: return Ui->BitBtn1->setEnabled(Enabled);
    case TCommandButton::Write: return Ui->BitBtn2->setEnabled(Enabled);
    case TCommandButton::Sort: return Ui->BitBtn3->setEnabled(Enabled);
    case TCommandButton::Exit: return Ui->ExitBtn->setEnabled(Enabled);
    case TCommandButton::Check: return Ui->BitBtn4->setEnabled(Enabled);
    }
}

void TForm1::SetWaitCursor(TWaitPlace Place, bool Waiting)
{
    // The cursor is set on one control, not the whole application, so the same Place must be given
    // to take it off.
    QWidget* Control = Place == TWaitPlace::List ? static_cast<QWidget*>(Ui->ListBox1) : Ui->BitBtn3;
    if (Waiting) Control->setCursor(Qt::WaitCursor);
    else Control->unsetCursor();
}

void TForm1::ShowKey(TSortKey Key) { Ui->RadioGroup1->setItemIndex(static_cast<int>(Key)); }
void TForm1::ShowOrder(TSortOrder Order) { Ui->RadioGroup2->setItemIndex(static_cast<int>(Order)); }

void TForm1::ClearSearch()
{
    // textChanged is sent for changes made by code too; unblocked, clearing the field would reach
    // Logic.SearchEdited as if the user had emptied it. The blocker ends with the function.
    const QSignalBlocker Quiet(Ui->Edit1);
    Ui->Edit1->clear();
}

// As UTF-8, so one separator can be several bytes: a no-break space takes two.
std::string TForm1::ThousandsSeparator() const { return QLocale::system().groupSeparator().toStdString(); }

// With TQtDialogs this returns only once the user has answered, as its dialogs run in exec. An
// empty result means cancelled, as in ChooseFolder.
std::vector<std::string> TForm1::OpenFiles() { return Dialogs.OpenFiles(this); }

TSaveChoice TForm1::SaveFile(const std::string& Caption) { return Dialogs.SaveFile(this, Text(Caption)); }

std::string TForm1::ChooseFolder() { return Dialogs.ChooseFolder(this); }

// A modal progress box, refreshed twenty times a second, while the work
// runs on its own thread; Cancel asks it to stop and the box stays until
// it has.
void TForm1::WatchProgress(TProgressWatch& Work)
{
    QProgressDialog Progress(QString(), Translated(CancelText), 0, 0, this);
    Progress.setWindowTitle(Translated(CheckCaptionText));
    Progress.setWindowModality(Qt::WindowModal);
    Progress.setMinimumDuration(0);
    Progress.setAutoClose(false);
    Progress.setAutoReset(false);
    QEventLoop Waiting;
    QTimer Refresh;
    connect(&Refresh, &QTimer::timeout, &Waiting, [&] {
        // The loop is left here and not on Cancel, which only asks Work to stop, so the work is
        // not abandoned while its thread still runs.
        if (Work.Done()) return Waiting.quit();
        Progress.setLabelText(Text(Work.Text()));
    });
    connect(&Progress, &QProgressDialog::canceled, &Waiting, [&Work] { Work.Cancel(); });
    Refresh.start(50);
    Progress.show();
    // Work already done needs no loop. If it ends between this check and exec, the next tick of
    // the timer sees it and quits.
    if (!Work.Done()) Waiting.exec();
}

void TForm1::OpenFolder(const std::string& Path)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(QFile::decodeName(QByteArray::fromStdString(Path))));
}

void TForm1::ShowMessage(const std::string& Caption, const std::string& Message, TMessageIcon Icon)
{
    Dialogs.ShowMessage(this, Text(Caption), Text(Message), Icon);
}

void TForm1::CopyToClipboard(const std::string& Copied) { QGuiApplication::clipboard()->setText(Text(Copied)); }

// close() sends a close event, so an exit that Logic asks for also passes through closeEvent and
// its question to Logic.CloseQuery.
void TForm1::CloseWindow() { close(); }

} // namespace quenteb
