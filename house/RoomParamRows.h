#pragma once
// The rows a room parameter is stored in: the carrier row that ties a type to
// a room (dated from the room's registration) and the first value of a
// carrier (dated at the carrier's start). The rooms tab, the types dialog,
// the structure wizard and the import create them by these rules.

#include "db/tables/Measurements.h"
#include "db/tables/Measures.h"

inline TMeasureRec NewRoomParamCarrier(int32_t roomId, int32_t measureTypeId, TDateTime fromDate)
{
    TMeasureRec carrier;
    carrier.MeasureId = -1;
    carrier.RoomId = roomId;
    carrier.MeasureTypeId = measureTypeId;
    carrier.FromDate = fromDate;
    return carrier;
}

inline TMeasurementRec FirstRoomParamValue(const TMeasureRec &carrier, double reading)
{
    TMeasurementRec value;
    value.MeasurementId = -1;
    value.MeasureId = carrier.MeasureId;
    value.MassReadingId = NullId;
    value.ReadingDate = carrier.FromDate;
    value.Reading = reading;
    value.ReadingType = rtInitial;
    value.IsEstimated = false;
    return value;
}
