/*
 * Does the arithmetic and the unit texts of cost rows without touching the database. A row starts
 * as a key's percentage of the house figures, is then split in proportion to each ownership's
 * units, and finally collects the sums of those parts for display. Shares are rounded one by one
 * and no remainder is spread, so the sums may differ slightly from the row. The unit text of a
 * per-room row can be settled only after the split, because it names the rooms that took part.
 */
#include "statements/allocation/CostRows.h"

#include "core/base/RoomKinds.h"
#include "core/base/Rounding.h"

#include <cmath>
#include <unordered_map>

int32_t KeyTypeId(const TServiceRec &service, int keyNumber)
{
    return keyNumber == 1 ? service.AllocMeasureTypeId1 : service.AllocMeasureTypeId2;
}

int32_t KeyPercentage(const TServiceRec &service, int keyNumber)
{
    return NullIntToZero(keyNumber == 1 ? service.Percentage1 : service.Percentage2);
}

QString AllocationUnitOf(const TMeasureTypeRec &key)
{
    if (key.MeasureTypeId == KPerRoomKey)
        return QStringLiteral("byt");
    if (key.MeasureTypeId == KPersonsKey)
        return QStringLiteral("osmes");
    // The cut comes after the suffix is added, so a long unit may lose part of "mes".
    return (key.MeasuringUnit + (key.IsMonthlyTotalized ? QStringLiteral("mes") : QString()))
        .left(KAllocationUnitWidth);
}

TCostRec BuildCostRecord(int keyNumber, const TServiceRec &service, double houseConsumption, double houseCost,
                         const std::vector<TMeasureTypeRec> &types)
{
    // When the list lacks the type, the row still carries its id, with the default values of a
    // type record.
    TMeasureTypeRec key;
    key.MeasureTypeId = KeyTypeId(service, keyNumber);
    for (const TMeasureTypeRec &type : types)
        if (type.MeasureTypeId == key.MeasureTypeId)
            key = type;
    TCostRec cost;
    cost.CostId = -1;
    cost.ServiceId = service.ServiceId;
    cost.AllocMeasureTypeId = key.MeasureTypeId;
    cost.Percentage = KeyPercentage(service, keyNumber);
    cost.AllocationUnit = AllocationUnitOf(key);
    cost.ConsumptionUnit = service.MeasuringUnit;
    cost.AllocDecPlaces = key.MeasureTypeId == KPerRoomKey ? 0 : key.DecimalPlaces;
    cost.ConsumDecPlaces = service.DecimalPlaces;
    cost.Consumption = RoundAmount(cost.ConsumDecPlaces, cost.Percentage / 100.0 * houseConsumption);
    // Each key is rounded on its own, so two rows may miss the house figure by a cent: two halves
    // of 100.01 are 50.005 each and round to a sum of 100.00 or 100.02.
    cost.Cost = RoundAmount(2, cost.Percentage / 100.0 * houseCost);
    return cost;
}

QString PerRoomUnitText(int32_t costId, const TAllocationList &allocations, const std::vector<TOwnerRec> &owners,
                        const std::vector<TRoomRec> &rooms)
{
    std::unordered_map<int32_t, int32_t> roomOfOwner;
    for (const TOwnerRec &o : owners)
        roomOfOwner[o.OwnerId] = o.RoomId;
    std::unordered_map<int32_t, int32_t> kindOfRoom;
    for (const TRoomRec &r : rooms)
        kindOfRoom[r.RoomId] = r.RoomType;
    double byKind[4] = {0, 0, 0, 0};
    double total = 0;
    for (const TAllocationRec &a : allocations) {
        if (a.CostId != costId)
            continue;
        // Units whose owner, room or kind is not recognised count in the total only; then no
        // single kind equals the total and the text treats the rooms as mixed. The range test also
        // guards the index into byKind.
        total += a.Amount;
        const auto room = roomOfOwner.find(a.OwnerId);
        const auto kind = room == roomOfOwner.end() ? kindOfRoom.end() : kindOfRoom.find(room->second);
        if (kind != kindOfRoom.end() && kind->second >= rtFlat && kind->second <= rtGaragePlace)
            byKind[kind->second] += a.Amount;
    }
    // The kinds that make up the whole decide the noun; the count is whole.
    const double whole = RoundAmount(0, total);
    // Per-room units are sums of twelfths in floating point, hence the tolerance instead of an
    // exact comparison. A kind that does not make up the whole is passed as -1.
    const auto alone = [&](double kindSum) { return std::fabs(kindSum - total) < 1e-9 ? whole : -1.0; };
    const auto text = [&](bool withNumber) {
        return RoomCountText(withNumber, whole, alone(byKind[rtFlat]), alone(byKind[rtGarage]),
                             alone(byKind[rtGaragePlace]), alone(byKind[rtNonResidential]));
    };
    const QString counted = text(true);
    return counted.size() <= KAllocationUnitWidth ? counted : text(false);
}

TAllocationRec AllocationOfUnits(const TCostRec &row, double total, int32_t ownerId, double units, int costDecimals)
{
    TAllocationRec allocation;
    allocation.AllocationId = -1;
    allocation.CostId = row.CostId;
    allocation.OwnerId = ownerId;
    allocation.Amount = units;
    // For a row cost of 700 and a total of 3.5 units, an ownership with 1 unit pays 700 / 3.5 * 1
    // = 200. The caller must have ruled out a zero total.
    allocation.Consumption = RoundAmount(row.ConsumDecPlaces, row.Consumption / total * units);
    allocation.Cost = RoundAmount(costDecimals, row.Cost / total * units);
    return allocation;
}

void SumAllocationsIntoCosts(TCostList &costs, const TAllocationList &allocations)
{
    std::unordered_map<int32_t, TCostRec *> byId;
    for (TCostRec &c : costs)
        byId[c.CostId] = &c;
    for (const TAllocationRec &a : allocations) {
        const auto found = byId.find(a.CostId);
        if (found == byId.end())
            continue;
        // Adds to what the row already holds, so a second call on the same rows would double the
        // sums.
        found->second->SumAmount += a.Amount;
        found->second->SumConsumption += a.Consumption;
        found->second->SumCost += a.Cost;
    }
}
