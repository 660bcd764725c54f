// The debts and payments of one ownership.

#include "receivables/penalization/engine/Penalization.h"

#include "core/base/Rounding.h"
#include "core/base/WorkingDays.h"
#include "core/rules/DocumentLookups.h"
#include "core/rules/ServiceLookups.h"
#include "core/state/YearCurrency.h"
#include "db/FixedRows.h"
#include "receivables/penalization/engine/PenalDelays.h"

#include <QDate>
#include <algorithm>
#include <iterator>

namespace {

TDateTime LastDayOfMonth(TDateTime date)
{
    const QDate d = QDateFromDate(date);
    return EncodeDate(d.year(), d.month(), d.daysInMonth());
}

// The due date raised to the day before the first day still penalized.
TDateTime RaisedToPenalizeFrom(TDateTime dueDate, TDateTime penalizeFrom)
{
    // NullDate means the owner has no such limit, and the due date stays.
    if (penalizeFrom == NullDate)
        return dueDate;
    // Due 1 March and penalized from 10 March gives 9 March, so the first day of delay is 10
    // March. A due date of 20 March stays.
    return std::max(dueDate, penalizeFrom - 1);
}
} // namespace

TDateTime TPenalization::PaymentsEndPeriod() const
{
    // From 31 December this gives 31 May of the next year. Callers use it as an exclusive bound on
    // first days of months, so May itself is still included.
    return AddMonthsCut(FYear.YearEnd, 5, DayOf(FYear.YearEnd));
}

bool TPenalization::IsMonthOfYear(TDateTime month) const
{
    return FYear.YearStart <= month && month < FYear.YearEnd;
}

// Returns the due date after the configured shift and, through nominal, the date before it.
// AddAdvanceDebts needs both: the nominal date decides whether the debt exists yet, the shifted
// one where the delay starts. With 5 tolerated days, nominal 15 March gives 20 March.
TDateTime TPenalization::AdvanceDueDate(TDateTime month, TDateTime *nominal) const
{
    TAdvPlanMaturityRec rule;
    FindAdvPlanMaturityAtDate(FIn.Maturities, rule, month);
    // Unless the rule says the advance is due within its own month, it falls due in the month
    // before. The day is then cut to that month's length: day 31 in April becomes 30 April.
    const TDateTime dueMonth = rule.InMonth ? month : AddMonthsCut(month, -1, 1);
    const QDate m = QDateFromDate(dueMonth);
    *nominal = EncodeDate(m.year(), m.month(), std::clamp(rule.MaturityDay, 1, m.daysInMonth()));
    switch (FSettings.AdvMaturityShift) {
    case KShiftNextWorkday:
        return NextWorkday(*nominal);
    case KShiftMonthEnd:
        return LastDayOfMonth(dueMonth);
    case KShiftToleratedDays:
        return *nominal + FSettings.AdvToleratedDays;
    default:
        return *nominal;
    }
}

bool TPenalization::IsPenaltyStopMonth(int32_t ownerId, TDateTime month) const
{
    // The dates are compared exactly, so a stop takes effect only if it is stored with the first
    // day of the month, as the months are built here.
    return std::any_of(FIn.PenaltyStops.begin(), FIn.PenaltyStops.end(),
                       [&](const auto &s) { return s.OwnerId == ownerId && s.AdvancePlanDate == month; });
}

void TPenalization::AddAdvanceDebts(int32_t ownerId, TDateTime fromDate, TDateTime toDate)
{
    // Either the months of the opened year only, or also January to May of the next one.
    const TDateTime monthsEnd = FSettings.AdvDontPenalizeNextYear ? FYear.YearEnd : PaymentsEndPeriod();
    const TDateTime penalizeFrom = ValuesOf(ownerId).PenalizeFrom;
    // The ownership's own plans, in their order: each month is looked up
    // among them, not among every owner's.
    TAdvancePlanList plans;
    std::copy_if(FIn.AdvancePlans.begin(), FIn.AdvancePlans.end(), std::back_inserter(plans),
                 [&](const TAdvancePlanRec &p) { return p.OwnerId == ownerId; });
    for (int k = 0;; ++k) {
        const TDateTime month = AddMonthsCut(FYear.YearStart, k, 1);
        if (month >= monthsEnd)
            break;
        if (month < fromDate || (toDate != NullDate && month > toDate))
            continue;
        TDateTime nominal = NullDate;
        const TDateTime dueDate = RaisedToPenalizeFrom(AdvanceDueDate(month, &nominal), penalizeFrom);
        const double plan = GetAdvancePaymentAtDate(ownerId, plans, month, fromDate, toDate);
        // Taken before the tests below, so a month they skip still uses up an id. The ids of later
        // months thus do not shift with the calculation date or a missing plan.
        const int32_t debtId = NextAdvanceDebtId--;
        // The nominal date is tested, not the shifted one: a debt is listed as soon as it is
        // nominally due, even while the shift still delays its penalty.
        if (nominal > CalcToDate)
            continue;
        // No plan at all is reported through MissingPlan, while a plan of zero is passed over
        // silently below. Months not yet due have already been skipped and raise no flag.
        if (plan == NullAmount) {
            MissingPlan = true;
            continue;
        }
        const double amount = ConvertAmountBetweenDates(month, plan, CalcToDate);
        if (IsZeroAmount(amount))
            continue;
        TPenalRow row;
        row.OwnerId = ownerId;
        row.DebtId = debtId;
        row.DebtKind = KAdvanceDebt;
        row.Period = month;
        row.DueDate = dueDate;
        row.DebtAmount = row.EventAmount = row.OpenAmount = amount;
        // Must be set before SetPenaltyRates, which looks up the rate table by EventDate.
        row.EventDate = dueDate;
        SetPenaltyRates(row, FSettings.AdvPenaltyMethod, FSettings.AdvRate, FSettings.AdvMinRate);
        row.IsPenalizable = true;
        row.IsPenaltyStop = IsPenaltyStopMonth(ownerId, month);
        Debts.push_back(row);
    }
}

namespace {
// The whole payment starts as open; pairing later reduces OpenAmount and leaves EventAmount as it
// was paid. The amount is converted from the entry's day to the calculation date, so it can be set
// against debts converted the same way.
TPenalRow PaymentRow(const TBookEntryRec &entry, int32_t debtId, uint8_t eventKind, TDateTime calcToDate)
{
    TPenalRow row;
    row.OwnerId = entry.OwnerId;
    row.DebtId = debtId;
    row.EventKind = eventKind;
    row.Period = entry.FromPeriod;
    row.EventDate = entry.EntryDate;
    row.EventAmount = row.OpenAmount = ConvertAmountBetweenDates(entry.EntryDate, entry.Payment, calcToDate);
    return row;
}
} // namespace

// Advance payments are not tied to a month: all carry the one id KAdvancePaymentId, and
// PairAdvancePayments uses them up in list order, owner by owner. Periods up to May of the next
// year are taken even when its months are not penalized.
void TPenalization::AddAdvancePayments(int32_t ownerId)
{
    const TDateTime periodsEnd = PaymentsEndPeriod();
    for (const auto &e : FIn.BookEntries)
        if (e.OwnerId == ownerId && e.PurposeId == fpAdvancePayment && e.FromPeriod >= FYear.YearStart &&
            e.FromPeriod < periodsEnd && e.EntryDate <= CalcToDate)
            Payments.push_back(PaymentRow(e, KAdvancePaymentId, KAdvancePaid, CalcToDate));
}

void TPenalization::AddReceivableDebts(int32_t ownerId)
{
    const TDateTime penalizeFrom = ValuesOf(ownerId).PenalizeFrom;
    for (const auto &r : FIn.Receivables) {
        // The stored maturity is tested before the move to a workday, as with the nominal date of
        // advances.
        if (r.OwnerId != ownerId || r.MaturityDate > CalcToDate)
            continue;
        TPenalRow row;
        row.OwnerId = ownerId;
        row.DebtId = r.ReceivableId;
        row.DebtKind = KReceivableDebt;
        row.Period = r.FromPeriod;
        row.DueDate = RaisedToPenalizeFrom(NextWorkday(r.MaturityDate), penalizeFrom);
        // Converted from the issue date, not the maturity. Negative and zero amounts are kept
        // here, unlike for advances; PairReceivablePayments handles the negative ones.
        row.DebtAmount = row.EventAmount = row.OpenAmount =
            ConvertAmountBetweenDates(r.IssueDate, r.Payment, CalcToDate);
        row.EventDate = row.DueDate;
        SetPenaltyRates(row, FSettings.RecPenaltyMethod, FSettings.RecRate, FSettings.RecMinRate);
        row.IsPenalizable = r.IsPenalizable;
        row.IsPenaltyStop = r.IsPenaltyStop;
        Debts.push_back(row);
    }
}

void TPenalization::AddReceivablePayments(int32_t ownerId)
{
    // The payment carries its receivable's id and can only be paired with that one. If the
    // receivable is not due yet, no debt row exists and the payment stays unpaired.
    for (const auto &e : FIn.BookEntries)
        if (e.OwnerId == ownerId && e.ReceivableId != NullId && e.EntryDate <= CalcToDate)
            Payments.push_back(PaymentRow(e, e.ReceivableId, KReceivablePaid, CalcToDate));
}

void TPenalization::SetPenaltyRates(TPenalRow &row, int method, int rate, int minRate) const
{
    // The settings hold thousandths: 50 means 0.05, a percentage or an amount of money depending
    // on the method.
    const double r = rate / 1000.0;
    const double m = minRate / 1000.0;
    // Clearing first means an unknown method leaves all rates at zero, and no value of another
    // method survives.
    row.RatePercent = row.MinRatePercent = row.FixedAmount = row.MinAmount = 0;
    switch (method) {
    case KMethodFixed:
        row.FixedAmount = ConvertAmountBetweenDates(FYear.YearStart, r, CalcToDate);
        row.MinAmount = ConvertAmountBetweenDates(FYear.YearStart, m, CalcToDate);
        break;
    case KMethodPercent:
    case KMethodInterest:
        row.RatePercent = r;
        row.MinAmount = ConvertAmountBetweenDates(FYear.YearStart, m, CalcToDate);
        break;
    case KMethodRateTable:
        // The yearly rate valid on the first day after the due date, turned into a daily one: 8 %
        // / 365 = 0.0219, rounded to 0.022. The rate and minimum from the settings are not used by
        // this method.
        row.RatePercent = RoundAmount(3, GetInterestRateAtDate(FIn.InterestRates, row.EventDate + 1) / 365);
        break;
    default:
        break;
    }
}
