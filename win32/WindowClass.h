#pragma once

#include <windows.h>

namespace quenteb {

// A window class of this program's, in the form's background colour with
// the arrow cursor, registered once for every window of the process (a
// second registration leaves the first). False when the system would not
// register it.
bool RegisterWindowClass(const wchar_t* Name, WNDPROC Procedure, UINT Style = 0, HICON Icon = nullptr);

} // namespace quenteb
