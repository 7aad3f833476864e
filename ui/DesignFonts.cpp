/*
 * Makes the form's fonts come out as drawn, by naming a substitute family and by turning point
 * sizes into pixels throughout the widget tree.
 */
#include "DesignFonts.h"

#include <QFont>
#include <QWidget>

namespace quenteb {

namespace {

void FixPixelSize(QWidget* Widget)
{
    // Only a widget's own font counts; one set in pixels reports -1 points. 12 points become 16
    // pixels.
    if (Widget->testAttribute(Qt::WA_SetFont) && Widget->font().pointSizeF() > 0) {
        QFont Font = Widget->font();
        Font.setPixelSize(qRound(Font.pointSizeF() * 96.0 / 72.0));
        Widget->setFont(Font);
    }
    for (QObject* Child : Widget->children())
        if (auto* ChildWidget = qobject_cast<QWidget*>(Child)) FixPixelSize(ChildWidget);
}

} // namespace

void SubstituteDesignFonts() { QFont::insertSubstitution(QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic")); }

void UseDesignPixelSizes(QWidget* Form) { FixPixelSize(Form); }

} // namespace quenteb
