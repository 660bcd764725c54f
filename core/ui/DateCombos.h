#pragma once
// Combo boxes of the days the reminders or penalty notices were computed
// to: one item per day, ascending, "dd.MM.yyyy", carrying the day as a QDate.

class QComboBox;

// Nothing happens without a combo.
void FillReminderDates(QComboBox *combo);
void FillPenaltyDates(QComboBox *combo);
