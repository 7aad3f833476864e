#pragma once

#include <QLabel>

namespace quenteb {

// A label that can be clicked: a left-button click on it emits Click.
class TLabel : public QLabel {
    Q_OBJECT

public:
    explicit TLabel(QWidget* Parent = nullptr);

signals:
    void Click();

protected:
    void mouseReleaseEvent(QMouseEvent* Event) override;
};

} // namespace quenteb
