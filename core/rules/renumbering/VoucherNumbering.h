#pragma once
// The numbers that bring a book's entries back into date order: SequenceNr
// as two-digit year × 10000 + position in the calendar year, and VoucherNr
// per bank account and statement period, per cash-desk income and expense,
// and for the internal vouchers. Transit entries get a SequenceNr only.

#include "db/tables/BankAccounts.h"
#include "db/tables/BookEntries.h"

#include <cstdint>
#include <vector>

// The new numbers of one entry; VoucherNr 0 keeps the entry's number.
struct TEntryNumbers {
    int32_t BookEntryId = 0;
    int32_t SequenceNr = 0;
    int32_t VoucherNr = 0;
};

// How many voucher numbers changed, by kind of book.
struct TRenumberedCounts {
    int Bank = 0;
    int CashIncome = 0;
    int CashExpense = 0;
    int Internal = 0;
    bool Any() const { return Bank + CashIncome + CashExpense + Internal > 0; }
};

struct TVoucherRenumbering {
    std::vector<TEntryNumbers> Numbers; // in the order of the entries
    TRenumberedCounts Counts;
};

// Entries dated on or after this date are renumbered (all entries in the
// association's first year); the older ones keep their numbers and take no
// place in the counters.
bool IsRenumberedDate(TDateTime date);

// The numbers of the entries, which must be sorted by CompareBookEntriesByDate.
// A bank account missing from bankAccounts counts as one without statement
// periods.
TVoucherRenumbering RenumberVouchers(const std::vector<TBankAccountRec> &bankAccounts,
                                     const std::vector<TBookEntryRec> &sortedEntries);
