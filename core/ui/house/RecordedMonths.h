#pragma once
// The months a room, an ownership, an inmate or a meter is recorded for, as
// the house tabs edit them: "Evidovaný" from a month and, while "do" is
// ticked, to the end of a month.

class TDatePicker;

// Lets the pickers reach the last month of the year after the opened one.
void LimitRecordedMonths(TDatePicker *from, TDatePicker *to);
// An empty end picker proposes this month, or the last month of the opened
// year when this month lies beyond the picker's reach, but not a month
// before the one of from (ProposedEndMonth).
void ProposeRecordedEnd(const TDatePicker *from, TDatePicker *to);
