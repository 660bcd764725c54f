/*
 * Selects the meters of one type that overlap a period and turns them into report rows.
 * BuildMeasureReport first gathers the matching meters by room, then walks the entrances and their
 * rooms, so the rows of an entrance stay together as the report's grouping needs. Rooms without a
 * matching meter give no row. The previous room and person carried through the walk decide where a
 * name and a separating line appear.
 */
#include "house/reports/MeasuresReportRows.h"

#include "core/base/Formatting.h"
#include "core/base/RoomKinds.h"
#include "core/rules/HouseLookups.h"

#include <algorithm>
#include <unordered_map>

bool IsMeterInPeriod(const TMeasureRec &meter, TDateTime from, TDateTime to)
{
    // With from = 60 and to = 90, a meter begun long before and ending on 60 counts (59 < 60), one
    // ending on 59 does not (59 < 59), nor does one starting on 90 (90 < 90).
    const TDateTime end = meter.ToDate == NullDate ? to : std::min(meter.ToDate, to);
    return std::max(meter.FromDate, from - 1) < end;
}

TMeasureReportData BuildMeasureReport(const TMeasuresReportSource &source, int32_t measureTypeId, TDateTime from,
                                      TDateTime to)
{
    TMeasureReportData data;
    FindMeasureTypeById(measureTypeId, source.MeasureTypes, data.MeasureType);
    // The map points into source.Meters, which stays unchanged here, and keeps its order within a
    // room.
    std::unordered_map<int32_t, std::vector<const TMeasureRec *>> metersOfRoom;
    for (const TMeasureRec &meter : source.Meters)
        if (meter.MeasureTypeId == measureTypeId && IsMeterInPeriod(meter, from, to))
            metersOfRoom[meter.RoomId].push_back(&meter);
    for (const TEntryRec &entry : source.Entries) {
        // Each entrance starts below its framed header with its first owner.
        int32_t previousRoom = -1, previousPerson = -1;
        bool first = true;
        for (const TRoomRec &room : source.Rooms) {
            if (room.EntryId != entry.EntryId)
                continue;
            const auto meters = metersOfRoom.find(room.RoomId);
            if (meters == metersOfRoom.end())
                continue;
            TOwnerRec owner;
            FindRoomOwnerAtDate(room.RoomId, source.Owners, owner, to);
            const int32_t personId = owner.OwnerId > 0 ? owner.PersonId : -1;
            TPersonRec person;
            FindPersonById(personId, source.Persons, person);
            for (const TMeasureRec *meter : meters->second) {
                TMeasureReportRow row;
                row.Entry = entry.Name;
                row.Room = FloorCode(room.Floor) + QStringLiteral(" - ") +
                           RoomKindAbbrevWithNumber(room.RoomType, room.Number);
                // The same person prints once; rooms without an owner part
                // from each other.
                const bool sameOwner = personId == previousPerson && (personId != -1 || room.RoomId == previousRoom);
                // If person 7 owns rooms 5 and 6 in succession, the name prints on the first row
                // only and no line parts the rooms; two ownerless rooms do get a line between
                // them.
                row.Owner = sameOwner || personId == -1 ? QString() : person.LastName;
                row.LineOverOwner = !sameOwner && !first;
                row.LineOverRoom = row.LineOverOwner && room.RoomId != previousRoom;
                row.ProductionNr = meter->ProductionNr;
                row.FromDate = meter->FromDate;
                row.InitialReading = meter->InitialReading;
                row.ToDate = meter->ToDate;
                // A meter without a last day has no final reading to show, whatever its record
                // holds.
                row.FinalReading = meter->ToDate == NullDate ? NullAmount : meter->FinalReading;
                row.ScaleCoeff = meter->ScaleCoeff == NullAmount ? 1 : meter->ScaleCoeff;
                row.PositionCoeff = meter->PositionCoeff == NullAmount ? 1 : meter->PositionCoeff;
                // Taken from the meter, as the row's 1 no longer tells a stored coefficient of 1
                // from a missing one.
                data.HasScaleCoeff = data.HasScaleCoeff || meter->ScaleCoeff != NullAmount;
                data.HasPositionCoeff = data.HasPositionCoeff || meter->PositionCoeff != NullAmount;
                data.Rows.push_back(std::move(row));
                previousRoom = room.RoomId;
                previousPerson = personId;
                first = false;
            }
        }
    }
    return data;
}
