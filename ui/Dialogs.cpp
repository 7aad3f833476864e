#include "Dialogs.h"

#include "FilePaths.h"
#include "Translators.h"
#include "WindowTexts.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QTreeView>

#include <filesystem>

namespace quenteb {

namespace {

// Qt's own dialog, not the desktop's: no filter, no default suffix, no
// title of our own, no start folder; the file name box is a plain edit
// field. Qt opens it small, with its size, type and date columns cut short
// ("23....KiB"); it opens larger (within the owner's screen), and those
// columns take the width of what they show once a folder is read.
void SetUpFileDialog(QFileDialog& Dialog, QWidget* Owner)
{
    Dialog.setOptions(QFileDialog::DontUseNativeDialog);
    QSize Size(800, 500);
    if (QScreen* Screen = Owner ? Owner->screen() : QGuiApplication::primaryScreen())
        Size = Size.boundedTo(Screen->availableSize());
    Dialog.resize(Size);
    auto* Details = Dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    auto* Files = Dialog.findChild<QFileSystemModel*>();
    if (!Details || !Files) return;
    QObject::connect(Files, &QFileSystemModel::directoryLoaded, Details, [Details] {
        for (int Column = 1; Column < Details->header()->count(); ++Column) Details->resizeColumnToContents(Column);
    });
}

// Qt lists no file whose name is not UTF-8, so a listing named in Shift-JIS
// cannot be clicked; its name typed in the box still opens it.
class TOpenDialog : public QFileDialog {
public:
    explicit TOpenDialog(QWidget* Owner) : QFileDialog(Owner)
    {
        SetUpFileDialog(*this, Owner);
        setFileMode(QFileDialog::ExistingFiles);
    }

    std::vector<std::string> Chosen;

    void accept() override
    {
        Chosen.clear();
        bool ShiftJisNamed = false, Missing = false;
        for (const QString& Path : selectedFiles()) {
            if (const std::optional<std::string> Found = ShiftJisNamedFile(Path)) {
                Chosen.push_back(*Found);
                ShiftJisNamed = true;
            } else {
                Chosen.push_back(PathBytes(Path));
                Missing = Missing || !std::filesystem::exists(Chosen.back());
            }
        }
        // Qt's own checks would find no such file; they still speak for a
        // name that is missing either way.
        if (ShiftJisNamed && !Missing) QDialog::accept();
        else QFileDialog::accept();
    }
};

// The file type the save dialog offers besides a listing.
const QString CsvType = QStringLiteral("CSV (*.csv)");

// A name typed without an extension ("all", no dot in the name) gets ".csv"
// when CSV is chosen, before the dialog asks about replacing a file, so that
// the question names the file written; a listing's name is taken as typed.
class TSaveDialog : public QFileDialog {
public:
    TSaveDialog(QWidget* Owner, const QString& Caption) : QFileDialog(Owner, Caption)
    {
        SetUpFileDialog(*this, Owner);
        setAcceptMode(QFileDialog::AcceptSave);
        setFileMode(QFileDialog::AnyFile);
        setNameFilters({Translated(ListingFileTypeText) + QStringLiteral(" (*)"), CsvType});
    }

    void accept() override
    {
        if (selectedNameFilter() == CsvType) AddCsvExtension();
        QFileDialog::accept();
    }

private:
    // In the name box (Qt's "fileNameEdit"). As a name is typed Qt selects
    // the file it names in the list, an existing "all" too, and the dialog
    // takes a selected file before the box: selecting the new name clears
    // that.
    void AddCsvExtension()
    {
        auto* Name = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!Name) return;
        const QString Typed = Name->text();
        const QFileInfo Typing(directory(), Typed);
        if (Typed.isEmpty() || Typing.fileName().contains(u'.') || Typing.isDir()) return;
        Name->setText(Typed + QStringLiteral(".csv"));
        selectFile(Typing.absoluteFilePath() + QStringLiteral(".csv"));
    }
};

} // namespace

std::vector<std::string> TQtDialogs::OpenFiles(QWidget* Owner)
{
    TOpenDialog Dialog(Owner);
    return Dialog.exec() == QDialog::Accepted ? Dialog.Chosen : std::vector<std::string>();
}

TSaveChoice TQtDialogs::SaveFile(QWidget* Owner, const QString& Caption)
{
    // Qt's own question comes before an existing file is replaced.
    TSaveDialog Dialog(Owner, Caption);
    if (Dialog.exec() != QDialog::Accepted || Dialog.selectedFiles().isEmpty()) return {};
    return {PathBytes(Dialog.selectedFiles().first()),
            Dialog.selectedNameFilter() == CsvType ? TSaveFormat::Csv : TSaveFormat::Listing};
}

std::string TQtDialogs::ChooseFolder(QWidget* Owner)
{
    QFileDialog Dialog(Owner, Translated(CheckCaptionText));
    SetUpFileDialog(Dialog, Owner);
    Dialog.setFileMode(QFileDialog::Directory);
    Dialog.setOption(QFileDialog::ShowDirsOnly);
    if (Dialog.exec() != QDialog::Accepted || Dialog.selectedFiles().isEmpty()) return {};
    return PathBytes(Dialog.selectedFiles().first());
}

void TQtDialogs::ShowMessage(QWidget* Owner, const QString& Caption, const QString& Text, TMessageIcon Icon)
{
    QMessageBox Box(Icon == TMessageIcon::Error ? QMessageBox::Critical : QMessageBox::NoIcon, Caption, Text,
                    QMessageBox::Ok, Owner);
    Box.exec();
}

} // namespace quenteb
