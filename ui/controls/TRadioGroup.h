#pragma once

#include <QButtonGroup>
#include <QGroupBox>
#include <QStringList>

// A framed group of radio buttons standing in one column: the selected item
// is ItemIndex (-1 for none), and a user's choice emits Click.
class TRadioGroup : public QGroupBox {
    Q_OBJECT
    Q_PROPERTY(QStringList Items READ Items WRITE setItems)
    Q_PROPERTY(int ItemIndex READ ItemIndex WRITE setItemIndex)

public:
    explicit TRadioGroup(QWidget* Parent = nullptr);

    QStringList Items() const;
    void setItems(const QStringList& Items);

    int ItemIndex() const { return Buttons.checkedId(); }
    void setItemIndex(int Index);

signals:
    void Click();

private:
    QButtonGroup Buttons;
};
