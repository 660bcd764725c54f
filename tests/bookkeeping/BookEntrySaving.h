#pragma once
// What the book entry dialog reads when it opens and what its OK does with
// the form, without the dialog, in either bookkeeping mode: for the tests
// that link, split and save entries through the rules of the book entry.

#include "bookkeeping/bookentry/BookEntryLists.h"
#include "bookkeeping/bookentry/BookEntryMode.h"
#include "bookkeeping/bookentry/BookEntryRules.h"
#include "core/base/Calendar.h"
#include "db/Transaction.h"
#include "db/tables/BankAccounts.h"
#include "db/tables/BookEntries.h"

#include <vector>

// A new entry of the voucher type (0 in single entry) in the book
// bankAccountId, dated date in the period of its month, with nothing chosen
// and no amount: what the dialog gets for a new entry.
inline TBookEntryRec NewBookEntryRec(int32_t voucherTypeId, int32_t bankAccountId, bool isIncome, TDateTime date)
{
    TBookEntryRec e;
    e.BookEntryId = -1;
    e.VoucherTypeId = voucherTypeId;
    e.BankAccountId = bankAccountId;
    e.IsIncome = isIncome;
    e.EntryDate = date;
    e.FromPeriod = StartOfMonth(date);
    e.ToPeriod = NullDate;
    e.PurposeId = e.PartnerId = e.OwnerId = e.LiabilityId = e.ReceivableId = -1;
    e.Payment = NullAmount;
    return e;
}

// The lists of the mode, its money accounts and its journal's entries.
inline void ReadBookEntryInputs(const TBookEntryMode &mode, TBookEntryLists &lists,
                                std::vector<TBankAccountRec> &bankAccounts, std::vector<TBookEntryRec> &entries)
{
    const bool single = mode.Bookkeeping() == TBookkeeping::SingleEntry;
    single ? GetBankAccounts(&bankAccounts) : GetDBankAccounts(&bankAccounts);
    single ? GetBookEntries(&entries) : GetDBookEntries(&entries);
    lists = TBookEntryLists();
    lists.ReadCommon();
    mode.ReadLists(lists);
}

// Saves the form as OK does, in one unit of work: the checks, the record,
// its split rows and the write. False when the checks or the split refuse it.
inline bool SaveBookEntryForm(TBookEntryForm &form, const TBookEntryMode &mode, const TBookEntryLists &lists,
                              const std::vector<TBankAccountRec> &bankAccounts,
                              const std::vector<TBookEntryRec> &entries, TBookEntryRec *saved = nullptr)
{
    if (CheckBookEntry(form, lists, true).Kind != TBookEntryCheck::Passed)
        return false;
    TBookEntryRec entry = EntryOfForm(form, lists, CanEditContents(form.Stored));
    const TServicePaymentList rows = SaveSplitRows(form, lists, mode, entry, entries);
    if (HasSplitWithoutService(rows))
        return false;
    TTransaction tx;
    tx.StartTransaction();
    WriteBookEntry(tx, mode, entry, rows, form.Stored, NeedsDifferenceEntry(form.Stored, entry), bankAccounts);
    tx.Commit();
    if (saved)
        *saved = entry;
    return true;
}
