#pragma once

#include "Form.h"

#include <windows.h>

namespace quenteb {

// Scales a length of the form (drawn up at 96 dpi) to Dpi.
int Scaled(int Length, UINT Dpi);

// Where a control stands in a client area of Client pixels at Dpi: the
// design scaled, then anchored (Anchoring.h) to the room gained over it.
RECT PlaceOf(const TDesignControl& Control, SIZE Client, UINT Dpi);

} // namespace quenteb
