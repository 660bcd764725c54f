#pragma once
// What a single-entry book entry and a double-entry voucher do differently
// in their one dialog: the purposes and documents they read, the purposes
// they offer, the split row of an ordinary purpose and the tables they
// write. Everything else (numbering, periods, checks, the split of owners'
// payments, the difference entry) the rules of the book entry share.

#include "bookkeeping/bookentry/BookEntryLists.h"
#include "db/Bookkeeping.h"
#include "db/tables/BookEntries.h"
#include "services/PaymentSplitLines.h"

class TTransaction;

class TBookEntryMode {
public:
    virtual ~TBookEntryMode() = default;

    // The bookkeeping mode it writes.
    virtual TBookkeeping Bookkeeping() const = 0;
    // The purposes, their service links, the liabilities and receivables.
    virtual void ReadLists(TBookEntryLists &lists) const = 0;
    // The purposes offered for the entry, and those linked to a service.
    virtual TChoices Purposes(const TBookEntryLists &lists, const TBookEntryRec &entry) const = 0;
    virtual TChoices PurposesOfService(const TBookEntryLists &lists, const TBookEntryRec &entry,
                                       int32_t serviceId) const = 0;
    // The split rows saved with a purpose other than the owners' payments
    // (2, 3) and the transfers (4, 5): the entry's amount to its service.
    // stored: the split the entry (or a copy's source) had.
    virtual TServicePaymentList OrdinarySplitRows(const TBookEntryLists &lists, const TBookEntryRec &entry,
                                                  int32_t serviceId, const TServicePaymentList &stored) const = 0;
    // A stored entry of the purpose shows no service of its split.
    virtual bool ShowsNoStoredService(int32_t purposeId) const = 0;
    // The object name of the dialog.
    virtual QString DialogName() const = 0;
    // The writers of the entry row (the split rows are written alike).
    virtual void Insert(TTransaction &tx, TBookEntryRec &entry) const = 0;
    virtual void Update(TTransaction &tx, const TBookEntryRec &entry) const = 0;
};

// The money journal of single entry.
const TBookEntryMode &SingleEntryBookMode();
// The vouchers of double entry: the purposes by voucher type, a split row
// only for a purpose linked to services, the rounding purpose's split kept.
const TBookEntryMode &DoubleEntryBookMode();
const TBookEntryMode &BookEntryModeOf(TBookkeeping mode);
