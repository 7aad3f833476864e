#include "ProgressWindow.h"

#include "WideTr.h"
#include "WindowTexts.h"
#include "platform/ScopedHandle.h"
#include "platform/Utf16.h"

#include <commctrl.h>

#include <string>

namespace quenteb {

namespace {

const wchar_t ClassName[] = L"TProgressForm";
constexpr int TextId = 1;
// The text is refreshed at least this often, in milliseconds.
constexpr DWORD RefreshEvery = 50;

LRESULT CALLBACK ProgressProc(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam)
{
    if (Message == WM_NCCREATE)
        SetWindowLongPtrW(Window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(LParam)->lpCreateParams));
    auto* Work = reinterpret_cast<TProgressWatch*>(GetWindowLongPtrW(Window, GWLP_USERDATA));
    if ((Message == WM_COMMAND && LOWORD(WParam) == IDCANCEL) || Message == WM_CLOSE) {
        if (Work) Work->Cancel();
        return 0;
    }
    return DefWindowProcW(Window, Message, WParam, LParam);
}

void RegisterProgressClass(HINSTANCE Instance)
{
    WNDCLASSEXW Class{};
    Class.cbSize = sizeof Class;
    Class.lpfnWndProc = ProgressProc;
    Class.hInstance = Instance;
    Class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    Class.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    Class.lpszClassName = ClassName;
    // Registered once per process; a second registration fails harmlessly.
    RegisterClassExW(&Class);
}

// Takes what waits in the queue; a quit asked meanwhile is kept for the
// main loop.
void PumpMessages(HWND Window)
{
    MSG Message;
    while (PeekMessageW(&Message, nullptr, 0, 0, PM_REMOVE)) {
        if (Message.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(Message.wParam));
            return;
        }
        if (Window && IsDialogMessageW(Window, &Message)) continue;
        TranslateMessage(&Message);
        DispatchMessageW(&Message);
    }
}

} // namespace

void WatchInWindow(HWND Owner, HFONT Font, TProgressWatch& Work)
{
    HINSTANCE Instance = GetModuleHandleW(nullptr);
    RegisterProgressClass(Instance);
    RECT Over;
    GetWindowRect(Owner, &Over);
    const int Width = 480, Height = 120;
    using TWindow = TScopedHandle<HWND, ::DestroyWindow>;
    const TWindow Window(CreateWindowExW(WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT, ClassName,
                                         WideTr(CheckCaptionText).c_str(), WS_POPUP | WS_CAPTION | WS_SYSMENU,
                                         (Over.left + Over.right - Width) / 2, (Over.top + Over.bottom - Height) / 2,
                                         Width, Height, Owner, nullptr, Instance, &Work));
    if (Window) {
        HWND Text = CreateWindowExW(0, WC_STATICW, L"", WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX | SS_PATHELLIPSIS,
                                    12, 12, Width - 30, 20, Window.Get(),
                                    reinterpret_cast<HMENU>(static_cast<INT_PTR>(TextId)), Instance, nullptr);
        HWND Cancel = CreateWindowExW(0, WC_BUTTONW, WideTr(CancelText).c_str(),
                                      WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, Width - 110, 44, 90, 28,
                                      Window.Get(), reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDCANCEL)), Instance,
                                      nullptr);
        for (HWND Control : {Text, Cancel}) SendMessageW(Control, WM_SETFONT, reinterpret_cast<WPARAM>(Font), FALSE);
        ShowWindow(Window.Get(), SW_SHOW);
        SetFocus(Cancel);
    }
    EnableWindow(Owner, FALSE);
    std::wstring Shown;
    while (!Work.Done()) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, RefreshEvery, QS_ALLINPUT);
        PumpMessages(Window.Get());
        if (std::wstring Now = Utf16(Work.Text()); Window && Now != Shown) {
            Shown = std::move(Now);
            SetDlgItemTextW(Window.Get(), TextId, Shown.c_str());
        }
    }
    // The owner takes the focus back before the progress goes.
    EnableWindow(Owner, TRUE);
    SetActiveWindow(Owner);
}

} // namespace quenteb
