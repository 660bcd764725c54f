#pragma once
// The rules of the interest rates (table InterestRates): the caption of the
// reference rate by the rate's date, a new rate's defaults, the check, the
// writers and the texts of a rate's row. A day holds one rate
// (UN_INTERESTRATES_FROMDATE); the rates every database starts with are not
// editable. The penalization takes the rate of default interest valid at a
// day (GetInterestRateAtDate).

#include "core/base/FieldRef.h"
#include "db/tables/InterestRates.h"

#include <QString>

class TTransaction;

// "Sadzba NBS" for a rate valid before 1 January 2009, "Sadzba ECB" from
// that day on.
QString BaseRateCaption(TDateTime fromDate);

// A new rate (id -1, editable, both rates empty): valid from the first day
// of today's month, or from YearStart when that lies after maxDate (the
// picker's limit).
TInterestRateRec NewInterestRate(TDateTime today, TDateTime maxDate);
// Both rates positive (NullAmount, an empty edit, is not).
TCheckResult CheckInterestRate(const TInterestRateRec &rate);
// Stores the rate with both rates rounded to 2 decimals and editable;
// inserts a new one (id -1; the id is written back) or updates it.
void WriteInterestRate(TTransaction &tx, TInterestRateRec &rate);

// A rate of the list: "2,50 %".
QString RatePercentText(double rate);
