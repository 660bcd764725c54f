/*
 * Builds one report row per meter line of the period and stops with a message at the first line
 * lacking a reading. BuildMeterLines supplies the lines; the loop joins each with its room,
 * entrance and owner and compares it with the line before to find where an entrance, ownership or
 * room begins. That comparison, and the totals written back to an ownership's first row, need the
 * lines of one ownership to be adjacent.
 */
#include "statements/reports/MassReadingReportRows.h"

#include "core/base/AmountFormat.h"
#include "core/base/Formatting.h"
#include "core/base/RoomKinds.h"
#include "core/rules/HouseLookups.h"
#include "statements/consumption/MeterLines.h"
#include "statements/reports/MeterRowPeriod.h"

#include <unordered_map>

namespace {

QString ReportMonthText(TDateTime date, const QString &pattern)
{
    return QDateFromDate(date).toString(pattern);
}

QString MissingReadingMessage(const TMeasurementRec &line, const TRoomRec &room, const TMeasureTypeRec &type)
{
    // The start is checked first, so when both readings are missing the earlier month is named: a
    // PrevReadingDate of 31.12.2010 gives "12 / 2010".
    const TDateTime month = line.PrevReading == NullAmount ? line.PrevReadingDate : line.ReadingDate;
    return QStringLiteral("Zostavu nie je možné vytvoriť.\n\nChýbajúci stav merača ku koncu ") +
           ReportMonthText(month, QStringLiteral("MM / yyyy")) + QStringLiteral(":    \n\n    ") +
           RoomKindShortNameWithNumber(room.RoomType, room.Number) + QStringLiteral(" - ") + type.Name;
}

// Indexes a list by the id member passed in. The map points into the list, which must outlive it
// and not be resized; of records with the same id the last one wins.
template <class TRec> std::unordered_map<int32_t, const TRec *> ById(const std::vector<TRec> &list, int32_t TRec::*id)
{
    std::unordered_map<int32_t, const TRec *> byId;
    for (const TRec &rec : list)
        byId[rec.*id] = &rec;
    return byId;
}

} // namespace

TMassReadingReportResult BuildMassReadingReport(const TMassReadingReportSource &source, int32_t measureTypeId,
                                                TDateTime from, TDateTime to,
                                                const std::vector<TMeasurementRec> &readings)
{
    TMassReadingReportResult result;
    TMassReadingReportData &data = result.Data;
    FindMeasureTypeById(measureTypeId, source.MeasureTypes, data.MeasureType);
    // The period of a mass reading dated its end whose previous one was read
    // the day before its start.
    TMeterLineInputs in;
    in.Type = data.MeasureType;
    in.Date = to;
    in.PreviousReadingDate = from - 1;
    in.Rooms = &source.Rooms;
    in.Owners = &source.Owners;
    in.Meters = &source.Meters;
    in.Readings = &readings;
    const TMeterLines lines = BuildMeterLines(in);

    const auto rooms = ById(source.Rooms, &TRoomRec::RoomId);
    const auto meters = ById(source.Meters, &TMeasureRec::MeasureId);
    const auto owners = ById(source.Owners, &TOwnerRec::OwnerId);
    const int decimals = data.MeasureType.DecimalPlaces;
    // No line precedes the first one; -1 matches no real id, so that line opens an entrance and an
    // ownership.
    int32_t previousOwner = -1, previousRoom = -1, previousEntry = -1;
    // The index of the ownership's first line, which prints its total.
    std::optional<size_t> ownerFirst;
    double ownerSum = 0;
    // Writes the finished sum to the ownership's first row. It does nothing before the first
    // ownership, and an index is kept because push_back may move the rows.
    const auto closeOwner = [&] {
        if (ownerFirst)
            data.Rows[*ownerFirst].SumConsumption = FormatAmountF(decimals, ownerSum);
    };
    for (const TMeasurementRec &line : lines.Lines) {
        const TMeasureRec &meter = *meters.at(line.MeasureId);
        const TRoomRec &room = *rooms.at(meter.RoomId);
        // Without both ends there is no difference to print. The rows built so far are cleared, so
        // a refused result carries no partial report.
        if (line.PrevReading == NullAmount || line.Reading == NullAmount) {
            result.Refusal = MissingReadingMessage(line, room, data.MeasureType);
            data.Rows.clear();
            return result;
        }
        TMassReadingReportRow row;
        TEntryRec entry;
        FindEntryById(room.EntryId, source.Entries, entry);
        row.Entry = entry.Name;
        row.Room = FloorCode(room.Floor) + QStringLiteral(" - ") + RoomKindAbbrevWithNumber(room.RoomType, room.Number);
        const bool newEntry = room.EntryId != previousEntry;
        // A new entrance also starts a new ownership, so the owner's name and total are printed
        // afresh under each entrance header even if the id stays the same.
        const bool newOwner = newEntry || line.OwnerId != previousOwner;
        if (newOwner) {
            closeOwner();
            ownerSum = 0;
            TPersonRec person;
            FindPersonById(owners.at(line.OwnerId)->PersonId, source.Persons, person);
            row.Owner = person.LastName;
            row.LineOverOwner = !newEntry;
            row.LineOverRoom = !newEntry && room.RoomId != previousRoom;
        }
        row.ProductionNr = meter.ProductionNr;
        // For the year 2011, a line from a reading on 31.12.2010 to one on 31.12.2011 covers the
        // whole period and stays blank; a line starting or ending elsewhere shows its own months.
        if (!(line.PrevReadingDate + 1 == from && line.ReadingDate == to))
            row.Period = MeterRowPeriod(line.PrevReadingDate, line.ReadingDate);
        row.LastReadingDate = line.PrevReadingDate;
        row.ReadingDate = line.ReadingDate;
        row.LastReading = FormatAmountF(decimals, line.PrevReading);
        row.Reading = FormatAmountF(decimals, line.Reading);
        row.Consumption = line.Reading - line.PrevReading;
        // An unset coefficient becomes 1 and so leaves the product unchanged: readings 120 and 150
        // with scale 10 and no position coefficient give 30 * 10 * 1 = 300.
        row.ScaleCoeff = meter.ScaleCoeff == NullAmount ? 1 : meter.ScaleCoeff;
        row.PositionCoeff = meter.PositionCoeff == NullAmount ? 1 : meter.PositionCoeff;
        row.CoeffConsum = row.Consumption * row.ScaleCoeff * row.PositionCoeff;
        // Tests the stored values, not the row's, where an unset coefficient already reads as 1.
        data.HasCoefficients =
            data.HasCoefficients || meter.ScaleCoeff != NullAmount || meter.PositionCoeff != NullAmount;
        ownerSum += row.CoeffConsum;
        // Taken before push_back, so the size is the index this row is about to get.
        if (newOwner)
            ownerFirst = data.Rows.size();
        data.Rows.push_back(std::move(row));
        previousOwner = line.OwnerId;
        previousRoom = room.RoomId;
        previousEntry = room.EntryId;
    }
    // The loop closes an ownership only when the next one starts, so the last one is closed here;
    // with no lines this does nothing.
    closeOwner();
    return result;
}
