#include "TBitBtn.h"

#include "PngIcon.h"

#include <QStyle>

namespace quenteb {

namespace {

// The glyphs of Qt's own styles, which they show when the desktop's icon
// theme has none. Asking the style first searches that theme, which takes
// longer than building all the rest of the window.
QIcon StockGlyph(const QString& Name)
{
    const QString Path = QStringLiteral(":/qt-project.org/styles/commonstyle/images/standardbutton-%1-%2.png");
    return PngIcon({Path.arg(Name).arg(16), Path.arg(Name).arg(32)});
}

} // namespace

TBitBtn::TBitBtn(QWidget* Parent) : QPushButton(Parent)
{
    setAutoDefault(false);
}

void TBitBtn::setKind(TBitBtnKind Kind)
{
    ButtonKind = Kind;
    if (Kind == bkCancel) {
        setIcon(StockGlyph(QStringLiteral("cancel")));
    } else if (Kind == bkYes) {
        setIcon(StockGlyph(QStringLiteral("yes")));
    }
}

} // namespace quenteb
