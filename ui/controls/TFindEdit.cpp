#include "TFindEdit.h"

#include <QKeyEvent>

TFindEdit::TFindEdit(QWidget* Parent) : QLineEdit(Parent) {}

bool TFindEdit::event(QEvent* Event)
{
    const bool Escape = (Event->type() == QEvent::ShortcutOverride || Event->type() == QEvent::KeyPress) &&
                        static_cast<QKeyEvent*>(Event)->key() == Qt::Key_Escape && !text().isEmpty();
    if (!Escape) return QLineEdit::event(Event);
    // Accepting the override keeps the window's Esc shortcut from the key.
    if (Event->type() == QEvent::KeyPress) clear();
    Event->accept();
    return true;
}
