#pragma once

#include <QLineEdit>

namespace quenteb {

// A search field over a list: Down, which a one-line field has no use for,
// emits Down for the owner to move into the list.
class TFindEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit TFindEdit(QWidget* Parent = nullptr);

signals:
    void Down();

protected:
    void keyPressEvent(QKeyEvent* Event) override;
};

} // namespace quenteb
