/*
 * Fills a tree with group and service rows and supplies the text and look they are drawn with.
 * Each row carries its record's position in the list it was built from, so ServiceRowText needs
 * the same lists in the same order as AddServiceRows had.
 */
#include "services/ServiceTree.h"

#include "core/ui/Colors.h"

void AddServiceRows(TTreeList *tree, const TServiceGroupList &groups, const TServiceList &services,
                    const std::function<TNodeKind(const TServiceRec &)> &kindOf)
{
    for (size_t g = 0; g < groups.size(); ++g) {
        const int32_t groupId = groups[g].ServiceGroupId;
        const TTreeNode group = tree->AddChild(NoNode, {nkServiceGroup, groupId, static_cast<int32_t>(g)});
        // A service whose group is not among groups gets no row.
        for (size_t s = 0; s < services.size(); ++s)
            if (services[s].ServiceGroupId == groupId)
                tree->AddChild(
                    group, {kindOf ? kindOf(services[s]) : nkService, services[s].ServiceId, static_cast<int32_t>(s)});
    }
}

QString ServiceRowText(const TNodeData &data, const TServiceGroupList &groups, const TServiceList &services)
{
    switch (data.Kind) {
    case nkServiceGroup:
        return groups[data.Index].Name;
    case nkService:
    case nkServiceWithoutRooms:
        return services[data.Index].Name;
    default:
        return QString();
    }
}

void GroupRowLook(TCellLook &look)
{
    look.Bold = true;
    look.TextColor = GroupRowTextColor;
    look.Background = GroupRowColor;
}
