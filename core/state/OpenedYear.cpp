#include "core/state/OpenedYear.h"

#include "core/base/Calendar.h"

TDateTime LimitDateToYearStart(TDateTime maxDate, TDateTime date)
{
    return maxDate > 0 && maxDate < date ? YearStart : date;
}

TDateTime UpperDateBound()
{
    return YearEnd;
}

TDateTime LastPickableMonth()
{
    return StartOfMonth(DateFromQDate(QDateFromDate(UpperDateBound()).addYears(1)));
}

TDateTime LimitDateToYearEnd(TDateTime maxDate, TDateTime date)
{
    return maxDate > 0 && maxDate < date ? YearEnd : date;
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
    if (date < YearStart)
        return YearStart;
    return date > YearEnd ? EncodeDate(YearOf(YearEnd), 12, 1) : date;
}
