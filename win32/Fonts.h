#pragma once

#include "Form.h"
#include "Handles.h"

#include <windows.h>

namespace quenteb {

// The form's fonts at one dpi: the window font "ＭＳ Ｐゴシック" 12 pixels
// high, the fixed-pitch face 16 pixels high (one half-width character 8
// pixels wide, so the columns line up under the headings), and the order's
// mark as high as a half-width character is wide. Where a face is missing
// (Windows without Japanese fonts, wine without them) the next one stands in.
class TFonts {
public:
    explicit TFonts(UINT Dpi);

    HFONT Of(TDesignFont Font) const;

private:
    TFontHandle Window;
    TFontHandle Fixed;
    TFontHandle Mark;
};

} // namespace quenteb
