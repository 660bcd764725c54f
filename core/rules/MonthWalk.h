#pragma once
// The months an ownership (a room, a meter, a service) is charged in a
// period, as the yearly statement counts them: its FromDate..ToDate inside
// the enclosing period, and the walk over the months of that.

#include "db/Nulls.h"

struct TPeriod {
    TDateTime From = NullDate;
    TDateTime To = NullDate;
};

// [max(from, enclosing.From), enclosing.To] when to is NullDate, else
// [max(from, enclosing.From), min(to, enclosing.To)]; the result may be
// empty (From after To).
TPeriod PeriodInside(TDateTime from, TDateTime to, const TPeriod &enclosing);

// Visits A, A + 1 month, A + 2 months … while the date is before B; each
// step adds a month to the date before it (31 January, the last day of
// February, then that day of March), so a whole year is 12 months and a
// month begun in the middle counts whole.
template <class TVisit> void ForEachMonth(const TPeriod &period, TVisit &&visit);

TDateTime NextMonthDate(TDateTime date);

template <class TVisit> void ForEachMonth(const TPeriod &period, TVisit &&visit)
{
    for (TDateTime h = period.From; h < period.To; h = NextMonthDate(h))
        visit(h);
}
