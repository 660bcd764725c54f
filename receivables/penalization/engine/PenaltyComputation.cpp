// The penalty and the minimum of every interval of the time line, the
// choice between them per debt and the totals per owner.

#include "receivables/penalization/engine/Penalization.h"

#include "core/base/Rounding.h"
#include "core/state/YearCurrency.h"
#include "receivables/penalization/engine/PenalDelays.h"

#include <unordered_map>

// The rate table is charged by days, whatever periodicity is stored for the advances or
// receivables.
int TPenalization::PenaltyPeriodicity(const TPenalRow &row) const
{
    const bool advance = IsAdvanceDebtId(row.DebtId);
    const int method = advance ? FSettings.AdvPenaltyMethod : FSettings.RecPenaltyMethod;
    if (method == KMethodRateTable)
        return KDaily;
    return advance ? FSettings.AdvPeriodicity : FSettings.RecPeriodicity;
}

int TPenalization::MinimumPeriodicity(const TPenalRow &row) const
{
    return IsAdvanceDebtId(row.DebtId) ? FSettings.AdvMinPeriodicity : FSettings.RecMinPeriodicity;
}

// Without a minimum the second walk skips the row, its Minimum stays 0 and ComputeTotals keeps the
// penalty.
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
        // Months and the one-off charge belong to one debt, so the rows of a debt must stand
        // together in the time line; a debt split in two would start counting again.
        if (!Started || r.DebtId != LastDebtId) {
            Months = 0;
            Charged = false;
        }
        Started = true;
        LastDebtId = r.DebtId;
        if (r.DebtKind != KNotDebt)
            Anchor = r.EventDate;
    }
    // Months are measured from the debt's anchor, not from the previous event, and those already
    // counted are handed over. If the first interval takes 2 months and the next 1, Months stands
    // at 3 and no month is charged twice.
    int32_t CountMonths(const TPenalRow &next)
    {
        const int32_t count = DelayMonths(Months, Anchor, next.EventDate);
        Months += count;
        return count;
    }
};

// The fields that one walk writes: those of the penalty or of the minimum
// (whose rate is always 0, so that its amount per period counts).
struct TChargeFields {
    int32_t TPenalRow::*Count;
    double TPenalRow::*Rate;
    double TPenalRow::*Amount;
    double TPenalRow::*Charge;
};
// Pointers to members let the same charging code write either set of fields, so penalty and
// minimum follow the same rules.
constexpr TChargeFields KPenaltyFields{&TPenalRow::DelayCount, &TPenalRow::RatePercent, &TPenalRow::FixedAmount,
                                       &TPenalRow::Penalty};
constexpr TChargeFields KMinimumFields{&TPenalRow::MinDelayCount, &TPenalRow::MinRatePercent, &TPenalRow::MinAmount,
                                       &TPenalRow::Minimum};

double PeriodCharge(const TPenalRow &r, const TChargeFields &f, int32_t count)
{
    // A rate takes precedence over the amount per period. With 200 open, a rate of 1 percent and 3
    // periods the charge is 200 * 1 / 100 * 3 = 6.00; with no rate and an amount of 0.50 it is 3 *
    // 0.50 = 1.50. Rounding comes once per interval, after the multiplication.
    if (IsPositiveAmount(r.*f.Rate))
        return RoundAmount(2, r.OpenAmount * (r.*f.Rate) / 100 * count);
    return RoundAmount(2, count * (r.*f.Amount));
}

// The charge of the interval from r to the next event n.
void ChargeInterval(TPenalRow &r, const TPenalRow &n, int periodicity, const TChargeFields &f, TWalk &walk)
{
    switch (periodicity) {
    case KOneOff:
        r.*f.Count = DelayDays(r.EventDate, n.EventDate);
        // The one-off charge falls on the debt's first open interval of at least one day; an
        // interval of 0 days leaves it to a later one. It is taken from the event's amount, not
        // from the open balance: 300 at 10 percent gives 30.00.
        if (!walk.Charged && r.*f.Count >= 1) {
            if (IsPositiveAmount(r.*f.Rate))
                r.*f.Amount = RoundAmount(2, r.EventAmount * (r.*f.Rate) / 100);
            r.*f.Charge = r.*f.Amount;
            walk.Charged = true;
        } else {
            // The later intervals keep their day count but show no rate or amount.
            r.*f.Rate = 0;
            r.*f.Amount = 0;
        }
        break;
    case KDaily:
        r.*f.Count = DelayDays(r.EventDate, n.EventDate);
        r.*f.Charge = PeriodCharge(r, f, r.*f.Count);
        break;
    case KMonthly:
        r.*f.Count = walk.CountMonths(n);
        r.*f.Charge = PeriodCharge(r, f, r.*f.Count);
        break;
    default:
        break;
    }
    // Cleared after the charge rather than skipped before it, so that the walk still counts the
    // months of this interval; otherwise they would be charged to the next penalizable one. The
    // count itself stays on the row.
    if (!r.IsPenalizable) {
        r.*f.Rate = 0;
        r.*f.Amount = 0;
        r.*f.Charge = 0;
    }
}
} // namespace

void TPenalization::WalkTimeLine(bool minimum)
{
    TWalk walk;
    // Each interval needs the row after it, so the last row is never charged. Written as i + 1 <
    // size because size() - 1 would wrap around on an empty list.
    for (size_t i = 0; i + 1 < TimeLine.size(); ++i) {
        TPenalRow &r = TimeLine[i];
        if (!IsPositiveAmount(r.OpenAmount))
            continue;
        walk.Enter(r);
        // The next row is taken as the end of the interval without comparing debts, so a row with
        // an open balance must be followed by another event of the same debt.
        if (!minimum)
            ChargeInterval(r, TimeLine[i + 1], PenaltyPeriodicity(r), KPenaltyFields, walk);
        else if (HasMinimum(r))
            ChargeInterval(r, TimeLine[i + 1], MinimumPeriodicity(r), KMinimumFields, walk);
    }
}

// Each walk has its own TWalk, so months and one-off charges of the penalty do not use up those of
// the minimum. The totals compare both sums and therefore come last.
void TPenalization::ComputePenalties()
{
    WalkTimeLine(false); // the penalties
    WalkTimeLine(true);  // the minimums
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
    // The flag is only ever raised, so the caller starts it at false. A row that is not
    // penalizable returns earlier and does not count as forgiven.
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
        // The choice is made for the whole debt, not per interval: a penalty of 7.50 against a
        // minimum of 10.00 takes the minimum, while equal sums keep the penalty.
        d.UseMinimum = d.Minimum - d.Penalty > KAmountTolerance;
        useMinimum[d.DebtId] = d.UseMinimum;
    }
    // Every row must carry its debt's choice before the loop below, where ChargedPenalty reads it.
    for (auto &r : TimeLine)
        r.UseMinimum = useMinimum[r.DebtId];

    std::unordered_map<int32_t, TOwnerPenalValues> totals;
    for (const auto &r : TimeLine) {
        auto &t = totals[r.OwnerId];
        if (IsUnpaidEvent(r))
            t.UnpaidTotal += r.EventAmount;
        t.PenaltyTotal += ChargedPenalty(r, &t.HasForgivenPenalty);
    }
    const double minPenalty = ConvertAmountBetweenDates(FYear.YearStart, FSettings.MinPenalty, CalcToDate);
    for (const auto &o : FIn.Owners) {
        auto &v = OwnerValues[o.OwnerId];
        const auto &t = totals[o.OwnerId];
        v.UnpaidTotal = t.UnpaidTotal;
        // A total under the converted minimum drops to 0 rather than being raised: with a minimum
        // of 5, 4.20 becomes 0 and 5.00 stays. Only the three results are written, so PenalizeFrom
        // from BuildLists survives.
        v.PenaltyTotal = minPenalty - t.PenaltyTotal > KAmountTolerance ? 0 : t.PenaltyTotal;
        v.HasForgivenPenalty = t.HasForgivenPenalty;
    }
}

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

// Changes the flag only; sums taken earlier do not follow until OwnerPenaltyTotal is called again.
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

// The owner's minimum penalty is not applied here, so for a small sum the result can differ from
// the PenaltyTotal set by ComputeTotals.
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
