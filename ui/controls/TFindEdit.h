#pragma once

#include <QLineEdit>

#include <functional>

// A search field that Esc may belong to: while TakesEscape says so, Esc
// emits Escape and goes no further; otherwise it goes on to the window
// (whose cancel button closes it).
class TFindEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit TFindEdit(QWidget* Parent = nullptr);

    std::function<bool()> TakesEscape;

signals:
    void Escape();

protected:
    bool event(QEvent* Event) override;
};
