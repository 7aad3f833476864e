#pragma once

#include "Listing.h"

#include <QStringList>

class TListBox;

// Listing lines into a list box: the Shift-JIS bytes decoded for display.
// The lines are shown together by Show, which is much faster than one by one.
class TListBoxLines : public TListView {
public:
    explicit TListBoxLines(TListBox& Box) : Box(Box) {}

    void Clear() override;
    void Append(std::string_view Line) override;
    void Show();

private:
    TListBox& Box;
    QStringList Lines;
    qsizetype Widest = -1;
    std::size_t WidestBytes = 0;
};
