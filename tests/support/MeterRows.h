#pragma once
// The meters of the small house (SmallHouse.h) and what they measure:
// builders of room parameter and meter types, meters and readings, each
// storing one row in a unit of work of its own and returning the stored
// record with its id.

#include "tests/support/SmallHouse.h"

#include "db/tables/MeasureTypes.h"
#include "db/tables/Measurements.h"
#include "db/tables/Measures.h"

inline TMeasureTypeRec AMeasureType(const QString &name, const QString &unit, int decimals, int32_t category,
                                    int period = 0)
{
    TMeasureTypeRec type;
    type.MeasureTypeId = -1;
    type.Name = name;
    type.MeasuringUnit = unit;
    type.DecimalPlaces = decimals;
    type.Category = category;
    type.VerificationPeriod = period;
    return Stored(InsertMeasureType, type);
}

inline TMeasureTypeRec AParamType(const QString &name, const QString &unit, int decimals)
{
    return AMeasureType(name, unit, decimals, mcRoomParameter);
}

inline TMeasureTypeRec AMeterType(const QString &name, const QString &unit = QStringLiteral("m3"), int decimals = 2,
                                  int period = 0)
{
    return AMeasureType(name, unit, decimals, mcMeter, period);
}

inline TMeasureRec AMeter(int32_t roomId, int32_t typeId, const QString &productionNr,
                          TDateTime from = EncodeDate(2011, 1, 1), TDateTime to = NullDate)
{
    TMeasureRec meter;
    meter.MeasureId = -1;
    meter.RoomId = roomId;
    meter.MeasureTypeId = typeId;
    meter.ProductionNr = productionNr;
    meter.FromDate = from;
    meter.ToDate = to;
    return Stored(InsertMeasure, meter);
}

inline TMeasurementRec AReading(int32_t measureId, TDateTime date, double reading, int32_t type, bool estimated = false)
{
    TMeasurementRec r;
    r.MeasurementId = -1;
    r.MeasureId = measureId;
    r.MassReadingId = NullId;
    r.ReadingDate = date;
    r.Reading = reading;
    r.ReadingType = type;
    r.IsEstimated = estimated;
    return Stored(InsertMeasurement, r);
}
