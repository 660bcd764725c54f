#pragma once
// What the penalization dialog lists at a calculation date: which owners
// the entry-type filter shows, under them their reminders and penalty
// notices, the totals of the ticked owners, the next level of a reminder
// and which actions an owner row allows.

#include "db/tables/Entries.h"
#include "db/tables/Owners.h"
#include "db/tables/Reminders.h"
#include "db/tables/Rooms.h"
#include "receivables/penalization/engine/Penalization.h"

#include <unordered_set>
#include <vector>

// The entry-type filter: its items' objects.
enum class TPenalFilter { All = 0, Reminders = 8, Penalties = 9 };

// Penal_MinDebt (whole units in the currency of the year's first day) in
// the currency of the calculation date.
double MinDebtAt(TDateTime calcToDate, TDateTime yearStart);

// Whether a reminder or a penalty notice of the owner is dated to the
// calculation date.
struct TOwnerDocsAtDate {
    bool Reminder = false;
    bool Penalty = false;
};

bool IsOwnerListed(TPenalFilter filter, const TOwnerPenalValues &values, double minDebt, TOwnerDocsAtDate docs);
// The filter lists reminders under the owners and shows the group
// "Upomienka"; the same for the penalty notices and the group "Penále".
bool FilterShowsReminders(TPenalFilter filter);
bool FilterShowsPenalties(TPenalFilter filter);
// The unpaid amount and the penalty exceed the smallest debt reminded.
bool CanIssueReminder(const TOwnerPenalValues &values, double minDebt);
bool CanIssuePenalty(const TOwnerPenalValues &values);
// "Celkový dlh" of an owner: the unpaid amount when positive, plus the penalty.
double OwnerTotalDebt(const TOwnerPenalValues &values);

enum class TPenalRowKind { House, Entrance, Owner, Reminder, Penalty };

// One row of the listing; Index is the record's position in its list
// (entrances, owners, reminders or penalties), -1 for the house.
struct TPenalListRow {
    TPenalRowKind Kind = TPenalRowKind::House;
    int32_t Id = 0;
    int Index = -1;
    int32_t OwnerId = 0;
};

struct TPenalListInputs {
    const std::vector<TEntryRec> *Entries = nullptr;
    const std::vector<TRoomRec> *Rooms = nullptr;
    const std::vector<TOwnerRec> *Owners = nullptr;
    const std::vector<TReminderRec> *Reminders = nullptr; // by CalcToDate
    const std::vector<TPenaltyRec> *Penalties = nullptr;  // by CalcToDate
    const TPenalization *Run = nullptr;
    TDateTime CalcToDate = NullDate;
    double MinDebt = 0;
    TPenalFilter Filter = TPenalFilter::All;
    int32_t OwnerFilter = 0; // 0 every owner
};

// The house, then per entrance with a listed owner the entrance and, room
// by room, its listed ownerships each followed by its documents calculated
// up to the date.
std::vector<TPenalListRow> BuildPenalListing(const TPenalListInputs &in);

struct TPenalTotals {
    double Unpaid = 0;
    double Penalty = 0;
    double Total() const { return Unpaid + Penalty; }
};
// The sums over the ticked owners' rows.
TPenalTotals TickedOwnerTotals(const std::vector<TPenalListRow> &rows, const std::unordered_set<int32_t> &unticked,
                               const TPenalization &run);

// The level of the owner's next reminder at the date: 1 without an earlier
// one, else one above the last one's, at most 3; a reminder already
// calculated to that date gives its id negated.
int32_t NextReminderLevel(int32_t ownerId, TDateTime date, const std::vector<TReminderRec> &reminders);
