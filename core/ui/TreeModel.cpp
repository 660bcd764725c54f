#include "core/ui/TreeModel.h"

TTreeModel::TTreeModel(QObject *parent) : QAbstractItemModel(parent) {}

void TTreeModel::BeginUpdate()
{
    if (updateDepth_++ == 0)
        beginResetModel();
}

void TTreeModel::EndUpdate()
{
    if (updateDepth_ > 0 && --updateDepth_ == 0)
        endResetModel();
}

void TTreeModel::Clear()
{
    BeginUpdate();
    nodes_.clear();
    roots_.clear();
    EndUpdate();
}

TTreeNode TTreeModel::AddChild(TTreeNode parent, const TNodeData &data, TCheckType checkType, Qt::CheckState state)
{
    std::vector<TTreeNode> &siblings = parent == NoNode ? roots_ : nodes_[parent].Children;
    const int row = static_cast<int>(siblings.size());
    if (!Updating())
        beginInsertRows(parent == NoNode ? QModelIndex() : IndexOf(parent), row, row);
    const TTreeNode node = static_cast<TTreeNode>(nodes_.size());
    nodes_.push_back(TNode{data, parent, row, checkType, state, {}});
    // nodes_ may have moved: take the siblings again.
    (parent == NoNode ? roots_ : nodes_[parent].Children).push_back(node);
    if (!Updating())
        endInsertRows();
    return node;
}

const std::vector<TTreeNode> &TTreeModel::Children(TTreeNode node) const
{
    return node == NoNode ? roots_ : nodes_[node].Children;
}

const std::vector<TTreeNode> &TTreeModel::SiblingsOf(TTreeNode node) const
{
    return Children(nodes_[node].Parent);
}

TTreeNode TTreeModel::PrevSibling(TTreeNode node) const
{
    if (node == NoNode)
        return NoNode;
    const int row = nodes_[node].Row;
    return row > 0 ? SiblingsOf(node)[row - 1] : NoNode;
}

TTreeNode TTreeModel::NextSibling(TTreeNode node) const
{
    if (node == NoNode)
        return NoNode;
    const auto &siblings = SiblingsOf(node);
    const size_t row = static_cast<size_t>(nodes_[node].Row) + 1;
    return row < siblings.size() ? siblings[row] : NoNode;
}

TTreeNode TTreeModel::First() const
{
    return roots_.empty() ? NoNode : roots_.front();
}

TTreeNode TTreeModel::Last() const
{
    if (roots_.empty())
        return NoNode;
    TTreeNode node = roots_.back();
    while (!nodes_[node].Children.empty())
        node = nodes_[node].Children.back();
    return node;
}

TTreeNode TTreeModel::Next(TTreeNode node) const
{
    if (node == NoNode)
        return NoNode;
    if (!nodes_[node].Children.empty())
        return nodes_[node].Children.front();
    while (node != NoNode) {
        const TTreeNode sibling = NextSibling(node);
        if (sibling != NoNode)
            return sibling;
        node = nodes_[node].Parent;
    }
    return NoNode;
}

TTreeNode TTreeModel::Prev(TTreeNode node) const
{
    if (node == NoNode)
        return NoNode;
    TTreeNode previous = PrevSibling(node);
    if (previous == NoNode)
        return nodes_[node].Parent;
    while (!nodes_[previous].Children.empty())
        previous = nodes_[previous].Children.back();
    return previous;
}

QModelIndex TTreeModel::IndexOf(TTreeNode node, int column) const
{
    if (node == NoNode || node >= NodeCount())
        return {};
    return createIndex(nodes_[node].Row, column, static_cast<quintptr>(node));
}

TTreeNode TTreeModel::NodeOf(const QModelIndex &index) const
{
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
    for (TTreeNode child : nodes_[node].Children) {
        if (nodes_[child].CheckType == TCheckType::None)
            continue;
        if (nodes_[child].Check != state) {
            nodes_[child].Check = state;
            NotifyCheck(child);
        }
        SetSubtreeState(child, state);
    }
}

void TTreeModel::UpdateParentStates(TTreeNode node)
{
    for (TTreeNode parent = nodes_[node].Parent; parent != NoNode; parent = nodes_[parent].Parent) {
        if (nodes_[parent].CheckType != TCheckType::TriState)
            return;
        bool anyChecked = false, anyUnchecked = false;
        for (TTreeNode child : nodes_[parent].Children) {
            if (nodes_[child].CheckType == TCheckType::None)
                continue;
            anyChecked |= nodes_[child].Check != Qt::Unchecked;
            anyUnchecked |= nodes_[child].Check != Qt::Checked;
        }
        const Qt::CheckState state = anyChecked && anyUnchecked ? Qt::PartiallyChecked
                                     : anyChecked               ? Qt::Checked
                                                                : Qt::Unchecked;
        if (state == nodes_[parent].Check)
            return;
        nodes_[parent].Check = state;
        NotifyCheck(parent);
    }
}

void TTreeModel::SetCheckState(TTreeNode node, Qt::CheckState state)
{
    if (node == NoNode || nodes_[node].CheckType == TCheckType::None)
        return;
    if (nodes_[node].CheckType == TCheckType::TriState) {
        // A click on a partly ticked row ticks the whole branch.
        if (state == Qt::PartiallyChecked)
            state = Qt::Checked;
        SetSubtreeState(node, state);
    } else if (state == Qt::PartiallyChecked) {
        state = Qt::Checked;
    }
    if (nodes_[node].Check != state) {
        nodes_[node].Check = state;
        NotifyCheck(node);
    }
    UpdateParentStates(node);
    emit NodeChecked(node);
}

void TTreeModel::SetColumns(std::vector<TTreeColumn> columns)
{
    beginResetModel();
    columns_ = columns.empty() ? std::vector<TTreeColumn>{TTreeColumn{}} : std::move(columns);
    endResetModel();
}

void TTreeModel::RefreshAll()
{
    if (nodes_.empty())
        return;
    // A range of more than one cell repaints the whole view, children included.
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

QModelIndex TTreeModel::index(int row, int column, const QModelIndex &parent) const
{
    if (row < 0 || column < 0 || column >= columnCount())
        return {};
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
    return IndexOf(nodes_[node].Parent);
}

int TTreeModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid() && parent.column() != 0)
        return 0;
    return static_cast<int>(Children(NodeOf(parent)).size());
}

int TTreeModel::columnCount(const QModelIndex &) const
{
    return static_cast<int>(columns_.size());
}

TCellLook TTreeModel::LookOf(TTreeNode node, int column) const
{
    TCellLook look;
    if (OnGetLook)
        OnGetLook(nodes_[node].Data, column, look);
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
        return OnGetText ? OnGetText(nodes_[node].Data, column) : QString();
    case Qt::CheckStateRole:
        if (column == 0 && nodes_[node].CheckType != TCheckType::None)
            return nodes_[node].Check;
        return {};
    case Qt::TextAlignmentRole:
        return static_cast<int>(columns_[column].Alignment);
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
        if (!look.Bold && !look.Italic)
            return {};
        QFont font = BaseFont;
        font.setBold(look.Bold);
        font.setItalic(look.Italic);
        return font;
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
    SetCheckState(node, static_cast<Qt::CheckState>(value.toInt()));
    return true;
}

Qt::ItemFlags TTreeModel::flags(const QModelIndex &index) const
{
    const TTreeNode node = NodeOf(index);
    if (node == NoNode)
        return Qt::NoItemFlags;
    Qt::ItemFlags result = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (index.column() == 0 && nodes_[node].CheckType != TCheckType::None && !ReadOnly)
        result |= Qt::ItemIsUserCheckable;
    return result;
}

QVariant TTreeModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return {};
    if (role == Qt::DisplayRole)
        return columns_[section].Caption;
    if (role == Qt::TextAlignmentRole)
        return static_cast<int>(columns_[section].Alignment);
    return {};
}
