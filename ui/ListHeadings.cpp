#include "ListHeadings.h"

#include <QAbstractScrollArea>
#include <QScrollBar>

TListHeadings::TListHeadings(QAbstractScrollArea& List, const std::vector<QWidget*>& Headings)
    : QObject(&List), List(List)
{
    for (QWidget* Label : Headings) this->Headings.push_back({Label, Label->x()});
    connect(List.horizontalScrollBar(), &QScrollBar::valueChanged, this, &TListHeadings::Follow);
}

void TListHeadings::Follow(int Offset)
{
    for (const THeading& Heading : Headings) {
        QWidget* Label = Heading.Label;
        Label->move(Heading.DesignX - Offset, Label->y());
        const QRect Shown = Label->geometry() & QRect(List.x(), Label->y(), List.width(), Label->height());
        Label->setVisible(!Shown.isEmpty());
        if (Shown == Label->geometry()) Label->clearMask();
        else if (!Shown.isEmpty()) Label->setMask(Shown.translated(-Label->pos()));
    }
}
