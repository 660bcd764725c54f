/*
 * Makes the first euro plan add up to the converted total of the plan before it when only the
 * currency has changed. ReconcileChangeover first checks that this is such a plan, then puts the
 * whole difference on a single consumption line and derives that line's amount anew. The lines
 * must be fully computed beforehand.
 */
#include "services/ChangeoverReconciliation.h"

#include "core/base/Money.h"
#include "core/base/Rounding.h"
#include "core/rules/ServiceLookups.h"
#include "core/state/YearCurrency.h"
#include "services/AdvanceComputation.h"

#include <algorithm>

namespace {

bool IsFirstEuroPlan(const TAdvancePlanRec &prevPlan, const TServiceAdvanceList &prevLines, TDateTime date,
                     const TServiceAdvanceList &lines)
{
    // An id of -1 means there is no previous plan. The counts must match because NothingChanged
    // starts from the previous lines and would not notice an added one.
    return IsEuroDate(date) && prevPlan.AdvancePlanId != -1 && !IsEuroDate(prevPlan.FromDate) &&
           prevLines.size() == lines.size();
}

// Every previous line has a new line of its service with the same price
// (converted) and amount; a differing line of the same service does not
// stop the search.
bool NothingChanged(const TAdvancePlanRec &prevPlan, const TServiceAdvanceList &prevLines, TDateTime date,
                    const TServiceAdvanceList &lines)
{
    return std::all_of(prevLines.begin(), prevLines.end(), [&](const TServiceAdvanceRec &prev) {
        // Only the price is money and needs converting; the estimated amounts are quantities and
        // are compared as they are.
        const double price = ConvertOptionalAmountForDate(prevPlan.FromDate, prev.Price, date);
        return std::any_of(lines.begin(), lines.end(), [&](const TServiceAdvanceRec &line) {
            return line.ServiceId == prev.ServiceId && AmountsEqual(line.Price, price) &&
                   AmountsEqual(line.EstimatedAmount, prev.EstimatedAmount);
        });
    });
}

} // namespace

void ReconcileChangeover(const TAdvancePlanRec &prevPlan, const TServiceAdvanceList &prevLines, TDateTime date,
                         TServiceAdvanceList &lines)
{
    if (!IsFirstEuroPlan(prevPlan, prevLines, date, lines) || !NothingChanged(prevPlan, prevLines, date, lines))
        return;
    const double total = SumServiceAdvances(lines);
    const double prevTotal = ConvertAmountBetweenDates(prevPlan.FromDate, prevPlan.Payment, date);
    if (total == NullAmount || prevTotal == NullAmount || !AmountsDiffer(total, prevTotal))
        return;
    // With a converted previous total of 33.20 and a new total of 33.19 the difference is 0.01, to
    // be added to a payment.
    const double difference = prevTotal - total;
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        // The search runs from the last line up. The payment must be positive before and after the
        // change, and the price must be a real, nonzero figure because it divides the payment
        // below.
        if (line->AdvanceMeasTypeId != acConsumption || !IsPositiveAmount(line->Payment) ||
            !IsPositiveAmount(line->Payment + difference) || !IsRealAdvanceFigure(line->Price) ||
            IsZeroAmount(line->Price))
            continue;
        // The price stays and the amount follows the payment: 10.00 at a price of 0.50 plus 0.01
        // becomes 10.01, and the amount 20.02 at two decimal places.
        line->Payment = RoundAmount(AmountDecimalsForDate(date), line->Payment + difference);
        line->EstimatedAmount = RoundAmount(line->DecimalPlaces, line->Payment / line->Price);
        return;
    }
}
