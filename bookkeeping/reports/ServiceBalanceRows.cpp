/*
 * Adds up the money of each service and part for a period and arranges the sums as the rows of the
 * summary. SumServices walks entries and splits together, keeps those whose view date lies in the
 * period and passes each converted amount to the table's Add. BuildServiceBalanceRows then reads
 * the filled table through Whole and Part. The walk needs entries ordered by BookEntryId and
 * splits by DocumentId.
 */
#include "bookkeeping/reports/ServiceBalanceRows.h"

#include "core/base/Periods.h"
#include "core/state/YearCurrency.h"
#include "db/FixedRows.h"

#include <algorithm>

namespace {
// Purpose 10 is fixed in double entry only; in single entry it is the
// association's own.
bool IsStatementSettlement(TBookkeeping mode, int32_t purposeId)
{
    return purposeId == fpStatementPayment || (mode == TBookkeeping::DoubleEntry && purposeId == fpStatementRounding);
}
} // namespace

TDateTime EntryPeriodDate(const TBookEntryRec &entry)
{
    // Without FromPeriod the entry date counts, even when ToPeriod is set.
    if (entry.FromPeriod == NullDate)
        return entry.EntryDate;
    return ClampPeriodEnd(entry.ToPeriod, entry.FromPeriod, entry.EntryDate);
}

TDateTime EntryViewDate(const TBookEntryRec &entry, bool dateView)
{
    return dateView ? entry.EntryDate : EntryPeriodDate(entry);
}

bool IsDateInReportRange(TDateTime date, const TDateRange &range)
{
    // The end is open at To + 1, so that a time of day on the last day still counts: with To at
    // 100, 100.75 is in and 101 is out.
    return date >= range.From && date < range.To + 1;
}

TServiceSums TServiceSumTable::Whole(int32_t serviceId) const
{
    // find() leaves the table unchanged, where operator[] would add a service; one without money
    // gives zero sums.
    const auto it = FWhole.find(serviceId);
    return it == FWhole.end() ? TServiceSums() : it->second;
}

TServiceSums TServiceSumTable::Part(int32_t serviceId, int32_t servicePartId) const
{
    const auto it = FParts.find({serviceId, servicePartId});
    return it == FParts.end() ? TServiceSums() : it->second;
}

void TServiceSumTable::Add(const TBookEntryRec &entry, int32_t serviceId, double amount)
{
    // Advances and settlements paid back (expense) lessen them, so that the
    // closing balance of a period is the opening balance of the next.
    const double signedAmount = entry.IsIncome ? amount : -amount;
    // The amount goes both to the whole service and to one part. The part comes from the entry, so
    // the splits of one entry share it. Map elements stay in place on insertion, so both pointers
    // hold.
    for (TServiceSums *sums : {&FWhole[serviceId], &FParts[{serviceId, entry.ServicePartId}]}) {
        // The purpose is looked at before the direction: an advance of 100 and a payment back of
        // 30 give Advance 70 and leave Expense alone.
        if (entry.PurposeId == fpAdvancePayment)
            sums->Advance += signedAmount;
        else if (IsStatementSettlement(FMode, entry.PurposeId))
            sums->Statement += signedAmount;
        else if (entry.IsIncome)
            sums->Income += amount;
        else
            sums->Expense += amount;
    }
}

TServiceSumTable SumServices(TBookkeeping mode, const std::vector<TBookEntryRec> &entriesById,
                             const std::vector<TServicePaymentRec> &splits, const TDateRange &period, bool dateView)
{
    TServiceSumTable table(mode);
    ForEachEntrySplit(entriesById, splits, [&](const TBookEntryRec &entry, const TServicePaymentRec &split) {
        // The view decides whether the entry counts, but the currency of the amount follows the
        // entry date in both views.
        if (IsDateInReportRange(EntryViewDate(entry, dateView), period))
            table.Add(entry, split.ServiceId, ConvertAmountBetweenDates(entry.EntryDate, split.Payment, period.From));
    });
    return table;
}

QString NoServicePartText()
{
    return QStringLiteral("(Nečlenené)");
}

std::vector<TServiceBalanceRow> BuildServiceBalanceRows(const TServiceGroupList &groups, const TServiceList &services,
                                                        const TServicePartList &parts, const TServiceSumTable &sums)
{
    TServiceList ordered = services;
    std::stable_sort(ordered.begin(), ordered.end(), [](const TServiceRec &a, const TServiceRec &b) {
        // The group goes before the sequence, so (1, 5) comes before (2, 1) and the services of a
        // group stay together for the printed group totals.
        return std::pair(a.ServiceGroupId, a.Sequence) < std::pair(b.ServiceGroupId, b.Sequence);
    });
    TServicePartList orderedParts = parts;
    std::stable_sort(orderedParts.begin(), orderedParts.end(),
                     [](const TServicePartRec &a, const TServicePartRec &b) { return a.Sequence < b.Sequence; });
    std::vector<TServiceBalanceRow> rows;
    for (const TServiceRec &service : ordered) {
        TServiceBalanceRow row;
        row.ServiceGroupId = service.ServiceGroupId;
        // The group name stays empty when no group matches.
        for (const TServiceGroupRec &group : groups)
            if (group.ServiceGroupId == service.ServiceGroupId)
                row.ServiceGroup = group.Name;
        row.ServiceId = service.ServiceId;
        row.Name = service.Name;
        row.Sums = sums.Whole(service.ServiceId);
        rows.push_back(row);
        bool first = true;
        for (const TServicePartRec &part : orderedParts) {
            // Ids of 0 and below make no part row, as 0 stands for the remainder and -1 for the
            // whole service.
            if (part.ServiceId != service.ServiceId || part.ServicePartId <= 0)
                continue;
            if (first) {
                // The remainder is made at the first part, so a service without parts gets none.
                // Copying row brings along the group and the service id.
                TServiceBalanceRow remainder = row;
                remainder.Kind = TServiceRowKind::NoPart;
                remainder.ServicePartId = 0;
                remainder.Name = NoServicePartText();
                remainder.Sums = sums.Part(service.ServiceId, 0);
                rows.push_back(remainder);
                first = false;
            }
            TServiceBalanceRow partRow = row;
            partRow.Kind = TServiceRowKind::Part;
            partRow.ServicePartId = part.ServicePartId;
            partRow.Name = part.Name;
            partRow.Sums = sums.Part(service.ServiceId, part.ServicePartId);
            rows.push_back(partRow);
        }
    }
    return rows;
}
