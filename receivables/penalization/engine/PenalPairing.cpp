// The time line: debts paired with their payments, then folded into
// intervals.

#include "receivables/penalization/engine/Penalization.h"

#include <algorithm>
#include <unordered_map>

namespace {
// The payments of each owner lie together in the payments list (the builders
// run owner by owner); a paid-up payment stays paid, so the search for the
// first open one resumes where it stopped.
class TOpenPayments {
public:
    // Sorts the row numbers of one kind of payment into queues, by debt id for receivables and by
    // owner for advances, keeping the list order. FirstOpen returns pointers into the payments
    // list, so nothing may be added to it while pairing runs.
    TOpenPayments(TPenalRows &payments, uint8_t eventKind, bool byDebt) : FPayments(payments)
    {
        for (size_t i = 0; i < payments.size(); ++i)
            if (payments[i].EventKind == eventKind)
                FQueues[byDebt ? payments[i].DebtId : payments[i].OwnerId].Rows.push_back(i);
    }
    // The first row of the key whose open amount is not zero; none: nullptr.
    TPenalRow *FirstOpen(int32_t key, int32_t ownerId)
    {
        const auto it = FQueues.find(key);
        if (it == FQueues.end())
            return nullptr;
        auto &q = it->second;
        while (q.Next < q.Rows.size() && IsZeroAmount(FPayments[q.Rows[q.Next]].OpenAmount))
            ++q.Next;
        // An open row of another owner under the same key is stepped over here without moving
        // Next, because that owner's debt may still need it.
        for (size_t i = q.Next; i < q.Rows.size(); ++i) {
            TPenalRow &p = FPayments[q.Rows[i]];
            if (p.OwnerId == ownerId && !IsZeroAmount(p.OpenAmount))
                return &p;
        }
        return nullptr;
    }

private:
    struct TQueue {
        std::vector<size_t> Rows;
        size_t Next = 0;
    };
    TPenalRows &FPayments;
    std::unordered_map<int32_t, TQueue> FQueues;
};
} // namespace

TDateTime TPenalization::AdvanceLimitDate() const
{
    // The value 12 ends penalization at the end of the opened year; any other value ends it on 31
    // May of the next.
    if (FSettings.AdvPenalizeUntil == 12)
        return FYear.YearEnd;
    return EncodeDate(YearOf(FYear.YearStart) + 1, 5, 31);
}

// Copies what all rows of one debt share: identity, rates and flags. DebtKind stays at its
// default, and only AppendDebtRow sets it; TidySegments tells debts from events by that.
TPenalRow TPenalization::TimeLineRow(const TPenalRow &debt) const
{
    TPenalRow row;
    row.OwnerId = debt.OwnerId;
    row.DebtId = debt.DebtId;
    row.RatePercent = debt.RatePercent;
    row.FixedAmount = debt.FixedAmount;
    row.MinAmount = debt.MinAmount;
    row.IsPenalizable = debt.IsPenalizable;
    row.IsPenaltyStop = debt.IsPenaltyStop;
    return row;
}

namespace {
void AppendDebtRow(TPenalRows &timeLine, TPenalRow row, const TPenalRow &debt)
{
    row.DebtKind = debt.DebtKind;
    row.Period = debt.Period;
    row.DueDate = debt.DueDate;
    row.DebtAmount = debt.DebtAmount;
    row.EventDate = debt.EventDate;
    row.EventAmount = debt.EventAmount;
    timeLine.push_back(row);
}

// The amount is the part of the payment used for this debt, which may be less than the payment
// itself.
void AppendPaymentRow(TPenalRows &timeLine, TPenalRow row, const TPenalRow &payment, double amount)
{
    row.OwnerId = payment.OwnerId;
    row.EventKind = payment.EventKind;
    row.Period = payment.Period;
    row.EventDate = payment.EventDate;
    row.EventAmount = amount;
    timeLine.push_back(row);
}
} // namespace

// Uses up an owner's payments in list order against the debts in theirs; what a payment has left
// goes to the next debt. A debt of 100 due 15 January with 60 paid on the 20th gives a debt row
// with 100 open, a payment row with 40 open and a closing row for the unpaid 40.
void TPenalization::PairAdvancePayments()
{
    TOpenPayments open(Payments, KAdvancePaid, false);
    const TDateTime limit = AdvanceLimitDate();
    for (const TPenalRow &debt : Debts) {
        if (debt.DebtKind != KAdvanceDebt)
            continue;
        TPenalRow d = debt;
        const bool inYear = IsMonthOfYear(d.Period);
        double balance = 0;
        bool added = false;
        do {
            TPenalRow *p = IsZeroAmount(d.OpenAmount) ? nullptr : open.FirstOpen(d.OwnerId, d.OwnerId);
            // A month of the opened year takes no payment made after the limit. The payment stays
            // open and can still cover a month of the next year.
            if (p && inYear && p->EventDate > limit)
                p = nullptr;
            // The debt row waits until payments made by the due date are written, so the balance
            // can be negative first: 60 paid early gives -60, then the debt of 100 brings it to
            // 40.
            if (!added && (!p || p->EventDate > d.DueDate)) {
                balance += d.EventAmount;
                TPenalRow row = TimeLineRow(d);
                row.OpenAmount = balance;
                AppendDebtRow(TimeLine, row, d);
                added = true;
            }
            // Reached when early payments covered the debt in full: its row is written with
            // nothing open, and no closing row follows.
            if (added && IsZeroAmount(balance))
                break;
            TPenalRow row = TimeLineRow(d);
            if (p) {
                const double x = std::min(d.OpenAmount, p->OpenAmount);
                d.OpenAmount -= x;
                p->OpenAmount -= x;
                balance -= x;
                row.OpenAmount = balance;
                AppendPaymentRow(TimeLine, row, *p, x);
            } else {
                row.EventKind = KUnpaidRest;
                row.Period = d.Period;
                // With the limit on 31 May and a calculation date of 15 June, the rest of a month
                // of the opened year closes on 31 May. Months of the next year run to the
                // calculation date.
                row.EventDate = inYear ? std::min(limit, CalcToDate) : CalcToDate;
                row.EventAmount = d.OpenAmount;
                d.OpenAmount = 0;
                balance -= row.EventAmount;
                row.OpenAmount = balance;
                TimeLine.push_back(row);
                break; // the balance is now the debt's unpaired part less itself
            }
        } while (!IsZeroAmount(balance));
    }
}

// Each payment belongs to its receivable whole, so nothing is split or carried over, and the loop
// runs until the payments are used up, even past a zero balance. A debt of 100 with 70 and 50 paid
// after the due date leaves 100, 30 and -20 open, then closes with an overpaid rest of -20.
void TPenalization::PairReceivablePayments()
{
    TOpenPayments open(Payments, KReceivablePaid, true);
    for (const TPenalRow &debt : Debts) {
        if (debt.DebtKind != KReceivableDebt)
            continue;
        TPenalRow d = debt;
        const bool negative = d.DebtAmount < -KAmountTolerance;
        // Only the amount written to the row is held at zero; the running balance stays exact. A
        // debt of -50 settled early by a payment of -50 has a balance of 50 before its own row is
        // added, and the row shows 0.
        const auto stored = [&](double balance) { return negative && balance > 0 ? 0.0 : balance; };
        double balance = 0;
        bool added = false;
        bool found = false;
        do {
            TPenalRow *p = open.FirstOpen(d.DebtId, d.OwnerId);
            found = p != nullptr;
            if (!added && (!p || p->EventDate > d.DueDate)) {
                balance += d.EventAmount;
                TPenalRow row = TimeLineRow(d);
                row.OpenAmount = stored(balance);
                AppendDebtRow(TimeLine, row, d);
                added = true;
            }
            TPenalRow row = TimeLineRow(d);
            if (p) {
                const double x = p->OpenAmount;
                p->OpenAmount = 0;
                d.OpenAmount -= x;
                balance -= x;
                row.OpenAmount = stored(balance);
                AppendPaymentRow(TimeLine, row, *p, x);
            } else if (!IsZeroAmount(balance)) {
                row.EventKind = d.OpenAmount >= -KAmountTolerance ? KUnpaidRest : KOverpaidRest;
                row.Period = d.Period;
                row.EventDate = CalcToDate;
                row.EventAmount = d.OpenAmount;
                d.OpenAmount = 0;
                balance -= row.EventAmount;
                row.OpenAmount = 0; // nothing stays open after the closing event
                TimeLine.push_back(row);
            }
        } while (found);
    }
}

// Turns a list of events into intervals: from the debt row on, each row takes over the event of
// the row after it, so it reads as the amount open until that event. Debt 100, payment 60, rest 40
// becomes 100 open until the payment and 40 open until the close. Going forward matters, as the
// next row must still hold its own event when it is copied.
void TPenalization::TidySegments()
{
    bool inDebt = false;
    for (size_t i = 0; i < TimeLine.size(); ++i) {
        TPenalRow &r = TimeLine[i];
        const TPenalRow *s = i + 1 < TimeLine.size() ? &TimeLine[i + 1] : nullptr;
        if (r.DebtKind == KAdvanceDebt || r.DebtKind == KReceivableDebt)
            inDebt = true;
        // The last row of a debt has no successor to take an event from. A closing or payment row
        // is marked for removal, its event already being in the row before; a debt row that stands
        // last is kept with its own event.
        if (!s || s->DebtId != r.DebtId) {
            inDebt = false;
            if (r.DebtKind == KNotDebt)
                r.EventKind = KNoEvent;
        }
        // Payments made before the debt row come while inDebt is false and keep their own event.
        // Here s is not null, because the test above ends the debt at its last row.
        if (inDebt) {
            r.EventKind = s->EventKind;
            r.EventDate = s->EventDate;
            r.EventAmount = s->EventAmount;
        }
    }
    std::erase_if(TimeLine, [](const TPenalRow &r) { return r.DebtKind == KNotDebt && r.EventKind == KNoEvent; });
}
