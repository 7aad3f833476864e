#include "TRadioGroup.h"

#include <QRadioButton>
#include <QVBoxLayout>

TRadioGroup::TRadioGroup(QWidget* Parent) : QGroupBox(Parent)
{
    auto* Column = new QVBoxLayout(this);
    Column->setContentsMargins(8, 2, 4, 4);
    Column->setSpacing(0);
    connect(&Buttons, &QButtonGroup::idClicked, this, &TRadioGroup::Click);
}

QStringList TRadioGroup::Items() const
{
    QStringList Captions;
    for (const QAbstractButton* Button : Buttons.buttons()) Captions << Button->text();
    return Captions;
}

void TRadioGroup::setItems(const QStringList& Items)
{
    for (QAbstractButton* Button : Buttons.buttons()) delete Button;
    for (int i = 0; i < Items.size(); ++i) {
        auto* Button = new QRadioButton(Items[i], this);
        Buttons.addButton(Button, i);
        layout()->addWidget(Button);
    }
}

void TRadioGroup::setItemIndex(int Index)
{
    if (QAbstractButton* Button = Buttons.button(Index)) {
        Button->setChecked(true);
    } else if (QAbstractButton* Checked = Buttons.checkedButton()) {
        // An exclusive group never unchecks its last button by itself.
        Buttons.setExclusive(false);
        Checked->setChecked(false);
        Buttons.setExclusive(true);
    }
}
