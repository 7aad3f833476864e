#include "ApplicationTitle.h"
#include "CommandLine.h"
#include "Console.h"
#include "Dialogs.h"
#include "MainWindow.h"
#include "platform/Process.h"

#include <windows.h>
#include <commctrl.h>

#include <optional>
#include <system_error>
#include <vector>

using namespace quenteb;

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int Show)
{
    std::vector<std::string> Arguments = ProgramArguments(0, nullptr);
    std::vector<const char*> Argv;
    for (const std::string& Argument : Arguments) Argv.push_back(Argument.c_str());
    // Before anything is said, in the language asked for.
    UseLanguageAsked(static_cast<int>(Argv.size()), Argv.data());
    const TCommandLine CommandLine = ParseCommandLine(static_cast<int>(Argv.size()), Argv.data());
    if (CommandLine.Action != TCommandLine::OpenWindow) {
        UseParentConsole();
        UseBinaryStandardStreams();
        return AnswerWithoutWindow(CommandLine).value_or(0);
    }

    const INITCOMMONCONTROLSEX Controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES | ICC_BAR_CLASSES};
    InitCommonControlsEx(&Controls);
    // A window the system would not make is told of, and ends the program.
    try {
        TMainWindow Form1;
        ShowWindow(Form1.Handle(), Show);
        UpdateWindow(Form1.Handle());
        // Listings named on the command line are read once the window shows.
        if (!CommandLine.Files.empty()) Form1.Logic().ReadFiles(CommandLine.Files);

        MSG Message;
        while (GetMessageW(&Message, nullptr, 0, 0) > 0) {
            if (Form1.TakeKey(Message) || IsDialogMessageW(Form1.Handle(), &Message)) continue;
            TranslateMessage(&Message);
            DispatchMessageW(&Message);
        }
        return static_cast<int>(Message.wParam);
    } catch (const std::system_error& Error) {
        ShowMessageBox(nullptr, ApplicationTitle, Error.what(), TMessageIcon::Error);
        return 1;
    }
}
