/*
 * Measures delays in whole days or begun months; DelayMonths steps from the original anchor each
 * time, so a day cut in February comes back in March.
 */
#include "receivables/penalization/engine/PenalDelays.h"

#include <QDate>
#include <cmath>

int32_t DelayDays(TDateTime from, TDateTime to)
{
    if (to <= from)
        return 0;
    // The small addition keeps a difference stored as 2.9999999999 from being floored to 2.
    return static_cast<int32_t>(std::floor(to - from + 1e-9));
}

TDateTime AddMonthsCut(TDateTime date, int months, int day)
{
    const QDate first = QDateFromDate(date);
    const QDate month = QDate(first.year(), first.month(), 1).addMonths(months);
    return EncodeDate(month.year(), month.month(), std::min(day, month.daysInMonth()));
}

int32_t DelayMonths(int32_t skip, TDateTime anchor, TDateTime end)
{
    const int day = DayOf(anchor);
    int32_t count = 0;
    for (int32_t k = skip; AddMonthsCut(anchor, k, day) < end; ++k)
        ++count;
    return count;
}
