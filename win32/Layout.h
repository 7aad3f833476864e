#pragma once

#include "Form.h"

#include <windows.h>

// Scales a length of the form (drawn up at 96 dpi) to Dpi.
int Scaled(int Length, UINT Dpi);

// Where a control stands in a client area of Client pixels at Dpi. As the
// window outgrows the design size, a control keeps its distance to each
// edge it is anchored to: anchored left and right it grows with the width,
// right alone it moves with it; the same for top and bottom.
RECT PlaceOf(const TDesignControl& Control, SIZE Client, UINT Dpi);
