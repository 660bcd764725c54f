#pragma once
// Collective readings of every meter of one type at one date (table
// MassReadings): at most one per type and date
// (UN_MASSREADINGS_MEASURETYPEID_READINGDATE). Its readings are the rows of
// Measurements that carry its id; deleting it deletes them.

#include "db/Nulls.h"

#include <cstdint>
#include <vector>

class TTransaction;

struct TMassReadingRec {
    int32_t MassReadingId = NullId;
    int32_t MeasureTypeId = 0;
    TDateTime ReadingDate = NullDate;
};

// By ReadingDate.
void GetMassReadings(std::vector<TMassReadingRec> *list);
// The key is written too: -1 lets the database assign it (read back into
// the record), a key already in use is refused.
void InsertMassReading(TTransaction *tx, TMassReadingRec &massReading);
void UpdateMassReading(TTransaction *tx, const TMassReadingRec &massReading);
void DeleteMassReading(TTransaction *tx, const TMassReadingRec &massReading);
void DeleteMassReadingMeasurements(TTransaction *tx, const TMassReadingRec &massReading);

// The latest mass reading of the type dated before date, massReadingId
// itself excluded (-1 for a new one); -1 when there is none.
int32_t GetPreviousMassReadingId(int32_t massReadingId, int32_t measureTypeId, TDateTime date);
