#pragma once
// Income and expense of the single-entry purposes for a period (by entry
// date, amounts as booked), grouped by account group, and the transit items
// moved between the association's own accounts.

#include "core/base/DateRange.h"
#include "db/tables/BookEntries.h"
#include "db/tables/Purposes.h"
#include "db/tables/Services.h"

#include <vector>

struct TPurposeBalanceRow {
    int32_t AccountGroupId = 0;
    QString AccountGroup;
    bool IsIncomeGroup = false;
    int32_t PurposeId = 0;
    QString PurposeName; // with " - (Zálohy od vlastníkov)" or " - (Vyúčtovania)"
    double Income = 0, Expense = 0;
    // The unassigned group prints both columns, an income group income, the
    // other groups expense.
    bool PrintsIncome() const;
    bool PrintsExpense() const;
};

struct TPurposeBalance {
    std::vector<TPurposeBalanceRow> Rows; // by group and purpose sequence
    double TransitIncome = 0, TransitExpense = 0;
    double TransitBalance() const { return TransitIncome - TransitExpense; }
};

// The purposes of the unassigned group (only those with income or expense
// in the period) and of the groups above the transit groups. An advance
// purpose takes the splits of the owners' advances, a statement purpose
// those of the statement payments, of the services of its service group
// (a payment back lessens them);
// any other purpose the payments booked to it.
TPurposeBalance BuildPurposeBalance(const std::vector<TAccountGroupRec> &groups,
                                    const std::vector<TPurposeRec> &purposes, const TServiceList &services,
                                    const std::vector<TBookEntryRec> &entriesById,
                                    const std::vector<TServicePaymentRec> &splits, const TDateRange &period);
