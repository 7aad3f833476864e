#pragma once

#include <QObject>
#include <QWidget>

#include <vector>

class QAbstractScrollArea;
class QLabel;

namespace quenteb {

// Column headings standing on their own strip above a list. They follow
// the list's sideways scrolling, and are cut off at the list's edges rather
// than drawn over the controls beside it. One heading at a time can carry a
// mark (the order's direction) beside its caption. The first heading is the
// row number's; the others move along as that number widens.
class TListHeadings : public QObject {
public:
    TListHeadings(QAbstractScrollArea& List, const std::vector<QWidget*>& Headings);

    // Shows Mark beside the caption of Heading, one of the headings, in
    // one half-width cell, where MarkLeft puts it. No heading shows no mark.
    void SetMark(QWidget* Heading, const QString& Mark);
    // The headings after the first stand Pixels right of where drawn up.
    void Indent(int Pixels);
    // A status column at the list's left edge: its heading Status shows
    // there, and every other heading stands Pixels further right.
    void ShowStatusColumn(QWidget* Status, bool Shown, int Pixels);

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    struct THeading {
        QWidget* Label;
        int DesignX;
    };
    void Follow();
    void Place(const THeading& Heading, int Offset) const;
    bool Indented(const THeading& Heading) const { return Heading.Label != Headings.front().Label; }

    QAbstractScrollArea& List;
    std::vector<THeading> Headings;
    QLabel* MarkLabel;
    THeading Mark{nullptr, 0};
    int Indentation = 0;
    THeading Status{nullptr, 0};
    int Lead = 0;
};

} // namespace quenteb
