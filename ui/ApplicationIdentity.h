#pragma once

namespace quenteb {

// The program's name, icon and desktop entry, so that the task bar and a
// Wayland compositor match the window to the installed desktop entry.
void PresentAsQuenteb();

} // namespace quenteb
