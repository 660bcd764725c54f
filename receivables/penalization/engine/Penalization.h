#pragma once
// The penalization of the owners' late payments, computed in memory: the
// advance months and receivables due by the calculation date become debts,
// the book entries that pay them payments; pairing them gives every debt a
// time line of events (due, paid, still unpaid) with the open balance after
// each, the penalty of every interval and the totals per owner. Nothing is
// read from or written to the database here.

#include "receivables/penalization/engine/PenalInputs.h"
#include "receivables/penalization/engine/PenalRow.h"
#include "receivables/penalization/engine/PenalSettings.h"

#include <QString>
#include <unordered_map>
#include <vector>

// The values of one ownership after a run.
struct TOwnerPenalValues {
    double UnpaidTotal = 0;
    double PenaltyTotal = 0;
    bool HasForgivenPenalty = false;
    TDateTime PenalizeFrom = NullDate; // the first day still penalized; NullDate: no limit
};

// The choices of one run.
struct TPenalRun {
    TDateTime CalcToDate = NullDate;
    bool UseCalcFromDate = false; // "Od"
    TDateTime CalcFromDate = NullDate;
};

class TPenalization {
public:
    TPenalization(const TPenalInputs &inputs, const TPenalSettings &settings, const TPenalYear &year);

    // The whole run; false (and nothing paired or computed) when an
    // ownership lacks an advance plan for a month already due.
    bool ComputeAll(const TPenalRun &run);
    // Its first part: the per-owner values reset, the debts and payments
    // of every ownership built; false on a missing plan.
    bool BuildLists(const TPenalRun &run);

    // The builders of one ownership (they append to Debts and Payments).
    void AddAdvanceDebts(int32_t ownerId, TDateTime fromDate, TDateTime toDate);
    void AddAdvancePayments(int32_t ownerId);
    void AddReceivableDebts(int32_t ownerId);
    void AddReceivablePayments(int32_t ownerId);
    // Pairing and penalties on a fresh time line; then its fold into intervals.
    void BuildSegments();
    void PairAdvancePayments();
    void PairReceivablePayments();
    void ComputePenalties();
    void TidySegments();

    void SetPenaltyRates(TPenalRow &row, int method, int rate, int minRate) const;
    bool IsPenaltyStopMonth(int32_t ownerId, TDateTime month) const;

    // "Predpis - MM / yyyy" for an advance month, the receivable's
    // description, else empty.
    QString DebtCaption(const TPenalRow &row) const;

    // Results of the last run.
    TPenalRows Debts;
    TPenalRows Payments;
    TPenalRows TimeLine;
    std::unordered_map<int32_t, TOwnerPenalValues> OwnerValues;
    bool MissingPlan = false;
    int32_t MissingPlanOwnerId = NullId;
    QString MissingPlanMessage;

    // Set by ComputeAll; set them by hand to call the steps alone.
    TDateTime CalcToDate = NullDate;
    int32_t NextAdvanceDebtId = KFirstAdvanceDebtId;

    const TOwnerPenalValues &ValuesOf(int32_t ownerId) const;

private:
    TDateTime PenalizeFromOf(int32_t ownerId) const;
    TDateTime AdvanceDueDate(TDateTime month, TDateTime *nominal) const;
    TDateTime AdvanceLimitDate() const;
    bool IsMonthOfYear(TDateTime month) const;
    TDateTime PaymentsEndPeriod() const;
    TPenalRow TimeLineRow(const TPenalRow &debt) const;
    // One walk over the event rows: the penalty, or the minimum, of every
    // interval in which the debt stayed open.
    void WalkTimeLine(bool minimum);
    void ComputeTotals();
    QString MissingPlanText(const TOwnerRec &owner) const;
    int PenaltyPeriodicity(const TPenalRow &row) const;
    int MinimumPeriodicity(const TPenalRow &row) const;
    bool HasMinimum(const TPenalRow &row) const;

    const TPenalInputs &FIn;
    TPenalSettings FSettings;
    TPenalYear FYear;
};

// Sums over a time line.
double DebtPenaltySum(int32_t debtId, const TPenalRows &rows);
double DebtMinimumSum(int32_t debtId, const TPenalRows &rows);
void SetDebtUseMinimum(int32_t debtId, TPenalRows &rows, bool flag);
// The owner's unpaid events (kinds 3 and 4).
double OwnerUnpaidTotal(int32_t ownerId, const TPenalRows &rows);
// The owner's penalty over penalizable rows: a forgiven row adds nothing
// and sets hasForgiven (when given), any other its minimum or penalty.
double OwnerPenaltyTotal(int32_t ownerId, const TPenalRows &rows, bool *hasForgiven);
