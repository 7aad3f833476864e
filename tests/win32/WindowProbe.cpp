// Starts the window program with the given arguments, waits for its window,
// prints its caption and the number of entries listed, and closes it: how
// the installer's check sees that the installed window shows a sample.
// Usage: window-probe PROGRAM [ARGUMENT...]
#include "WindowDriver.h"

#include <cstdio>
#include <exception>
#include <filesystem>

using namespace quenteb;

int wmain(int Argc, wchar_t** Argv)
{
    if (Argc < 2) {
        std::fputs("Usage: window-probe PROGRAM [ARGUMENT...]\n", stderr);
        return 2;
    }
    try {
        TWindowDriver Window(Argv[1], {Argv + 2, Argv + Argc});
        const std::u8string Caption = std::filesystem::path(TWindowDriver::Caption(Window.Window())).u8string();
        std::printf("%s: %d entries\n", reinterpret_cast<const char*>(Caption.c_str()), Window.ListCount());
        Window.Command(ExitBtn);
        return Window.AwaitExit() == 0 ? 0 : 1;
    } catch (const std::exception& Error) {
        std::fprintf(stderr, "window-probe: %s\n", Error.what());
        return 1;
    }
}
