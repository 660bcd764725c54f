#pragma once
// The balance sheet and the profit and loss statement of a period of the
// opened year: the double-entry journal built from the year's documents,
// then the rows of the year's forms evaluated on copies of the tables.

#include "bookkeeping/statutory/StatutoryEvaluator.h"
#include "core/rules/journal/PostingRules.h"
#include "db/tables/BankAccounts.h"
#include "db/tables/BookEntries.h"

#include <vector>

// The documents the journal is built from (the rest it reads itself).
struct TStatutorySources {
    std::vector<TAccountRec> Accounts;
    TAccountPlanList AccountPlans;
    std::vector<TBankAccountRec> BankAccounts;
    std::vector<TBookEntryRec> BookEntries;
};

struct TBalanceSheet {
    TLineList Assets, Liabilities;
    TBalanceSheetEvaluation Evaluation;
    QString JournalWarning; // an account of the journal missing from the chart ("Upozornenie")
};

struct TProfitAndLoss {
    TLineList Rows;
    TEvaluation Evaluation;
    QString JournalWarning;
};

// A balance sheet is the state at the end of the period: its journal runs
// from BalanceSheetStart, opening balances included, to periodEnd;
// periodStart only names the period.
// The first day whose documents a balance sheet counts: the opened year's.
TDateTime BalanceSheetStart();
TBalanceSheet ComputeBalanceSheet(int year, const TStatutorySources &sources, TDateTime periodStart,
                                  TDateTime periodEnd);
// The profit and loss of the period's own journal.
TProfitAndLoss ComputeProfitAndLoss(int year, const TStatutorySources &sources, TDateTime periodStart,
                                    TDateTime periodEnd);
