// Times the window's commands as a user meets them: from the click or the
// keystroke until the window has painted what it changed. Starts PROGRAM
// with LISTING and prints the median milliseconds of ROUNDS runs each of a
// heading click (the same heading, which turns the order round each time),
// Sort, a search keystroke and the search cleared.
// Usage: window-timing PROGRAM LISTING ROUNDS
#include "WindowDriver.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>
#include <vector>

using namespace quenteb;

namespace {

// Step timed, each round after Prepare (not timed).
double MedianMilliseconds(int Rounds, HWND Form, const std::function<void()>& Step,
                          const std::function<void()>& Prepare = [] {})
{
    std::vector<double> Times;
    for (int Round = 0; Round < Rounds; ++Round) {
        Prepare();
        RedrawWindow(Form, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        const auto Start = std::chrono::steady_clock::now();
        Step();
        // The command has run (sent messages return after it); now its painting.
        RedrawWindow(Form, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        Times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - Start).count());
    }
    std::sort(Times.begin(), Times.end());
    return Times[Times.size() / 2];
}

} // namespace

int wmain(int Argc, wchar_t** Argv)
{
    if (Argc != 4) {
        std::fputs("Usage: window-timing PROGRAM LISTING ROUNDS\n", stderr);
        return 2;
    }
    try {
        TWindowDriver Window(Argv[1], {Argv[2]});
        if (!AwaitCondition([&] { return Window.ListCount() > 0; })) throw std::runtime_error("nothing listed");
        const int Rounds = std::max(1, _wtoi(Argv[3]));
        HWND Form = Window.Window();
        HWND Edit = Window.Control(Edit1);
        const auto Send = [&](int Id, int Code) {
            SendMessageW(Form, WM_COMMAND, MAKEWPARAM(Id, Code), reinterpret_cast<LPARAM>(Window.Control(Id)));
        };
        std::printf("entries %d\n", Window.ListCount());
        std::printf("heading %.1f\n", MedianMilliseconds(Rounds, Form, [&] { Send(Label7, STN_CLICKED); }));
        std::printf("sort %.1f\n", MedianMilliseconds(Rounds, Form, [&] { Send(BitBtn3, BN_CLICKED); }));
        const auto SetSearch = [&](const wchar_t* Text) {
            SendMessageW(Edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(Text));
        };
        std::printf("search %.1f\n", MedianMilliseconds(Rounds, Form, [&] { SetSearch(L"1"); }, [&] { SetSearch(L""); }));
        std::printf("clear %.1f\n", MedianMilliseconds(Rounds, Form, [&] { SetSearch(L""); }, [&] { SetSearch(L"1"); }));
        Window.Command(ExitBtn);
        return Window.AwaitExit() == 0 ? 0 : 1;
    } catch (const std::exception& Error) {
        std::fprintf(stderr, "window-timing: %s\n", Error.what());
        return 1;
    }
}
