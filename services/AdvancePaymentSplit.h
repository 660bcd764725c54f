#pragma once
// TAdvancePaymentSplit: how one payment of an owner's monthly advances is
// divided among the services. The owner's advance plans give what each month
// of the year asks of each service, the owner's other advance entries what
// was paid already; the payment first covers the dues of the paid period and
// the arrears of earlier months, the repair fund first and the allocable
// services last. The bookkeeping dialogs, the bulk payments wizard and the
// pairing of bank vouchers use it without a window; TdlgAdvancePayment shows
// it. It never writes to the database.
//
// Use: set the inputs, LoadBalances; when it succeeds, DistributePayment
// (and GetOutstandingAdvance for a proposed amount). Amounts the owner owes
// are negative, amounts he paid positive.

#include "core/base/FieldRef.h"
#include "db/tables/Owners.h"
#include "services/PaymentSplitLines.h"

#include <vector>

class TTransaction;

class TAdvancePaymentSplit {
public:
    // Inputs.
    int32_t DocumentId = -1;           // the entry being split (-1 not stored yet); its own lines never count as paid
    int32_t OwnerId = -1;              // the paying ownership
    bool HasRenewalFund = false;       // booked to a bank account while a renewal-fund account exists
    bool IsRenewalFundAccount = false; // booked to the renewal-fund account
    bool PaymentToAllServices = false; // the repair-fund rule lifted
    TDateTime EntryDate = NullDate;    // the currency of the split; later entries of the period do not count
    TDateTime FromPeriod = NullDate;   // the first day of the first paid month
    TDateTime ToPeriod = NullDate;     // the last day of the last paid month; NullDate: one month
    const std::vector<TOwnerRec> *OwnerList = nullptr; // every ownership (the caller's)
    const TServiceList *ServiceList = nullptr;         // every service in service-group and sequence order

    // What LoadBalances finds, in the currency of FromPeriod, in service order.
    TServicePaymentList OlderDues;   // minus the plans of the year's months before the paid period
    TServicePaymentList PaidAmounts; // the owner's other advance entries up to the end of the paid period
    TServicePaymentList Balances;    // OlderDues + PaidAmounts: below 0 arrears, above 0 a credit
    TServicePaymentList PeriodDues;  // minus the plans of the paid period's months

    // Fills the lists. Plans and earlier payments are read in tx when it is
    // active (so that entries written earlier in the same unit of work
    // count), else in a read-only unit of work of its own; tx is never
    // started or ended here. False when a month of the range has no advance
    // plan: the lists are then incomplete and must not be distributed.
    bool LoadBalances(TTransaction *tx);
    // Whether the last LoadBalances found a plan for every month.
    bool PlansFound() const { return FPlansFound; }

    // What the owner still owes up to the end of the paid period, in the
    // currency of FromPeriod.
    double GetOutstandingAdvance() const;

    // Balances and PeriodDues in the currency of EntryDate, the split's.
    TServicePaymentList EntryBalances() const;
    TServicePaymentList EntryPeriodDues() const;
    // A line of amount 0 for every service, in service order, with a balance or a due.
    TServicePaymentList ZeroSplit() const;

    // Replaces target by the split of amount (in the currency of EntryDate):
    // true when credits and dues used the amount up, false when a remainder
    // (a surplus, or a negative amount) was placed on the first service of
    // the split. Lines of amount 0 are part of the result. The loaded lists
    // stay as they are, so it may be called again.
    bool DistributePayment(TServicePaymentList &target, double amount) const;

    // The repair-fund rule over the lines:
    // nothing is removed unless HasRenewalFund is set and
    // PaymentToAllServices is not; then the renewal-fund account keeps only
    // the repair fund's lines (service group 2), another account the rest.
    void FilterItemsByFund(TServicePaymentList &lines) const;

    // The check of an accepted split: the period has its plans and the
    // amount is above zero. The refused field is FromPeriod or KPaymentField.
    TCheckResult CheckAccept(double payment) const;

private:
    bool LoadDues(TTransaction *tx);
    void LoadPaidAmounts(TTransaction *tx);
    const TServiceList &Services() const;
    void SortInServiceOrder(TServicePaymentList &lines) const;

    bool FPlansFound = false;
};

// The amount of the entry, as a field of the refusals of the split.
inline constexpr char KPaymentField[] = "Payment";
