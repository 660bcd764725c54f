/*
 * Stores cost rows and the owners' allocations that point to them by CostId. Each table has one
 * static definition that supplies the select list, the key and the insert columns, so a field
 * added to a record reaches the database only once it is listed there. A cost row has to be
 * inserted before its allocations, since they carry its CostId. Both lists can be read with or
 * without a transaction.
 */
#include "db/tables/Costs.h"

#include "db/TableAccess.h"

namespace {
// SumAmount, SumConsumption and SumCost are deliberately not mapped: they are working totals
// without columns. The width of AllocationUnit comes from the header's constant, so code that uses
// that constant keeps to the same limit.
const TTableDef<TCostRec> &CostDef()
{
    using R = TCostRec;
    static const TTableDef<R> def{QStringLiteral("Costs"),
                                  QStringLiteral("CostId"),
                                  &R::CostId,
                                  {IdCol(QStringLiteral("ServiceId"), &R::ServiceId),
                                   PlainIdCol(QStringLiteral("AllocMeasureTypeId"), &R::AllocMeasureTypeId),
                                   PlainIntCol(QStringLiteral("Percentage"), &R::Percentage),
                                   StrCol(QStringLiteral("AllocationUnit"), &R::AllocationUnit, KAllocationUnitWidth),
                                   StrCol(QStringLiteral("ConsumptionUnit"), &R::ConsumptionUnit, 6),
                                   PlainIntCol(QStringLiteral("AllocDecPlaces"), &R::AllocDecPlaces),
                                   PlainIntCol(QStringLiteral("ConsumDecPlaces"), &R::ConsumDecPlaces),
                                   PlainAmountCol(QStringLiteral("Consumption"), &R::Consumption),
                                   PlainAmountCol(QStringLiteral("Cost"), &R::Cost)}};
    return def;
}

const TTableDef<TAllocationRec> &AllocationDef()
{
    using R = TAllocationRec;
    static const TTableDef<R> def{QStringLiteral("Allocations"),
                                  QStringLiteral("AllocationId"),
                                  &R::AllocationId,
                                  {IdCol(QStringLiteral("CostId"), &R::CostId),
                                   IdCol(QStringLiteral("OwnerId"), &R::OwnerId),
                                   PlainAmountCol(QStringLiteral("Amount"), &R::Amount),
                                   PlainAmountCol(QStringLiteral("Consumption"), &R::Consumption),
                                   PlainAmountCol(QStringLiteral("Cost"), &R::Cost)}};
    return def;
}
} // namespace

void GetCosts(TCostList *list)
{
    ReadRecords(list, SelectSql(CostDef(), QStringLiteral("order by CostId")), KeyAndColumns(CostDef()));
}

// For work that has already changed Costs in tx and must see its own rows before the commit.
void GetCostsTx(TTransaction *tx, TCostList *list)
{
    ReadRecordsTx(tx, list, SelectSql(CostDef(), QStringLiteral("order by CostId")), KeyAndColumns(CostDef()));
}

void InsertCost(TTransaction *tx, TCostRec &cost)
{
    InsertRecord(tx, CostDef(), cost);
}

// Writes a single column, so the amounts and the other unit of the row stay untouched; a costId
// without a row changes nothing.
void UpdateCostAllocationUnit(TTransaction *tx, int32_t costId, const QString &allocationUnit)
{
    ExecInTx(tx, QStringLiteral("update Costs set AllocationUnit = :U where CostId = :C"),
             {{QStringLiteral("U"), StrParam(allocationUnit)}, {QStringLiteral("C"), costId}});
}

void DeleteAllCosts(TTransaction *tx)
{
    ExecInTx(tx, QStringLiteral("delete from Costs"));
}

void GetAllocations(TAllocationList *list)
{
    ReadRecords(list, SelectSql(AllocationDef(), QStringLiteral("order by AllocationId")),
                KeyAndColumns(AllocationDef()));
}

// Ordered by key like GetAllocations, so both readers list the same rows in the same sequence.
void GetAllocationsTx(TTransaction *tx, TAllocationList *list)
{
    ReadRecordsTx(tx, list, SelectSql(AllocationDef(), QStringLiteral("order by AllocationId")),
                  KeyAndColumns(AllocationDef()));
}

void InsertAllocation(TTransaction *tx, TAllocationRec &allocation)
{
    InsertRecord(tx, AllocationDef(), allocation);
}

double GetAllocationsSum(int32_t costId)
{
    const QVariant sum = ReadValue(QStringLiteral("select sum(Amount) from Allocations where CostId = :C"),
                                   {{QStringLiteral("C"), costId}});
    // SQL sum gives null, not 0, when no row matches, hence the test. Amounts of 40 and 35.5 give
    // 75.5; a cost without allocations gives 0.
    return sum.isNull() ? 0.0 : sum.toDouble();
}
