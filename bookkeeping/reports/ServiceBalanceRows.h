#pragma once
// The sums of the services' money for a period: what the owners' advances,
// the statement settlements, other income and expense brought to each
// service and to each of its parts. An entry belongs to the period by its
// entry date (the date view) or by the period it pays for (the period
// view); its splits are converted into the currency of the period's start.

#include "core/base/DateRange.h"
#include "db/Bookkeeping.h"
#include "db/tables/BookEntries.h"
#include "db/tables/Services.h"

#include <map>
#include <utility>
#include <vector>

struct TServiceSums {
    double Advance = 0, Statement = 0, Income = 0, Expense = 0;
    double Balance() const { return Advance + Statement + Income - Expense; }
};

// The period an entry pays for, as one date: its FromPeriod when that lies
// after the entry date (paid in advance), else the earlier of the entry date
// and the end of its ToPeriod's month (FromPeriod's without ToPeriod). An
// entry without a period counts by its entry date.
TDateTime EntryPeriodDate(const TBookEntryRec &entry);
// The date by which an entry belongs to a period of the view.
TDateTime EntryViewDate(const TBookEntryRec &entry, bool dateView);
bool IsDateInReportRange(TDateTime date, const TDateRange &range);

// Calls visit(entry, split) for every split of every entry, walking the
// id-ordered entries and the splits (ordered by entry) together once.
template <class TVisit>
void ForEachEntrySplit(const std::vector<TBookEntryRec> &entriesById, const std::vector<TServicePaymentRec> &splits,
                       TVisit visit)
{
    size_t s = 0;
    for (const TBookEntryRec &entry : entriesById) {
        while (s < splits.size() && splits[s].DocumentId < entry.BookEntryId)
            ++s;
        for (size_t k = s; k < splits.size() && splits[k].DocumentId == entry.BookEntryId; ++k)
            visit(entry, splits[k]);
    }
}

// The sums of every service and of its parts in one pass.
class TServiceSumTable {
public:
    explicit TServiceSumTable(TBookkeeping mode) : FMode(mode) {}

    // The whole service; its undivided remainder (part 0) or one part.
    TServiceSums Whole(int32_t serviceId) const;
    TServiceSums Part(int32_t serviceId, int32_t servicePartId) const;

    void Add(const TBookEntryRec &entry, int32_t serviceId, double amount);

private:
    TBookkeeping FMode;
    std::map<int32_t, TServiceSums> FWhole;
    std::map<std::pair<int32_t, int32_t>, TServiceSums> FParts;
};

// The entries of the period (by the view) with their splits, each amount in
// the currency of the period's start. Every split counts, whatever its
// entry's purpose, as in the year's closing: an entry that prints no line of
// the detailed report (an advance, a settlement, a transfer, in double entry
// a cancellation of unpaid prescriptions) still counts in the sums.
TServiceSumTable SumServices(TBookkeeping mode, const std::vector<TBookEntryRec> &entriesById,
                             const std::vector<TServicePaymentRec> &splits, const TDateRange &period, bool dateView);

// One row of the summary: a service, its undivided remainder "(Nečlenené)"
// (only for a service with parts) or one of its parts.
enum class TServiceRowKind { Service, NoPart, Part };

struct TServiceBalanceRow {
    TServiceRowKind Kind = TServiceRowKind::Service;
    int32_t ServiceGroupId = 0;
    QString ServiceGroup;
    int32_t ServiceId = 0;
    int32_t ServicePartId = -1; // -1 the whole service, 0 the remainder
    QString Name;
    TServiceSums Sums;
};

// Services by group and sequence, each followed by its remainder and parts
// (by sequence) when it has parts.
std::vector<TServiceBalanceRow> BuildServiceBalanceRows(const TServiceGroupList &groups, const TServiceList &services,
                                                        const TServicePartList &parts, const TServiceSumTable &sums);

// "(Nečlenené)"
QString NoServicePartText();
