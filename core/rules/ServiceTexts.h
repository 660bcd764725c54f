#pragma once
// Texts of the services agenda: advance amounts and the totals of a
// service's cost rows shown in the cost-allocation tree and its report.

#include "core/base/AmountFormat.h"
#include "core/base/RecordLookups.h"
#include "core/rules/CurrencyTexts.h"
#include "core/state/DbSettings.h"
#include "core/state/OpenedYear.h"
#include "db/tables/MeasureTypes.h"

#include <QString>
#include <cmath>
#include <vector>

// An advance criterion's amount: a room parameter (category 1) with more
// than one decimal and the other criteria except 1 and 3 as FormatAmountF,
// the rest with their extra decimals shown; " " and the unit when withUnit.
QString FormatAdvanceAmount(bool withUnit, int32_t measureTypeId, int decimals,
                            const std::vector<TMeasureTypeRec> &measureTypes, const QString &unit, double amount);

namespace ServiceTextsDetail {

template <class TCosts, class TValue> double SumOfService(int32_t serviceId, const TCosts &costs, TValue value)
{
    double sum = 0;
    for (const auto &c : costs)
        if (c.ServiceId == serviceId)
            sum += value(c);
    return sum;
}

template <class TCosts> const typename TCosts::value_type *LastOfService(int32_t serviceId, const TCosts &costs)
{
    return FindLast(costs, [&](const auto &c) { return c.ServiceId == serviceId; });
}

template <class TCosts, class TValue> QString ConsumptionText(int32_t serviceId, const TCosts &costs, TValue value)
{
    const double sum = SumOfService(serviceId, costs, value);
    const auto *last = LastOfService(serviceId, costs);
    const QString unit = last ? last->ConsumptionUnit : QString();
    if (std::abs(sum) < 1e-9 && unit.isEmpty())
        return QStringLiteral(" ");
    return FormatAmountF(last ? last->ConsumDecPlaces : 0, sum) + QLatin1Char(' ') + unit;
}

template <class TCosts, class TValue> QString CostText(int32_t serviceId, const TCosts &costs, TValue value)
{
    return FormatAmountN(2, SumOfService(serviceId, costs, value)) + QLatin1Char(' ') + GetCurrencySymbol();
}

} // namespace ServiceTextsDetail

// The service's consumption over its cost rows, with the unit of the last row.
template <class TCosts> QString TotalFocConsumText(int32_t serviceId, const TCosts &costs)
{
    return ServiceTextsDetail::ConsumptionText(serviceId, costs, [](const auto &c) { return c.Consumption; });
}

template <class TCosts> QString TotalFocCostText(int32_t serviceId, const TCosts &costs)
{
    return ServiceTextsDetail::CostText(serviceId, costs, [](const auto &c) { return c.Cost; });
}

// Cost per unit of consumption with the price caption of the opened year;
// " " without consumption.
template <class TCosts> QString FocUnitPriceText(int32_t serviceId, const TCosts &costs)
{
    using namespace ServiceTextsDetail;
    const double consumption = SumOfService(serviceId, costs, [](const auto &c) { return c.Consumption; });
    if (consumption <= 0)
        return QStringLiteral(" ");
    const double cost = SumOfService(serviceId, costs, [](const auto &c) { return c.Cost; });
    const auto *last = LastOfService(serviceId, costs);
    return FormatAmountN(DbSettings.StatementPriceDecPlaces, cost / consumption) + QLatin1Char(' ') +
           UnitPriceCaptionForDate(last ? last->ConsumptionUnit : QString(), YearStart);
}

template <class TCosts> QString TotalAllocConsumText(int32_t serviceId, const TCosts &costs)
{
    return ServiceTextsDetail::ConsumptionText(serviceId, costs, [](const auto &c) { return c.SumConsumption; });
}

template <class TCosts> QString TotalAllocCostText(int32_t serviceId, const TCosts &costs)
{
    return ServiceTextsDetail::CostText(serviceId, costs, [](const auto &c) { return c.SumCost; });
}

template <class TCosts> QString TotalCostDifferenceText(int32_t serviceId, const TCosts &costs)
{
    return ServiceTextsDetail::CostText(serviceId, costs, [](const auto &c) { return c.Cost - c.SumCost; });
}
