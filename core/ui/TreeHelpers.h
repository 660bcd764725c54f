#pragma once
// The tree-list mechanics every agenda form repeats: keeping the top row and
// the selection across a reload, selecting rows, reading the selected row and
// its neighbours, and the incremental search by name.

#include "core/ui/TreeList.h"
#include "db/tables/Owners.h"
#include "db/tables/Persons.h"

#include <QStringList>
#include <functional>

bool TreeIsEmpty(const TTreeList *tree);
void TreeSelectFirst(TTreeList *tree); // also makes it the top row
void TreeSelectLast(TTreeList *tree);
// The key of the row at the top of the view; kind 0 and id -1 when none.
TNodeData TreeSaveTopNode(const TTreeList *tree);
// The key of the row to select after a reload:
//  -3: the next sibling of the selected row, else the row before it in tree
//      order (kind 0, id 0 when neither exists);
//  -2, -1: kind 0 and id selectId; 0: currentKey; other: kind with id selectId.
TNodeData TreeReselectKey(const TTreeList *tree, int selectId, const TNodeData &currentKey, TNodeKind kind);
void TreeSelectNode(TTreeList *tree, TNodeKind kind, int32_t id);
// By kind and index: topKey's row becomes the top row, selectKey's is selected.
void TreeSelectByKey(TTreeList *tree, const TNodeData &topKey, const TNodeData &selectKey);
// By kind and id, with the fallbacks -4 (last row) and -2/-1 (first row).
void TreeRestoreTopAndSelection(TTreeList *tree, const TNodeData &selectKey, const TNodeData &topKey, int selectId);

// The text of the selected row in column, then "  -  " and its text in
// secondColumn when that column exists and has a text.
QString TreeSelectedText(const TTreeList *tree, int column, int secondColumn = -1);
TNodeKind TreeSelectedKind(const TTreeList *tree);
// nullptr when there is no such row.
const TNodeData *TreeSelectedData(const TTreeList *tree);
const TNodeData *TreePrevSiblingData(const TTreeList *tree);
const TNodeData *TreeNextSiblingData(const TTreeList *tree);
// The previous (or next) sibling of the selected row when both are rows of
// kind: the neighbour a record of that kind swaps its place with.
const TNodeData *TreeSiblingOfKind(const TTreeList *tree, TNodeKind kind, bool previous);
const TNodeData *NodeNextSiblingData(const TTreeList *tree, TTreeNode row);
const TNodeData *NodeParentData(const TTreeList *tree, TTreeNode row);
const TNodeData *TreeParentDataOf(const TTreeList *tree, TTreeNode row);

// Incremental search over the rows of one kind: namesOfRow gives the names a
// row is known by (a room: the last names of its owners; an owner: the last
// name of its person). A leading "*" switches prefixMode off. Every matching
// name counts; the row whose match brings the count to wanted is selected.
// Returns the number of matches. A first search (wanted 1) that found
// something starts the search timer.
int TreeSearchByName(TTreeList *tree, TNodeKind kind, QString searchText, bool prefixMode,
                     const std::function<QStringList(const TNodeData &)> &namesOfRow, int wanted);
// The search of the house trees: room rows by the last names of all owners
// of the room, owner rows by their person's last name.
void TreeSearchByOwnerName(TTreeList *tree, TNodeKind kind, const QString &searchText, bool prefixMode,
                           const std::vector<TPersonRec> &persons, const std::vector<TOwnerRec> &ownerships,
                           int &matchCount, int wanted);

// The height at which the list shows that many rows whole, with its header
// and frame: what a list needs for a window to open large enough for it.
int TreeHeightForRows(const TTreeList *tree, int rows);
// The width at which the list shows the longest text of each column whole
// (a column at least as wide as it was set), beside its vertical scroll bar.
int TreeWidthForTexts(const TTreeList *tree);

// The look of a group row: bold navy on cream.
void BoldGroupRowLook(TCellLook &look);
