#pragma once
// The rows the services trees begin with: one row per service group, in
// list order, and below each its services in list order; the group rows'
// look, bold navy on cream.

#include "core/ui/TreeList.h"
#include "db/tables/Services.h"

#include <functional>

// kindOf gives a service's row kind (nkService when not given).
void AddServiceRows(TTreeList *tree, const TServiceGroupList &groups, const TServiceList &services,
                    const std::function<TNodeKind(const TServiceRec &)> &kindOf = {});
// The name of a group row or a service row (by the row's index).
QString ServiceRowText(const TNodeData &data, const TServiceGroupList &groups, const TServiceList &services);
void GroupRowLook(TCellLook &look);
