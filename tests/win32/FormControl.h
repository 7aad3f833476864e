#pragma once

#include "Form.h"
#include "HeadingStrip.h"

#include <windows.h>

namespace quenteb {

// Control Id of the form in Window, on the window or on its heading strip;
// in this process or another.
inline HWND FormControl(HWND Window, int Id)
{
    return GetDlgItem(OnHeadingStrip(Id) ? GetDlgItem(Window, HeadingStripId) : Window, Id);
}

} // namespace quenteb
