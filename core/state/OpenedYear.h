#pragma once
// The opened database's year, its flags, and what the year decides: the
// currency of the year, the dates inside it. Opening a database sets them.

#include "core/state/DbSettings.h"
#include "db/Nulls.h"

// The year flags are those of the open database's settings (one value each,
// whether read as DbSettings.IsLockedYear or as IsLockedYear).
// The year is locked: nothing may be created, changed or deleted.
inline bool &IsLockedYear = DbSettings.IsLockedYear;
// The year is closed and ready for the next one.
inline bool &IsClosedYear = DbSettings.IsClosedYear;

// 1 January and 31 December of the opened database's year, at midnight.
inline TDateTime YearStart = NullDate;
inline TDateTime YearEnd = NullDate;
// The range taken by the year-closing checks and the cost allocation; the
// opening sets them to YearStart and YearEnd.
inline TDateTime SecondYearStart = NullDate;
inline TDateTime SecondYearEnd = NullDate;

// A date proposed to a new record (today, the last date saved, a month
// counted from them) never lies before the opened year: a date before
// YearStart gives YearStart (a year's file may be opened before the year
// begins, and saving refuses a date of a closed year). NullDate stays. Only
// in the first year of a database, which takes dates of the year before, a
// month counted back from a date of the year may lie there
// (LastMonthEndProposal, and the month of a new document).
TDateTime NotBeforeOpenedYear(TDateTime date);
// The default date of a picker whose upper bound is maxDate: YearStart
// (YearEnd) when maxDate is set and lies before date, else date, and never
// before the opened year (NotBeforeOpenedYear).
TDateTime LimitDateToYearStart(TDateTime maxDate, TDateTime date);
TDateTime LimitDateToYearEnd(TDateTime maxDate, TDateTime date);
// The month of a new reading: the end of the month before today's, or
// YearEnd when maxDate is set and lies before it. Not before the opened year
// (its first day instead), except in the first year of a database on a day
// of the opened year: in January there the readings at 31 December of the
// year before are entered.
TDateTime LastMonthEndProposal(TDateTime today, TDateTime maxDate, bool firstYear);
// The end month of a record recorded from start, as ticking its end
// proposes it: the first day of today's month (LimitDateToYearEnd with the
// picker's latest date maxDate), but not before start's month, as an end
// before the start is refused.
TDateTime ProposedEndMonth(TDateTime today, TDateTime maxDate, TDateTime start);
// A default date of a new record inside the opened year: date when it lies
// in the year, else the year's first day (date before it) or the first day
// of its last month (date after it).
TDateTime ClampToOpenedYear(TDateTime date);
// The latest date that date pickers and checks accept: the last day of the
// opened year.
TDateTime UpperDateBound();
// The last month a month picker reaches: the month one year after
// UpperDateBound (its first day; December of the year after the opened one).
TDateTime LastPickableMonth();
// Dates inside the opened year.
bool IsDateInOpenedYear(TDateTime date);          // YearStart <= date <= YearEnd
bool IsDateInOpenedYearBeforeEnd(TDateTime date); // YearStart <= date < YearEnd
bool IsDateInSecondYearRange(TDateTime date);     // SecondYearStart <= date < SecondYearEnd
