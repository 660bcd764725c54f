/*
 * A tree view that draws its cells by the looks its model gives and keeps its columns wide enough
 * for their texts. Filling, expanding, repainting or a new font leads to MeasureColumns, which
 * rebuilds FTextWidths and passes on to SizeColumns; a resized view goes straight to SizeColumns,
 * as its texts are unchanged. FSizing is set while the list itself changes sections, so that the
 * header's signal does not record those widths in FWidthsByHand as the user's. Selection runs
 * through Qt's selection model, whose change signal is passed on as NodeChanged.
 */
#include "core/ui/TreeList.h"

#include "core/base/AmountFormat.h"
#include "core/base/FlagScope.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTimer>
#include <algorithm>
#include <array>
#include <optional>
#include <tuple>
#include <utility>

namespace {

// Leaves the selection undrawn while the tree does not show it.
class TTreeDelegate : public QStyledItemDelegate {
public:
    explicit TTreeDelegate(TTreeList *tree) : QStyledItemDelegate(tree), FTree(tree) {}

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        // The base paint calls this on its own copy of the option, so dropping the flags here
        // hides highlight and focus alike. The selection model is untouched, and Selected still
        // returns the row.
        if (!FTree->ShowsSelection())
            option->state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const TTreeNode node = FTree->Model()->NodeOf(index);
        const TCellLook look = FTree->Model()->LookOf(node, index.column());
        QStyleOptionViewItem cell = option;
        const bool selected = FTree->ShowsSelection() && (option.state & QStyle::State_Selected);
        // State_Selected has to go, or the style would draw its highlight over the tint. The text
        // is then drawn as that of an unselected cell, so the palette's Text is given the
        // highlighted colour.
        if (selected && look.SelectedBackground.isValid()) {
            // The row's own tint, darker, in place of the selection colour.
            cell.state &= ~QStyle::State_Selected;
            painter->fillRect(option.rect, look.SelectedBackground);
            cell.palette.setColor(QPalette::Text, option.palette.color(QPalette::HighlightedText));
        }
        QStyledItemDelegate::paint(painter, cell, index);
        // The lines are drawn after the cell so that its background does not cover them. Saving
        // and restoring the painter keeps this pen from reaching the next cells.
        if (look.LineRight || look.LineBelow) {
            painter->save();
            painter->setPen(look.LineColor);
            if (look.LineRight)
                painter->drawLine(option.rect.topRight(), option.rect.bottomRight());
            if (look.LineBelow)
                painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
            painter->restore();
        }
    }

private:
    TTreeList *FTree;
};

} // namespace

TTreeList::TTreeList(QWidget *parent) : QTreeView(parent), FModel(new TTreeModel(this))
{
    // This has to come before the connections below, because setModel creates the selection model
    // they use.
    setModel(FModel);
    setItemDelegate(new TTreeDelegate(this));
    // Qt takes the height of one row for all of them, which spares measuring large lists; rows
    // must therefore not differ in height.
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setAllColumnsShowFocus(true);
    setHeaderHidden(true);
    header()->setStretchLastSection(true); // the single default column fills the view
    // Later font changes reach BaseFont through changeEvent; the font at the start is set here.
    FModel->BaseFont = font();
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { emit NodeChanged(Selected()); });
    connect(FModel, &TTreeModel::NodeChecked, this, &TTreeList::NodeChecked);
    connect(this, &QTreeView::collapsed, this, [this](const QModelIndex &index) {
        const TTreeNode node = FModel->NodeOf(index);
        // A row of a kept kind is opened again as soon as it has closed. The expanded signal this
        // causes asks for a measure too, but FMeasureDue merges both requests into one.
        if (node != NoNode && FKeepExpanded.count(FModel->Data(node).Kind))
            expand(index);
        MeasureColumnsSoon();
    });
    connect(this, &QTreeView::expanded, this, [this] { MeasureColumnsSoon(); });
    WatchWidthsByHand();
}

void TTreeList::ReplaceHeader(QHeaderView *replacement)
{
    setHeader(replacement);
    // The connection made in the constructor belongs to the old header, so the new one needs its
    // own.
    WatchWidthsByHand();
}

void TTreeList::WatchWidthsByHand()
{
    // A column the user widens keeps that width, taken from the fill column.
    connect(header(), &QHeaderView::sectionResized, this, [this](int column) {
        // The fill column's width is worked out from the others, so it is never recorded as the
        // user's.
        if (column == FFillColumn)
            return;
        if (!FSizing)
            FWidthsByHand[column] = header()->sectionSize(column);
        // SizeColumns may resize sections and so enter this handler again. That comes to an end
        // because it resizes only a column whose size differs from the width wanted.
        SizeColumns();
    });
}

void TTreeList::SetColumns(std::vector<TTreeColumn> columns)
{
    // The same columns set again (as a tab does on each activation, their
    // captions changed or not) keep the widths they have, the user's too.
    const bool sameWidths = header()->count() == static_cast<int>(columns.size()) &&
                            std::equal(columns.begin(), columns.end(), FModel->Columns().begin(),
                                       [](const TTreeColumn &a, const TTreeColumn &b) { return a.Width == b.Width; });
    {
        // Replacing the model's columns can make the header resize its sections; under the flag
        // these widths do not pass for the user's.
        const TFlagScope sizing(FSizing);
        FModel->SetColumns(std::move(columns));
    }
    const int count = static_cast<int>(FModel->Columns().size());
    // One column fills the view's width; several keep their own widths.
    header()->setStretchLastSection(count == 1);
    FTextWidths.clear(); // the widths the old columns needed
    if (!sameWidths) {
        FWidthsByHand.clear();
        for (int i = 0; i < count; ++i)
            ResizeColumn(i, FModel->Columns()[i].Width);
    }
    MeasureColumns();
}

void TTreeList::SetFillColumn(int column)
{
    FFillColumn = column;
    FFillCuts = false;
    // A stretched last section would compete with the fill column for the same free width.
    header()->setStretchLastSection(false);
    MeasureColumns();
}

int TTreeList::RowsViewportWidth()
{
    // The rows are laid out now so that the scroll bar's range fits them. A range above zero on a
    // bar still hidden means that it is about to take its width: a viewport of 400 with a bar of
    // 17 gives 383.
    doItemsLayout();
    const QScrollBar *bar = verticalScrollBar();
    const bool coming =
        verticalScrollBarPolicy() == Qt::ScrollBarAsNeeded && !bar->isVisible() && bar->maximum() > bar->minimum();
    return viewport()->width() - (coming ? style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, bar) : 0);
}

void TTreeList::SetCutFillColumn(int column)
{
    SetFillColumn(column);
    // SetFillColumn resets this flag and sizes the column without cutting, so the flag is set
    // after it and the columns are sized once more.
    FFillCuts = true;
    SizeColumns();
}

void TTreeList::SetFitColumns(std::set<int> columns)
{
    FFitColumns = std::move(columns);
    MeasureColumns();
}

void TTreeList::SetWidestAmount(double amount)
{
    if (FWidestAmount == amount)
        return;
    FWidestAmount = amount;
    if (!FModel->Updating()) // else once the rows are filled
        MeasureColumns();
}

int TTreeList::NeededWidth() const
{
    int width = 2 * frameWidth() + ColumnsWidth(true);
    if (verticalScrollBar()->isVisible())
        width += verticalScrollBar()->width();
    return width;
}

int TTreeList::MissingWidth()
{
    // The stretched last column is left out, since it takes whatever room remains. Columns of 420
    // in 383 of room give 37; columns of 300 give 0.
    return std::max(0, ColumnsWidth(false) - RowsViewportWidth());
}

int TTreeList::ColumnsWidth(bool stretched) const
{
    int width = 0;
    const int last = header()->count() - 1;
    for (int column = 0; column <= last; ++column) {
        if (header()->isSectionHidden(column) || (!stretched && column == last && header()->stretchLastSection()))
            continue;
        const auto text = FTextWidths.find(column);
        // The fill column counts with the width its texts need, because its section may be wider
        // to fill the view, or cut narrower.
        width += column == FFillColumn && text != FTextWidths.end() ? text->second : header()->sectionSize(column);
    }
    return width;
}

void TTreeList::ResizeColumn(int column, int width)
{
    // The header emits sectionResized during resizeSection, so the flag has to cover the call.
    const TFlagScope sizing(FSizing);
    header()->resizeSection(column, width);
}

void TTreeList::Repaint()
{
    FModel->RefreshAll();
    MeasureColumns();
}

void TTreeList::MeasureColumns()
{
    // Clearing the flag also cancels a measure still waiting in MeasureColumnsSoon, whose timer
    // then does nothing.
    FMeasureDue = false;
    FTextWidths.clear();
    std::set<int> measured = FFitColumns;
    if (FFillColumn >= 0)
        measured.insert(FFillColumn);
    for (const int column : measured)
        if (column < header()->count())
            FTextWidths[column] = std::max(ShownCellsWidth(column), header()->sectionSizeHint(column));
    // A figure column that is not fitted to its amounts needs the widest
    // amount and its caption.
    const int figureWidth = FigureWidth();
    for (int column = 0; column < header()->count(); ++column)
        if (IsFigureColumn(column) && !measured.count(column))
            FTextWidths[column] = std::max({FTextWidths[column], figureWidth, header()->sectionSizeHint(column)});
    SizeColumns();
    // Emitted after the sizing, so that receivers find the new widths in place.
    emit ColumnsMeasured();
}

void TTreeList::MeasureColumnsSoon()
{
    if (FMeasureDue)
        return;
    FMeasureDue = true;
    QTimer::singleShot(0, this, [this] {
        if (FMeasureDue)
            MeasureColumns();
    });
}

int TTreeList::ShownCellsWidth(int column) const
{
    // A cell is as wide as its text and what its kind adds: the indentation
    // of its depth, a check box, an icon, its font's margins. Of each kind
    // the widest text is found by the font's measure alone, and only that
    // cell is laid out by the view's delegate.
    struct TWidest {
        TTreeNode Node = NoNode;
        int Depth = 0;
        // Starting at -1 lets a cell with an empty text, of width 0, still enter its node;
        // otherwise the layout below would have a kind without a cell.
        int Text = -1;
    };
    using TKind = std::tuple<int, bool, bool, bool, bool>; // depth, check box, icon, bold, italic
    // Qt indents the column shown first, so depth sets cells apart in that column alone.
    const bool treeColumn = header()->visualIndex(column) == 0;
    std::map<TKind, TWidest> widest;
    // Index 0 is plain, 1 italic, 2 bold and 3 bold italic, the same sum by which the walk picks
    // its measure below.
    for (size_t look = 0; look < FAdvances.size(); ++look) {
        QFont font = FModel->BaseFont;
        font.setBold(look >= 2);
        font.setItalic(look % 2 == 1);
        FAdvances[look].SetFont(font);
    }
    const std::function<void(TTreeNode, int)> walk = [&](TTreeNode parent, int depth) {
        for (const TTreeNode node : FModel->Children(parent)) {
            const TCellLook look = FModel->LookOf(node, column);
            const QString text = FModel->OnGetText ? FModel->OnGetText(FModel->Data(node), column) : QString();
            const bool box = column == 0 && FModel->CheckTypeOf(node) != TCheckType::None;
            const int width = FAdvances[(look.Bold ? 2 : 0) + (look.Italic ? 1 : 0)].Advance(text);
            TWidest &kind = widest[TKind{treeColumn ? depth : 0, box, !look.Icon.isNull(), look.Bold, look.Italic}];
            if (width > kind.Text)
                kind = {node, depth, width};
            // Children of a collapsed row are not shown and do not count, which is why expanding
            // asks for a new measure.
            if (!FModel->Children(node).empty() && isExpanded(FModel->IndexOf(node)))
                walk(node, depth + 1);
        }
    };
    walk(NoNode, 0);
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    int width = 0;
    // A list of 5000 plain rows under 40 bold group rows, otherwise alike, lays out just two cells
    // here.
    for (const auto &[kind, cell] : widest) {
        const QModelIndex index = FModel->IndexOf(cell.Node, column);
        int needed = itemDelegateForIndex(index)->sizeHint(option, index).width();
        // The delegate's size leaves out the indentation. At depth 2 with a step of 20 and
        // decorated roots, 20 * (2 + 1) = 60 is added.
        if (treeColumn)
            needed += indentation() * (cell.Depth + (rootIsDecorated() ? 1 : 0));
        width = std::max(width, needed);
    }
    return width;
}

int TTreeList::FigureWidth() const
{
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    // The amount is measured bold and negative, its widest form. The option holds its own font
    // metrics, which have to be renewed after the font changes, and the style counts the text only
    // with HasDisplay set.
    option.font.setBold(true);
    option.fontMetrics = QFontMetrics(option.font);
    option.features |= QStyleOptionViewItem::HasDisplay;
    option.text = FormatAmountN(2, -FWidestAmount);
    return style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), this).width();
}

bool TTreeList::IsFigureColumn(int column) const
{
    // A stretched last column gets its width from the view, so it is not held to the width of an
    // amount.
    const bool stretched = header()->stretchLastSection() && column == header()->count() - 1;
    return !stretched && (Columns()[column].Alignment & Qt::AlignRight);
}

void TTreeList::SizeColumns()
{
    const int count = header()->count();
    // The least width of a fitted or figure column; 0 for another.
    const auto needs = [&](int column) {
        const auto text = FTextWidths.find(column);
        return text == FTextWidths.end() ? 0 : text->second;
    };
    const auto widthOf = [&](int column) { return std::max(Columns()[column].Width, needs(column)); };
    int others = 0;
    for (int i = 0; i < count; ++i) {
        if (i == FFillColumn || header()->isSectionHidden(i))
            continue;
        // A fitted or figure column follows what it shows now, narrower
        // again after a wider text; one the user widened keeps that width.
        if (needs(i) > 0) {
            const auto byHand = FWidthsByHand.find(i);
            // With a set Width of 80, a text needing 95 and 120 given by hand, the column is 120.
            // A text needing 140 widens it to 140, and once that is gone it returns to 120.
            const int width = byHand != FWidthsByHand.end() ? std::max(byHand->second, widthOf(i)) : widthOf(i);
            if (header()->sectionSize(i) != width)
                ResizeColumn(i, width);
        }
        // Read after the resize above, so that the fill column gets what is really left.
        others += header()->sectionSize(i);
    }
    if (FFillColumn >= 0 && FFillColumn < count) {
        // In a viewport of 500 with 260 taken, 240 is free. A name needing 300 widens the column
        // to 300 and the view scrolls; with FFillCuts the column stays at 240. If the others take
        // more than the viewport, free is negative and the lower bound applies.
        const int free = viewport()->width() - others;
        const int width =
            FFillCuts ? std::max(free, header()->minimumSectionSize()) : std::max(widthOf(FFillColumn), free);
        if (header()->sectionSize(FFillColumn) != width)
            ResizeColumn(FFillColumn, width);
    }
}

void TTreeList::SetHeaderShown(bool shown)
{
    setHeaderHidden(!shown);
}

void TTreeList::FullExpand()
{
    expandAll();
    // Rows just opened were left out of the earlier measure and may hold wider texts.
    MeasureColumns();
}

void TTreeList::EndUpdate()
{
    FModel->EndUpdate();
    // While an outer update is still open nothing is measured; the last EndUpdate does it once for
    // the whole filling.
    if (FModel->Updating())
        return;
    // The exchange resets the flag, so it holds for one filling only. The texts are the same in a
    // new order, and sizing from the widths already known is enough.
    if (std::exchange(FRefillInNewOrder, false))
        SizeColumns();
    else
        MeasureColumns();
}

TTreeNode TTreeList::FindNode(TNodeKind kind, int32_t id) const
{
    for (TTreeNode node = First(); node != NoNode; node = Next(node)) {
        const TNodeData &data = Data(node);
        if (data.Kind == kind && data.Id == id)
            return node;
    }
    return NoNode;
}

TTreeNode TTreeList::FindNodeByIndex(TNodeKind kind, int32_t index) const
{
    for (TTreeNode node = First(); node != NoNode; node = Next(node)) {
        const TNodeData &data = Data(node);
        if (data.Kind == kind && data.Index == index)
            return node;
    }
    return NoNode;
}

QString TTreeList::Text(TTreeNode node, int column) const
{
    if (node == NoNode || column < 0 || column >= static_cast<int>(Columns().size()))
        return {};
    return FModel->data(FModel->IndexOf(node, column), Qt::DisplayRole).toString();
}

TTreeNode TTreeList::Selected() const
{
    const QModelIndexList rows = selectionModel()->selectedRows();
    if (rows.isEmpty())
        return NoNode;
    // With several rows selected, Qt's list need not be in tree order, so the tree is walked to
    // find the topmost. The usual single row avoids that walk.
    if (rows.size() == 1)
        return FModel->NodeOf(rows.front());
    // The first selected row in tree order.
    std::set<TTreeNode> selected;
    for (const QModelIndex &index : rows)
        selected.insert(FModel->NodeOf(index));
    for (TTreeNode node = First(); node != NoNode; node = Next(node))
        if (selected.count(node))
            return node;
    return NoNode;
}

void TTreeList::Select(TTreeNode node)
{
    if (node == NoNode) {
        ClearSelected();
        return;
    }
    const QModelIndex index = FModel->IndexOf(node);
    for (QModelIndex parent = index.parent(); parent.isValid(); parent = parent.parent())
        expand(parent);
    // Selecting and making current happen in one call, so NodeChanged comes once, and not at all
    // if the row was already the selected one.
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(index);
}

void TTreeList::ClearSelected()
{
    selectionModel()->clearSelection();
    // clearSelection leaves the current row in place, so it is reset separately; NoUpdate keeps
    // this from touching the selection.
    selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
}

TTreeNode TTreeList::TopNode() const
{
    // The point is in viewport coordinates, just inside the corner below any header, so a row
    // partly scrolled out still counts as the top one.
    return FModel->NodeOf(indexAt(QPoint(1, 1)));
}

void TTreeList::SetTopNode(TTreeNode node)
{
    if (node != NoNode)
        scrollTo(FModel->IndexOf(node), QAbstractItemView::PositionAtTop);
}

void TTreeList::SetShowSelection(bool show)
{
    if (FShowSelection == show)
        return;
    FShowSelection = show;
    viewport()->update();
}

void TTreeList::keyPressEvent(QKeyEvent *event)
{
    // The owner is asked before the view: a key it has used neither moves the selection nor
    // reaches Qt's own handling.
    if (OnKeyDown && OnKeyDown(event))
        return;
    QTreeView::keyPressEvent(event);
}

void TTreeList::mousePressEvent(QMouseEvent *event)
{
    // Emitted before the base class handles the click, so receivers still find the old selection.
    emit MousePressed();
    QTreeView::mousePressEvent(event);
    // This has to follow the base class, which is what changes the selection that the check looks
    // at.
    ForgetCurrentBesideRows(event->position().toPoint());
}

void TTreeList::mouseReleaseEvent(QMouseEvent *event)
{
    QTreeView::mouseReleaseEvent(event);
    ForgetCurrentBesideRows(event->position().toPoint());
}

// A click beside the rows clears the selection but leaves the row that was
// current, which the style still tints as if it were chosen: none is.
void TTreeList::ForgetCurrentBesideRows(const QPoint &at)
{
    if (!indexAt(at).isValid() && !selectionModel()->hasSelection() && currentIndex().isValid())
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
}

void TTreeList::resizeEvent(QResizeEvent *event)
{
    QTreeView::resizeEvent(event);
    // The free width has changed but the texts have not, so the measured widths are used again.
    SizeColumns();
}

void TTreeList::changeEvent(QEvent *event)
{
    // BaseFont is set before the base class reacts and before MeasureColumns, which derives its
    // four fonts from it.
    if (event->type() == QEvent::FontChange)
        FModel->BaseFont = font();
    QTreeView::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        MeasureColumns();
}
