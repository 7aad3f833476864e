#include "ApplicationIdentity.h"
#include "ApplicationTitle.h"
#include "CommandLine.h"
#include "Dialogs.h"
#include "Main.h"
#include "ShiftJisText.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QTimer>
#include <QTranslator>

#include <cstdio>

int main(int argc, char** argv)
{
    if (const std::optional<int> ExitCode = AnswerInformationOption(argc, argv)) return *ExitCode;

    QApplication Application(argc, argv);
    if (const QString Unknown = UnknownOption(QApplication::arguments()); !Unknown.isEmpty()) {
        std::fprintf(stderr, "quenteb: unrecognized option '%s'\nTry 'quenteb --help' for more information.\n",
                     qPrintable(Unknown));
        return 2;
    }
    PresentAsQuenteb();

    // The interface is Japanese, Qt's own dialogs included.
    QTranslator QtJapanese;
    if (QtJapanese.load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&QtJapanese);

    if (!ShiftJisAvailable()) {
        QMessageBox::critical(nullptr, ApplicationTitle, QStringLiteral("Shift-JIS (CP932) を変換できない C ライブラリです。"));
        return 1;
    }

    TQtDialogs Dialogs;
    TForm1 Form1(Dialogs);
    Form1.show();
    // Listings named on the command line are read once the window shows.
    const QStringList Paths = ListingArguments(QApplication::arguments());
    if (!Paths.isEmpty()) QTimer::singleShot(0, &Form1, [&Form1, &Paths] { Form1.ReadFiles(Paths); });
    return Application.exec();
}
