#pragma once

#include <windows.h>

#include <system_error>

namespace quenteb {

// A call the window could not do without failed: its GetLastError, named
// after it, as the window's one error (WinMain tells of it and ends).
[[noreturn]] inline void ThrowLastError(const char* Call)
{
    throw std::system_error(static_cast<int>(GetLastError()), std::system_category(), Call);
}

} // namespace quenteb
