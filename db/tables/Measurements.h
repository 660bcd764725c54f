#pragma once
// Dated readings of meters and dated values of room parameters (table
// Measurements): at most one per meter and date
// (UN_MEASUREMENTS_MEASUREID_READINGDATE). Readings of a mass reading carry
// its MassReadingId and go with it when it is deleted.

#include "db/Nulls.h"

#include <cstdint>
#include <vector>

class TTransaction;
struct TMeasureRec;

enum TReadingType : int32_t {
    rtMassReading = 0, // also every value of a room parameter
    rtInitial = 1,
    rtFinal = 2,
    rtOwnerChange = 3,
    rtControl = 4
};

struct TMeasurementRec {
    int32_t MeasurementId = 0;
    int32_t MeasureId = 0;
    int32_t MassReadingId = NullId; // -1 for a single reading
    TDateTime ReadingDate = NullDate;
    double Reading = 0;
    int32_t ReadingType = 0; // TReadingType
    bool IsEstimated = false;
    // Working fields of the mass readings tab and report; readers leave them
    // zero.
    TDateTime PrevReadingDate = 0;
    double PrevReading = 0;
    int32_t PrevReadingType = 0;
    int32_t OwnerId = 0;
};

// By MeasureId, ReadingDate.
void GetMeasurements(std::vector<TMeasurementRec> *list);
// The readings of one meter, by ReadingDate.
void GetMeasurementsOfMeasure(int32_t measureId, std::vector<TMeasurementRec> *list);
// The readings of every meter of one type, by MeasureId, ReadingDate.
void GetMeasurementsOfType(int32_t measureTypeId, std::vector<TMeasurementRec> *list);
// The values of every room parameter (category 1), newest first within each
// carrier row.
void GetMeasurementsOfCategory(std::vector<TMeasurementRec> *list);
inline void GetRoomParamMeasurements(std::vector<TMeasurementRec> *list)
{
    GetMeasurementsOfCategory(list);
}

void InsertMeasurement(TTransaction *tx, TMeasurementRec &measurement);
void UpdateMeasurement(TTransaction *tx, const TMeasurementRec &measurement);
void DeleteMeasurement(TTransaction *tx, const TMeasurementRec &measurement);
// Deletes the meter's readings of type 1 or 2 and whatever reading lies on
// the day before its FromDate or (when set) on its ToDate, before the meter
// and its new edge readings are written. This can take readings of a mass
// reading with it; the meters screen warns before it calls this.
void DeleteInitialFinalReadings(TTransaction *tx, const TMeasureRec &meter);

// The value of a room parameter in force for the month of date: the room's
// newest value of that type dated before date + 15 days; NullAmount when
// there is none.
double GetLastRoomReading(int32_t roomId, int32_t measureTypeId, TDateTime date);
// The meter's reading dated exactly date; NullAmount when there is none.
double GetReadingAtDate(int32_t measureId, TDateTime date);
// True when the meter has a reading of a mass reading.
bool HasMassReading(int32_t measureId);
