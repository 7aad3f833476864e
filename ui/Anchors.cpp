#include "Anchors.h"

#include <QEvent>
#include <QWidget>

TAnchors::TAnchors(QWidget& Form) : QObject(&Form), Form(Form), DesignSize(Form.size())
{
    Form.installEventFilter(this);
}

void TAnchors::Set(QWidget* Control, int Anchors)
{
    Controls.push_back({Control, Anchors, Control->geometry()});
    Place(Controls.back());
}

bool TAnchors::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == &Form && Event->type() == QEvent::Resize)
        for (const TAnchored& Anchored : Controls) Place(Anchored);
    return false;
}

void TAnchors::Place(const TAnchored& Anchored) const
{
    const QSize Growth = Form.size() - DesignSize;
    QRect Shown = Anchored.Design;
    // Anchored to a far edge, a control moves with it, or grows when it is
    // anchored to the near edge as well.
    if (Anchored.Anchors & akRight) {
        if (Anchored.Anchors & akLeft) Shown.setWidth(Shown.width() + Growth.width());
        else Shown.translate(Growth.width(), 0);
    }
    if (Anchored.Anchors & akBottom) {
        if (Anchored.Anchors & akTop) Shown.setHeight(Shown.height() + Growth.height());
        else Shown.translate(0, Growth.height());
    }
    Anchored.Control->setGeometry(Shown);
}
