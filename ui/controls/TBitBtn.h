#pragma once

#include <QPushButton>

namespace quenteb {

// A push button of a kind: bkCancel is the window's way out and bkYes its
// default button, whose keys (Esc, Enter) the window handles. Both show the
// style's stock icon of their kind.
class TBitBtn : public QPushButton {
    Q_OBJECT
    Q_PROPERTY(TBitBtnKind Kind READ Kind WRITE setKind)

public:
    enum TBitBtnKind { bkCustom, bkCancel, bkYes };
    Q_ENUM(TBitBtnKind)

    explicit TBitBtn(QWidget* Parent = nullptr);

    TBitBtnKind Kind() const { return ButtonKind; }
    void setKind(TBitBtnKind Kind);

private:
    TBitBtnKind ButtonKind = bkCustom;
};

} // namespace quenteb
