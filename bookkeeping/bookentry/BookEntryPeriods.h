#pragma once
// The period a book entry pays for: its first month by the purpose and the
// maturity rule, and its last month, which stays within the first month's
// year.

#include "db/tables/AdvancePlans.h"

#include <QString>
#include <cstdint>

// The first day of the entry date's month; for an owner's advance payment
// whose maturity rule at the entry date lies outside the month paid for,
// the first day of the next month.
TDateTime DefaultFromPeriod(int32_t purposeId, TDateTime entryDate, const TAdvPlanMaturityList &maturities);

// The last month as its picker shows it (the 28th of the month).
struct TToPeriod {
    TDateTime End = NullDate;
    bool Ticked = false;
    bool Enabled = false; // a later month of the start's year exists
    QString Format;       // "'až' MM / " and the start's year
};
// The end kept when it lies in a later month of the start's year, else the
// 28th of the month after the start (December at most); a December start
// leaves nothing to tick, and so does a missing start (NullDate, an entry
// of an older file without a period), whose end stays as it is.
TToPeriod UpdatedToPeriod(TDateTime start, TDateTime end, bool ticked);
// The end a tick proposes: the 28th of the month after the start, December
// of the start's year at most.
TDateTime TickedToPeriod(TDateTime start);
// The last day of the picked end month, or NullDate when not ticked.
TDateTime StoredToPeriod(TDateTime pickedEnd, bool ticked);
