#pragma once

class QWidget;

namespace quenteb {

// Lets the window font stand for a font that Debian has. Before the form
// is built, so that Qt does not first search every font for one like it.
void SubstituteDesignFonts();

// The form's fonts are drawn up in points at 96 dpi. This fixes each given
// font at that many pixels, so that one half-width character of the fixed
// font is 8 pixels and the columns line up under the headings at any dpi.
void UseDesignPixelSizes(QWidget* Form);

} // namespace quenteb
