#pragma once
// The tree list of every agenda form: a QTreeView over a TTreeModel whose rows
// carry TNodeData. The owning form answers OnGetText and OnGetLook for the
// cells it shows; nothing else is stored per row, so large lists stay fast.

#include "core/base/AmountFormat.h"
#include "core/ui/TextAdvances.h"
#include "core/ui/TreeModel.h"

#include <QTreeView>
#include <array>
#include <functional>
#include <map>
#include <set>

class QHeaderView;
class QKeyEvent;

class TTreeList : public QTreeView {
    Q_OBJECT
public:
    explicit TTreeList(QWidget *parent = nullptr);

    TTreeModel *Model() const { return FModel; }

    // Texts and looks of the cells (the form's vstGetText, vstPaintText ...).
    void SetOnGetText(TGetTextFn fn) { FModel->OnGetText = std::move(fn); }
    void SetOnGetLook(TGetLookFn fn) { FModel->OnGetLook = std::move(fn); }
    // Keys typed into the tree; return true when the key was used.
    std::function<bool(QKeyEvent *)> OnKeyDown;

    // Columns; a single caption-less column by default. A list of one column
    // stretches it to the view's width; with several, each keeps its Width.
    // A column aligned right holds figures. A column of amounts is never
    // narrower than the widest amount, ±99 999 999,99 in bold unless set
    // otherwise (SetWidestAmount), nor than its caption, unless it is fitted
    // to its amounts. A column of other figures (prices, quantities, numbers)
    // is fitted to its cells and caption (SetFitColumns), as narrow as they
    // are. Columns of the same widths set again keep the widths they have,
    // one the user widened too.
    void SetColumns(std::vector<TTreeColumn> columns);
    const std::vector<TTreeColumn> &Columns() const { return FModel->Columns(); }
    void SetHeaderShown(bool shown);
    // Puts another header in place of the list's own (a report-style one,
    // ListHeader.h); a column the user widens there keeps that width too.
    void ReplaceHeader(QHeaderView *replacement);
    // The column of the rows' names takes the width the other columns leave
    // free in the view; a longer text widens it (the view then scrolls).
    void SetFillColumn(int column);
    // The same, but never wider than that: a longer name is cut with "…"
    // and the other columns (the amounts beside the names) stay in view.
    void SetCutFillColumn(int column);
    // The columns follow their longest texts: each is as wide as its Width,
    // or wider to show its longest text whole, narrower again once a wider
    // text is gone; a column the user widened keeps that width, wider only
    // while a longer text needs it. The fitted columns and the fill column are
    // measured over the rows shown whenever the rows are filled, asked again
    // (Repaint) or expanded: the widest text of each kind of cell is laid
    // out, not every row.
    void SetFitColumns(std::set<int> columns);
    // The widest amount that the figure columns not fitted show whole, in
    // place of ±KWidestAmount: a list whose amounts may be wider (entries
    // of billions) sets it.
    void SetWidestAmount(double amount);
    // The width that the column's longest text needs, of the rows shown.
    int ColumnTextWidth(int column) const { return ShownCellsWidth(column); }
    // The viewport's width with the rows laid out: less the vertical scroll
    // bar that they need and that shows only after the pending events.
    int RowsViewportWidth();
    // The width that the list needs to show its columns whole, the fill
    // column's longest text too, with its frame and vertical scroll bar.
    int NeededWidth() const;
    // The width by which the list is narrower than that, with the vertical
    // scroll bar its rows need (also one still to show); 0 when whole.
    int MissingWidth();

    // Rows. Build a list between BeginUpdate and EndUpdate.
    void BeginUpdate() { FModel->BeginUpdate(); }
    void EndUpdate();
    // The next filling (BeginUpdate ... EndUpdate) holds the rows shown now
    // in another order, as a re-sort does: the columns keep the widths
    // measured, and the rows are not measured again.
    void RefillInNewOrder() { FRefillInNewOrder = true; }
    void Clear() { FModel->Clear(); }
    TTreeNode AddChild(TTreeNode parent, const TNodeData &data, TCheckType checkType = TCheckType::None,
                       Qt::CheckState state = Qt::Unchecked)
    {
        return FModel->AddChild(parent, data, checkType, state);
    }
    int NodeCount() const { return FModel->NodeCount(); }
    const TNodeData &Data(TTreeNode node) const { return FModel->Data(node); }
    TTreeNode Parent(TTreeNode node) const { return FModel->Parent(node); }
    const std::vector<TTreeNode> &Children(TTreeNode node) const { return FModel->Children(node); }
    TTreeNode First() const { return FModel->First(); }
    TTreeNode Last() const { return FModel->Last(); }
    TTreeNode Next(TTreeNode node) const { return FModel->Next(node); }
    TTreeNode Prev(TTreeNode node) const { return FModel->Prev(node); }
    TTreeNode PrevSibling(TTreeNode node) const { return FModel->PrevSibling(node); }
    TTreeNode NextSibling(TTreeNode node) const { return FModel->NextSibling(node); }
    // The first row of that kind and id in tree order; NoNode when none.
    TTreeNode FindNode(TNodeKind kind, int32_t id) const;
    TTreeNode FindNodeByIndex(TNodeKind kind, int32_t index) const;
    QString Text(TTreeNode node, int column) const;

    // Expanding: rows of the kept kinds cannot be collapsed.
    void FullExpand();
    void SetKeepExpandedKinds(std::set<TNodeKind> kinds) { FKeepExpanded = std::move(kinds); }

    // Selection ("to select" means to select and focus the row).
    TTreeNode Selected() const;
    void Select(TTreeNode node);
    void ClearSelected();
    TTreeNode TopNode() const;
    void SetTopNode(TTreeNode node);
    // While false the selection is not drawn (a new record is being entered).
    void SetShowSelection(bool show);
    bool ShowsSelection() const { return FShowSelection; }

    // Check boxes.
    Qt::CheckState CheckState(TTreeNode node) const { return FModel->CheckStateOf(node); }
    void SetCheckState(TTreeNode node, Qt::CheckState state) { FModel->SetCheckState(node, state); }

    void SetReadOnly(bool readOnly) { FModel->ReadOnly = readOnly; }
    bool IsReadOnly() const { return FModel->ReadOnly; }

    // Cells are asked for their texts and looks again.
    void Repaint();

    void keyboardSearch(const QString &) override {} // the forms search themselves

signals:
    // The selection changed; node is the first selected row or NoNode.
    void NodeChanged(TTreeNode node);
    void NodeChecked(TTreeNode node);
    void MousePressed();
    // The columns were measured for the texts they show now.
    void ColumnsMeasured();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // After a click at: where it fell beside the rows and left no row
    // selected, no row stays current either.
    void ForgetCurrentBesideRows(const QPoint &at);
    // Keeps the widths the user gives columns in the header shown.
    void WatchWidthsByHand();
    // The widths the fitted columns' texts need, then the columns sized.
    void MeasureColumns();
    // The same once the pending events are handled: rows expanded one by
    // one are measured once.
    void MeasureColumnsSoon();
    void SizeColumns();
    // Resizes a column as the list sizes it, not the user.
    void ResizeColumn(int column, int width);
    // The width of the column's widest cell among the rows shown.
    int ShownCellsWidth(int column) const;
    // The width the columns need, the fill column's longest text too; a
    // last column stretched to the view's width counted or not.
    int ColumnsWidth(bool stretched) const;
    // The width that the widest amount needs in a figure column.
    int FigureWidth() const;
    bool IsFigureColumn(int column) const;

    TTreeModel *FModel;
    int FFillColumn = -1;
    bool FFillCuts = false; // the fill column cuts its longer texts
    std::set<int> FFitColumns;
    std::map<int, int> FTextWidths; // the least of the fill, fitted and figure columns
    // The cells' texts measured, in the list's font plain, italic, bold and
    // bold italic.
    mutable std::array<TTextAdvances, 4> FAdvances;
    bool FMeasureDue = false;
    bool FRefillInNewOrder = false;
    double FWidestAmount = KWidestAmount;
    std::map<int, int> FWidthsByHand; // the widths the user gave columns
    bool FSizing = false;             // while the list resizes a column itself
    std::set<TNodeKind> FKeepExpanded;
    bool FShowSelection = true;
};
