#pragma once
// The calculation date of the penalization dialog: the ranges of its two
// pickers, the first date shown and what a step of the "Ku dňu" picker
// means. The picker wraps the day within its month and the month within its
// year; these rules carry such a wrap over into the next or previous month
// or year.

#include "db/Nulls.h"

struct TPickerRange {
    TDateTime Min = NullDate;
    TDateTime Max = NullDate;
    TDateTime Clamp(TDateTime date) const;
};

// "Ku dňu": the opened year's first day to 31 December of the next year.
TPickerRange CalcToDateRange(TDateTime yearStart);
// "Od": 1 January of the previous year to 31 December of the next year.
TPickerRange CalcFromDateRange(TDateTime yearStart);
// The last day of the month before today's, brought into the range.
TDateTime InitialCalcToDate(TDateTime today, const TPickerRange &range);
// The date meant when the picker went from stored to picked: from the last
// day to the 1st of the same month the 1st of the next month; from the 1st
// to the last day of the same month the last day of the previous one; a
// month end whose month alone changed the end of the new month; a month
// stepped from December to January or back also moves the year. Kept in
// the range.
TDateTime SteppedCalcToDate(TDateTime stored, TDateTime picked, const TPickerRange &range);
