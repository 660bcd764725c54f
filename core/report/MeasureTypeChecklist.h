#pragma once
// A report dialog's list of the measure types of one category to tick: one
// row a type by the types' order, all ticked at the start, an unticked row
// greyed.

#include "db/tables/MeasureTypes.h"

#include <vector>

class TTreeList;

// The rows show the types' names read from types, which must outlive the list.
void FillMeasureTypeChecklist(TTreeList *list, const std::vector<TMeasureTypeRec> &types, TMeasureCategory category);
// The ids of the ticked types, in the list's order.
std::vector<int32_t> TickedMeasureTypeIds(const TTreeList &list);
