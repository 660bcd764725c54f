#pragma once
// The texts of the cost allocation tree: a cost row's key ("  70% =>
// Vykurovaná plocha") and the six numeric columns of a service row (sums
// over its cost rows) and of a cost row: house consumption, house cost,
// unit price or allocation units, the rooms' consumption, the rooms' cost
// and the difference; the cost rows carry the sums of their allocations.

#include "db/tables/Costs.h"
#include "db/tables/MeasureTypes.h"

#include <QString>
#include <vector>

inline constexpr int KCostTreeColumns = 7;

// The two-line headers of the columns.
QString CostTreeHeader(int column);
QString CostRowKeyText(const TCostRec &row, const std::vector<TMeasureTypeRec> &types);
QString ServiceCostText(int column, int32_t serviceId, const TCostList &costs);
// hasSecondKey: whether the row's service allocates by two keys.
QString CostRowText(int column, const TCostRec &row, bool hasSecondKey);
// The row's allocation units, units (its decimals, more when they have
// them), and its unit; the unit alone when it counts the rooms already as
// many ("8 bytov", not "8 8 bytov").
QString AllocationUnitsText(const TCostRec &row, double units);
