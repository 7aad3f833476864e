/*
 * Turns a Down key without modifiers into a signal and hands every other key press to QLineEdit.
 */
#include "TFindEdit.h"

#include <QKeyEvent>

namespace quenteb {

TFindEdit::TFindEdit(QWidget* Parent) : QLineEdit(Parent) {}

void TFindEdit::keyPressEvent(QKeyEvent* Event)
{
    if (Event->key() == Qt::Key_Down && Event->modifiers() == Qt::NoModifier) emit Down();
    else QLineEdit::keyPressEvent(Event);
}

} // namespace quenteb
