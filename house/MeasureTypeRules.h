#pragma once
// The rules of meter types (MeasureTypes of the meter category): a name and
// a unit, the decimals of the readings, the reset at a new year and the
// validity of a verification, edited in whole years and stored in months.
// The meter types dialog checks and writes through them.

#include "core/base/FieldRef.h"
#include "db/tables/MeasureTypes.h"

#include <QString>
#include <vector>

class TTransaction;

inline constexpr int KMinVerificationYears = 1;
inline constexpr int KMaxVerificationYears = 15;

// A new type of the meter category, all else empty (id -1).
TMeasureTypeRec NewMeterType();
// A blank name, a blank unit.
TCheckResult CheckMeterType(const TMeasureTypeRec &type);
// Inserts (MeasureTypeId -1; the new id is written back) or updates the
// type; the columns the dialog does not edit keep their stored values.
void WriteMeterType(TTransaction &tx, TMeasureTypeRec &type);

// The years shown for a stored period of months: months div 12, brought
// into 1 to 15 (a type without a period shows 1).
int VerificationYearsOfPeriod(int32_t months);
// The months stored for the years when the period is kept, else 0.
int32_t VerificationPeriodOfYears(bool kept, int years);
// "rok", "roky" or "rokov" after a number of years.
QString YearsNoun(int years);

// The unique rule of the type's name.
const std::vector<TConstraintField> &MeterTypeConstraintFields();
