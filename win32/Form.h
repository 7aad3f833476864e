#pragma once

#include "Anchoring.h"

#include <windows.h>

#include <span>
#include <string>

namespace quenteb {

// The form as drawn up (at 96 dpi, in the client area of a window of
// DesignWidth by DesignHeight): every control with its place, caption,
// font and anchors, in tab order, made from ui/Main.ui, the form both
// windows share (FormDesign.inc). The names are the Qt form's; the texts
// its Japanese originals in UTF-8, which the window shows in the current
// language (CaptionShown, WideTr).

enum class TDesignFont { Window, Fixed, Mark };

struct TDesignControl {
    int Id;
    const wchar_t* Class;
    const char* Caption;
    // False for a column's name (No, Byte, ... SortNo), the same in every
    // language, and for no caption at all.
    bool Translated;
    DWORD Style;
    DWORD ExStyle;
    int X, Y, Width, Height;
    TDesignFont Font;
    int Anchors;
    // The grey text an empty field shows; none when null.
    const char* Cue;
    // A list's line height in design pixels; 0 for the control's own.
    int ItemHeight;
};

// The tooltips of the form: each names its command's key.
struct TDesignTooltip {
    int Id;
    const char* Text;
};

#include "FormDesign.inc"

// Commands of the shortcuts and the list's menu, beside the controls' ids.
enum TCommandId : int { CmdOpen = 1000, CmdSave, CmdFind, CmdCopy, CmdSelectAll, CmdCheck, CmdOpenFolder, CmdClearCheck };

// One half-width character of the fixed font, as drawn up.
inline constexpr int HalfWidthCell = 8;
// Where a list line's text starts, right of the line's edge, as drawn up.
inline constexpr int LineIndent = 1;

inline std::span<const TDesignControl> DesignControls() { return DesignTable; }
inline std::span<const TDesignTooltip> DesignTooltips() { return TooltipTable; }
const TDesignControl& DesignOf(int Id);
// A control's caption as the window shows it, in the current language.
std::wstring CaptionShown(const TDesignControl& Control);
// The key whose heading control Id is; -1 for any other control.
int KeyOfHeading(int Id);
bool IsListHeading(int Id);

} // namespace quenteb
