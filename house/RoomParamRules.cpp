/*
 * Keeps the rules for room parameter types and their dated values: the defaults of a new record,
 * the checks before a write and the rows written or deleted. A type is tied to a room by a carrier
 * row and a value belongs to a carrier, so writing a new type also creates a carrier for each room
 * passed in.
 */
#include "house/RoomParamRules.h"

#include "core/base/Calendar.h"
#include "core/base/Money.h"
#include "core/base/StringTable.h"
#include "core/state/OpenedYear.h"

#include <QDate>
#include <algorithm>

TMeasureTypeRec NewRoomParamType()
{
    TMeasureTypeRec type;
    type.MeasureTypeId = -1;
    type.Category = mcRoomParameter;
    return type;
}

TCheckResult CheckRoomParamType(const TMeasureTypeRec &type)
{
    if (type.Name.trimmed().isEmpty())
        return TRefusal{&TMeasureTypeRec::Name, SEnterSomeValue};
    return std::nullopt;
}

void WriteRoomParamType(TTransaction &tx, TMeasureTypeRec &type, const std::vector<TRoomRec> &rooms)
{
    if (type.MeasureTypeId != -1) {
        UpdateMeasureType(&tx, type);
        return;
    }
    // Inserted before the carriers, which take its id.
    InsertMeasureType(&tx, type);
    for (const TRoomRec &room : rooms) {
        TMeasureRec carrier = NewRoomParamCarrier(room.RoomId, type.MeasureTypeId, room.FromDate);
        InsertMeasure(&tx, carrier);
    }
}

void DeleteRoomParamType(TTransaction &tx, const TMeasureTypeRec &type)
{
    // The carriers go first, as they refer to the type.
    DeleteMeasuresOfType(&tx, type.MeasureTypeId);
    DeleteMeasureType(&tx, type);
}

TMeasurementRec NewRoomParamValue(const TMeasureRec &carrier, const std::vector<TMeasurementRec> &values,
                                  TDateTime today)
{
    TMeasurementRec value;
    value.MeasurementId = -1;
    value.MeasureId = carrier.MeasureId;
    value.MassReadingId = NullId;
    // With today 17 May 2024, the opened year 2024 and a carrier from 10 June 2024, the start is 1
    // June; if this carrier has values in June and July, the loop below moves the date to 1
    // August.
    value.ReadingDate = std::max(ClampToOpenedYear(StartOfMonth(today)), StartOfMonth(carrier.FromDate));
    const auto taken = [&](TDateTime month) {
        return std::any_of(values.begin(), values.end(), [&](const TMeasurementRec &v) {
            return v.MeasureId == carrier.MeasureId && StartOfMonth(v.ReadingDate) == month;
        });
    };
    while (taken(value.ReadingDate))
        value.ReadingDate = StartOfNextMonth(value.ReadingDate);
    value.Reading = NullAmount;
    value.ReadingType = rtMassReading;
    value.IsEstimated = false;
    return value;
}

TCheckResult CheckRoomParamValue(const TMeasurementRec &value, const TMeasureRec &carrier)
{
    if (value.Reading == NullAmount || !IsNonNegativeAmount(value.Reading))
        return TRefusal{&TMeasurementRec::Reading, SEnterPositiveNumberOrZero};
    // Compared with the start of the month: a carrier from 15 March accepts a value dated 1 March.
    if (value.ReadingDate < StartOfMonth(carrier.FromDate))
        return TRefusal{&TMeasurementRec::ReadingDate,
                        SEnterPeriodFrom + QDateFromDate(carrier.FromDate).toString(QStringLiteral("MM'/'yyyy"))};
    return std::nullopt;
}

void WriteRoomParamValue(TTransaction &tx, TMeasurementRec &value)
{
    if (value.MeasurementId == -1)
        InsertMeasurement(&tx, value);
    else
        UpdateMeasurement(&tx, value);
}

const std::vector<TConstraintField> &RoomParamConstraintFields()
{
    // Pairs each constraint with the field at which its violation is to be reported; built once,
    // so the returned reference stays valid.
    static const std::vector<TConstraintField> fields = {
        {"UN_MEASURETYPES_NAME", &TMeasureTypeRec::Name},
        {"UN_MEASUREMENTS_MEASUREID_READINGDATE", &TMeasurementRec::ReadingDate},
    };
    return fields;
}
