// The penalty and the minimum of every interval of the time line, the
// choice between them per debt and the totals per owner.

#include "receivables/penalization/Penalization.h"

#include "core/base/Rounding.h"
#include "core/state/YearCurrency.h"
#include "receivables/penalization/PenalDelays.h"

#include <unordered_map>

int TPenalization::PenaltyPeriodicity(const TPenalRow &row) const
{
    const bool advance = IsAdvanceDebtId(row.DebtId);
    const int method = advance ? FSettings.AdvPenaltyMethod : FSettings.RecPenaltyMethod;
    // The rate table is charged by the day, so the periodicity in the settings is ignored for this
    // method.
    if (method == KMethodRateTable)
        return KDaily;
    return advance ? FSettings.AdvPeriodicity : FSettings.RecPeriodicity;
}

int TPenalization::MinimumPeriodicity(const TPenalRow &row) const
{
    return IsAdvanceDebtId(row.DebtId) ? FSettings.AdvMinPeriodicity : FSettings.RecMinPeriodicity;
}

bool TPenalization::HasMinimum(const TPenalRow &row) const
{
    return IsAdvanceDebtId(row.DebtId) ? FSettings.AdvMinPenalty : FSettings.RecMinPenalty;
}

namespace {
// What a walk over the time line keeps per debt: the months already counted
// and whether the one-off charge is made (both restart with every debt), and
// the anchor of the months, set on a debt row only.
struct TWalk {
    int32_t LastDebtId = 0;
    bool Started = false;
    int32_t Months = 0;
    bool Charged = false;
    TDateTime Anchor = NullDate;

    void Enter(const TPenalRow &r)
    {
        // Relies on the rows of one debt standing together in the time line. If another debt came
        // between them, the months would restart and the one-off charge could be made twice.
        if (!Started || r.DebtId != LastDebtId) {
            Months = 0;
            Charged = false;
        }
        Started = true;
        LastDebtId = r.DebtId;
        // Payment rows leave the anchor alone, so months run from the date of the debt and not
        // from the last payment.
        if (r.DebtKind != KNotDebt)
            Anchor = r.EventDate;
    }
    int32_t CountMonths(const TPenalRow &next)
    {
        // The months already counted go in and the new ones are added to them, so the next
        // interval of the debt continues the count.
        const int32_t count = DelayMonths(Months, Anchor, next.EventDate);
        Months += count;
        return count;
    }
};

double PeriodPenalty(const TPenalRow &r, int32_t count)
{
    // A positive rate wins over the fixed amount: 200 open at 0.05 % for 10 days gives 200 * 0.05
    // / 100 * 10 = 1.00. Without a rate, 3 periods at 0.50 give 1.50.
    if (IsPositiveAmount(r.RatePercent))
        return RoundAmount(2, r.OpenAmount * r.RatePercent / 100 * count);
    return RoundAmount(2, count * r.FixedAmount);
}
} // namespace

// Each row is an interval that ends at the date of the next row, so the last row gets no penalty.
// Rows with nothing open are skipped before the walk sees them.
void TPenalization::ComputeSegmentPenalties()
{
    TWalk walk;
    for (size_t i = 0; i + 1 < TimeLine.size(); ++i) {
        TPenalRow &r = TimeLine[i];
        const TPenalRow &n = TimeLine[i + 1];
        if (!IsPositiveAmount(r.OpenAmount))
            continue;
        walk.Enter(r);
        switch (PenaltyPeriodicity(r)) {
        case KOneOff:
            r.DelayCount = DelayDays(r.EventDate, n.EventDate);
            // An interval of zero days does not use up the one-off charge; it passes to the next
            // interval of the debt that lasts at least a day.
            if (!walk.Charged && r.DelayCount >= 1) {
                // The one-off rate applies to the amount of the event, not to the open amount: 120
                // at 5 % gives 6.00, which is kept as the fixed amount too.
                if (IsPositiveAmount(r.RatePercent))
                    r.FixedAmount = RoundAmount(2, r.EventAmount * r.RatePercent / 100);
                r.Penalty = r.FixedAmount;
                walk.Charged = true;
            } else {
                // Rate and amount are cleared where nothing is charged, so the row does not carry
                // a rate that had no effect.
                r.RatePercent = 0;
                r.FixedAmount = 0;
            }
            break;
        case KDaily:
            r.DelayCount = DelayDays(r.EventDate, n.EventDate);
            r.Penalty = PeriodPenalty(r, r.DelayCount);
            break;
        case KMonthly:
            r.DelayCount = walk.CountMonths(n);
            r.Penalty = PeriodPenalty(r, r.DelayCount);
            break;
        default:
            break;
        }
        // Comes after the switch, so the delay count stays on the row while the rate and the
        // amounts become zero.
        if (!r.IsPenalizable) {
            r.RatePercent = 0;
            r.FixedAmount = 0;
            r.Penalty = 0;
        }
    }
}

// Walks the time line like ComputeSegmentPenalties but with its own TWalk and its own fields,
// since the minimum may have another periodicity and its own one-off charge.
void TPenalization::ComputeSegmentMinimums()
{
    TWalk walk;
    for (size_t i = 0; i + 1 < TimeLine.size(); ++i) {
        TPenalRow &r = TimeLine[i];
        const TPenalRow &n = TimeLine[i + 1];
        if (!IsPositiveAmount(r.OpenAmount))
            continue;
        walk.Enter(r);
        if (!HasMinimum(r))
            continue;
        switch (MinimumPeriodicity(r)) {
        case KOneOff:
            r.MinDelayCount = DelayDays(r.EventDate, n.EventDate);
            if (!walk.Charged && r.MinDelayCount >= 1) {
                r.Minimum = r.MinAmount;
                walk.Charged = true;
            } else {
                r.MinRatePercent = 0;
                r.MinAmount = 0;
            }
            break;
        case KDaily:
            r.MinDelayCount = DelayDays(r.EventDate, n.EventDate);
            r.Minimum = RoundAmount(2, r.MinDelayCount * r.MinAmount);
            break;
        case KMonthly:
            r.MinDelayCount = walk.CountMonths(n);
            r.Minimum = RoundAmount(2, r.MinDelayCount * r.MinAmount);
            break;
        default:
            break;
        }
        if (!r.IsPenalizable) {
            r.MinRatePercent = 0;
            r.MinAmount = 0;
            r.Minimum = 0;
        }
    }
}

// The first two passes do not depend on each other, but the totals need the results of both.
void TPenalization::ComputePenalties()
{
    ComputeSegmentPenalties();
    ComputeSegmentMinimums();
    ComputeTotals();
}

namespace {
struct TDebtSums {
    double Penalty = 0;
    double Minimum = 0;
};

bool IsUnpaidEvent(const TPenalRow &r)
{
    return r.EventKind == KUnpaidRest || r.EventKind == KOverpaidRest;
}

// What a row adds to its owner's penalty; a forgiven row adds nothing.
double ChargedPenalty(const TPenalRow &r, bool *forgiven)
{
    if (!r.IsPenalizable)
        return 0;
    // Tested after IsPenalizable, so a debt that is not penalized does not count as forgiven. The
    // flag is only ever raised here; the caller has to start it at false.
    if (r.IsPenaltyStop) {
        *forgiven = true;
        return 0;
    }
    return r.UseMinimum ? r.Minimum : r.Penalty;
}
} // namespace

void TPenalization::ComputeTotals()
{
    // One pass per sum instead of a search per debt and per owner.
    std::unordered_map<int32_t, TDebtSums> sums;
    for (const auto &r : TimeLine) {
        auto &s = sums[r.DebtId];
        s.Penalty += r.Penalty;
        s.Minimum += r.Minimum;
    }
    std::unordered_map<int32_t, bool> useMinimum;
    for (auto &d : Debts) {
        const auto &s = sums[d.DebtId];
        d.Penalty = s.Penalty;
        d.Minimum = s.Minimum;
        // The choice is made for the whole debt, not per interval. With intervals of 0.40 and 0.90
        // against minimums of 0.50 each, 1.30 beats 1.00 and the penalty stays, also for the first
        // interval. A tie keeps the penalty.
        d.UseMinimum = d.Minimum - d.Penalty > KAmountTolerance;
        useMinimum[d.DebtId] = d.UseMinimum;
    }
    // Has to precede the owner totals, because ChargedPenalty reads this flag from the row. A row
    // whose debt is not in Debts gets false.
    for (auto &r : TimeLine)
        r.UseMinimum = useMinimum[r.DebtId];

    std::unordered_map<int32_t, TOwnerPenalValues> totals;
    for (const auto &r : TimeLine) {
        auto &t = totals[r.OwnerId];
        if (IsUnpaidEvent(r))
            t.UnpaidTotal += r.EventAmount;
        t.PenaltyTotal += ChargedPenalty(r, &t.HasForgivenPenalty);
    }
    // The lowest penalty worth charging is set in the currency of the year's start, while the
    // totals are compared at the end date of the calculation.
    const double minPenalty = ConvertAmountBetweenDates(FYear.YearStart, FSettings.MinPenalty, CalcToDate);
    for (const auto &o : FIn.Owners) {
        auto &v = OwnerValues[o.OwnerId];
        const auto &t = totals[o.OwnerId];
        v.UnpaidTotal = t.UnpaidTotal;
        // A total below the limit is dropped whole: with a limit of 5.00, 3.20 becomes 0 and 5.00
        // stays 5.00. The forgiven mark is kept even then.
        v.PenaltyTotal = minPenalty - t.PenaltyTotal > KAmountTolerance ? 0 : t.PenaltyTotal;
        v.HasForgivenPenalty = t.HasForgivenPenalty;
    }
}

// Adds the plain penalty of the rows, whether or not the debt is forgiven or uses the minimum.
double DebtPenaltySum(int32_t debtId, const TPenalRows &rows)
{
    double sum = 0;
    for (const auto &r : rows)
        if (r.DebtId == debtId)
            sum += r.Penalty;
    return sum;
}

double DebtMinimumSum(int32_t debtId, const TPenalRows &rows)
{
    double sum = 0;
    for (const auto &r : rows)
        if (r.DebtId == debtId)
            sum += r.Minimum;
    return sum;
}

// Changes the rows alone; totals already summed stay as they are until they are computed again.
void SetDebtUseMinimum(int32_t debtId, TPenalRows &rows, bool flag)
{
    for (auto &r : rows)
        if (r.DebtId == debtId)
            r.UseMinimum = flag;
}

double OwnerUnpaidTotal(int32_t ownerId, const TPenalRows &rows)
{
    double sum = 0;
    for (const auto &r : rows)
        if (r.OwnerId == ownerId && IsUnpaidEvent(r))
            sum += r.EventAmount;
    return sum;
}

// Applies no lower limit, unlike ComputeTotals, so a total under the limit comes back as it is.
// The rows must already carry their UseMinimum; hasForgiven may be null.
double OwnerPenaltyTotal(int32_t ownerId, const TPenalRows &rows, bool *hasForgiven)
{
    bool forgiven = false;
    double sum = 0;
    for (const auto &r : rows)
        if (r.OwnerId == ownerId)
            sum += ChargedPenalty(r, &forgiven);
    if (hasForgiven)
        *hasForgiven = forgiven;
    return sum;
}
