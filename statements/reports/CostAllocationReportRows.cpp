/*
 * Turns cost records into printable rows, joining each with its service, service group and
 * allocation key. Costs are first filtered to known services and sorted; then each becomes one row
 * that mixes its own figures with totals over its whole service. The lookups hold pointers into
 * the source lists, which must not change during the build.
 */
#include "statements/reports/CostAllocationReportRows.h"

#include "core/base/AmountFormat.h"
#include "core/rules/HouseLookups.h"
#include "core/rules/ServiceTexts.h"
#include "statements/allocation/CostTreeTexts.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace {

// The rooms' consumption of a row: for a metered service of one key the
// conversion of the house's consumption to the rooms' units, else the sum.
QString AllocConsumText(const TCostRec &cost, const TServiceRec &service)
{
    // With one key whose allocation unit equals the consumption unit, the text is the factor
    // between the house's consumption and the rooms' sum: 1260 over a SumAmount of 1000 gives
    // 1.26, shown with three decimals. A zero SumAmount yields 0 instead of a division by zero.
    if (service.AllocMeasureTypeId2 <= 0 && cost.AllocationUnit == cost.ConsumptionUnit) {
        const double k = cost.SumAmount != 0 ? cost.Consumption / cost.SumAmount : 0;
        return QStringLiteral("k = ") + FormatAmountF(3, std::isfinite(k) ? k : 0);
    }
    // A row with neither a unit nor a consumption prints a blank; the tolerance absorbs rounding
    // left in a sum of doubles.
    if (std::abs(cost.SumConsumption) < 1e-9 && cost.ConsumptionUnit.isEmpty())
        return QStringLiteral(" ");
    return FormatAmountF(cost.ConsumDecPlaces, cost.SumConsumption) + QLatin1Char(' ') + cost.ConsumptionUnit;
}

} // namespace

std::vector<TCostAllocationReportRow> BuildCostAllocationReport(const TCostAllocationReportSource &source,
                                                                const QString &currency)
{
    std::unordered_map<int32_t, const TServiceRec *> services;
    for (const TServiceRec &service : source.Services)
        services[service.ServiceId] = &service;
    // Costs whose service is not in the list are dropped here, so the at() lookups in the sort and
    // in the loop below cannot throw.
    std::vector<const TCostRec *> costs;
    for (const TCostRec &cost : source.Costs)
        if (services.count(cost.ServiceId))
            costs.push_back(&cost);
    // CostId comes last in the key to fix the order of costs of one service, which std::sort alone
    // would not keep.
    std::sort(costs.begin(), costs.end(), [&](const TCostRec *a, const TCostRec *b) {
        const TServiceRec &sa = *services.at(a->ServiceId), &sb = *services.at(b->ServiceId);
        return std::tie(sa.ServiceGroupId, sa.Sequence, a->CostId) <
               std::tie(sb.ServiceGroupId, sb.Sequence, b->CostId);
    });
    std::vector<TCostAllocationReportRow> rows;
    for (const TCostRec *cost : costs) {
        const TServiceRec &service = *services.at(cost->ServiceId);
        TCostAllocationReportRow row;
        row.CostId = cost->CostId;
        row.ServiceGroupId = service.ServiceGroupId;
        row.ServiceId = service.ServiceId;
        for (const TServiceGroupRec &group : source.ServiceGroups)
            if (group.ServiceGroupId == service.ServiceGroupId)
                row.ServiceGroup = group.Name;
        row.Service = service.Name;
        // These totals are computed over source.Costs by service, so every row of a service
        // repeats the same texts and its header can print them from any of them.
        row.TotalFocConsum = TotalFocConsumText(service.ServiceId, source.Costs);
        row.TotalFocCost = TotalFocCostText(service.ServiceId, source.Costs);
        row.Price = FocUnitPriceText(service.ServiceId, source.Costs);
        row.TotalAllocConsum = TotalAllocConsumText(service.ServiceId, source.Costs);
        row.TotalAllocCost = TotalAllocCostText(service.ServiceId, source.Costs);
        row.TotalCostDifference = TotalCostDifferenceText(service.ServiceId, source.Costs);
        TMeasureTypeRec key;
        FindMeasureTypeById(cost->AllocMeasureTypeId, source.MeasureTypes, key);
        row.Key = QString::number(cost->Percentage) + QStringLiteral("% => ") + key.Name;
        if (cost->Consumption != 0)
            row.Consumption =
                FormatAmountF(cost->ConsumDecPlaces, cost->Consumption) + QLatin1Char(' ') + cost->ConsumptionUnit;
        row.Cost = cost->Cost;
        row.FocAllocAmount = AllocationUnitsText(*cost, cost->SumAmount);
        row.AllocConsum = AllocConsumText(*cost, service);
        row.AllocCost = FormatAmountN(2, cost->SumCost) + QLatin1Char(' ') + currency;
        // Positive when the rooms were charged less than the house paid: 100.00 against 99.98
        // gives 0.02.
        row.CostDifference = FormatAmountN(2, cost->Cost - cost->SumCost) + QLatin1Char(' ') + currency;
        rows.push_back(std::move(row));
    }
    return rows;
}
