#pragma once
// What the owners paid on a receivable: the total of its book entries and
// their per-service amounts by service group, each converted into the
// currency of the opened year.

#include "db/tables/BookEntries.h"
#include "db/tables/Services.h"

#include <vector>

// Does nothing when enabled is false; otherwise sets the four totals from
// the book entries paying the receivable and their splits (whose
// DocumentId is the entry's BookEntryId). A group without splits counts 0.
void ComputeServiceTotals(int32_t receivableId, const std::vector<TBookEntryRec> &bookEntries,
                          const std::vector<TServicePaymentRec> &splits, const TServiceList &services, double &group3,
                          double &group2, double &group1, double &total, bool enabled);
