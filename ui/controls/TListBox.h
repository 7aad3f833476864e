#pragma once

#include <QListView>

#include <functional>

namespace quenteb {

class TListLines;

// A list of text lines of one fixed height, drawn from a source asked only
// for the lines on screen, so that a list of 10,000 lines costs what shows.
// With IntegralHeight the list shrinks to show whole lines only, and grows
// by the sideways scroll bar's height while that bar shows, so that it still
// shows as many lines. Long lines scroll sideways and are never shortened.
// Its context menu copies (Ctrl+C: CopyRequested, for the owner to say
// what) and selects all lines (Ctrl+A).
class TListBox : public QListView {
    Q_OBJECT
    Q_PROPERTY(int ItemHeight READ ItemHeight WRITE setItemHeight)
    Q_PROPERTY(bool IntegralHeight READ IntegralHeight WRITE setIntegralHeight)

public:
    using TLineSource = std::function<QString(int Row)>;

    explicit TListBox(QWidget* Parent = nullptr);

    int ItemHeight() const { return LineHeight; }
    void setItemHeight(int Height);
    bool IntegralHeight() const { return Integral; }
    void setIntegralHeight(bool On);

    // Replaces all lines at once, shown from the first (none is selected):
    // Count lines, each asked of Line when it is drawn; Widest is the line
    // that needs most room.
    void SetLines(int Count, TLineSource Line, const QString& Widest);
    // Each line's tooltip, asked of Tip when it is to show; none without.
    void SetToolTips(TLineSource Tip);
    // The same for lines given whole.
    void SetLines(const QStringList& Lines);

    int count() const;
    QString Line(int Row) const;
    // The current line (-1 for none); setting it selects that line alone.
    int currentRow() const;
    void setCurrentRow(int Row);

    int LineWidth() const { return Width; }

signals:
    void CopyRequested();

protected:
    void resizeEvent(QResizeEvent* Event) override;

private:
    void FitHeight();

    TListLines* Lines;
    int LineHeight = 16;
    int Width = 0;
    bool Integral = false;
    int ShownLines = 0;
    int FittedHeight = -1;
};

} // namespace quenteb
