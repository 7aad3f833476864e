#pragma once

#include <QObject>
#include <QWidget>

#include <vector>

class QAbstractScrollArea;
class QLabel;

// Column headings standing above a list. They follow the list's sideways
// scrolling, and are cut off at the list's edges rather than drawn over the
// controls beside it. One heading at a time can carry a mark (the order's
// direction) beside its caption.
class TListHeadings : public QObject {
public:
    TListHeadings(QAbstractScrollArea& List, const std::vector<QWidget*>& Headings);

    // Shows Mark after the caption of Heading, one of the headings, in
    // one half-width cell (the room the closest headings leave between
    // them). No heading shows no mark.
    void SetMark(QWidget* Heading, const QString& Mark);

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    struct THeading {
        QWidget* Label;
        int DesignX;
    };
    void Follow();
    void Place(const THeading& Heading, int Offset) const;

    QAbstractScrollArea& List;
    std::vector<THeading> Headings;
    QLabel* MarkLabel;
    THeading Mark{nullptr, 0};
};
