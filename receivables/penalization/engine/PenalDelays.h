#pragma once
// Delays counted in whole days or in begun months.

#include "db/Nulls.h"

#include <cstdint>

// 0 when to is not after from, else the whole days from from to to.
int32_t DelayDays(TDateTime from, TDateTime to);
// The months begun after anchor (anchor moved k months, its day cut to the
// month's length) before end, counted from k = skip on.
int32_t DelayMonths(int32_t skip, TDateTime anchor, TDateTime end);
// The date moved by whole months, its day cut to the length of the month.
TDateTime AddMonthsCut(TDateTime date, int months, int day);
