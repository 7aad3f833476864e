/*
 * Registers a window class under the running executable's module.
 */
#include "WindowClass.h"

namespace quenteb {

bool RegisterWindowClass(const wchar_t* Name, WNDPROC Procedure, UINT Style, HICON Icon)
{
    WNDCLASSEXW Class{};
    Class.cbSize = sizeof Class;
    Class.style = Style;
    Class.lpfnWndProc = Procedure;
    Class.hInstance = GetModuleHandleW(nullptr);
    Class.hIcon = Icon;
    Class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    Class.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    Class.lpszClassName = Name;
    // The error code is read only after a failed registration, so one left by an earlier call is
    // not taken for success.
    return RegisterClassExW(&Class) || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

} // namespace quenteb
