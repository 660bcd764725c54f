/*
 * Keeps proposed dates within the opened year and tests whether a date lies in it. The functions
 * read the shared YearStart and YearEnd, so they are meaningful only after
 * ResetOpenedDatabaseValues has set these.
 */
#include "core/state/OpenedYear.h"

#include "core/base/Calendar.h"

#include <algorithm>

TDateTime NotBeforeOpenedYear(TDateTime date)
{
    // NullDate is tested first, so that an unset date isn't turned into YearStart.
    return date != NullDate && date < YearStart ? YearStart : date;
}

TDateTime LimitDateToYearStart(TDateTime maxDate, TDateTime date)
{
    return maxDate > 0 && maxDate < date ? YearStart : NotBeforeOpenedYear(date);
}

TDateTime UpperDateBound()
{
    return YearEnd;
}

TDateTime LastPickableMonth()
{
    // With YearEnd 31 December 2009, one year later is 31 December 2010, which gives 1 December
    // 2010.
    return StartOfMonth(DateFromQDate(QDateFromDate(UpperDateBound()).addYears(1)));
}

TDateTime LimitDateToYearEnd(TDateTime maxDate, TDateTime date)
{
    return maxDate > 0 && maxDate < date ? YearEnd : NotBeforeOpenedYear(date);
}

TDateTime LastMonthEndProposal(TDateTime today, TDateTime maxDate, bool firstYear)
{
    const TDateTime lastMonthEnd = StartOfMonth(today) - 1;
    if (maxDate > 0 && maxDate < lastMonthEnd)
        return YearEnd;
    // On 10 January 2009 in the year 2009, lastMonthEnd is 31 December 2008: a first year keeps
    // it, a later year gets 1 January 2009.
    return firstYear && today >= YearStart ? lastMonthEnd : NotBeforeOpenedYear(lastMonthEnd);
}

TDateTime ProposedEndMonth(TDateTime today, TDateTime maxDate, TDateTime start)
{
    return std::max(StartOfMonth(LimitDateToYearEnd(maxDate, today)), StartOfMonth(start));
}

bool IsDateInOpenedYear(TDateTime date)
{
    return YearStart <= date && date <= YearEnd;
}

bool IsDateInOpenedYearBeforeEnd(TDateTime date)
{
    return YearStart <= date && date < YearEnd;
}

bool IsDateInSecondYearRange(TDateTime date)
{
    return SecondYearStart <= date && date < SecondYearEnd;
}

TDateTime ClampToOpenedYear(TDateTime date)
{
    // With 2009 open, 3 February 2010 gives 1 December 2009.
    return date > YearEnd ? EncodeDate(YearOf(YearEnd), 12, 1) : NotBeforeOpenedYear(date);
}
