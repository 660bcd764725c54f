#pragma once
// The trees of a price list's prices and of an advance plan's lines: one
// row per service group (in list order, also when it holds nothing, its
// name over the whole row), and below each the records of its services in
// their list's order.

#include "core/ui/TreeList.h"
#include "db/tables/Services.h"

#include <unordered_map>
#include <vector>

template <class TRec>
void AddRowsByServiceGroup(TTreeList *tree, const TServiceGroupList &groups, const TServiceList &services,
                           const std::vector<TRec> &records, TNodeKind kind)
{
    std::unordered_map<int32_t, int32_t> groupOfService;
    for (const TServiceRec &service : services)
        groupOfService[service.ServiceId] = service.ServiceGroupId;
    for (size_t g = 0; g < groups.size(); ++g) {
        const int32_t groupId = groups[g].ServiceGroupId;
        const TTreeNode group = tree->AddChild(NoNode, {nkServiceGroup, groupId, static_cast<int32_t>(g)});
        for (size_t i = 0; i < records.size(); ++i) {
            const auto found = groupOfService.find(records[i].ServiceId);
            if (found != groupOfService.end() && found->second == groupId)
                tree->AddChild(group, {kind, records[i].ServiceId, static_cast<int32_t>(i)});
        }
    }
}

// The group rows of such a tree, once built, span its columns: a group's
// name shows whole over the columns its row leaves empty.
inline void SpanServiceGroupRows(TTreeList *tree)
{
    for (TTreeNode node = tree->First(); node != NoNode; node = tree->Next(node))
        if (tree->Data(node).Kind == nkServiceGroup) {
            const QModelIndex index = tree->Model()->IndexOf(node);
            tree->setFirstColumnSpanned(index.row(), index.parent(), true);
        }
}

// The records in the tree's order (the order they are stored in).
template <class TRec>
std::vector<TRec> RecordsInTreeOrder(const TTreeList *tree, const std::vector<TRec> &records, TNodeKind kind)
{
    std::vector<TRec> ordered;
    for (TTreeNode node = tree->First(); node != NoNode; node = tree->Next(node))
        if (tree->Data(node).Kind == kind)
            ordered.push_back(records[tree->Data(node).Index]);
    return ordered;
}
