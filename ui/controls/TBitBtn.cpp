#include "TBitBtn.h"

#include <QApplication>
#include <QShortcut>
#include <QStyle>

TBitBtn::TBitBtn(QWidget* Parent) : QPushButton(Parent)
{
    setAutoDefault(false);
}

void TBitBtn::setKind(TBitBtnKind Kind)
{
    ButtonKind = Kind;
    if (Kind == bkCancel) {
        setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
        auto* Escape = new QShortcut(QKeySequence(Qt::Key_Escape), window());
        connect(Escape, &QShortcut::activated, this, [this] {
            if (isEnabled() && isVisible()) click();
        });
    } else if (Kind == bkYes) {
        setIcon(style()->standardIcon(QStyle::SP_DialogYesButton));
        for (const int Key : {Qt::Key_Return, Qt::Key_Enter}) {
            auto* Enter = new QShortcut(QKeySequence(Key), window());
            connect(Enter, &QShortcut::activated, this, &TBitBtn::EnterPressed);
        }
    }
}

void TBitBtn::EnterPressed()
{
    // A focused push button takes Enter for itself, as buttons do in dialogs.
    if (auto* Focused = qobject_cast<QPushButton*>(QApplication::focusWidget()); Focused && Focused != this) {
        if (Focused->isEnabled()) Focused->click();
        return;
    }
    if (isEnabled() && isVisible()) click();
}
