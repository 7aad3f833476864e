#include "TRadioGroup.h"

#include <QGridLayout>
#include <QRadioButton>

#include <algorithm>

namespace quenteb {

TRadioGroup::TRadioGroup(QWidget* Parent) : QGroupBox(Parent)
{
    auto* Grid = new QGridLayout(this);
    Grid->setContentsMargins(8, 2, 4, 4);
    Grid->setSpacing(0);
    connect(&Buttons, &QButtonGroup::idClicked, this, &TRadioGroup::Click);
    connect(&Buttons, &QButtonGroup::idToggled, this, &TRadioGroup::KeepTabStop);
}

QStringList TRadioGroup::Items() const
{
    QStringList Captions;
    for (const QAbstractButton* Button : Buttons.buttons()) Captions << Button->text();
    return Captions;
}

// The items there are take the new captions, keeping the choice and their
// place in the tab order (a form's translation sets them once its tab order
// is set); only items added are new buttons.
void TRadioGroup::setItems(const QStringList& Items)
{
    const int Count = static_cast<int>(Items.size());
    for (int i = 0; QAbstractButton* Button = Buttons.button(i); ++i) {
        if (i < Count) Button->setText(Items[i]);
        else delete Button;
    }
    for (int i = static_cast<int>(Buttons.buttons().size()); i < Count; ++i) {
        auto* Item = new QRadioButton(Items[i], this);
        FollowInTabOrder(i > 0 ? Buttons.button(i - 1) : static_cast<QWidget*>(this), Item);
        Buttons.addButton(Item, i);
    }
    PlaceItems();
    KeepTabStop();
}

// Qt puts a new widget at the end of its window's tab order; an item goes
// after the one before it, the first after the group itself (which takes
// no focus of its own, so setTabOrder would pass it over).
void TRadioGroup::FollowInTabOrder(QWidget* Before, QWidget* Item)
{
    const Qt::FocusPolicy Own = Before->focusPolicy();
    if (Own == Qt::NoFocus) Before->setFocusPolicy(Qt::TabFocus);
    QWidget::setTabOrder(Before, Item);
    Before->setFocusPolicy(Own);
}

void TRadioGroup::setColumns(int Count)
{
    ColumnCount = std::max(1, Count);
    PlaceItems();
}

void TRadioGroup::PlaceItems()
{
    auto* Grid = static_cast<QGridLayout*>(layout());
    const QList<QAbstractButton*> Items = Buttons.buttons();
    // Rounded up: 7 items in 2 columns make 4 rows, and item 5 lands in row 1, column 1. Without
    // items Rows is 0, but then nothing divides by it.
    const int Rows = (static_cast<int>(Items.size()) + ColumnCount - 1) / ColumnCount;
    for (QAbstractButton* Item : Items) Grid->removeWidget(Item);
    for (int i = 0; i < Items.size(); ++i) Grid->addWidget(Items[i], i % Rows, i / Rows);
}

// Qt moves the group's one tab stop to the item that last had the focus;
// a choice made from outside (a heading click) leaves it there otherwise.
void TRadioGroup::KeepTabStop()
{
    const QList<QAbstractButton*> Items = Buttons.buttons();
    QAbstractButton* Stop = Buttons.checkedButton() ? Buttons.checkedButton() : Items.value(0);
    for (QAbstractButton* Item : Items)
        Item->setFocusPolicy(Item == Stop ? Qt::StrongFocus : Qt::ClickFocus);
}

void TRadioGroup::setItemIndex(int Index)
{
    // An index that has no button, such as -1, clears the choice.
    if (QAbstractButton* Button = Buttons.button(Index)) {
        Button->setChecked(true);
    } else if (QAbstractButton* Checked = Buttons.checkedButton()) {
        // An exclusive group never unchecks its last button by itself.
        Buttons.setExclusive(false);
        Checked->setChecked(false);
        Buttons.setExclusive(true);
    }
}

} // namespace quenteb
