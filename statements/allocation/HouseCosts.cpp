/*
 * Sums what one service cost the house and how much was consumed in the opened year. SplitsByEntry
 * groups the splits once, and HouseCost then looks up the service's share of each entry in that
 * index instead of scanning all splits again.
 */
#include "statements/allocation/HouseCosts.h"

#include "core/state/OpenedYear.h"
#include "core/state/YearCurrency.h"

namespace {

constexpr int32_t KAdvancePayment = 2;
constexpr int32_t KStatementPayment = 3;

double SplitOfService(const TEntrySplits &splits, int32_t entryId, int32_t serviceId)
{
    const auto found = splits.find(entryId);
    if (found == splits.end())
        return 0;
    for (const TServicePaymentRec &split : found->second)
        if (split.ServiceId == serviceId)
            return split.Payment;
    return 0;
}

} // namespace

TEntrySplits SplitsByEntry(const std::vector<TServicePaymentRec> &splits)
{
    TEntrySplits byEntry;
    for (const TServicePaymentRec &split : splits)
        byEntry[split.DocumentId].push_back(split);
    return byEntry;
}

double HouseConsumption(int32_t serviceId, const TLiabilityList &liabilities)
{
    double sum = 0;
    // NullAmount marks a missing quantity and must not enter the sum as a number.
    for (const TLiabilityRec &l : liabilities)
        if (l.ServiceId == serviceId && l.Amount != NullAmount && IsDateInSecondYearRange(l.FromPeriod))
            sum += l.Amount;
    return sum;
}

double HouseCost(int32_t serviceId, const std::vector<TBookEntryRec> &entries, const TEntrySplits &splits)
{
    double sum = 0;
    for (const TBookEntryRec &e : entries) {
        if (e.PurposeId == KAdvancePayment || e.PurposeId == KStatementPayment ||
            !IsDateInSecondYearRange(e.FromPeriod))
            continue;
        // The entry's own date governs the conversion, while the filter above goes by the period
        // it pays for.
        const double amount = ConvertAmountToOpenedYear(e.EntryDate, SplitOfService(splits, e.BookEntryId, serviceId));
        // An expense of 100 and an income of 30 leave a cost of 70.
        sum += e.IsIncome ? -amount : amount;
    }
    return sum;
}
