/*
 * Joins rooms, owners and parameter values into the rows and totals of one month. Two hash maps
 * are built first, from room and type to carrier and from carrier to value, so that a cell takes
 * two lookups instead of a scan. The order of the rows comes from the source lists: the outer loop
 * follows the entrances, the inner one the rooms.
 */
#include "house/reports/RoomsReportRows.h"

#include "core/base/Calendar.h"
#include "core/base/Formatting.h"
#include "core/base/Periods.h"
#include "core/base/RoomKinds.h"
#include "core/rules/HouseLookups.h"

#include <unordered_map>

TRoomReportData BuildRoomReport(const TRoomsReportSource &source, TDateTime monthDate,
                                const std::vector<int32_t> &paramTypeIds)
{
    TRoomReportData data;
    for (int32_t typeId : paramTypeIds) {
        if (static_cast<int>(data.Columns.size()) == KRoomReportColumns)
            break;
        TMeasureTypeRec type;
        FindMeasureTypeById(typeId, source.MeasureTypes, type);
        data.Columns.push_back(type);
    }
    const TDateTime from = StartOfMonth(monthDate);
    const TDateTime until = EndOfMonth(monthDate);
    // Each room's carrier of each type, and each carrier's value at the end.
    std::unordered_map<int64_t, int32_t> carrierOf;
    // The room id fills the upper 32 bits and the type id the lower: room 5 with type 3 gives 5 *
    // 2^32 + 3. The cast to unsigned keeps a negative type id from spilling into the room's half.
    // The lookup below must build its key the same way.
    for (const TMeasureRec &carrier : source.ParamCarriers)
        carrierOf.emplace((static_cast<int64_t>(carrier.RoomId) << 32) | static_cast<uint32_t>(carrier.MeasureTypeId),
                          carrier.MeasureId);
    std::unordered_map<int32_t, double> valueOf;
    // emplace ignores a key it already holds, so the first reading not after the month's end wins;
    // this relies on the list running from newest to oldest.
    for (const TMeasurementRec &value : source.ParamValues)
        if (value.ReadingDate <= until)
            valueOf.emplace(value.MeasureId, value.Reading); // the newest comes first
    for (const TEntryRec &entry : source.Entries)
        for (const TRoomRec &room : source.Rooms) {
            if (room.EntryId != entry.EntryId || !IsDateInRange(until, room.ToDate, room.FromDate))
                continue;
            TRoomReportRow row;
            row.Entry = entry.Name;
            row.Room =
                FloorCode(room.Floor) + QStringLiteral(" - ") + RoomKindAbbrevWithNumber(room.RoomType, room.Number);
            TOwnerRec owner;
            FindRoomOwnerAtDate(room.RoomId, source.Owners, owner, from);
            TPersonRec person;
            FindPersonById(owner.PersonId, source.Persons, person);
            row.Owner = owner.OwnerId > 0 ? person.LastName : QString();
            for (int c = 0; c < KRoomReportColumns; ++c) {
                // Columns beyond the chosen ones keep this null mark; a chosen one without a
                // carrier or value becomes 0 below and so adds nothing to the total.
                row.Params[c] = NullAmount;
                if (c >= static_cast<int>(data.Columns.size()))
                    continue;
                double value = NullAmount;
                const auto carrier = carrierOf.find((static_cast<int64_t>(room.RoomId) << 32) |
                                                    static_cast<uint32_t>(data.Columns[c].MeasureTypeId));
                if (carrier != carrierOf.end())
                    if (const auto found = valueOf.find(carrier->second); found != valueOf.end())
                        value = found->second;
                row.Params[c] = NullAmountToZero(value);
                data.Totals[c] += row.Params[c];
            }
            data.Rows.push_back(std::move(row));
        }
    return data;
}
