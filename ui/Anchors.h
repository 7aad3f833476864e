#pragma once

#include "Anchoring.h"

#include <QObject>
#include <QRect>
#include <QSize>

#include <vector>

class QWidget;

namespace quenteb {

// The form's anchors (Anchoring.h): each control of Form that names its
// anchors (the dynamic property "Anchors" of ui/Main.ui) keeps its distances
// to the edges of the form it is anchored to as the form is resized.
class TAnchors : public QObject {
public:
    using enum TAnchor;

    // Form must stand at its design size.
    explicit TAnchors(QWidget& Form);

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    struct TAnchored {
        QWidget* Control;
        int Anchors;
        QRect Design;
    };
    void Set(QWidget* Control, int Anchors);
    void Place(const TAnchored& Anchored) const;

    QWidget& Form;
    QSize DesignSize;
    std::vector<TAnchored> Controls;
};

} // namespace quenteb
