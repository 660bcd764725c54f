#pragma once
// Combo boxes of dates, one item per distinct date, ascending. Nothing
// happens without a combo. Every item carries its date packed as a DOS file
// date and time (PackDosDateTime, read back with UnpackDosDateTime).

class QComboBox;

// The days the reminders or penalty notices were computed to: "dd.MM.yyyy".
void FillReminderDates(QComboBox *combo);
void FillPenaltyDates(QComboBox *combo);

// The months of the advance plans: "od MM / yyyy".
void FillAdvancePlanDates(QComboBox *combo);
