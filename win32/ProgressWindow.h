#pragma once

#include "WindowView.h"

#include <windows.h>

namespace quenteb {

// Shows Work's progress in a small window over Owner, with a Cancel button
// (or Esc) that asks it to stop, until it is done. Owner takes no input
// meanwhile, as under a modal dialog, but keeps painting. Its room and
// Font are of the owner's Dpi.
void WatchInWindow(HWND Owner, HFONT Font, UINT Dpi, TProgressWatch& Work);

} // namespace quenteb
