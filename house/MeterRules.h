#pragma once
// The rules of meters: a meter of a type in a room, registered for whole
// months, with its two coefficients, its verification and its edge
// readings. The initial reading is the meter's reading of type 1 dated the
// day before its first day, the final reading its reading of type 2 dated
// its last day; the meters tab writes both with the meter, the meters
// wizard the initial one.

#include "core/base/FieldRef.h"
#include "db/tables/Measurements.h"
#include "db/tables/Measures.h"

#include <QString>

class TTransaction;

inline constexpr double KMaxScaleCoeff = 9.999;   // 3 decimals
inline constexpr double KMaxPositionCoeff = 0.99; // 2 decimals
inline constexpr int KScaleCoeffDecimals = 3;
inline constexpr int KPositionCoeffDecimals = 2;

// A new meter in the room (MeasureId and MeasureTypeId -1) registered from
// fromDate, all else empty.
TMeasureRec NewMeter(int32_t roomId, TDateTime fromDate);
// The first month proposed for a new meter: January of today's year, or of
// the opened year when the pickers' latest month (maxDate) lies before it.
TDateTime DefaultMeterFromDate(TDateTime today, TDateTime maxDate);

// The checks of a meter as the tab reads it, in this order: a type, a
// production number, the last month not before the first, the coefficients
// (when used) above 0 and at most 9,999 and 0,99, an initial reading of at
// least 0, and for a meter with an end a final reading not below the initial
// one (shown with the type's decimals).
TCheckResult CheckMeter(const TMeasureRec &meter, int decimals);

// The reading written on the meter's edge: type 1 on the day before
// FromDate or type 2 on ToDate, rounded to the decimals.
TMeasurementRec EdgeReading(const TMeasureRec &meter, TReadingType type, double reading, int decimals);
// Inserts (MeasureId -1; the new id is written back) or updates the meter,
// and writes its edge readings anew: a stored meter first loses its readings
// of type 1 and 2 and any reading of another kind (of a mass reading, at a
// change of owner, a control reading) on the day before its new first day
// or on its new last day, which the initial and the final reading replace;
// then the initial reading and, with an end, the final reading are inserted.
void WriteMeter(TTransaction &tx, TMeasureRec &meter, int decimals);

// The last day of a verification's validity: the verification date plus
// the period's months (the day kept, or the last day of a shorter month)
// minus one day; NullDate without a date.
TDateTime VerificationValidUntil(TDateTime verificationDate, int months);
// The verification date stored: NullDate when it is the first month's date.
TDateTime StoredVerificationDate(TDateTime verificationDate, TDateTime fromDate);

// What a meter still lacks, one line each ("Zadajte Výrobné číslo
// merača.", "Zadajte Počiatočný stav merača."); empty when complete.
QString MeterWarnings(const TMeasureRec &meter);

// The Slovak name of a kind of reading ("Hromadný odpočet" ...); empty for
// another value.
QString ReadingTypeName(int readingType);
