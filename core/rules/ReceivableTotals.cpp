/*
 * Picks the book entries of one receivable and adds up their payments and, through their splits,
 * three service group sums.
 */
#include "core/rules/ReceivableTotals.h"

#include "core/rules/journal/GroupSums.h"
#include "core/state/YearCurrency.h"

void ComputeServiceTotals(int32_t receivableId, const std::vector<TBookEntryRec> &bookEntries,
                          const std::vector<TServicePaymentRec> &splits, const TServiceList &services, double &group3,
                          double &group2, double &group1, double &total, bool enabled)
{
    if (!enabled)
        return;
    // Cleared only after the enabled check, so a disabled call leaves the caller's earlier figures
    // standing.
    group1 = group2 = group3 = total = 0;
    for (const TBookEntryRec &entry : bookEntries) {
        if (entry.ReceivableId != receivableId)
            continue;
        total += ConvertAmountToOpenedYear(entry.EntryDate, entry.Payment);
        std::vector<TServicePaymentRec> own;
        for (const TServicePaymentRec &split : splits)
            if (split.DocumentId == entry.BookEntryId)
                own.push_back(split);
        const TGroupTotals groups = SumSplitsByGroupFromNull(own, services);
        // Converted entry by entry because the conversion takes the entry's date; a null group sum
        // becomes 0 first, so it adds nothing.
        group1 += ConvertAmountToOpenedYear(entry.EntryDate, NullAmountToZero(groups.Group1));
        group2 += ConvertAmountToOpenedYear(entry.EntryDate, NullAmountToZero(groups.Group2));
        group3 += ConvertAmountToOpenedYear(entry.EntryDate, NullAmountToZero(groups.Group3));
    }
}
