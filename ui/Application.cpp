#include "ApplicationIdentity.h"
#include "Dialogs.h"
#include "Main.h"
#include "QtOptions.h"
#include "Translators.h"

#include <QApplication>
#include <QTimer>

using namespace quenteb;

int main(int argc, char** argv)
{
    // Before the display is opened, so that these work without one, and
    // before anything is said, in the language asked for.
    UseLanguageAsked(argc, argv);
    const TCommandLine CommandLine = ParseCommandLine(argc, argv, QtOptions);
    if (const std::optional<int> ExitCode = AnswerWithoutWindow(CommandLine)) return *ExitCode;

    QApplication Application(argc, argv);
    PresentAsQuenteb();

    // Before the window is built: its form asks them for its captions.
    const TTranslators Translators;

    TQtDialogs Dialogs;
    TForm1 Form1(Dialogs);
    Form1.show();
    // Listings named on the command line are read once the window shows.
    if (!CommandLine.Files.empty())
        QTimer::singleShot(0, &Form1, [&Form1, &CommandLine] { Form1.ReadFiles(CommandLine.Files); });
    return Application.exec();
}
