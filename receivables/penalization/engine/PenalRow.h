#pragma once
// One row of the penalization: a debt (an advance month or a receivable), a
// payment, or an event of a debt's time line. The debts, the payments and
// the time line are lists of these rows.

#include "core/base/Money.h"
#include "db/Nulls.h"

#include <cstdint>
#include <vector>

// DebtKind
inline constexpr uint8_t KNotDebt = 0;
inline constexpr uint8_t KAdvanceDebt = 1;
inline constexpr uint8_t KReceivableDebt = 2;

// EventKind
inline constexpr uint8_t KNoEvent = 0;
inline constexpr uint8_t KAdvancePaid = 1;
inline constexpr uint8_t KReceivablePaid = 2;
inline constexpr uint8_t KUnpaidRest = 3;
inline constexpr uint8_t KOverpaidRest = 4;

// DebtId of an advance payment not yet paired; the advance months count
// down from -2.
inline constexpr int32_t KAdvancePaymentId = -1;
inline constexpr int32_t KFirstAdvanceDebtId = -2;

// Amounts closer than this are equal (the amounts' comparisons of core/base/Money.h).
inline constexpr double KAmountTolerance = AmountEpsilon;

struct TPenalRow {
    int32_t OwnerId = 0;
    int32_t DebtId = 0;
    uint8_t DebtKind = KNotDebt;
    uint8_t EventKind = KNoEvent;
    TDateTime Period = NullDate;  // the month of an advance, FromPeriod of a receivable or a payment
    TDateTime DueDate = NullDate; // debt rows: the last day on time
    double DebtAmount = 0;        // debt rows, in the currency of the calculation date
    TDateTime EventDate = NullDate;
    double EventAmount = 0;
    double OpenAmount = 0; // debts and payments: not yet paired; time line: the debt's balance after the event
    int32_t DelayCount = 0;
    int32_t MinDelayCount = 0;
    double RatePercent = 0;
    double MinRatePercent = 0;
    double FixedAmount = 0;
    double MinAmount = 0;
    double Penalty = 0; // a debts-list row: the debt's total
    double Minimum = 0; // a debts-list row: the debt's total
    bool UseMinimum = false;
    bool IsPenalizable = false;
    bool IsPenaltyStop = false;
};

using TPenalRows = std::vector<TPenalRow>;

// Rows of advance months have a DebtId below -1.
inline bool IsAdvanceDebtId(int32_t debtId)
{
    return debtId < KAdvancePaymentId;
}
