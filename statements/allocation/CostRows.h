#pragma once
// The cost rows of the allocation: one per allocable service and key, with
// the key's share of the house's cost and consumption, and the sums of
// their allocations.

#include "db/tables/Costs.h"
#include "db/tables/MeasureTypes.h"
#include "db/tables/Owners.h"
#include "db/tables/Rooms.h"
#include "db/tables/Services.h"

#include <vector>

// The fixed criteria that are allocation keys.
inline constexpr int32_t KPerRoomKey = 1;
inline constexpr int32_t KPersonsKey = 3;

// The service's key 1 or 2 (its type id, NullId when the service has none,
// and its share in per cent).
int32_t KeyTypeId(const TServiceRec &service, int keyNumber);
int32_t KeyPercentage(const TServiceRec &service, int keyNumber);

// The cost row of the key (CostId -1, the sums 0): the key's share of the
// house consumption (rounded to the service's decimals) and cost (to the
// cent), the units of the key.
TCostRec BuildCostRecord(int keyNumber, const TServiceRec &service, double houseConsumption, double houseCost,
                         const std::vector<TMeasureTypeRec> &types);

// The unit of the key's allocation units: "byt" per room (rewritten after
// the allocation), "osmes" per person and month, else the key's unit
// followed by "mes" when it is totalized by months (at most 10 characters).
QString AllocationUnitOf(const TMeasureTypeRec &key);

// The unit text of a per-room cost row after its allocation: the sum of its
// allocations' units rounded to a whole number, with the noun of the kinds
// of the rooms that make it up ("3 byty", "1 garáž", "5 bytov"); the noun
// alone where the number would not leave it room in the column
// ("priestory", "garáž. st.", "nebyt. p.").
QString PerRoomUnitText(int32_t costId, const TAllocationList &allocations, const std::vector<TOwnerRec> &owners,
                        const std::vector<TRoomRec> &rooms);

// The allocation of an ownership's units of a cost row whose units total
// total (not zero): the units unrounded, the share of the row's consumption
// rounded to its decimals, of its cost to costDecimals (2 in a euro year,
// 1 in a crown year).
TAllocationRec AllocationOfUnits(const TCostRec &row, double total, int32_t ownerId, double units, int costDecimals);

// Adds every allocation's Amount, Consumption and Cost to the sums of its
// cost row.
void SumAllocationsIntoCosts(TCostList &costs, const TAllocationList &allocations);
