#pragma once

#include <QListWidget>

// A list of text lines of one fixed height. With IntegralHeight the list
// shrinks to show whole lines only, and grows by the sideways scroll bar's
// height while that bar shows, so that it still shows as many lines. Long
// lines scroll sideways and are never shortened. Its context menu copies
// (Ctrl+C: CopyRequested, for the owner to say what) and selects all lines
// (Ctrl+A).
class TListBox : public QListWidget {
    Q_OBJECT
    Q_PROPERTY(int ItemHeight READ ItemHeight WRITE setItemHeight)
    Q_PROPERTY(bool IntegralHeight READ IntegralHeight WRITE setIntegralHeight)

public:
    explicit TListBox(QWidget* Parent = nullptr);

    int ItemHeight() const { return LineHeight; }
    void setItemHeight(int Height);
    bool IntegralHeight() const { return Integral; }
    void setIntegralHeight(bool On);

    // Replaces all lines at once, shown from the first (none is selected);
    // Widest is the line that needs most room.
    void SetLines(const QStringList& Lines, const QString& Widest);

    int LineWidth() const { return Width; }

signals:
    void CopyRequested();

protected:
    void resizeEvent(QResizeEvent* Event) override;

private:
    void FitHeight();

    int LineHeight = 16;
    int Width = 0;
    bool Integral = false;
    int ShownLines = 0;
    int FittedHeight = -1;
};
