#pragma once

#include <QObject>
#include <QRect>
#include <QSize>

#include <vector>

class QWidget;

// Anchors as a form designer sets them: as the form is resized, a control
// keeps its distance to each edge of the form it is anchored to, as it was
// at the form's design size. Anchored to both the left and the right it
// grows with the form's width; to the right alone it moves with it.
class TAnchors : public QObject {
public:
    enum TAnchor { akLeft = 1, akTop = 2, akRight = 4, akBottom = 8 };

    // Form must stand at its design size.
    explicit TAnchors(QWidget& Form);

    void Set(QWidget* Control, int Anchors);

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    struct TAnchored {
        QWidget* Control;
        int Anchors;
        QRect Design;
    };
    void Place(const TAnchored& Anchored) const;

    QWidget& Form;
    QSize DesignSize;
    std::vector<TAnchored> Controls;
};
