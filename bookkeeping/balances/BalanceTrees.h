#pragma once
// What both initial balances dialogs build alike: their trees with a
// right-aligned amount column, a context menu of the tree's edit action that
// shows it only when enabled, and the labels of their totals.

#include <QString>
#include <vector>

class QAction;
class QGridLayout;
class QLabel;
class QWidget;
class TTreeList;
struct TTreeColumn;

// A fully expanded tree of these columns; captions shown only when one has
// a caption. The names' column takes the width the others leave, a longer
// name ending with "…".
TTreeList *NewBalanceTree(QWidget *owner, const char *name, std::vector<TTreeColumn> columns, int nameColumn);
// Right-aligned amount column of that width.
TTreeColumn AmountColumn(int width, const QString &caption = QString());
void AddEditPopup(TTreeList *tree, QAction *edit);

// A total: its caption and its right-aligned value (named name) in a row
// of the grid at column; the value label is returned, the caption's into
// captionLabel when given.
QLabel *AddTotalRow(QGridLayout *grid, int row, int column, const QString &caption, const char *name,
                    QLabel **captionLabel = nullptr);
// The amount with two decimals and thousands separators.
void ShowTotal(QLabel *label, double amount);
