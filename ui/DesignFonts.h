#pragma once

class QWidget;

// The form's fonts are drawn up in points at 96 dpi. This fixes each given
// font at that many pixels, so that one half-width character of the fixed
// font is 8 pixels and the columns line up under the headings at any dpi.
// Also lets the window font fall back to a font that Debian has.
void UseDesignPixelSizes(QWidget* Form);
