#pragma once

#include <QLineEdit>

// A search field: Esc empties it while it holds text, and only when it is
// empty does Esc go on to the window (whose cancel button closes it).
class TFindEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit TFindEdit(QWidget* Parent = nullptr);

protected:
    bool event(QEvent* Event) override;
};
