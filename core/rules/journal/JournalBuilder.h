#pragma once
// The double-entry journal of a period, built from the opening balances of
// the accounts, the vouchers, the received and issued invoices and the
// owners' monthly advance prescriptions.
// Reads only; writes nothing to the database.

#include "core/rules/journal/JournalData.h"
#include "core/rules/journal/PostingRules.h"
#include "db/tables/BankAccounts.h"
#include "db/tables/BookEntries.h"

#include <vector>

// Appends the lines of fromDate..toDate (both inclusive) to lines, then
// checks that every account the lines post to (also those of lines the list
// held before) is in accounts. Gives the warning to show (caption
// "Upozornenie") when one is not, else an empty text.
QString BuildJournal(TJournalList &lines, const std::vector<TAccountRec> &accounts,
                     const TAccountPlanList &accountPlans, TDateTime fromDate, TDateTime toDate,
                     const std::vector<TBankAccountRec> &bankAccounts, const std::vector<TBookEntryRec> &bookEntries);

// The first account of the lines' postings (the six characters read) that
// is missing from accounts or is no number; false when every one is there.
bool FindMissingJournalAccount(const TJournalList &lines, const std::vector<TAccountRec> &accounts, QString &account);
// The warning about an account missing from the chart of accounts.
QString MissingJournalAccountText(const QString &account);
