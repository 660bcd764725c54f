#pragma once
// The rules of room parameters: the types (MeasureTypes of the room-parameter
// category, at most six), the carrier that ties a type to a room (dated from
// the room's registration) and the dated values of a carrier. The rooms tab,
// the two parameter dialogs, the structure wizard and the import create them
// by these rules.

#include "core/base/FieldRef.h"
#include "db/tables/MeasureTypes.h"
#include "db/tables/Measurements.h"
#include "db/tables/Measures.h"
#include "db/tables/Rooms.h"

#include <vector>

class TTransaction;

inline constexpr int MaxRoomParamTypes = 6;
// A value holds at most this many digits before the decimal comma.
inline constexpr int KRoomParamIntegerDigits = 8;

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

// A new type of the room-parameter category, all else empty.
TMeasureTypeRec NewRoomParamType();
TCheckResult CheckRoomParamType(const TMeasureTypeRec &type);
// A new type (MeasureTypeId -1; the id is written back) gets a carrier in
// every room; an existing one is updated.
void WriteRoomParamType(TTransaction &tx, TMeasureTypeRec &type, const std::vector<TRoomRec> &rooms);
// The type with its carriers and their values.
void DeleteRoomParamType(TTransaction &tx, const TMeasureTypeRec &type);

// A new value of the carrier (no reading yet) from this month, within the
// opened year, but not before the carrier's first month nor in a month that
// one of its values (of the list of every value) holds already: the first
// such month that is free.
TMeasurementRec NewRoomParamValue(const TMeasureRec &carrier, const std::vector<TMeasurementRec> &values,
                                  TDateTime today);
// A value must be a number not below zero, dated in the carrier's first
// month or later.
TCheckResult CheckRoomParamValue(const TMeasurementRec &value, const TMeasureRec &carrier);
// Inserts (MeasurementId -1) or updates the value.
void WriteRoomParamValue(TTransaction &tx, TMeasurementRec &value);

// The unique rules of types and values, by the field they refuse.
const std::vector<TConstraintField> &RoomParamConstraintFields();
