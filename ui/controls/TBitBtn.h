#pragma once

#include <QPushButton>

// A push button of a kind: bkCancel is the window's way out, whose Esc
// the window handles (it may first take back what Esc undoes); bkYes is the
// window's default button, clicked by Enter while it is enabled and no
// other button has the focus (Enter on a focused button clicks that one).
// Both show the style's stock icon of their kind.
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
    void EnterPressed();

    TBitBtnKind ButtonKind = bkCustom;
};
