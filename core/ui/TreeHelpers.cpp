/*
 * Helpers that work on a tree list through its public calls and store nothing themselves. Around a
 * reload the data goes as keys, not as nodes: TreeSaveTopNode and TreeReselectKey are called while
 * the old rows are still there, the tree is refilled, and TreeRestoreTopAndSelection looks the
 * keys up among the new rows. The functions that return row data share DataOf, which turns NoNode
 * into nullptr. The name search walks the tree in order, counts matching names and selects through
 * the tree, and the two size functions add up style and font measures.
 */
#include "core/ui/TreeHelpers.h"

#include "core/rules/OwnerNames.h"
#include "core/ui/Colors.h"
#include "core/ui/SearchBar.h"

#include <QHeaderView>
#include <QStyle>
#include <QTimer>
#include <algorithm>

bool TreeIsEmpty(const TTreeList *tree)
{
    return tree->First() == NoNode;
}

void TreeSelectFirst(TTreeList *tree)
{
    const TTreeNode first = tree->First();
    if (first == NoNode)
        return;
    // Scrolling comes first: Select ends with a scroll that moves the view no further than needed,
    // so a row already at the top stays there.
    tree->SetTopNode(first);
    tree->Select(first);
}

void TreeSelectLast(TTreeList *tree)
{
    // There is no test for NoNode here: Select takes NoNode as a request to clear the selection,
    // whereas TreeSelectFirst leaves the selection alone when there is no first row.
    tree->Select(tree->Last());
}

TNodeData TreeSaveTopNode(const TTreeList *tree)
{
    const TTreeNode top = tree->TopNode();
    return top == NoNode ? TNodeData{nkNone, -1, 0} : tree->Data(top);
}

// Call this before the rows are cleared, because -3 reads the present selection and its
// neighbours. A selectId of -4 has no case of its own: it takes the default branch and yields id
// -4, which TreeRestoreTopAndSelection tests first, whatever the kind.
TNodeData TreeReselectKey(const TTreeList *tree, int selectId, const TNodeData &currentKey, TNodeKind kind)
{
    switch (selectId) {
    case -3: {
        const TTreeNode selected = tree->Selected();
        if (selected == NoNode)
            return TNodeData{nkNone, 0, 0};
        TTreeNode neighbour = tree->NextSibling(selected);
        // With no next sibling the row before in tree order is taken. For an only child that is
        // its parent, so the key returned may be of another kind than the selected row.
        if (neighbour == NoNode)
            neighbour = tree->Prev(selected);
        return neighbour == NoNode ? TNodeData{nkNone, 0, 0} : tree->Data(neighbour);
    }
    case -2:
    case -1:
        return TNodeData{nkNone, selectId, 0};
    case 0:
        return currentKey;
    default:
        return TNodeData{kind, selectId, 0};
    }
}

void TreeSelectNode(TTreeList *tree, TNodeKind kind, int32_t id)
{
    const TTreeNode node = tree->FindNode(kind, id);
    // When the row is not found the present selection stays; passing NoNode on to Select would
    // clear it.
    if (node != NoNode)
        tree->Select(node);
}

void TreeSelectByKey(TTreeList *tree, const TNodeData &topKey, const TNodeData &selectKey)
{
    // The result needs no check, since SetTopNode ignores NoNode and the view then stays where it
    // is.
    tree->SetTopNode(tree->FindNodeByIndex(topKey.Kind, topKey.Index));
    const TTreeNode node = tree->FindNodeByIndex(selectKey.Kind, selectKey.Index);
    if (node != NoNode)
        tree->Select(node);
}

void TreeRestoreTopAndSelection(TTreeList *tree, const TNodeData &selectKey, const TNodeData &topKey, int selectId)
{
    // The special ids are tested before any lookup, and on these paths topKey is not used:
    // selecting the last or first row decides where the view scrolls.
    if (selectKey.Id == -4) {
        TreeSelectLast(tree);
        return;
    }
    if (selectKey.Id == -2 || selectKey.Id == -1) {
        TreeSelectFirst(tree);
        return;
    }
    tree->SetTopNode(tree->FindNode(topKey.Kind, topKey.Id));
    const TTreeNode node = tree->FindNode(selectKey.Kind, selectKey.Id);
    if (node != NoNode)
        tree->Select(node);
    else if (selectId == -4)
        TreeSelectLast(tree);
    else if (selectId == -2 || selectId == -1)
        TreeSelectFirst(tree);
}

QString TreeSelectedText(const TTreeList *tree, int column, int secondColumn)
{
    const TTreeNode node = tree->Selected();
    if (node == NoNode)
        return {};
    QString text = tree->Text(node, column);
    // The default secondColumn of -1 is out of range, for which Text returns an empty string, so
    // the first text is returned alone.
    const QString second = tree->Text(node, secondColumn);
    if (!second.isEmpty())
        text = text.isEmpty() ? second : text + QStringLiteral("  -  ") + second;
    return text;
}

TNodeKind TreeSelectedKind(const TTreeList *tree)
{
    const TTreeNode node = tree->Selected();
    return node == NoNode ? nkNone : tree->Data(node).Kind;
}

static const TNodeData *DataOf(const TTreeList *tree, TTreeNode node)
{
    // The pointer leads to the data the tree returns by reference, not to a copy. Copy what is
    // needed before the rows are changed.
    return node == NoNode ? nullptr : &tree->Data(node);
}

const TNodeData *TreeSelectedData(const TTreeList *tree)
{
    return DataOf(tree, tree->Selected());
}

const TNodeData *TreePrevSiblingData(const TTreeList *tree)
{
    return DataOf(tree, tree->PrevSibling(tree->Selected()));
}

const TNodeData *TreeNextSiblingData(const TTreeList *tree)
{
    return DataOf(tree, tree->NextSibling(tree->Selected()));
}

const TNodeData *TreeSiblingOfKind(const TTreeList *tree, TNodeKind kind, bool previous)
{
    const TNodeData *selected = TreeSelectedData(tree);
    // Testing the selection first also keeps NoNode from being passed to the sibling lookups
    // below.
    if (!selected || selected->Kind != kind)
        return nullptr;
    const TNodeData *sibling = previous ? TreePrevSiblingData(tree) : TreeNextSiblingData(tree);
    return sibling && sibling->Kind == kind ? sibling : nullptr;
}

const TNodeData *NodeNextSiblingData(const TTreeList *tree, TTreeNode row)
{
    return DataOf(tree, tree->NextSibling(row));
}

const TNodeData *NodeParentData(const TTreeList *tree, TTreeNode row)
{
    return row == NoNode ? nullptr : DataOf(tree, tree->Parent(row));
}

const TNodeData *TreeParentDataOf(const TTreeList *tree, TTreeNode row)
{
    return NodeParentData(tree, row);
}

int TreeSearchByName(TTreeList *tree, TNodeKind kind, QString searchText, bool prefixMode,
                     const std::function<QStringList(const TNodeData &)> &namesOfRow, int wanted)
{
    if (wanted == 0)
        return 0;
    // One star is removed from the local copy of the text. With "*hof" the search is for "hof"
    // anywhere, so "Neuhof" matches too.
    if (searchText.startsWith(QLatin1Char('*'))) {
        searchText.remove(0, 1);
        prefixMode = false;
    }
    int matchCount = 0;
    for (TTreeNode node = tree->First(); node != NoNode; node = tree->Next(node)) {
        if (tree->Data(node).Kind != kind)
            continue;
        for (const QString &name : namesOfRow(tree->Data(node))) {
            const bool matches = prefixMode ? name.startsWith(searchText, Qt::CaseInsensitive)
                                            : name.contains(searchText, Qt::CaseInsensitive);
            if (!matches)
                continue;
            // The loop goes on after the wanted match so that the total is returned. If row A has
            // two matching names and row B one, wanted 1 and 2 both select A, wanted 3 selects B,
            // and the result is 3 each time. A wanted above the total selects nothing.
            if (++matchCount == wanted)
                tree->Select(node);
        }
    }
    if (matchCount > 0 && wanted == 1)
        SearchTimer()->start();
    return matchCount;
}

void TreeSearchByOwnerName(TTreeList *tree, TNodeKind kind, const QString &searchText, bool prefixMode,
                           const std::vector<TPersonRec> &persons, const std::vector<TOwnerRec> &ownerships,
                           int &matchCount, int wanted)
{
    // The lambda refers to both lists without copying them, and it is called only while
    // TreeSearchByName runs.
    matchCount = TreeSearchByName(
        tree, kind, searchText, prefixMode,
        [&](const TNodeData &row) { return OwnerNamesOfRow(row, ownerships, persons); }, wanted);
}

int TreeHeightForRows(const TTreeList *tree, int rows)
{
    // A row is as high as its text or check box, with the focus frame's
    // margins and a little to spare.
    const QStyle *style = tree->style();
    const int content =
        std::max(tree->fontMetrics().height(), style->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, tree));
    // With a text height of 16, a check box of 13 and a margin of 1, a row is 16 + 2 + 2 = 20. Ten
    // rows under a header of 22 in a frame of 1 then give 22 + 200 + 2 = 224.
    const int row = content + 2 * style->pixelMetric(QStyle::PM_FocusFrameVMargin, nullptr, tree) + 2;
    const int header = tree->header()->isHidden() ? 0 : tree->header()->sizeHint().height();
    return header + rows * row + 2 * tree->frameWidth();
}

// Call this once the rows are filled and expanded: ColumnTextWidth measures the cells of the rows
// shown and leaves out the captions. The scroll bar's width is added whether or not the bar is
// showing.
int TreeWidthForTexts(const TTreeList *tree)
{
    const std::vector<TTreeColumn> &columns = tree->Columns();
    int width = 0;
    for (int c = 0; c < static_cast<int>(columns.size()); ++c)
        width += std::max(columns[c].Width, tree->ColumnTextWidth(c));
    return width + tree->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, tree) + 2 * tree->frameWidth();
}

void BoldGroupRowLook(TCellLook &look)
{
    // The remaining fields of look, such as its lines and its selected background, stay as the
    // caller set them.
    look.Bold = true;
    look.TextColor = GroupRowTextColor;
    look.Background = GroupRowColor;
}
