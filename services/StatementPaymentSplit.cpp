/*
 * Works out what is still open for each service of a statement receivable and spreads a payment or
 * payout over it. LoadBalances reads the receivable's lines, converts them to the entry's currency
 * and can subtract what other entries paid; DistributePayment then works on the list it is given
 * and leaves the members unchanged. Both loaders sort and filter their lines the same way, because
 * the list order decides which service is served first.
 */
#include "services/StatementPaymentSplit.h"

#include "core/base/Money.h"
#include "core/base/Rounding.h"
#include "core/rules/DocNumbering.h"
#include "core/rules/ServiceLookups.h"
#include "core/state/YearCurrency.h"
#include "db/tables/Receivables.h"

#include <algorithm>
#include <cmath>

const TServiceList &TStatementPaymentSplit::Services() const
{
    static const TServiceList noServices;
    return ServiceList ? *ServiceList : noServices;
}

void TStatementPaymentSplit::LoadBalances(TServicePaymentList &target, bool subtractPaid)
{
    LoadStatementAmounts();
    target = StatementAmounts;
    if (!subtractPaid)
        return;
    // PaidAmounts is refilled only here; without subtractPaid it keeps what an earlier call left
    // in it. A service owing 80 with 30 paid by other entries comes out as 50.
    LoadPaidAmounts();
    AddServiceAmounts(PaidAmounts, target, -1);
}

void TStatementPaymentSplit::LoadStatementAmounts()
{
    TServicePaymentList lines;
    GetReceivablePayments(ReceivableId, &lines);
    // The order decides which service receives a remainder: the service list's.
    SortByServiceOrder(lines, Services());
    StatementAmounts.clear();
    for (const TServicePaymentRec &line : lines)
        AddServiceAmount(line.ServiceId, StatementAmounts,
                         ConvertAmountBetweenDates(IssueDate, line.Payment, EntryDate));
    FilterItemsByFund(StatementAmounts);
}

void TStatementPaymentSplit::LoadPaidAmounts()
{
    PaidAmounts.clear();
    if (!BookEntryList)
        return;
    TServicePaymentList lines;
    for (const TBookEntryRec &entry : *BookEntryList) {
        // The entry being split is left out, or its own stored lines would count as already paid
        // and shrink the amount it may settle.
        if (entry.ReceivableId != ReceivableId || entry.BookEntryId == DocumentId)
            continue;
        GetServicePaymentsOfEntry(entry.BookEntryId, &lines);
        for (const TServicePaymentRec &line : lines)
            AddServiceAmount(line.ServiceId, PaidAmounts,
                             ConvertAmountBetweenDates(entry.EntryDate, line.Payment, EntryDate));
    }
    SortByServiceOrder(PaidAmounts, Services());
    FilterItemsByFund(PaidAmounts);
}

TServicePaymentList TStatementPaymentSplit::ZeroSplit(const TServicePaymentList &outstanding) const
{
    return ZeroLinesInServiceOrder(Services(), {&outstanding});
}

bool TStatementPaymentSplit::DistributePayment(const TServicePaymentList &outstanding, TServicePaymentList &target,
                                               double amount) const
{
    target = ZeroSplit(outstanding);
    // The receivable's credits pay its debits: both sides move by the smaller sum.
    double debits = 0, credits = 0;
    for (const TServicePaymentRec &line : outstanding) {
        if (IsPositiveAmount(line.Payment))
            debits += line.Payment;
        else if (IsNegativeAmount(line.Payment))
            credits -= line.Payment;
    }
    debits = RoundAmount(2, debits);
    credits = RoundAmount(2, credits);
    if (IsNonZeroAmount(debits) && IsNonZeroAmount(credits)) {
        // Outstanding A 100, B -30 and C 50 give a budget of 30: A gets 30 and B -30, while C
        // finds the debit budget used up. The target still sums to 0, so the payment itself is
        // untouched.
        double debitBudget = std::min(debits, credits);
        double creditBudget = debitBudget;
        for (const TServicePaymentRec &line : outstanding) {
            if (IsPositiveAmount(line.Payment)) {
                const double g = std::min(debitBudget, line.Payment);
                if (g > AmountEpsilon) {
                    AddServiceAmount(line.ServiceId, target, g);
                    debitBudget -= g;
                }
            } else if (IsNegativeAmount(line.Payment)) {
                const double g = std::min(creditBudget, -line.Payment);
                if (g > AmountEpsilon) {
                    AddServiceAmount(line.ServiceId, target, -g);
                    creditBudget -= g;
                }
            }
        }
    }
    // The rest of each service; a payment of the net amount's sign settles it.
    TServicePaymentList rest = outstanding;
    AddServiceAmounts(target, rest, -1);
    double left = amount;
    // With the same lines and a payment of 120, A takes its remaining 70 and C 50. If the
    // payment's sign differs from the net amount's, or the net is 0, the loop is skipped and the
    // whole amount falls to the first service.
    if (RoundAmount(2, SumAmounts(outstanding) * amount) > 0)
        for (const TServicePaymentRec &line : rest) {
            if (IsPositiveAmount(line.Payment)) {
                const double e = std::min(left, line.Payment);
                if (e > AmountEpsilon) {
                    AddServiceAmount(line.ServiceId, target, e);
                    left -= e;
                }
            } else if (IsNegativeAmount(line.Payment)) {
                const double e = std::min(std::abs(left), -line.Payment);
                if (e > AmountEpsilon) {
                    AddServiceAmount(line.ServiceId, target, -e);
                    // left is negative for a payout, so adding moves it towards 0.
                    left += e;
                }
            }
        }
    if (IsZeroAmount(left))
        return true;
    if (rest.empty()) {
        target.push_back(TServicePaymentRec{0, -1, left});
        return false;
    }
    // A payment of 150 on the lines A 100, B -30 and C 50 leaves 30, which raises A to 130.
    AddServiceAmount(rest.front().ServiceId, target, left);
    return true;
}

void TStatementPaymentSplit::FilterItemsByFund(TServicePaymentList &lines) const
{
    ::FilterItemsByFund(lines, Services(), HasRenewalFund, IsRenewalFundAccount, PaymentToAllServices);
}
