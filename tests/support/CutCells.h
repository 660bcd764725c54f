#pragma once
// The cells of a list that show less than their whole text: the text and the
// column of each cell that its column cuts (drawn with "…"), of every row the
// list shows (the rows below a collapsed row are not shown); the cells that
// lie beyond the view's width, seen only by scrolling sideways; the cut
// cells of figures (aligned right), which no list may cut. And whether a
// line edit is too narrow for its text.
//
//   EXPECT_EQ(CutCells(*tab->vst).join(u'\n'), QString());
//   EXPECT_EQ(CutFigures(*tab->vst).join(u'\n'), QString());
//   EXPECT_EQ(CellsOutOfView(*tab->vst).join(u'\n'), QString());
//   EXPECT_FALSE(EditCutsText(*dialog->edInvoiceNr));
//   EXPECT_EQ(NarrowSpinBoxes(dialog).join(u'\n'), QString());

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QLineEdit>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QStyleOptionViewItem>
#include <QTreeView>
#include <functional>

namespace cut_cells {

// The options the view draws its cells with.
struct TViewOptions : QAbstractItemView {
    static QStyleOptionViewItem Of(const QAbstractItemView &view)
    {
        QStyleOptionViewItem option;
        (view.*(&TViewOptions::initViewItemOption))(&option);
        return option;
    }
};

// Calls fn with each cell that shows a text, of every row the list shows.
inline void ForEachShownCell(const QTreeView &tree, const std::function<void(const QModelIndex &)> &fn)
{
    const QAbstractItemModel &model = *tree.model();
    const std::function<void(const QModelIndex &)> walk = [&](const QModelIndex &parent) {
        for (int row = 0; row < model.rowCount(parent); ++row) {
            for (int column = 0; column < model.columnCount(parent); ++column) {
                const QModelIndex cell = model.index(row, column, parent);
                if (!tree.isColumnHidden(column) && !cell.data().toString().isEmpty())
                    fn(cell);
            }
            const QModelIndex first = model.index(row, 0, parent);
            if (tree.isExpanded(first))
                walk(first);
        }
    };
    walk(tree.rootIndex());
}

// The cells that their column cuts, of those that pass.
inline QStringList CutOf(const QTreeView &tree, const std::function<bool(const QModelIndex &)> &passes)
{
    QStringList cut;
    const QStyleOptionViewItem options = TViewOptions::Of(tree);
    ForEachShownCell(tree, [&](const QModelIndex &cell) {
        QStyleOptionViewItem option = options;
        option.rect = tree.visualRect(cell);
        const int needed = tree.itemDelegateForIndex(cell)->sizeHint(option, cell).width();
        if (passes(cell) && needed > tree.visualRect(cell).width())
            cut << QStringLiteral("%1 @ %2").arg(cell.data().toString()).arg(cell.column());
    });
    return cut;
}

} // namespace cut_cells

inline QStringList CutCells(const QTreeView &tree)
{
    return cut_cells::CutOf(tree, [](const QModelIndex &) { return true; });
}

inline QStringList CutFigures(const QTreeView &tree)
{
    return cut_cells::CutOf(
        tree, [](const QModelIndex &cell) { return cell.data(Qt::TextAlignmentRole).toInt() & Qt::AlignRight; });
}

inline QStringList CellsOutOfView(const QTreeView &tree)
{
    QStringList hidden;
    const int width = tree.viewport()->width();
    cut_cells::ForEachShownCell(tree, [&](const QModelIndex &cell) {
        const QRect rect = tree.visualRect(cell);
        if (rect.left() < 0 || rect.right() >= width)
            hidden << QStringLiteral("%1 @ %2").arg(cell.data().toString()).arg(cell.column());
    });
    return hidden;
}

// The text area as the line edit draws it: its contents less the frame, the
// text margins and the two pixels it keeps either side.
inline bool EditCutsText(const QLineEdit &edit)
{
    QStyleOptionFrame option;
    option.initFrom(&edit);
    option.rect = edit.contentsRect();
    option.lineWidth = edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    const QRect area =
        edit.style()->subElementRect(QStyle::SE_LineEditContents, &option, &edit).marginsRemoved(edit.textMargins());
    return edit.fontMetrics().horizontalAdvance(edit.text()) > area.width() - 2 * 2;
}

// The shown spin boxes (date pickers among them) of the window that are
// narrower than their widest text needs ("až 12 / 20", "17.12.202"), named.
inline QStringList NarrowSpinBoxes(const QWidget &window)
{
    QStringList narrow;
    for (const QAbstractSpinBox *box : window.findChildren<QAbstractSpinBox *>())
        if (box->isVisible() && box->width() < box->sizeHint().width())
            narrow
                << QStringLiteral("%1: %2 < %3").arg(box->objectName()).arg(box->width()).arg(box->sizeHint().width());
    return narrow;
}
