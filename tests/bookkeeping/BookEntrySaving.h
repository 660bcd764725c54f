#pragma once
// What the book entry dialog reads when it opens and what its OK does with
// the form, without the dialog, in either bookkeeping mode: for the tests
// that link, split and save entries through the rules of the book entry.

#include "bookkeeping/bookentry/BookEntryLists.h"
#include "bookkeeping/bookentry/BookEntryMode.h"
#include "bookkeeping/bookentry/BookEntryRules.h"
#include "db/Transaction.h"
#include "db/tables/BankAccounts.h"
#include "db/tables/BookEntries.h"

#include <vector>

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
