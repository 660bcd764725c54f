#pragma once
// Amounts of the documents and of the owners' advances summed by service
// group: 1 housing services, 2 repair fund, 3 administration.

#include "db/Nulls.h"
#include "db/tables/AdvancePlans.h"
#include "db/tables/BookEntries.h"
#include "db/tables/Services.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

struct TGroupTotals {
    double Group1 = 0;
    double Group2 = 0;
    double Group3 = 0;
};

// Totals of the month (index = month number - 1), per group.
using TMonthTotals = std::array<double, 12>;

// The per-service amounts of one voucher by group: each total stays the
// NULL amount until a split of its group comes; splits of services of other
// groups or missing from the list are ignored.
void SumEntrySplitsByGroup(int32_t bookEntryId, const TServiceList &services, double &group1, double &group2,
                           double &group3);
// The same over the per-service amounts of a receivable.
void CollectStatementJournal(int32_t receivableId, const TServiceList &services, double &group1, double &group2,
                             double &group3);
// The same over splits in memory, each total starting at 0.
void SumSplitsByServiceGroup(const std::vector<TServicePaymentRec> &splits, const TServiceList &services,
                             double &group1, double &group2, double &group3);
// The same as SumEntrySplitsByGroup over splits in memory (totals start NULL).
TGroupTotals SumSplitsByGroupFromNull(const std::vector<TServicePaymentRec> &splits, const TServiceList &services);

// Monthly sums of the advances prescribed to all owners from fromDate up to
// (not including) limitDate, per service group.
void SumMonthlyAdvancesByGroup(TMonthTotals &group1, TMonthTotals &group2, TMonthTotals &group3, TDateTime fromDate,
                               TDateTime limitDate);

// For each ownership and each month of it from fromDate up to (not
// including) limitDate that an advance plan covers: the month and the
// plan's per-service lines (read again only when the plan changes).
void ForEachOwnerAdvanceMonth(TDateTime fromDate, TDateTime limitDate,
                              const std::function<void(TDateTime month, const TServiceAdvanceList &lines)> &visit);

// date + months, the day kept or cut to the month's last day.
TDateTime IncMonth(TDateTime date, int months = 1);
// start, start + 1 month, start + 2 months … before end: each step counts
// from start, so the start's day is kept where a month has it.
std::vector<TDateTime> MonthSteps(TDateTime start, TDateTime end);
