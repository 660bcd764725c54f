#pragma once
// The costs of the last cost allocation (one row per service and allocation
// key) and each owner's share of them.

#include "db/Nulls.h"

#include <QString>
#include <vector>

class TTransaction;

// The characters Costs.AllocationUnit holds.
constexpr int KAllocationUnitWidth = 10;

struct TCostRec {
    int32_t CostId = 0;
    int32_t ServiceId = 0;
    int32_t AllocMeasureTypeId = 0;
    int32_t Percentage = 0;
    QString AllocationUnit;
    QString ConsumptionUnit;
    int32_t AllocDecPlaces = 0;
    int32_t ConsumDecPlaces = 0;
    double Consumption = 0;
    double Cost = 0;
    // Working totals of the row's allocations; no columns, left at 0 by readers.
    double SumAmount = 0;
    double SumConsumption = 0;
    double SumCost = 0;
};

struct TAllocationRec {
    int32_t AllocationId = 0;
    int32_t CostId = 0;
    int32_t OwnerId = 0;
    double Amount = 0;
    double Consumption = 0;
    double Cost = 0;
};

using TCostList = std::vector<TCostRec>;
using TAllocationList = std::vector<TAllocationRec>;

void GetCosts(TCostList *list);
void GetCostsTx(TTransaction *tx, TCostList *list);
void InsertCost(TTransaction *tx, TCostRec &cost);
void UpdateCostAllocationUnit(TTransaction *tx, int32_t costId, const QString &allocationUnit);
void DeleteAllCosts(TTransaction *tx); // their allocations go with them

void GetAllocations(TAllocationList *list);
void GetAllocationsTx(TTransaction *tx, TAllocationList *list);
void InsertAllocation(TTransaction *tx, TAllocationRec &allocation);
// The sum of Amount of a cost row's allocations; 0 without allocations.
double GetAllocationsSum(int32_t costId);
