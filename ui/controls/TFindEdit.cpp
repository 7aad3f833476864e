#include "TFindEdit.h"

#include <QKeyEvent>

TFindEdit::TFindEdit(QWidget* Parent) : QLineEdit(Parent) {}

bool TFindEdit::event(QEvent* Event)
{
    const bool Taken = (Event->type() == QEvent::ShortcutOverride || Event->type() == QEvent::KeyPress) &&
                        static_cast<QKeyEvent*>(Event)->key() == Qt::Key_Escape && TakesEscape && TakesEscape();
    if (!Taken) return QLineEdit::event(Event);
    // Accepting the override keeps the window's Esc shortcut from the key.
    if (Event->type() == QEvent::KeyPress) emit this->Escape();
    Event->accept();
    return true;
}
