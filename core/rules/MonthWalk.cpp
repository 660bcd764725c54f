/*
 * Clips a date range to an enclosing period and supplies the one-month step that the ForEachMonth
 * template repeats.
 */
#include "core/rules/MonthWalk.h"

#include "core/rules/journal/GroupSums.h"

#include <algorithm>

TPeriod PeriodInside(TDateTime from, TDateTime to, const TPeriod &enclosing)
{
    const TDateTime start = std::max(from, enclosing.From);
    return {start, to == NullDate ? enclosing.To : std::min(to, enclosing.To)};
}

TDateTime NextMonthDate(TDateTime date)
{
    return IncMonth(date);
}
