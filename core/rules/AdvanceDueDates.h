#pragma once
// What the due-date rules of advances decide for a collection month: which
// month's advance is collected in it. The SIPO history of an owner and the
// SIPO advances file take it from here.

#include "db/Nulls.h"
#include "db/tables/AdvancePlans.h"

// The first day of the month whose advance is collected in the collection
// month: that month itself when the rule in force then
// (FindAdvPlanMaturityAtDate; without a rule day 25 in the month) is due in
// the month, else the next month (the advance falls due a month ahead).
// NullDate for NullDate.
TDateTime AdvanceMonthOfCollectionMonth(const TAdvPlanMaturityList &rules, TDateTime collectionMonth);
