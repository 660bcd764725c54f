#pragma once
// What a service cost the house in the opened year and how much of it the
// house consumed: costs from the book entries of the bookkeeping mode
// (expenses less incomes, advance and statement payments left out), the
// consumption from the quantities invoiced in the liabilities.

#include "db/tables/BookEntries.h"
#include "db/tables/Liabilities.h"

#include <unordered_map>
#include <vector>

// The splits of every book entry, by entry.
using TEntrySplits = std::unordered_map<int32_t, std::vector<TServicePaymentRec>>;
TEntrySplits SplitsByEntry(const std::vector<TServicePaymentRec> &splits);

// The sum of Amount of the service's liabilities whose FromPeriod lies in
// the year (from its first day up to, not including, its last).
double HouseConsumption(int32_t serviceId, const TLiabilityList &liabilities);
// Over the book entries of other purposes than 2 and 3 whose FromPeriod lies
// in the year: the entry's split for the service in the opened year's
// currency, subtracted for an income; an entry without one adds 0.
double HouseCost(int32_t serviceId, const std::vector<TBookEntryRec> &entries, const TEntrySplits &splits);
