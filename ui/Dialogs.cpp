#include "Dialogs.h"

#include <QFileDialog>
#include <QMessageBox>

namespace {

// No filter, no default suffix, no title of our own, no start folder; the
// file name box is a plain edit field.
QFileDialog::Options DialogOptions() { return QFileDialog::DontUseNativeDialog; }

} // namespace

QStringList TQtDialogs::OpenFiles(QWidget* Owner)
{
    QFileDialog Dialog(Owner);
    Dialog.setOptions(DialogOptions());
    Dialog.setFileMode(QFileDialog::ExistingFiles);
    return Dialog.exec() == QDialog::Accepted ? Dialog.selectedFiles() : QStringList();
}

QString TQtDialogs::SaveFile(QWidget* Owner)
{
    QFileDialog Dialog(Owner);
    // Qt's own question comes before an existing file is replaced.
    Dialog.setOptions(DialogOptions());
    Dialog.setAcceptMode(QFileDialog::AcceptSave);
    Dialog.setFileMode(QFileDialog::AnyFile);
    return Dialog.exec() == QDialog::Accepted && !Dialog.selectedFiles().isEmpty() ? Dialog.selectedFiles().first()
                                                                                   : QString();
}

void TQtDialogs::ShowMessage(QWidget* Owner, const QString& Caption, const QString& Text, TMessageIcon Icon)
{
    QMessageBox Box(Icon == TMessageIcon::Error ? QMessageBox::Critical : QMessageBox::NoIcon, Caption, Text,
                    QMessageBox::Ok, Owner);
    Box.exec();
}
