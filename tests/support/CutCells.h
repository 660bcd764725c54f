#pragma once
// The cells of a list that show less than their whole text: the text and the
// column of each cell that its column cuts (drawn with "…"), of every row the
// list shows (the rows below a collapsed row are not shown).
//
//   EXPECT_EQ(CutCells(*tab->vst), QStringList());

#include <QAbstractItemView>
#include <QStringList>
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

} // namespace cut_cells

inline QStringList CutCells(const QTreeView &tree)
{
    QStringList cut;
    const QAbstractItemModel &model = *tree.model();
    const QStyleOptionViewItem options = cut_cells::TViewOptions::Of(tree);
    const std::function<void(const QModelIndex &)> walk = [&](const QModelIndex &parent) {
        for (int row = 0; row < model.rowCount(parent); ++row) {
            for (int column = 0; column < model.columnCount(parent); ++column) {
                const QModelIndex cell = model.index(row, column, parent);
                if (tree.isColumnHidden(column) || cell.data().toString().isEmpty())
                    continue;
                QStyleOptionViewItem option = options;
                option.rect = tree.visualRect(cell);
                const int needed = tree.itemDelegateForIndex(cell)->sizeHint(option, cell).width();
                if (needed > tree.visualRect(cell).width())
                    cut << QStringLiteral("%1 @ %2").arg(cell.data().toString()).arg(column);
            }
            const QModelIndex first = model.index(row, 0, parent);
            if (tree.isExpanded(first))
                walk(first);
        }
    };
    walk(tree.rootIndex());
    return cut;
}
