#pragma once
// The postings of a document by the posting rules of its purpose, and the
// hint texts that show them.

#include "db/Nulls.h"
#include "db/tables/Accounts.h"

#include <QString>
#include <cstdint>
#include <vector>

using TAccountPlanList = std::vector<TAccountPlanRec>;

// "D debit C credit" of every rule of the purpose that applies to a document
// dated documentDate for the period starting periodStart, joined by "...";
// the advances and invoices of another year go through the accruals
// accounts. bankAccountAccountId: the analytic account of the voucher's
// bank account or 0.
QString JournalEntryText(int32_t purposeId, int32_t voucherTypeId, int32_t bankAccountAccountId,
                         const TAccountPlanList &accountPlans, TDateTime periodStart, TDateTime documentDate);
// The names of those postings, joined by CRLF.
QString JournalAccountingName(int32_t purposeId, int32_t voucherTypeId, const TAccountPlanList &accountPlans,
                              TDateTime periodStart, TDateTime documentDate);
// The postings as a hint: one "debit  credit" row each under a heading,
// marked as an internal document when the date lies outside the opened year.
QString JournalLineCaption(const QString &debitCredit, TDateTime date);
// The first rule of the purpose as "debit   credit", " ~" when it has more.
QString JournalSummaryText(int32_t purposeId, int32_t voucherTypeId, const TAccountPlanList &accountPlans);
