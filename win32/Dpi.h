#pragma once

#include <windows.h>

namespace quenteb {

// The dpi of the monitor Window stands on (per-monitor aware, from Windows
// 10 1607), or of the whole screen on older systems.
UINT WindowDpi(HWND Window);

} // namespace quenteb
