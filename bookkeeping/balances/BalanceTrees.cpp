/*
 * Stateless helpers that assemble balance trees, their popups and total labels from Qt widgets.
 * Nothing is kept between calls: the tree, menu and labels end up owned by Qt parents, so callers
 * hold plain pointers. A popup only follows the enabled state of its action, which the dialog must
 * keep current.
 */
#include "bookkeeping/balances/BalanceTrees.h"

#include "core/base/AmountFormat.h"
#include "core/ui/TreeList.h"
#include "core/ui/WidgetHelpers.h"

#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>

TTreeList *NewBalanceTree(QWidget *owner, const char *name, std::vector<TTreeColumn> columns, int nameColumn)
{
    auto *tree = new TTreeList(owner);
    tree->setObjectName(QString::fromLatin1(name));
    bool captions = false;
    // Looked at before SetColumns, because the move there leaves the vector's contents
    // unspecified.
    for (const TTreeColumn &column : columns)
        captions = captions || !column.Caption.isEmpty();
    tree->SetColumns(std::move(columns));
    tree->SetCutFillColumn(nameColumn);
    tree->SetHeaderShown(captions);
    tree->setRootIsDecorated(false);
    tree->setItemsExpandable(false);
    tree->setExpandsOnDoubleClick(false);
    return tree;
}

TTreeColumn AmountColumn(int width, const QString &caption)
{
    TTreeColumn column;
    column.Caption = caption;
    column.Width = width;
    column.Alignment = Qt::AlignRight | Qt::AlignVCenter;
    return column;
}

void AddEditPopup(TTreeList *tree, QAction *edit)
{
    auto *menu = new QMenu(tree);
    menu->addAction(edit);
    QObject::connect(menu, &QMenu::aboutToShow, menu, [menu] { PreparePopupMenu(menu); });
    tree->setContextMenuPolicy(Qt::CustomContextMenu);
    // The state is read at the moment of the right click, so a disabled action opens no menu at
    // all. The position comes in viewport coordinates for a scroll area, hence the mapping through
    // viewport().
    QObject::connect(tree, &QWidget::customContextMenuRequested, menu, [tree, menu, edit](const QPoint &pos) {
        if (edit->isEnabled())
            menu->popup(tree->viewport()->mapToGlobal(pos));
    });
}

QLabel *AddTotalRow(QGridLayout *grid, int row, int column, const QString &caption, const char *name,
                    QLabel **captionLabel)
{
    auto *label = new QLabel(caption);
    auto *value = new QLabel;
    value->setObjectName(QString::fromLatin1(name));
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont bold = value->font();
    bold.setBold(true);
    value->setFont(bold);
    label->setBuddy(value);
    // The labels are created without a parent; the grid hands them to the widget it is installed
    // on.
    grid->addWidget(label, row, column);
    grid->addWidget(value, row, column + 1);
    if (captionLabel)
        *captionLabel = label;
    return value;
}

void ShowTotal(QLabel *label, double amount)
{
    label->setText(FormatAmountN(2, amount));
}
