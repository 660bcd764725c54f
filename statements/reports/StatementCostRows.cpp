#include "core/base/AmountFormat.h"
#include "core/base/RoomKinds.h"
#include "core/rules/CurrencyTexts.h"
#include "statements/allocation/CostTreeTexts.h"
#include "statements/reports/StatementPrintSections.h"

#include <algorithm>
#include <cmath>
#include <tuple>

void AddStatementCosts(TStatementPrint &print, int roomKind, const TStatementPrintIndex &index,
                       const TStatementPrintOptions &options)
{
    const auto allocations = index.AllocationsOf.find(print.OwnerId);
    if (allocations == index.AllocationsOf.end())
        return;
    struct TShare {
        const TCostRec *Cost;
        const TServiceRec *Service;
        const TAllocationRec *Allocation;
    };
    std::vector<TShare> shares;
    for (const TAllocationRec *a : allocations->second) {
        const TCostRec *cost = TStatementPrintIndex::Find(index.Costs, a->CostId);
        const TServiceRec *service = cost ? TStatementPrintIndex::Find(index.Services, cost->ServiceId) : nullptr;
        if (service)
            shares.push_back({cost, service, a});
    }
    std::stable_sort(shares.begin(), shares.end(), [](const TShare &x, const TShare &y) {
        return std::tuple(x.Service->ServiceGroupId, x.Service->Sequence, x.Cost->CostId) <
               std::tuple(y.Service->ServiceGroupId, y.Service->Sequence, y.Cost->CostId);
    });
    const QString currency = GetCurrencySymbol();
    size_t first = 0;
    for (size_t i = 0; i < shares.size(); ++i) {
        const TShare &share = shares[i];
        const TCostRec &cost = *share.Cost;
        TStatementPrintCost row;
        row.ServiceGroupId = share.Service->ServiceGroupId;
        row.ServiceGroup = index.GroupName(row.ServiceGroupId);
        row.ServiceId = share.Service->ServiceId;
        row.CostId = cost.CostId;
        row.ConsumptionUnit = cost.ConsumptionUnit;
        row.Service = share.Service->Name;
        const TMeasureTypeRec *key = TStatementPrintIndex::Find(index.Types, cost.AllocMeasureTypeId);
        row.Key = QString::number(cost.Percentage) + QStringLiteral("% => ") + (key ? key->Name : QString());
        row.ConsumDecPlaces = cost.ConsumDecPlaces;
        row.FocConsumption = cost.Consumption;
        row.FocCost = cost.Cost;
        row.Consumption = share.Allocation->Consumption;
        row.Cost = share.Allocation->Cost;
        const double units = index.AllocationSums.count(cost.CostId) ? index.AllocationSums.at(cost.CostId) : 0;
        row.FocAllocAmount = AllocationUnitsText(cost, units);
        const QString amount = FormatAmountShowExtraDecimals(cost.AllocDecPlaces, share.Allocation->Amount);
        const QString count = RoomKindCountText(roomKind, false, share.Allocation->Amount);
        row.AllocAmount =
            amount + QLatin1Char(' ') +
            (cost.AllocMeasureTypeId == TStatementPrintIndex::RoomKey && !count.isEmpty() ? count
                                                                                          : cost.AllocationUnit);
        row.AllocAmount = row.AllocAmount.trimmed();
        if (share.Service->AllocMeasureTypeId2 <= 0 && cost.AllocationUnit == cost.ConsumptionUnit) {
            const double k = units != 0 ? cost.Consumption / units : 0;
            row.Coeff = QStringLiteral("k = ") + FormatAmountF(3, std::isfinite(k) ? k : 0);
        }
        print.Costs.push_back(std::move(row));
        const bool last = i + 1 == shares.size() || shares[i + 1].Service != share.Service;
        if (!last)
            continue;
        // The service's totals, unit price and coefficient on each of its rows.
        TStatementPrintCost total;
        QString coeff;
        for (size_t j = first; j <= i; ++j) {
            const TStatementPrintCost &r = print.Costs[j];
            total.SumFocConsumption += r.FocConsumption;
            total.SumFocCost += r.FocCost;
            total.SumConsumption += r.Consumption;
            total.SumCost += r.Cost;
            coeff = r.Coeff;
        }
        QString price;
        if (std::abs(total.SumFocConsumption) > 1e-9)
            price = FormatAmountN(options.PriceDecimals, total.SumFocCost / total.SumFocConsumption) +
                    QLatin1Char(' ') + currency + QLatin1Char('/') + cost.ConsumptionUnit;
        for (size_t j = first; j <= i; ++j) {
            TStatementPrintCost &r = print.Costs[j];
            r.SumFocConsumption = total.SumFocConsumption;
            r.SumFocCost = total.SumFocCost;
            r.SumConsumption = total.SumConsumption;
            r.SumCost = total.SumCost;
            r.Price = price;
            r.Coeff = coeff;
        }
        first = i + 1;
    }
}

void AddStatementCharts(TStatementPrint &print, const TStatementPrintIndex &index)
{
    std::vector<const TStatementPrintCost *> metered; // the first row of each service with a unit
    for (const TStatementPrintCost &row : print.Costs)
        if (!row.ConsumptionUnit.isEmpty() &&
            std::none_of(metered.begin(), metered.end(), [&](const auto *m) { return m->ServiceId == row.ServiceId; }))
            metered.push_back(&row);
    for (const TStatementPrintCost *row : metered) {
        TStatementPrintChart chart;
        chart.Service = row->Service;
        chart.Unit = row->ConsumptionUnit;
        if (const auto it = index.ConsumptionOf.find({row->ServiceId, print.OwnerId});
            it != index.ConsumptionOf.end()) {
            const TConsumptionRec &c = *it->second;
            chart.Values = {std::round(TStatementPrintIndex::OrZero(c.Consumption3)),
                            std::round(TStatementPrintIndex::OrZero(c.Consumption2)),
                            std::round(TStatementPrintIndex::OrZero(c.Consumption1)),
                            std::round(TStatementPrintIndex::OrZero(c.Consumption0))};
        }
        print.Charts.push_back(std::move(chart));
    }
}
