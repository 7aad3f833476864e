/*
 * Starts Qt, loads its Japanese texts, and exits with 1 after a message if Shift-JIS cannot be
 * converted; otherwise the main window runs in the event loop.
 */
#include "ApplicationTitle.h"
#include "Dialogs.h"
#include "Main.h"
#include "ShiftJisText.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QTranslator>

int main(int argc, char** argv)
{
    QApplication Application(argc, argv);
    QApplication::setApplicationName(ApplicationTitle);

    // The interface is Japanese, Qt's own dialogs included.
    QTranslator QtJapanese;
    if (QtJapanese.load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&QtJapanese);

    if (!ShiftJisAvailable()) {
        QMessageBox::critical(nullptr, ApplicationTitle, QStringLiteral("Shift-JIS (CP932) を変換できない C ライブラリです。"));
        return 1;
    }

    // Declared before the form, which keeps a reference to it, and so destroyed after it.
    TQtDialogs Dialogs;
    TForm1 Form1(Dialogs);
    Form1.show();
    return Application.exec();
}
