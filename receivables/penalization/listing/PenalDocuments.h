#pragma once
// The records that issuing a reminder or a penalty notice writes, built
// from a run of the penalization: the reminder with its lines, the notice
// with its lines, and the receivable of the fee or of the penalty in the
// tables of the bookkeeping mode.

#include "db/tables/Owners.h"
#include "db/tables/Receivables.h"
#include "db/tables/Reminders.h"
#include "receivables/penalization/engine/Penalization.h"

#include <vector>

// The fee of a reminder level (in the currency of the year's first day) in
// the currency of the calculation date.
double ReminderFeeAt(int level, TDateTime calcToDate, TDateTime yearStart);

// "Poplatok za upomienku 31.03.2011".
QString ReminderFeeDescription(TDateTime calcToDate);
// "Penále za 01.01.2011-31.03.2011": from penalizeFrom when set, else from
// the year's first day.
QString PenaltyReceivableDescription(TDateTime penalizeFrom, TDateTime yearStart, TDateTime calcToDate);
// The later of the year's first day and penalizeFrom.
TDateTime PenaltyCalcFromDate(TDateTime penalizeFrom, TDateTime yearStart);
// The issue date a new reminder or penalty notice proposes: today, but not
// before the calculation date, which their dialog refuses (a calculation
// date moved past today, or a year's file opened before the year begins,
// whose calculation date is the year's first day).
TDateTime ProposedIssueDate(TDateTime today, TDateTime calcToDate);

// What an owner's fee or penalty receivable is posted to and numbered by.
struct TChargeReceivable {
    TBookkeeping Mode = TBookkeeping::SingleEntry;
    int32_t PurposeId = -1; // double entry
    TDateTime CalcToDate = NullDate;
    TDateTime YearEnd = NullDate;
    double Amount = 0;
    QString Description;
};
// The receivable of the owner, dated and due on the calculation date, for
// the month of that date (at the latest December of the opened year),
// numbered after the receivables of the list; no reminder, no notice yet.
// Its invoice number is the owner's variable symbol, else its own number.
TReceivableRec OwnerChargeReceivable(const TOwnerRec &owner, const TChargeReceivable &charge,
                                     const TReceivableList &receivables);

// One line per debt of the owner in the folded time line, in its order;
// the penalties only when the owner's penalty is not zero.
std::vector<TReminderLineRec> ReminderLinesOf(int32_t ownerId, const TPenalization &run, double penaltyTotal);
// One line per row of the owner in the folded time line, in its order.
std::vector<TPenaltyLineRec> PenaltyLinesOf(int32_t ownerId, const TPenalization &run);
