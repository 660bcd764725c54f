#pragma once
// The rates of default interest by the day from which they hold, and the
// months of owners' advance plans whose late payment is not penalized.

#include "db/Nulls.h"

#include <cstdint>
#include <vector>

class TTransaction;

struct TInterestRateRec {
    int32_t InterestRateId = 0; // -1 in a new record
    TDateTime FromDate = 0;     // unique (UN_INTERESTRATES_FROMDATE)
    double BaseRate = 0;        // the reference rate, percent
    double InterestRate = 0;    // the rate of default interest, percent
    bool IsEditable = false;    // false for the rates every database starts with
};

struct TPenaltyStopRec {
    int32_t PenaltyStopId = 0;
    int32_t OwnerId = 0;
    TDateTime AdvancePlanDate = 0; // the month of the advance plan not penalized
};

// The newest rate first.
void GetInterestRates(std::vector<TInterestRateRec> *list);
// A record with the key -1 gets its key from the generator.
void InsertInterestRate(TTransaction *tx, TInterestRateRec &rate);
void UpdateInterestRate(TTransaction *tx, const TInterestRateRec &rate);
void DeleteInterestRate(TTransaction *tx, const TInterestRateRec &rate);

// In no order.
void GetPenaltyStops(std::vector<TPenaltyStopRec> *list);
void InsertPenaltyStop(TTransaction *tx, int32_t ownerId, TDateTime advancePlanDate);
// Every stop of the owner and month.
void DeletePenaltyStop(TTransaction *tx, int32_t ownerId, TDateTime advancePlanDate);
