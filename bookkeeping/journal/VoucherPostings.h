#pragma once
// The postings of a double-entry voucher as the voucher journal shows them
// in the hint of its description: generated from the posting rules, never
// stored.

#include "core/rules/journal/PostingRules.h"
#include "db/tables/BankAccounts.h"
#include "db/tables/BookEntries.h"
#include "db/tables/Services.h"

#include <QString>
#include <vector>

// "D debit C credit" of the voucher's postings joined by "...". A statement
// rounding voucher (purpose 10) dated in the opened year posts its splits
// by service group, in the order housing services (324300), repair fund
// (the repair-fund account) and administration (647000), each against
// 395000; dated outside the year it posts nothing. Any other voucher posts
// by the rules of its purpose.
QString VoucherPostingText(const TBookEntryRec &entry, const TAccountPlanList &accountPlans,
                           const std::vector<TBankAccountRec> &bankAccounts,
                           const std::vector<TServicePaymentRec> &entrySplits, const TServiceList &services);
// The hint of those postings (JournalLineCaption); empty without postings.
QString VoucherPostingHint(const TBookEntryRec &entry, const TAccountPlanList &accountPlans,
                           const std::vector<TBankAccountRec> &bankAccounts,
                           const std::vector<TServicePaymentRec> &entrySplits, const TServiceList &services);
