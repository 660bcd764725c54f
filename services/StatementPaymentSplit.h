#pragma once
// TStatementPaymentSplit: how a payment that settles a statement receivable
// is divided among the services. The receivable's per-service amounts say
// what the owner still owes for a service (above 0) or overpaid on it (below
// 0); the credits are first netted against the debits, then the payment
// covers the owed services in the order of the service list, or a payout (a
// negative amount) is spread over the overpaid ones. The bookkeeping and
// receivable dialogs and the pairing of bank vouchers use it without a
// window; TdlgStatementPayment shows it. It never writes to the database.
//
// Use: set the inputs, LoadBalances into an outstanding list, then
// DistributePayment from it (SumAmounts of it proposes a new amount).

#include "db/tables/BookEntries.h"
#include "services/PaymentSplitLines.h"

#include <vector>

class TStatementPaymentSplit {
public:
    // Inputs.
    int32_t DocumentId = -1;        // the paying entry (-1 not stored yet); its own lines never count as paid
    int32_t ReceivableId = -1;      // the statement receivable
    TDateTime IssueDate = NullDate; // the receivable's: the currency of its amounts
    const TServiceList *ServiceList = nullptr;                 // every service in service-group and sequence order
    const std::vector<TBookEntryRec> *BookEntryList = nullptr; // the caller's entries; the payers are found here
    bool HasRenewalFund = false;
    bool IsRenewalFundAccount = false;
    bool PaymentToAllServices = false;
    TDateTime EntryDate = NullDate;  // the currency of the split
    TDateTime FromPeriod = NullDate; // the entry's period, shown only
    TDateTime ToPeriod = NullDate;

    // In the currency of EntryDate, one line per service in service order.
    TServicePaymentList StatementAmounts; // the receivable's amounts
    TServicePaymentList PaidAmounts;      // what the other entries of the receivable paid

    // Reads StatementAmounts into target; with subtractPaid also PaidAmounts,
    // subtracted per service (the outstanding amounts).
    void LoadBalances(TServicePaymentList &target, bool subtractPaid);

    // The sum of the amounts (of the outstanding list: a proposed payment).
    static double SumAmounts(const TServicePaymentList &lines) { return ::SumAmounts(lines); }

    // A line of amount 0 for every service, in service order, with an outstanding line.
    TServicePaymentList ZeroSplit(const TServicePaymentList &outstanding) const;

    // Replaces target by the split of amount over the outstanding lines;
    // what is left over lands on their first service. False only when there
    // was no line at all to receive it (a line of ServiceId -1 holds it).
    bool DistributePayment(const TServicePaymentList &outstanding, TServicePaymentList &target, double amount) const;

    // The repair-fund rule, as that of the advance split.
    void FilterItemsByFund(TServicePaymentList &lines) const;

private:
    void LoadStatementAmounts();
    void LoadPaidAmounts();
    const TServiceList &Services() const;
};
