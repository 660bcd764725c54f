#pragma once
// The rules of the readings of one meter entered by hand: a reading at a
// change of owner (type 3) or a control reading (type 4), at the end of a
// month not before the meter's first month. The readings of mass readings
// and the meter's own edge readings (types 0, 1, 2) are shown but not
// changed here.

#include "core/base/FieldRef.h"
#include "db/tables/Measurements.h"
#include "db/tables/Measures.h"

#include <vector>

class TDbError;
class TTransaction;

// The kinds of reading the list offers for a reading of this kind: all five
// for a reading of a mass reading or an edge reading, else (a reading
// entered by hand, a new one) the change of owner and the control reading.
std::vector<int32_t> OfferedReadingTypes(int32_t readingType);
// Whether a reading of the kind is entered, changed and deleted by hand.
bool IsHandEnteredReading(int32_t readingType);

// A new reading of the meter (no kind yet) at the end of the month before
// today's, or at the end of the opened year when the pickers' latest month
// (maxDate) lies before that; in the opened year, but in January of a
// database's first year at 31 December of the year before
// (LastMonthEndProposal); at the earliest at the end of the meter's first
// month, as CheckReading refuses an earlier one.
TMeasurementRec NewReading(const TMeasureRec &meter, TDateTime today, TDateTime maxDate, bool firstYear);

// A kind, a reading of at least 0, a month not before the meter's first.
TCheckResult CheckReading(const TMeasurementRec &reading, const TMeasureRec &meter);
// The reading as stored: dated the last day of its month, rounded to the
// decimals (half away from zero).
TMeasurementRec StoredReading(TMeasurementRec reading, int decimals);
// Inserts (MeasurementId -1; the new id is written back) or updates it.
void WriteReading(TTransaction &tx, TMeasurementRec &reading);

// A second reading of the meter at the same month's end, refused on the
// reading's date; nothing for another error.
TCheckResult ReadingRefusalOfError(const TDbError &error);
