/*
 * Decides which owners a penalization run puts on the list at a calculation date, and lays them
 * out as flat rows in tree order: house, entrance, owner, documents. BuildPenalListing asks
 * IsOwnerListed per owner and then the two FilterShows functions for the documents beneath.
 * TickedOwnerTotals later walks the same rows and reads the amounts again from the run.
 * NextReminderLevel works apart from the rows, on the reminders alone. Nothing here keeps state
 * between calls.
 */
#include "receivables/penalization/listing/PenalListing.h"

#include "core/rules/DocumentLookups.h"
#include "core/state/DbSettings.h"
#include "core/state/YearCurrency.h"

#include <algorithm>

namespace {

// The margin of 1e-9 keeps the rounding residue of added and subtracted doubles from counting as a
// debt.
bool IsPositivePenalAmount(double amount)
{
    return amount > 1e-9;
}

// Matches the exact date only; an earlier document of the owner does not count here.
template <class TDocs> bool HasDocAtDate(int32_t ownerId, TDateTime date, const TDocs &docs)
{
    for (const auto &d : docs)
        if (d.OwnerId == ownerId && d.CalcToDate == date)
            return true;
    return false;
}

} // namespace

double MinDebtAt(TDateTime calcToDate, TDateTime yearStart)
{
    return ConvertAmountBetweenDates(yearStart, DbSettings.Penal_MinDebt, calcToDate);
}

bool IsOwnerListed(TPenalFilter filter, const TOwnerPenalValues &values, double minDebt, TOwnerDocsAtDate docs)
{
    // The limit itself is not enough: unpaid 30 and penalty 2 against a minimum of 32 leave 0, so
    // no debt; an unpaid 30.01 passes. A document already dated to this day keeps its owner listed
    // even after the debt is gone.
    const bool debt = IsPositivePenalAmount(values.UnpaidTotal + values.PenaltyTotal - minDebt);
    const bool penalty = IsPositivePenalAmount(values.PenaltyTotal);
    switch (filter) {
    case TPenalFilter::Reminders:
        return debt || docs.Reminder;
    case TPenalFilter::Penalties:
        return penalty || docs.Penalty;
    case TPenalFilter::All:
        break;
    }
    return debt || penalty || docs.Reminder || docs.Penalty;
}

bool FilterShowsReminders(TPenalFilter filter)
{
    return filter != TPenalFilter::Penalties;
}

bool FilterShowsPenalties(TPenalFilter filter)
{
    return filter != TPenalFilter::Reminders;
}

bool CanIssueReminder(const TOwnerPenalValues &values, double minDebt)
{
    return IsPositivePenalAmount(values.UnpaidTotal + values.PenaltyTotal - minDebt);
}

bool CanIssuePenalty(const TOwnerPenalValues &values)
{
    return IsPositivePenalAmount(values.PenaltyTotal);
}

double OwnerTotalDebt(const TOwnerPenalValues &values)
{
    // An overpayment does not reduce the penalty: unpaid -50 with penalty 3 gives 3, whereas
    // CanIssueReminder adds the signed amounts.
    return std::max(values.UnpaidTotal, 0.0) + values.PenaltyTotal;
}

std::vector<TPenalListRow> BuildPenalListing(const TPenalListInputs &in)
{
    std::vector<TPenalListRow> rows;
    rows.push_back({TPenalRowKind::House, 0, -1, 0});
    const auto &owners = *in.Owners;
    for (size_t e = 0; e < in.Entries->size(); ++e) {
        const TEntryRec &entry = (*in.Entries)[e];
        bool entryAdded = false;
        for (const TRoomRec &room : *in.Rooms) {
            if (room.EntryId != entry.EntryId)
                continue;
            for (size_t o = 0; o < owners.size(); ++o) {
                const TOwnerRec &owner = owners[o];
                if (owner.RoomId != room.RoomId || (in.OwnerFilter != 0 && owner.OwnerId != in.OwnerFilter))
                    continue;
                // Being listed depends on documents of exactly this date, while the rows added
                // below also take the earlier ones.
                const TOwnerDocsAtDate docs{HasDocAtDate(owner.OwnerId, in.CalcToDate, *in.Reminders),
                                            HasDocAtDate(owner.OwnerId, in.CalcToDate, *in.Penalties)};
                if (!IsOwnerListed(in.Filter, in.Run->ValuesOf(owner.OwnerId), in.MinDebt, docs))
                    continue;
                // The entrance row waits for its first listed owner, so an entrance without one
                // leaves no empty heading.
                if (!entryAdded) {
                    rows.push_back({TPenalRowKind::Entrance, entry.EntryId, static_cast<int>(e), 0});
                    entryAdded = true;
                }
                rows.push_back({TPenalRowKind::Owner, owner.OwnerId, static_cast<int>(o), owner.OwnerId});
                if (FilterShowsReminders(in.Filter))
                    for (size_t r = 0; r < in.Reminders->size(); ++r) {
                        const TReminderRec &rem = (*in.Reminders)[r];
                        if (rem.OwnerId == owner.OwnerId && rem.CalcToDate <= in.CalcToDate)
                            rows.push_back(
                                {TPenalRowKind::Reminder, rem.ReminderId, static_cast<int>(r), owner.OwnerId});
                    }
                if (FilterShowsPenalties(in.Filter))
                    for (size_t p = 0; p < in.Penalties->size(); ++p) {
                        const TPenaltyRec &pen = (*in.Penalties)[p];
                        if (pen.OwnerId == owner.OwnerId && pen.CalcToDate <= in.CalcToDate)
                            rows.push_back({TPenalRowKind::Penalty, pen.PenaltyId, static_cast<int>(p), owner.OwnerId});
                    }
            }
        }
    }
    return rows;
}

TPenalTotals TickedOwnerTotals(const std::vector<TPenalListRow> &rows, const std::unordered_set<int32_t> &unticked,
                               const TPenalization &run)
{
    TPenalTotals totals;
    // Document rows carry their owner's id too, so only Owner rows are summed; otherwise an owner
    // would count once per document.
    for (const auto &row : rows)
        if (row.Kind == TPenalRowKind::Owner && !unticked.count(row.Id)) {
            const TOwnerPenalValues &v = run.ValuesOf(row.Id);
            totals.Unpaid += v.UnpaidTotal;
            totals.Penalty += v.PenaltyTotal;
        }
    return totals;
}

int32_t NextReminderLevel(int32_t ownerId, TDateTime date, const std::vector<TReminderRec> &reminders)
{
    TReminderRec last;
    FindLastReminderOfOwner(ownerId, reminders, last, date);
    // An id still at -1 means that the lookup found no reminder up to the date.
    if (last.ReminderId == -1)
        return 1;
    // The sign tells the caller which answer it has: 2 is a level to issue, -42 means reminder 42
    // already exists for this date.
    if (last.CalcToDate == date)
        return -last.ReminderId;
    return std::min(last.ReminderType + 1, 3);
}
