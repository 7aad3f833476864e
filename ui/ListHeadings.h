#pragma once

#include <QObject>
#include <QWidget>

#include <vector>

class QAbstractScrollArea;

// Column headings standing above a list. They follow the list's sideways
// scrolling, and are cut off at the list's edges rather than drawn over the
// controls beside it.
class TListHeadings : public QObject {
public:
    TListHeadings(QAbstractScrollArea& List, const std::vector<QWidget*>& Headings);

private:
    void Follow(int Offset);

    struct THeading {
        QWidget* Label;
        int DesignX;
    };
    QAbstractScrollArea& List;
    std::vector<THeading> Headings;
};
