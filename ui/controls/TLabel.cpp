#include "TLabel.h"

#include <QMouseEvent>

namespace quenteb {

TLabel::TLabel(QWidget* Parent) : QLabel(Parent) {}

void TLabel::mouseReleaseEvent(QMouseEvent* Event)
{
    QLabel::mouseReleaseEvent(Event);
    // Released elsewhere, the press was taken back.
    if (Event->button() == Qt::LeftButton && rect().contains(Event->position().toPoint())) emit Click();
}

} // namespace quenteb
