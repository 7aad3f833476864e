/*
 * Keeps the headings above a list in step with it. Their design positions are stored once;
 * scrolling, resizing, a new indentation, a new mark or the status column lead to Follow, which
 * works out each place again from the design position. Place then moves, shows or clips one label.
 * There must be at least one heading, as the first gives the mark its font and parent.
 */
#include "ListHeadings.h"

#include "HeadingMark.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QLabel>
#include <QScrollBar>

#include <algorithm>

namespace quenteb {

TListHeadings::TListHeadings(QAbstractScrollArea& List, const std::vector<QWidget*>& Headings)
    : QObject(&List), List(List), MarkLabel(new QLabel(Headings.front()->parentWidget()))
{
    for (QWidget* Label : Headings) this->Headings.push_back({Label, Label->x()});
    MarkLabel->setObjectName(QStringLiteral("SortMark"));
    // A full-width mark drawn as high as a half-width character is wide.
    QFont Small = Headings.front()->font();
    Small.setPixelSize(Headings.front()->fontMetrics().horizontalAdvance(QLatin1Char('0')));
    MarkLabel->setFont(Small);
    MarkLabel->setAlignment(Qt::AlignCenter);
    MarkLabel->setAutoFillBackground(true);
    MarkLabel->hide();
    connect(List.horizontalScrollBar(), &QScrollBar::valueChanged, this, &TListHeadings::Follow);
    // A list that grows or shrinks shows more or less of the headings.
    List.installEventFilter(this);
}

void TListHeadings::SetMark(QWidget* Heading, const QString& Text)
{
    const auto Found = std::find_if(Headings.begin(), Headings.end(),
                                    [Heading](const THeading& Candidate) { return Candidate.Label == Heading; });
    if (Found == Headings.end()) {
        // With no label here Follow leaves the mark alone; otherwise Place would show it again at
        // the next scroll.
        Mark.Label = nullptr;
        MarkLabel->hide();
        return;
    }
    const int Width = MarkLabel->font().pixelSize();
    std::vector<THeadingSpan> Spans;
    for (const THeading& Each : Headings) Spans.push_back({Each.DesignX, Each.Label->width()});
    MarkLabel->setText(Text);
    MarkLabel->resize(Width, Heading->height());
    Mark = {MarkLabel, MarkLeftOf(Spans, static_cast<std::size_t>(Found - Headings.begin()), Width)};
    MarkLabel->move(Mark.DesignX, Heading->y());
    MarkLabel->raise();
    Follow();
}

void TListHeadings::Indent(int Pixels)
{
    Indentation = Pixels;
    Follow();
}

void TListHeadings::ShowStatusColumn(QWidget* Heading, bool Shown, int Pixels)
{
    Status = {Shown ? Heading : nullptr, 0};
    Lead = Shown ? Pixels : 0;
    if (!Shown) Heading->hide();
    Follow();
}

bool TListHeadings::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == &List && Event->type() == QEvent::Resize) Follow();
    return false;
}

void TListHeadings::Follow()
{
    const int Offset = List.horizontalScrollBar()->value();
    // Taking Lead from the offset moves labels right: design x 100, scrolled by 40, with a lead of
    // 16 gives 100 - 24 = 76, before any indentation.
    for (const THeading& Heading : Headings) Place(Heading, Offset - Lead);
    if (Mark.Label) Place(Mark, Offset - Lead);
    if (Status.Label) Place(Status, Offset);
}

void TListHeadings::Place(const THeading& Heading, int Offset) const
{
    QWidget* Label = Heading.Label;
    Label->move(Heading.DesignX + (Indented(Heading) ? Indentation : 0) - Offset, Label->y());
    // The part of the label between the list's edges: with a list from 10 to 309, a label at 290
    // that is 40 wide keeps its first 20 pixels.
    const QRect Shown = Label->geometry() & QRect(List.x(), Label->y(), List.width(), Label->height());
    Label->setVisible(!Shown.isEmpty());
    // A label back in full view must lose its old mask, or it would stay cut off.
    if (Shown == Label->geometry()) Label->clearMask();
    else if (!Shown.isEmpty()) Label->setMask(Shown.translated(-Label->pos()));
}

} // namespace quenteb
