/*
 * Keeps a tree of rows in one flat vector and serves it to Qt's views. A TTreeNode is a row's
 * position in FNodes, and NoNode stands for the invisible root whose children are FRoots. A
 * QModelIndex carries that number as its internal id, so IndexOf and NodeOf convert without a
 * search. Rows are appended by AddChild and removed only by Clear, so a number stays good until
 * then. A tick runs down the branch and then up through the tri-state ancestors, while texts and
 * looks come from callbacks whenever data is asked.
 */
#include "core/ui/TreeModel.h"

TTreeModel::TTreeModel(QObject *parent) : QAbstractItemModel(parent) {}

void TTreeModel::BeginUpdate()
{
    // Calls nest: only the outermost one starts the model reset, and each needs its EndUpdate, or
    // the views stay inside the reset.
    if (FUpdateDepth++ == 0)
        beginResetModel();
}

void TTreeModel::EndUpdate()
{
    // The first test keeps a surplus call from taking the depth below 0. From depth 2, one call
    // only lowers it to 1 and the next ends the reset.
    if (FUpdateDepth > 0 && --FUpdateDepth == 0)
        endResetModel();
}

void TTreeModel::Clear()
{
    // Within an outer update this only adds a level, so the views hear of one reset. Node numbers
    // handed out before are void afterwards, as new rows count from 0 again.
    BeginUpdate();
    FNodes.clear();
    FRoots.clear();
    EndUpdate();
}

TTreeNode TTreeModel::AddChild(TTreeNode parent, const TNodeData &data, TCheckType checkType, Qt::CheckState state)
{
    std::vector<TTreeNode> &siblings = parent == NoNode ? FRoots : FNodes[parent].Children;
    const int row = static_cast<int>(siblings.size());
    // During an update the pending reset covers the new row. Otherwise Qt wants beginInsertRows
    // before the data changes and endInsertRows after; the row goes last, so with three siblings
    // it is row 3.
    if (!Updating())
        beginInsertRows(parent == NoNode ? QModelIndex() : IndexOf(parent), row, row);
    // The size before the push is the new row's number. Its check state is stored as given, and no
    // parent's state is worked out from it here.
    const TTreeNode node = static_cast<TTreeNode>(FNodes.size());
    FNodes.push_back(TNode{data, parent, row, checkType, state, {}});
    // FNodes may have moved: take the siblings again.
    (parent == NoNode ? FRoots : FNodes[parent].Children).push_back(node);
    if (!Updating())
        endInsertRows();
    return node;
}

const std::vector<TTreeNode> &TTreeModel::Children(TTreeNode node) const
{
    return node == NoNode ? FRoots : FNodes[node].Children;
}

const std::vector<TTreeNode> &TTreeModel::SiblingsOf(TTreeNode node) const
{
    // A top-level row has the parent NoNode, which Children answers with FRoots, so roots need no
    // case of their own. The node itself must be a real row.
    return Children(FNodes[node].Parent);
}

TTreeNode TTreeModel::PrevSibling(TTreeNode node) const
{
    if (node == NoNode)
        return NoNode;
    // Row stays right without renumbering because siblings are only ever appended.
    const int row = FNodes[node].Row;
    return row > 0 ? SiblingsOf(node)[row - 1] : NoNode;
}

TTreeNode TTreeModel::NextSibling(TTreeNode node) const
{
    if (node == NoNode)
        return NoNode;
    const auto &siblings = SiblingsOf(node);
    const size_t row = static_cast<size_t>(FNodes[node].Row) + 1;
    return row < siblings.size() ? siblings[row] : NoNode;
}

TTreeNode TTreeModel::First() const
{
    return FRoots.empty() ? NoNode : FRoots.front();
}

TTreeNode TTreeModel::Last() const
{
    if (FRoots.empty())
        return NoNode;
    TTreeNode node = FRoots.back();
    while (!FNodes[node].Children.empty())
        node = FNodes[node].Children.back();
    return node;
}

TTreeNode TTreeModel::Next(TTreeNode node) const
{
    if (node == NoNode)
        return NoNode;
    // Children come before siblings. With A holding B and C, followed by D, the order is A, B, C,
    // D: from C the loop climbs to A and finds its sibling D.
    if (!FNodes[node].Children.empty())
        return FNodes[node].Children.front();
    while (node != NoNode) {
        const TTreeNode sibling = NextSibling(node);
        if (sibling != NoNode)
            return sibling;
        node = FNodes[node].Parent;
    }
    return NoNode;
}

TTreeNode TTreeModel::Prev(TTreeNode node) const
{
    if (node == NoNode)
        return NoNode;
    // The reverse of Next: the row before is the deepest last descendant of the previous sibling,
    // or the parent when there is no such sibling.
    TTreeNode previous = PrevSibling(node);
    if (previous == NoNode)
        return FNodes[node].Parent;
    while (!FNodes[previous].Children.empty())
        previous = FNodes[previous].Children.back();
    return previous;
}

QModelIndex TTreeModel::IndexOf(TTreeNode node, int column) const
{
    // A number past the end, such as one kept over a Clear, gives an invalid index instead of a
    // read outside FNodes.
    if (node == NoNode || node >= NodeCount())
        return {};
    return createIndex(FNodes[node].Row, column, static_cast<quintptr>(node));
}

TTreeNode TTreeModel::NodeOf(const QModelIndex &index) const
{
    // The internal id of another model's index, a proxy's for example, is no node number here, so
    // such an index counts as no row.
    if (!index.isValid() || index.model() != this)
        return NoNode;
    return static_cast<TTreeNode>(index.internalId());
}

void TTreeModel::NotifyCheck(TTreeNode node)
{
    const QModelIndex index = IndexOf(node);
    emit dataChanged(index, index, {Qt::CheckStateRole});
}

void TTreeModel::SetSubtreeState(TTreeNode node, Qt::CheckState state)
{
    for (TTreeNode child : FNodes[node].Children) {
        // A row without a box also shields everything below it: its branch is not entered.
        if (FNodes[child].CheckType == TCheckType::None)
            continue;
        if (FNodes[child].Check != state) {
            FNodes[child].Check = state;
            NotifyCheck(child);
        }
        SetSubtreeState(child, state);
    }
}

void TTreeModel::UpdateParentStates(TTreeNode node)
{
    // Climbs from the node's parent and ends at the first ancestor that is not tri-state; rows
    // above that one are left alone.
    for (TTreeNode parent = FNodes[node].Parent; parent != NoNode; parent = FNodes[parent].Parent) {
        if (FNodes[parent].CheckType != TCheckType::TriState)
            return;
        bool anyChecked = false, anyUnchecked = false;
        for (TTreeNode child : FNodes[parent].Children) {
            if (FNodes[child].CheckType == TCheckType::None)
                continue;
            // A partly ticked child sets both flags, so its parent is partly ticked too. If no
            // child has a box, neither is set and the parent becomes unticked.
            anyChecked |= FNodes[child].Check != Qt::Unchecked;
            anyUnchecked |= FNodes[child].Check != Qt::Checked;
        }
        const Qt::CheckState state = anyChecked && anyUnchecked ? Qt::PartiallyChecked
                                     : anyChecked               ? Qt::Checked
                                                                : Qt::Unchecked;
        // Ancestors further up depend on this state, so when it stays the same they need no new
        // look.
        if (state == FNodes[parent].Check)
            return;
        FNodes[parent].Check = state;
        NotifyCheck(parent);
    }
}

void TTreeModel::ShowCheckState(TTreeNode node, Qt::CheckState state)
{
    if (node == NoNode || FNodes[node].CheckType == TCheckType::None || FNodes[node].Check == state)
        return;
    // A partial state is stored even for a plain CheckBox row, where SetCheckState would turn it
    // into Checked.
    FNodes[node].Check = state;
    NotifyCheck(node);
}

void TTreeModel::SetCheckState(TTreeNode node, Qt::CheckState state)
{
    if (node == NoNode || FNodes[node].CheckType == TCheckType::None)
        return;
    if (FNodes[node].CheckType == TCheckType::TriState) {
        // A click on a partly ticked row ticks the whole branch.
        if (state == Qt::PartiallyChecked)
            state = Qt::Checked;
        SetSubtreeState(node, state);
    } else if (state == Qt::PartiallyChecked) {
        state = Qt::Checked;
    }
    if (FNodes[node].Check != state) {
        FNodes[node].Check = state;
        NotifyCheck(node);
    }
    // Must follow the change above, since the parents read this row's new state.
    UpdateParentStates(node);
    // Sent once per call and for this row only, even if its state was already the one asked for;
    // other rows changed with it send just dataChanged.
    emit NodeChecked(node);
}

void TTreeModel::SetColumns(std::vector<TTreeColumn> columns)
{
    beginResetModel();
    // One default column replaces an empty list: index() refuses columns from columnCount() on, so
    // without a column no row could be reached.
    FColumns = columns.empty() ? std::vector<TTreeColumn>{TTreeColumn{}} : std::move(columns);
    endResetModel();
}

void TTreeModel::RefreshAll()
{
    // Without rows the last corner would be row -1, which has no valid index.
    if (FNodes.empty())
        return;
    // A range of more than one cell repaints the whole view, children included.
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

QModelIndex TTreeModel::index(int row, int column, const QModelIndex &parent) const
{
    if (row < 0 || column < 0 || column >= columnCount())
        return {};
    // An invalid parent becomes NoNode, so the top-level rows are looked up the same way as
    // children.
    const auto &children = Children(NodeOf(parent));
    if (static_cast<size_t>(row) >= children.size())
        return {};
    return createIndex(row, column, static_cast<quintptr>(children[row]));
}

QModelIndex TTreeModel::parent(const QModelIndex &child) const
{
    const TTreeNode node = NodeOf(child);
    if (node == NoNode)
        return {};
    return IndexOf(FNodes[node].Parent);
}

int TTreeModel::rowCount(const QModelIndex &parent) const
{
    // By Qt's convention only the first column has children; the other cells of a row report none.
    if (parent.isValid() && parent.column() != 0)
        return 0;
    return static_cast<int>(Children(NodeOf(parent)).size());
}

int TTreeModel::columnCount(const QModelIndex &) const
{
    return static_cast<int>(FColumns.size());
}

TCellLook TTreeModel::LookOf(TTreeNode node, int column) const
{
    TCellLook look;
    // Runs anew for each look role that data() is asked, so several times for one drawn cell; the
    // callback should be quick.
    if (OnGetLook)
        OnGetLook(FNodes[node].Data, column, look);
    return look;
}

QVariant TTreeModel::data(const QModelIndex &index, int role) const
{
    const TTreeNode node = NodeOf(index);
    if (node == NoNode)
        return {};
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        return OnGetText ? OnGetText(FNodes[node].Data, column) : QString();
    case Qt::CheckStateRole:
        if (column == 0 && FNodes[node].CheckType != TCheckType::None)
            return FNodes[node].Check;
        return {};
    case Qt::TextAlignmentRole:
        return static_cast<int>(FColumns[column].Alignment);
    case Qt::ForegroundRole: {
        const QColor color = LookOf(node, column).TextColor;
        return color.isValid() ? QVariant(color) : QVariant();
    }
    case Qt::BackgroundRole: {
        const QColor color = LookOf(node, column).Background;
        return color.isValid() ? QVariant(color) : QVariant();
    }
    case Qt::FontRole: {
        const TCellLook look = LookOf(node, column);
        // A plain cell returns nothing and so keeps the view's own font; BaseFont counts only for
        // bold or italic cells.
        if (!look.Bold && !look.Italic)
            return {};
        QFont font = BaseFont;
        font.setBold(look.Bold);
        font.setItalic(look.Italic);
        return font;
    }
    case Qt::DecorationRole: {
        const QIcon icon = LookOf(node, column).Icon;
        return icon.isNull() ? QVariant() : QVariant(icon);
    }
    case Qt::ToolTipRole: {
        const QString hint = LookOf(node, column).Hint;
        return hint.isEmpty() ? QVariant() : QVariant(hint);
    }
    default:
        return {};
    }
}

bool TTreeModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    const TTreeNode node = NodeOf(index);
    if (node == NoNode || role != Qt::CheckStateRole || ReadOnly)
        return false;
    // The owner decides what the click does, so no state is changed here, yet the edit is reported
    // as handled.
    if (OnCheckClicked) {
        OnCheckClicked(node, static_cast<Qt::CheckState>(value.toInt()));
        return true;
    }
    SetCheckState(node, static_cast<Qt::CheckState>(value.toInt()));
    return true;
}

Qt::ItemFlags TTreeModel::flags(const QModelIndex &index) const
{
    const TTreeNode node = NodeOf(index);
    if (node == NoNode)
        return Qt::NoItemFlags;
    Qt::ItemFlags result = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // ReadOnly takes away only the clicking: data() still returns the state, so the box stays
    // visible.
    if (index.column() == 0 && FNodes[node].CheckType != TCheckType::None && !ReadOnly)
        result |= Qt::ItemIsUserCheckable;
    return result;
}

QVariant TTreeModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return {};
    if (role == Qt::DisplayRole)
        return FColumns[section].Caption;
    if (role == Qt::TextAlignmentRole) {
        const TTreeColumn &column = FColumns[section];
        return static_cast<int>(column.HeaderAlignment ? column.HeaderAlignment : column.Alignment);
    }
    return {};
}
