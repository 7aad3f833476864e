#pragma once

#include <windows.h>

#include <span>

// The form as drawn up (at 96 dpi, in the client area of a window of
// DesignWidth by DesignHeight): every control with its place, caption,
// font and anchors, in tab order. The names are the Qt form's.

// Sort and Exit take the ids that a dialog's Enter and Esc would send.
enum TControlId : int {
    BitBtn3 = IDOK,
    ExitBtn = IDCANCEL,
    RadioGroup1 = 100,
    RadioGroup1Item = 101,  // to 107, in key order
    RadioGroup2 = 110,
    RadioGroup2Item = 111,  // 111 descending, 112 ascending
    GroupBox1 = 120,
    BitBtn1,
    BitBtn2,
    Edit1,
    ListBox1,
    GroupBox3,
    Label11, Label14, Label15, Label16, Label19, Label20, Label12, Label17, Label13, Label18,
    ListBox2,
    Label2, Label3, Label4, Label5, Label6, Label7, Label8, Label9, Label10,  // the headings, left to right
    Label21,
    SortMark,
    BitBtn4,
    Label1,   // the status heading of a checked collection
    Label22,  // the check's counts
};

// Commands of the shortcuts and the list's menu, beside the controls' ids.
enum TCommandId : int { CmdOpen = 1000, CmdSave, CmdFind, CmdCopy, CmdSelectAll, CmdCheck, CmdOpenFolder, CmdClearCheck };

inline constexpr int DesignWidth = 799;
inline constexpr int DesignHeight = 408;
inline constexpr int KeyCount = 7;
inline constexpr int OrderCount = 2;

enum class TDesignFont { Window, Fixed, Mark };

enum TAnchor { akLeft = 1, akTop = 2, akRight = 4, akBottom = 8 };

struct TDesignControl {
    int Id;
    const wchar_t* Class;
    const wchar_t* Caption;
    DWORD Style;
    int X, Y, Width, Height;
    TDesignFont Font;
    int Anchors;
};

std::span<const TDesignControl> DesignControls();
const TDesignControl& DesignOf(int Id);

// The tooltips of the form: each names its command's key.
struct TDesignTooltip {
    int Id;
    const wchar_t* Text;
};
std::span<const TDesignTooltip> DesignTooltips();

// The heading of each key, in key order (No, Byte, Ref, ID, FileName, Date, SoftName).
inline constexpr int KeyHeadings[KeyCount] = {Label3, Label6, Label7, Label4, Label9, Label5, Label10};
