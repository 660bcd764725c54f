#pragma once
// The rows of a tree list: each row carries only its TNodeData (and its check
// state); texts and looks are asked of the owning tab when a cell is drawn.

#include "core/base/NodeData.h"

#include <QAbstractItemModel>
#include <QColor>
#include <QFont>
#include <QIcon>
#include <QString>
#include <functional>
#include <vector>

using TTreeNode = int;
inline constexpr TTreeNode NoNode = -1;

enum class TCheckType : uint8_t { None, CheckBox, TriState };

struct TTreeColumn {
    QString Caption;
    int Width = 100;
    Qt::Alignment Alignment = Qt::AlignLeft | Qt::AlignVCenter;
    int Tag = 0;                        // free for the tab (e.g. a service id of a generated column)
    Qt::Alignment HeaderAlignment = {}; // the caption's; none: the column's Alignment
};

// How one cell is drawn; an invalid colour keeps the default.
struct TCellLook {
    QColor TextColor;
    QColor Background;
    bool Bold = false;
    bool Italic = false;
    QString Hint;
    // A picture before the cell's text; none when null.
    QIcon Icon;
    // A selected row keeps this tint instead of the selection colour.
    QColor SelectedBackground;
    // Grid lines drawn in LineColor at the right edge and under the cell.
    bool LineRight = false;
    bool LineBelow = false;
    QColor LineColor{160, 160, 160};
};

using TGetTextFn = std::function<QString(const TNodeData &, int column)>;
using TGetLookFn = std::function<void(const TNodeData &, int column, TCellLook &)>;

class TTreeModel : public QAbstractItemModel {
    Q_OBJECT
public:
    explicit TTreeModel(QObject *parent = nullptr);

    TGetTextFn OnGetText;
    TGetLookFn OnGetLook;
    QFont BaseFont;
    bool ReadOnly = false;

    // Rows.
    void BeginUpdate();
    void EndUpdate();
    bool Updating() const { return FUpdateDepth > 0; }
    void Clear();
    TTreeNode AddChild(TTreeNode parent, const TNodeData &data, TCheckType checkType = TCheckType::None,
                       Qt::CheckState state = Qt::Unchecked);
    int NodeCount() const { return static_cast<int>(FNodes.size()); }
    const TNodeData &Data(TTreeNode node) const { return FNodes[node].Data; }
    TTreeNode Parent(TTreeNode node) const { return FNodes[node].Parent; }
    const std::vector<TTreeNode> &Children(TTreeNode node) const;
    TTreeNode PrevSibling(TTreeNode node) const;
    TTreeNode NextSibling(TTreeNode node) const;
    TTreeNode First() const;
    TTreeNode Last() const;               // the last row in tree order
    TTreeNode Next(TTreeNode node) const; // tree (pre-)order
    TTreeNode Prev(TTreeNode node) const;
    QModelIndex IndexOf(TTreeNode node, int column = 0) const;
    TTreeNode NodeOf(const QModelIndex &index) const;

    // Check boxes (tri-state rows follow their children and pass a click on).
    TCheckType CheckTypeOf(TTreeNode node) const { return FNodes[node].CheckType; }
    Qt::CheckState CheckStateOf(TTreeNode node) const { return FNodes[node].Check; }
    void SetCheckState(TTreeNode node, Qt::CheckState state);
    // Ticks that follow rules of their owner: while set, a click on a box
    // calls it (the row and the state clicked) instead of ticking the
    // branch, and the owner shows each row's state with ShowCheckState.
    std::function<void(TTreeNode, Qt::CheckState)> OnCheckClicked;
    // The row's state as given; no other row changes, nothing is emitted.
    void ShowCheckState(TTreeNode node, Qt::CheckState state);

    // Columns.
    void SetColumns(std::vector<TTreeColumn> columns);
    const std::vector<TTreeColumn> &Columns() const { return FColumns; }

    void RefreshAll(); // cells are asked again
    TCellLook LookOf(TTreeNode node, int column) const;

    // QAbstractItemModel
    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

signals:
    void NodeChecked(TTreeNode node);

private:
    struct TNode {
        TNodeData Data;
        TTreeNode Parent = NoNode;
        int Row = 0;
        TCheckType CheckType = TCheckType::None;
        Qt::CheckState Check = Qt::Unchecked;
        std::vector<TTreeNode> Children;
    };
    const std::vector<TTreeNode> &SiblingsOf(TTreeNode node) const;
    void SetSubtreeState(TTreeNode node, Qt::CheckState state);
    void UpdateParentStates(TTreeNode node);
    void NotifyCheck(TTreeNode node);

    std::vector<TNode> FNodes;
    std::vector<TTreeNode> FRoots;
    std::vector<TTreeColumn> FColumns{TTreeColumn{}};
    int FUpdateDepth = 0;
};
