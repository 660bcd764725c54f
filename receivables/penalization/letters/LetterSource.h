#pragma once
// Reading the reminders and penalty notices to print: one by its id or all
// of one calculation date, ordered by entrance, floor and room number, each
// with its lines and its owner's address; and the association's part of the
// letters.

#include "receivables/penalization/letters/PenaltyLetterRows.h"
#include "receivables/penalization/letters/ReminderLetterRows.h"

// id >= 0: that reminder; else those computed to calcToDate.
std::vector<TReminderLetterSource> LoadReminderLetters(int32_t reminderId, TDateTime calcToDate);
std::vector<TPenaltyLetterSource> LoadPenaltyLetters(int32_t penaltyId, TDateTime calcToDate);
// Name, proxy, logo and stamp of the open database.
TLetterLook LetterLookOfDatabase();
