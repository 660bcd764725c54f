#pragma once
// Program-wide values of the open database. Opening a database sets them.

#include "core/DbSettings.h"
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
// Amounts shown in the other currency (the changeover years 2008 and 2009);
// off after opening a database, toggled by the panels' currency image.
inline bool IsDualView = false;
