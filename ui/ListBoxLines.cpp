#include "ListBoxLines.h"

#include "ShiftJisText.h"
#include "controls/TListBox.h"

void TListBoxLines::Clear()
{
    Box.clear();
    Lines.clear();
    Widest = -1;
    WidestBytes = 0;
}

void TListBoxLines::Append(std::string_view Line)
{
    // One byte is one half-width cell, so the longest line in bytes is the widest.
    if (Widest < 0 || Line.size() > WidestBytes) {
        Widest = Lines.size();
        WidestBytes = Line.size();
    }
    Lines.append(QString::fromStdString(DecodeShiftJis(Line)));
}

void TListBoxLines::Show() { Box.SetLines(Lines, Widest < 0 ? QString() : Lines[Widest]); }
