/*
 * Computes the rows of the advance plans summary. LoadPlansSummary reads ownerships and plans, and
 * BuildPlansSummary turns them into rows without touching the database. For each ownership
 * PlanTotalAt finds the plan valid in the month and, if wanted, in the month before;
 * PlanTotalDualText words the same amounts in the other currency.
 */
#include "services/reports/AdvancePlansReportRows.h"

#include "core/base/AddressTexts.h"
#include "core/base/AmountFormat.h"
#include "core/base/Currency.h"
#include "core/base/Formatting.h"
#include "core/base/RoomKinds.h"
#include "core/base/Rounding.h"
#include "core/rules/CurrencyTexts.h"
#include "core/state/YearCurrency.h"

#include <QDate>
#include <cmath>

namespace {
// The step crosses the year: 1 January 2024 gives 1 December 2023.
TDateTime MonthBefore(TDateTime month)
{
    return DateFromQDate(QDateFromDate(month).addMonths(-1));
}
} // namespace

double PlanTotalAt(const TOwnerOfPeriodRec &owner, const TAdvancePlanList &plans, TDateTime day)
{
    // Both ends of the ownership count as inside, and a null ToDate means it has no end.
    if (owner.FromDate > day || (owner.ToDate != NullDate && owner.ToDate < day))
        return 0;
    const TAdvancePlanRec *valid = nullptr;
    // The break relies on the plans being in ascending order of FromDate, and the last match wins.
    // With plans of 10 from January and 12 from April, March gives 10 and May gives 12.
    for (const TAdvancePlanRec &plan : plans) {
        if (plan.FromDate > day)
            break;
        if (plan.OwnerId == owner.OwnerId)
            valid = &plan;
    }
    return valid && valid->Payment != NullAmount ? valid->Payment : 0;
}

QString PlanTotalDualText(double total, TDateTime month)
{
    if (total == 0)
        return {};
    const QString symbol = SecondCurrencySymbolForDate(month);
    // Euro amounts are multiplied by the rate, the others divided. With a rate of 30, 10 would
    // become 300 and 300 would become 10.
    if (IsEuroYear() || IsEuroDate(month))
        return QStringLiteral("(") + FormatAmountN(2, RoundAmount(2, total * EuroRate)) + QLatin1Char(' ') + symbol +
               QLatin1Char(')');
    return QStringLiteral("(") + FormatAmountN(2, RoundAmount(2, total / EuroRate)) + QLatin1Char(' ') + symbol +
           QStringLiteral(")    ");
}

std::vector<TPlansSummaryRow> BuildPlansSummary(const std::vector<TOwnerOfPeriodRec> &owners,
                                                const TAdvancePlanList &plans, TDateTime month, bool withPrevious)
{
    const TDateTime before = MonthBefore(month);
    std::vector<TPlansSummaryRow> rows;
    for (const TOwnerOfPeriodRec &owner : owners) {
        TPlansSummaryRow row;
        row.EstAdvance = PlanTotalAt(owner, plans, month);
        row.PrevEstAdvance = withPrevious ? PlanTotalAt(owner, plans, before) : 0;
        // An ownership with nothing in either month gets no row. One that had a plan only in the
        // month before is therefore listed only when withPrevious is set.
        if (std::abs(row.EstAdvance) <= 1e-9 && std::abs(row.PrevEstAdvance) <= 1e-9)
            continue;
        row.EntryName = owner.EntryName;
        row.FloorRoom = FloorCode(owner.Floor) + QStringLiteral(" - ") +
                        RoomKindShortNameWithNumber(owner.RoomType, owner.Number);
        row.FullName = PersonFullName(owner.LastName, owner.FirstName, owner.Title);
        // Each amount is converted by its own month before subtracting, since the two months may
        // be in different currencies.
        row.Difference = RoundAmount(2, ConvertAmountToOpenedYear(month, row.EstAdvance) -
                                            ConvertAmountToOpenedYear(before, row.PrevEstAdvance));
        row.EstAdvanceDual = PlanTotalDualText(row.EstAdvance, month);
        row.PrevEstAdvanceDual = PlanTotalDualText(row.PrevEstAdvance, before);
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<TPlansSummaryRow> LoadPlansSummary(TDateTime month, bool withPrevious)
{
    std::vector<TOwnerOfPeriodRec> owners;
    // The wide range takes in practically every ownership; PlanTotalAt later sorts out those not
    // valid in the month.
    GetOwnersOfPeriod(EncodeDate(1900, 1, 1), EncodeDate(3000, 1, 1), &owners);
    TAdvancePlanList plans;
    GetAdvancePlans(&plans);
    return BuildPlansSummary(owners, plans, month, withPrevious);
}
