/*
 * Shows a piece of work's progress in a small window while pumping messages, and returns once the
 * work is done. WatchInWindow hands the work to ProgressProc through the window's creation
 * parameter. Cancelling only asks the work to stop; the loop still waits for Done.
 */
#include "ProgressWindow.h"

#include "Layout.h"
#include "WideTr.h"
#include "WindowClass.h"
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
// The client area and the controls in it, at 96 dpi.
constexpr SIZE DesignClient{472, 84};
constexpr RECT DesignText{12, 12, 460, 32};
constexpr RECT DesignCancel{372, 44, 462, 72};
// Without WS_VISIBLE, so the window appears only after its controls are made. AdjustWindowRectEx
// and CreateWindowExW must be given the same styles for the client area to come out right.
constexpr DWORD Style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
constexpr DWORD ExStyle = WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT;

LRESULT CALLBACK ProgressProc(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam)
{
    if (Message == WM_NCCREATE)
        SetWindowLongPtrW(Window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(LParam)->lpCreateParams));
    // Null for messages that arrive before WM_NCCREATE, hence the test before Cancel.
    auto* Work = reinterpret_cast<TProgressWatch*>(GetWindowLongPtrW(Window, GWLP_USERDATA));
    if ((Message == WM_COMMAND && LOWORD(WParam) == IDCANCEL) || Message == WM_CLOSE) {
        if (Work) Work->Cancel();
        // WM_CLOSE stops here, as DefWindowProcW would destroy the window while the work still
        // runs.
        return 0;
    }
    return DefWindowProcW(Window, Message, WParam, LParam);
}

// Takes what waits in the queue; a quit asked meanwhile is kept for the
// main loop.
void PumpMessages(HWND Window)
{
    MSG Message;
    while (PeekMessageW(&Message, nullptr, 0, 0, PM_REMOVE)) {
        // Returns at once after posting the quit again, or this loop would keep taking the same
        // quit.
        if (Message.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(Message.wParam));
            return;
        }
        // Makes Tab move the focus and turns Esc into the IDCANCEL command that ProgressProc
        // handles.
        if (Window && IsDialogMessageW(Window, &Message)) continue;
        TranslateMessage(&Message);
        DispatchMessageW(&Message);
    }
}

// A child of Window at Place, drawn up at 96 dpi, in Font.
HWND CreateChild(HWND Window, const wchar_t* Class, const std::wstring& Text, DWORD ChildStyle, const RECT& Place,
                 int Id, UINT Dpi, HFONT Font)
{
    // Place holds edges, not sizes, so the width is the difference of the scaled edges: at 144 dpi
    // Cancel runs from 558 to 693, 135 wide.
    HWND Child = CreateWindowExW(0, Class, Text.c_str(), WS_CHILD | WS_VISIBLE | ChildStyle, Scaled(Place.left, Dpi),
                                 Scaled(Place.top, Dpi), Scaled(Place.right, Dpi) - Scaled(Place.left, Dpi),
                                 Scaled(Place.bottom, Dpi) - Scaled(Place.top, Dpi), Window,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(Id)), GetModuleHandleW(nullptr), nullptr);
    SendMessageW(Child, WM_SETFONT, reinterpret_cast<WPARAM>(Font), FALSE);
    return Child;
}

} // namespace

void WatchInWindow(HWND Owner, HFONT Font, UINT Dpi, TProgressWatch& Work)
{
    HINSTANCE Instance = GetModuleHandleW(nullptr);
    // Without its class the work goes on with no box to show it.
    RegisterWindowClass(ClassName, ProgressProc);
    RECT Over;
    GetWindowRect(Owner, &Over);
    RECT Outer{0, 0, Scaled(DesignClient.cx, Dpi), Scaled(DesignClient.cy, Dpi)};
    // Grows the client area by frame and caption, which makes left and top negative; the size is
    // therefore taken as a difference.
    AdjustWindowRectEx(&Outer, Style, FALSE, ExStyle);
    const int Width = Outer.right - Outer.left, Height = Outer.bottom - Outer.top;
    using TWindow = TScopedHandle<HWND, ::DestroyWindow>;
    // Centred over the owner: one from 100 to 900 and a box 500 wide give a left edge of 250. The
    // window is destroyed on return, after the owner is enabled again.
    const TWindow Window(CreateWindowExW(ExStyle, ClassName, WideTr(CheckCaptionText).c_str(), Style,
                                         (Over.left + Over.right - Width) / 2, (Over.top + Over.bottom - Height) / 2,
                                         Width, Height, Owner, nullptr, Instance, &Work));
    if (Window) {
        CreateChild(Window.Get(), WC_STATICW, L"", SS_LEFT | SS_NOPREFIX | SS_PATHELLIPSIS, DesignText, TextId, Dpi,
                    Font);
        HWND Cancel = CreateChild(Window.Get(), WC_BUTTONW, WideTr(CancelText), WS_TABSTOP | BS_DEFPUSHBUTTON,
                                  DesignCancel, IDCANCEL, Dpi, Font);
        ShowWindow(Window.Get(), SW_SHOW);
        SetFocus(Cancel);
    }
    EnableWindow(Owner, FALSE);
    std::wstring Shown;
    while (!Work.Done()) {
        // Waits on no handles, so it is a sleep that input cuts short; Done is looked at again
        // after each wake.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, RefreshEvery, QS_ALLINPUT);
        PumpMessages(Window.Get());
        // Set only when changed, which spares needless repainting.
        if (std::wstring Now = Utf16(Work.Text()); Window && Now != Shown) {
            Shown = std::move(Now);
            SetDlgItemTextW(Window.Get(), TextId, Shown.c_str());
        }
    }
    // The owner takes the focus back before the progress goes.
    EnableWindow(Owner, TRUE);
    // Were the owner still disabled when the box is destroyed, Windows could activate another
    // program's window instead.
    SetActiveWindow(Owner);
}

} // namespace quenteb
