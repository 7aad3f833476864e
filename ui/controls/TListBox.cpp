#include "TListBox.h"

#include <QAction>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace {

// Every line gets the list's line height and the width of its widest line,
// so the lines need not be measured one by one.
class TLineDelegate : public QStyledItemDelegate {
public:
    explicit TLineDelegate(TListBox* Box) : QStyledItemDelegate(Box), Box(Box) {}

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        return {Box->LineWidth(), Box->ItemHeight()};
    }

private:
    const TListBox* Box;
};

} // namespace

TListBox::TListBox(QWidget* Parent) : QListWidget(Parent)
{
    setUniformItemSizes(true);
    setTextElideMode(Qt::ElideNone);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setItemDelegate(new TLineDelegate(this));
    // As actions, the keys work whether or not the menu is shown, and the
    // menu names them.
    const auto AddAction = [this](const QString& Caption, QKeySequence::StandardKey Keys) {
        auto* Action = new QAction(Caption, this);
        Action->setShortcut(Keys);
        Action->setShortcutContext(Qt::WidgetShortcut);
        addAction(Action);
        return Action;
    };
    connect(AddAction(QStringLiteral("コピー"), QKeySequence::Copy), &QAction::triggered, this, &TListBox::CopyRequested);
    connect(AddAction(QStringLiteral("すべて選択"), QKeySequence::SelectAll), &QAction::triggered, this,
            &TListBox::selectAll);
    setContextMenuPolicy(Qt::ActionsContextMenu);
}

void TListBox::setItemHeight(int Height)
{
    LineHeight = Height;
    FitHeight();
}

void TListBox::setIntegralHeight(bool On)
{
    Integral = On;
    FitHeight();
}

void TListBox::SetLines(const QStringList& Lines, const QString& Widest)
{
    // Text margins of the item view on both sides.
    Width = fontMetrics().horizontalAdvance(Widest) + 8;
    clear();
    addItems(Lines);
    scrollToTop();
    horizontalScrollBar()->setValue(0);
}

// A scroll area gets this when its viewport changes size too, as it does
// when a scroll bar shows or hides.
void TListBox::resizeEvent(QResizeEvent* Event)
{
    QListWidget::resizeEvent(Event);
    FitHeight();
}

void TListBox::FitHeight()
{
    if (!Integral) return;
    const int Frame = 2 * frameWidth();
    const int Bar = horizontalScrollBar()->isVisibleTo(this) ? horizontalScrollBar()->sizeHint().height() : 0;
    // A height given from outside sets the number of lines; the sideways
    // bar, while it shows, adds its own height below them.
    if (height() != FittedHeight) ShownLines = (height() - Frame - Bar) / LineHeight;
    if (ShownLines < 1) return;
    FittedHeight = Frame + ShownLines * LineHeight + Bar;
    if (FittedHeight != height()) resize(width(), FittedHeight);
}
