#include "Dpi.h"

#include "Handles.h"

namespace quenteb {

UINT WindowDpi(HWND Window)
{
    using TGetDpiForWindow = UINT(WINAPI*)(HWND);
    // Through void(*)(), the one function type any other converts from without a warning.
    static const auto GetDpiForWindow = reinterpret_cast<TGetDpiForWindow>(
        reinterpret_cast<void (*)()>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
    if (GetDpiForWindow) return GetDpiForWindow(Window);
    return static_cast<UINT>(GetDeviceCaps(TWindowDc(nullptr).Get(), LOGPIXELSX));
}

} // namespace quenteb
