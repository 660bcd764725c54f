#pragma once
// The rows of the report "Rozúčtovanie nákladov": every cost row of the
// last cost allocation by service group and service, with the house's
// consumption and cost, the allocation units, and the rooms' consumption
// and cost with the difference; each row carries its service's totals.

#include "db/tables/Costs.h"
#include "db/tables/MeasureTypes.h"
#include "db/tables/Services.h"

#include <QString>
#include <vector>

// The cost rows with their allocation sums filled (SumAmount,
// SumConsumption, SumCost), as the cost allocation tab holds them.
struct TCostAllocationReportSource {
    const TCostList &Costs;
    const std::vector<TServiceRec> &Services;
    const std::vector<TServiceGroupRec> &ServiceGroups;
    const std::vector<TMeasureTypeRec> &MeasureTypes;
};

struct TCostAllocationReportRow {
    int32_t CostId = 0;
    int32_t ServiceGroupId = 0, ServiceId = 0;
    QString ServiceGroup, Service;
    // The service's totals over its cost rows, as its header prints them.
    QString TotalFocConsum, TotalFocCost, Price, TotalAllocConsum, TotalAllocCost, TotalCostDifference;
    QString Key;         // "70 % => Podlahová plocha"
    QString Consumption; // the house's, with its unit; empty when zero
    double Cost = 0;
    QString FocAllocAmount; // the row's allocation units with their unit
    QString AllocConsum;    // the rooms' consumption, or "k = " and the conversion of a metered service
    QString AllocCost, CostDifference;
};

// By service group, the service's order, the row's id. currency: the
// opened year's symbol.
std::vector<TCostAllocationReportRow> BuildCostAllocationReport(const TCostAllocationReportSource &source,
                                                                const QString &currency);
