/*
 * Keeps the controls of a resizable form at their distances from the edges they are anchored to.
 * The constructor notes the form's design size and each anchored control's rectangle; from then on
 * a resize of the form, seen through the event filter, places those controls anew.
 */
#include "Anchors.h"

#include <QEvent>
#include <QVariant>
#include <QWidget>

#include <algorithm>

namespace quenteb {

TAnchors::TAnchors(QWidget& Form) : QObject(&Form), Form(Form), DesignSize(Form.size())
{
    for (QWidget* Control : Form.findChildren<QWidget*>()) {
        const QVariant Names = Control->property("Anchors");
        if (Names.isValid()) Set(Control, AnchorsNamed(Names.toString().toStdString()));
    }
    Form.installEventFilter(this);
}

void TAnchors::Set(QWidget* Control, int Anchors)
{
    auto Known = std::find_if(Controls.begin(), Controls.end(),
                              [Control](const TAnchored& Anchored) { return Anchored.Control == Control; });
    if (Known == Controls.end()) Known = Controls.insert(Known, {Control, Anchors, Control->geometry()});
    Known->Anchors = Anchors;
    Place(*Known);
}

bool TAnchors::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == &Form && Event->type() == QEvent::Resize)
        for (const TAnchored& Anchored : Controls) Place(Anchored);
    return false;
}

void TAnchors::Place(const TAnchored& Anchored) const
{
    // Counted from the design size and rectangle, not from the last ones, so repeated resizing
    // adds up no drift: drawn 600 wide and now 700 is a growth of 100.
    const QSize Growth = Form.size() - DesignSize;
    const QRect& Design = Anchored.Design;
    const TPlace Shown = quenteb::Anchored({Design.x(), Design.y(), Design.width(), Design.height()}, Anchored.Anchors,
                                    Growth.width(), Growth.height());
    Anchored.Control->setGeometry(Shown.Left, Shown.Top, Shown.Width, Shown.Height);
}

} // namespace quenteb
