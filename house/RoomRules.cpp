/*
 * Checks entrances, rooms and typed parameter values, and writes them within the caller's
 * transaction. A check returns the first refusal with the field it belongs to, or nothing when the
 * input passes. Writing goes from the room to its carriers to their first values, since each step
 * needs the id made by the one before.
 */
#include "house/RoomRules.h"

#include "core/base/Calendar.h"
#include "core/base/Money.h"
#include "core/base/StringTable.h"
#include "core/rules/HouseLookups.h"
#include "core/rules/MeasureRounding.h"
#include "core/state/OpenedYear.h"
#include "house/RoomParamRules.h"

#include <QDate>
#include <algorithm>

TCheckResult CheckEntry(const TEntryRec &entry)
{
    if (entry.Name.trimmed().isEmpty())
        return TRefusal{&TEntryRec::Name, SEnterSomeValue};
    return std::nullopt;
}

TCheckResult CheckRoom(const TRoomRec &room)
{
    if (room.Number.trimmed().isEmpty())
        return TRefusal{&TRoomRec::Number, SEnterSomeValue};
    if (room.Floor < KMinFloor || room.Floor > KMaxFloor)
        return TRefusal{&TRoomRec::Floor,
                        QStringLiteral("Zadajte celé číslo od %1 do %2.").arg(KMinFloor).arg(KMaxFloor)};
    // NullDate means no end. A room that starts and ends on the same date passes; when the end is
    // earlier, the message gives the start month as, say, 03/2024.
    if (room.ToDate != NullDate && room.FromDate > room.ToDate)
        return TRefusal{&TRoomRec::ToDate,
                        SEnterPeriodFrom + QDateFromDate(room.FromDate).toString(QStringLiteral("MM'/'yyyy"))};
    return std::nullopt;
}

TCheckResult CheckRoomParams(const std::vector<TRoomParamInput> &params)
{
    // The refused index is the position in params: for 5, NullAmount and -1 the loop stops at the
    // second value with index 1.
    for (size_t i = 0; i < params.size(); ++i)
        if (params[i].Value == NullAmount || !IsNonNegativeAmount(params[i].Value))
            return TRefusal{TFieldRef(KRoomParamField, static_cast<int>(i)), SEnterPositiveNumberOrZero};
    return std::nullopt;
}

const std::vector<TConstraintField> &RoomConstraintFields()
{
    static const std::vector<TConstraintField> fields = {
        {"UN_ENTRIES_NAME", &TEntryRec::Name},
        {"UN_ROOMS_ENTRYID_ROOMTYPE_NUMBER", &TRoomRec::Number},
    };
    return fields;
}

TDateTime NewRoomFromDate()
{
    // On a day in May 2024 january is 1 January 2024; when that lies outside the opened year, the
    // result is YearStart.
    const TDateTime january = StartOfYear(TodayDate());
    return IsDateInOpenedYear(january) ? january : YearStart;
}

namespace {

// The first value of a parameter, stored on the carrier.
void InsertFirstValue(TTransaction &tx, const TMeasureRec &carrier, const TRoomParamInput &param,
                      const std::vector<TMeasureTypeRec> &types)
{
    // The carrier must be inserted already, because the value takes over its MeasureId and
    // FromDate. With one decimal 12.34 is stored as 12.3.
    TMeasurementRec value =
        FirstRoomParamValue(carrier, RoundByMeasurePrecision(param.MeasureTypeId, types, param.Value));
    InsertMeasurement(&tx, value);
}

TMeasureRec InsertCarrier(TTransaction &tx, const TRoomRec &room, int32_t measureTypeId,
                          std::vector<TMeasureRec> &carriers)
{
    TMeasureRec carrier = NewRoomParamCarrier(room.RoomId, measureTypeId, room.FromDate);
    InsertMeasure(&tx, carrier);
    // Added after the insert, so that the list holds the stored carrier. The entry is not taken
    // back if the transaction fails later.
    carriers.push_back(carrier);
    return carrier;
}

} // namespace

void WriteEntry(TTransaction &tx, TEntryRec &entry)
{
    if (entry.EntryId == -1)
        InsertEntry(&tx, entry);
    else
        UpdateEntry(&tx, entry);
}

void WriteRoom(TTransaction &tx, TRoomRec &room, const std::vector<TRoomParamInput> &params,
               const std::vector<TMeasureTypeRec> &types, std::vector<TMeasureRec> &carriers)
{
    const bool isNew = room.RoomId == -1;
    if (isNew)
        InsertRoom(&tx, room);
    else
        UpdateRoom(&tx, room);
    // Each value given is inserted, with no look at stored ones, so the caller must leave out
    // parameters that have a value already.
    for (const TRoomParamInput &param : params) {
        TMeasureRec carrier;
        FindRoomMeasureOfType(room.RoomId, param.MeasureTypeId, carriers, carrier);
        // A room without a carrier of the type (a new room, or a type made
        // later by an import) gets one here.
        if (isNew || carrier.MeasureId <= 0)
            carrier = InsertCarrier(tx, room, param.MeasureTypeId, carriers);
        InsertFirstValue(tx, carrier, param, types);
    }
}

// Carriers do not depend on values here: with three room-parameter types and one value the room
// gets three carriers and one measurement.
void WriteNewRoom(TTransaction &tx, TRoomRec &room, const std::vector<TRoomParamInput> &params,
                  const std::vector<TMeasureTypeRec> &types, std::vector<TMeasureRec> &carriers)
{
    InsertRoom(&tx, room);
    // A position, not an iterator, since adding carriers may move the vector's storage.
    const size_t first = carriers.size();
    for (const TMeasureTypeRec &type : types)
        if (type.Category == mcRoomParameter)
            InsertCarrier(tx, room, type.MeasureTypeId, carriers);
    for (const TRoomParamInput &param : params) {
        // Only the carriers just made belong to the new room.
        const auto made = std::find_if(carriers.begin() + first, carriers.end(), [&](const TMeasureRec &carrier) {
            return carrier.MeasureTypeId == param.MeasureTypeId;
        });
        // A parameter whose type had no carrier made above gets one now.
        const TMeasureRec carrier =
            made != carriers.end() ? *made : InsertCarrier(tx, room, param.MeasureTypeId, carriers);
        InsertFirstValue(tx, carrier, param, types);
    }
}
