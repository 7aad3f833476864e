#pragma once

#include <QButtonGroup>
#include <QGroupBox>
#include <QStringList>

namespace quenteb {

// A framed group of radio buttons in Columns columns, filled one column
// after another: the selected item is ItemIndex (-1 for none), and a
// user's choice emits Click with the item chosen. Tab comes into the group on its selected item.
// Items set again (a translation) retitle the items there are: the choice
// and the tab order stay.
class TRadioGroup : public QGroupBox {
    Q_OBJECT
    Q_PROPERTY(QStringList Items READ Items WRITE setItems)
    Q_PROPERTY(int ItemIndex READ ItemIndex WRITE setItemIndex)
    Q_PROPERTY(int Columns READ Columns WRITE setColumns)

public:
    explicit TRadioGroup(QWidget* Parent = nullptr);

    QStringList Items() const;
    void setItems(const QStringList& Items);

    int ItemIndex() const { return Buttons.checkedId(); }
    void setItemIndex(int Index);

    int Columns() const { return ColumnCount; }
    void setColumns(int Count);

signals:
    void Click(int Item);

private:
    void PlaceItems();
    void KeepTabStop();
    static void FollowInTabOrder(QWidget* Before, QWidget* Item);

    QButtonGroup Buttons;
    int ColumnCount = 1;
};

} // namespace quenteb
