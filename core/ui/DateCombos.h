#pragma once
// Combo boxes of dates, one item per distinct date, ascending. Nothing
// happens without a combo.

class QComboBox;

// The days the reminders or penalty notices were computed to: "dd.MM.yyyy",
// carrying the day as a QDate.
void FillReminderDates(QComboBox *combo);
void FillPenaltyDates(QComboBox *combo);

// The months of the advance plans: "od MM / yyyy", carrying the date packed
// as a DOS file date and time (PackDosDateTime, read back with
// UnpackDosDateTime).
void FillAdvancePlanDates(QComboBox *combo);
