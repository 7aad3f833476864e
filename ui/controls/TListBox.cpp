#include "TListBox.h"

#include "Translators.h"
#include "WindowTexts.h"

#include <QAbstractListModel>
#include <QAction>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include <utility>

namespace quenteb {

// The lines as a model: a count and a source asked for each line shown.
class TListLines : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    void Reset(int NewCount, TListBox::TLineSource NewSource)
    {
        beginResetModel();
        Count = NewCount;
        Source = std::move(NewSource);
        endResetModel();
    }

    void SetToolTips(TListBox::TLineSource Tips) { ToolTips = std::move(Tips); }

    int rowCount(const QModelIndex& Parent = {}) const override { return Parent.isValid() ? 0 : Count; }

    QVariant data(const QModelIndex& Index, int Role) const override
    {
        if (!Index.isValid() || Index.row() >= Count) return {};
        if (Role == Qt::DisplayRole || Role == Qt::EditRole) return Source(Index.row());
        if (Role == Qt::ToolTipRole && ToolTips) {
            const QString Tip = ToolTips(Index.row());
            if (!Tip.isEmpty()) return Tip;
        }
        return {};
    }

private:
    int Count = 0;
    TListBox::TLineSource Source;
    TListBox::TLineSource ToolTips;
};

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

TListBox::TListBox(QWidget* Parent) : QListView(Parent), Lines(new TListLines(this))
{
    setModel(Lines);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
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
    connect(AddAction(Translated(CopyCommandText), QKeySequence::Copy), &QAction::triggered, this, &TListBox::CopyRequested);
    connect(AddAction(Translated(SelectAllCommandText), QKeySequence::SelectAll), &QAction::triggered, this,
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

void TListBox::SetLines(int Count, TLineSource Line, const QString& Widest)
{
    // Text margins of the item view on both sides.
    Width = fontMetrics().horizontalAdvance(Widest) + 8;
    Lines->Reset(Count, std::move(Line));
    scrollToTop();
    horizontalScrollBar()->setValue(0);
}

void TListBox::SetLines(const QStringList& Given)
{
    QString Widest;
    for (const QString& Line : Given)
        if (fontMetrics().horizontalAdvance(Line) > fontMetrics().horizontalAdvance(Widest)) Widest = Line;
    SetLines(static_cast<int>(Given.size()), [Given](int Row) { return Given.at(Row); }, Widest);
}

void TListBox::SetToolTips(TLineSource Tip) { Lines->SetToolTips(std::move(Tip)); }

int TListBox::count() const { return Lines->rowCount(); }

QString TListBox::Line(int Row) const { return Lines->index(Row).data().toString(); }

int TListBox::currentRow() const { return currentIndex().isValid() ? currentIndex().row() : -1; }

void TListBox::setCurrentRow(int Row)
{
    selectionModel()->setCurrentIndex(Lines->index(Row), QItemSelectionModel::ClearAndSelect);
}

// A scroll area gets this when its viewport changes size too, as it does
// when a scroll bar shows or hides.
void TListBox::resizeEvent(QResizeEvent* Event)
{
    QListView::resizeEvent(Event);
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

} // namespace quenteb
