#pragma once
// Reminders issued to owners and penalty notices, each with its lines
// (written once when issued; they go with their reminder or notice).

#include "db/Nulls.h"

#include <QString>
#include <cstdint>
#include <vector>

class TSqlQuery;
class TTransaction;

struct TReminderRec {
    int32_t ReminderId = 0; // -1 in a new record
    int32_t OwnerId = 0;
    int32_t ReminderType = 0; // 1, 2 or 3: the level of the reminder
    TDateTime CalcToDate = 0; // the day the debt was computed to
    TDateTime IssueDate = 0;
    double Balance = 0; // the arrears
    double Penalty = 0;
};

struct TReminderLineRec {
    int32_t ReminderLineId = 0; // -1 in a new record
    int32_t ReminderId = 0;
    bool IsAdvancePlan = false; // a month of the advance plan, else a receivable
    QString Description;        // 40
    double EstPayment = 0;      // due
    double Payments = 0;        // paid
    double Penalty = 0;
};

struct TPenaltyRec {
    int32_t PenaltyId = 0; // -1 in a new record
    int32_t OwnerId = 0;
    TDateTime CalcFromDate = 0;
    TDateTime CalcToDate = 0;
    int32_t AdvPeriodicity = 0; // of the penalty of advances: 1 daily, 30 monthly, 0 one-off
    int32_t RecPeriodicity = 0; // of the penalty of receivables, the same values
    TDateTime IssueDate = 0;
    double Penalty = 0;
    bool IsForgiven = false;
};

// A stored line of a penalty notice.
struct TPenaltyLineRec {
    int32_t PenaltyLineId = 0; // -1 in a new record
    int32_t PenaltyId = 0;
    int32_t ReceivId = 0;       // the debt the line belongs to
    QString Description;        // 40
    TDateTime MaturityDate = 0; // 0 none
    double EstPayment = 0;
    TDateTime EntryDate = 0; // of the payment; 0 none
    double Payment = 0;
    double Balance = 0;     // NullAmount none
    int32_t DelayDays = 0;  // NullInt none
    double DayInterest = 0; // NullAmount none
    double DayPenalty = 0;  // NullAmount none
    double Penalty = 0;     // NullAmount none
};

// By CalcToDate, then id.
void GetReminders(std::vector<TReminderRec> *list);
// The reminder of the current row of a select that names its columns.
void ReadReminderRow(const TSqlQuery &q, TReminderRec &reminder);
// Records with the key -1 get their keys from the generators.
void InsertReminder(TTransaction *tx, TReminderRec &reminder);
void UpdateReminder(TTransaction *tx, const TReminderRec &reminder);
// Its lines go with it; refused while a fee receivable points to it.
void DeleteReminder(TTransaction *tx, const TReminderRec &reminder);
// The distinct days the reminders were computed to, ascending.
void GetReminderDates(std::vector<TDateTime> *dates);
// By id, the order of issue.
void GetReminderLines(int32_t reminderId, std::vector<TReminderLineRec> *list);
void InsertReminderLine(TTransaction *tx, TReminderLineRec &line);

// By CalcToDate, then id.
void GetPenalties(std::vector<TPenaltyRec> *list);
// The penalty notice of the current row of a select that names its columns.
void ReadPenaltyRow(const TSqlQuery &q, TPenaltyRec &penalty);
void InsertPenalty(TTransaction *tx, TPenaltyRec &penalty);
void UpdatePenalty(TTransaction *tx, const TPenaltyRec &penalty);
// Its lines go with it; refused while a penalty receivable points to it.
void DeletePenalty(TTransaction *tx, const TPenaltyRec &penalty);
// The distinct days the notices were computed to, ascending.
void GetPenaltyDates(std::vector<TDateTime> *dates);
void GetPenaltyLines(int32_t penaltyId, std::vector<TPenaltyLineRec> *list);
void InsertPenaltyLine(TTransaction *tx, TPenaltyLineRec &line);
