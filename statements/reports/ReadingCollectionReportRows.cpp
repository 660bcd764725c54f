/*
 * Works out what the reading collection sheet prints, with no layout of its own.
 * BuildReadingCollection walks the rooms in the order given, drops those that don't belong on the
 * sheet, and joins each with its entrance, owner, meters and inmate counts. MeterLine formats the
 * previous reading of one meter and FillInmateCounts the twelve months. Page numbers and copy
 * marks are set here too, and the report relies on them for its page breaks and copy titles.
 */
#include "statements/reports/ReadingCollectionReportRows.h"

#include "core/base/AddressTexts.h"
#include "core/base/AmountFormat.h"
#include "core/base/Calendar.h"
#include "core/base/Formatting.h"
#include "core/base/RoomKinds.h"
#include "core/rules/HouseLookups.h"

#include <unordered_map>

namespace {

const QString KNoReading = QStringLiteral(".....");

QString SheetMonthText(TDateTime date)
{
    return QDateFromDate(date).toString(QStringLiteral("MM / yyyy"));
}

TCollectionMeterLine MeterLine(const TCollectionMeter &meter, const TMeasureTypeRec &type,
                               const TReadingCollectionSource &source, const TReadingCollectionOptions &options,
                               TDateTime readingDate)
{
    TCollectionMeterLine line;
    line.TypeName = type.Name;
    line.ProductionNr = meter.ProductionNr;
    // NullAmount stands for no reading and is tested below, so a lookup that finds nothing and
    // leaves the value alone prints dots and not a zero.
    double reading = NullAmount;
    bool estimated = false;
    int32_t readingType = -1;
    if (options.PrevReadingLast) {
        TDateTime date = NullDate;
        GetLastMeasurementBefore(meter.MeasureId, source.Readings, date, estimated, readingType, reading, readingDate);
        line.PrevReadingDate = date == NullDate ? KNoReading : SheetMonthText(date);
    } else {
        // In this mode the month asked for is printed even if it has no reading; only the value
        // then shows dots.
        const TDateTime date = EndOfMonth(options.PrevMonth);
        GetMeasurementAtDate(meter.MeasureId, source.Readings, reading, estimated, readingType, date);
        line.PrevReadingDate = SheetMonthText(date);
    }
    const QString unit = QLatin1Char(' ') + type.MeasuringUnit;
    if (reading == NullAmount)
        line.PrevReading = KNoReading + unit;
    else if (estimated)
        line.PrevReading = QLatin1Char('(') + FormatAmountF(type.DecimalPlaces, reading) + QLatin1Char(')') + unit;
    else
        line.PrevReading = FormatAmountF(type.DecimalPlaces, reading) + unit;
    return line;
}

// The inmates of the room on the 15th of each month of the year, counted
// from its owner's start to the end of the reading month.
void FillInmateCounts(TReadingCollectionRow &row, const TRoomRec &room, const TOwnerRec &owner,
                      const TReadingCollectionSource &source, const TReadingCollectionOptions &options,
                      TDateTime readingDate)
{
    // Twelve empty texts keep the cells of the table, to be filled in by hand, and the total stays
    // empty as well.
    if (options.EmptyInmateCount) {
        row.InmateCounts = QStringList(12, QString());
        return;
    }
    const int year = YearOf(readingDate);
    int sum = 0;
    for (int month = 1; month <= 12; ++month) {
        const TDateTime day = EncodeDate(year, month, 15);
        // Both limits are strict. For an owner from 16 March and a reading at the end of June,
        // April to June are counted and the other months get "-". An owner who starts on the 15th
        // itself is not counted for that month. Without an owner every month is "-" and the total
        // is 0.
        if (owner.OwnerId > 0 && day > owner.FromDate && day < readingDate) {
            const int count = CountRoomInmatesAtDate(room.RoomId, source.Inmates, day);
            // The total adds up persons by months, so 2 inmates over 3 counted months give 6.
            sum += count;
            row.InmateCounts << QString::number(count);
        } else {
            row.InmateCounts << QStringLiteral("-");
        }
    }
    row.InmateCountSum = QString::number(sum);
}

} // namespace

std::vector<TCollectionMeter> LoadCollectionMeters(TDateTime readingDate, const std::set<int32_t> &typeIds)
{
    return GetMetersInUse(readingDate, mcMeter, typeIds);
}

TReadingCollection BuildReadingCollection(const TReadingCollectionSource &source,
                                          const std::vector<TCollectionMeter> &meters,
                                          const TReadingCollectionOptions &options)
{
    TReadingCollection sheet;
    const TDateTime readingDate = EndOfMonth(options.ReadingMonth);
    sheet.ReadingDate = readingDate;
    sheet.InmateCountYear = YearOf(readingDate);
    // Groups the meters once, so that each room finds its own without a search through all of
    // them. The pointers lead into meters, which must not change meanwhile, and within a room the
    // order of the query is kept.
    std::unordered_map<int32_t, std::vector<const TCollectionMeter *>> metersOfRoom;
    for (const TCollectionMeter &meter : meters)
        metersOfRoom[meter.RoomId].push_back(&meter);
    const bool withCopy = options.ByOwner && options.WithCopy;
    int32_t previousEntry = -1;
    for (const TRoomRec &room : source.Rooms) {
        // Both ends are inclusive, so a room whose last day is the reading date is still listed. A
        // NullDate end means the room has not ended.
        if (!(room.FromDate <= readingDate && (room.ToDate == NullDate || room.ToDate >= readingDate)))
            continue;
        const auto found = metersOfRoom.find(room.RoomId);
        // A room without matching meters is listed only for its inmates' table.
        if (!options.InmateCountVisible && found == metersOfRoom.end())
            continue;
        TReadingCollectionRow row;
        TEntryRec entry;
        FindEntryById(room.EntryId, source.Entries, entry);
        row.EntryName = entry.Name;
        row.EntryRoom = entry.Name + QStringLiteral("      ") + FloorCode(room.Floor) + QStringLiteral(" - ") +
                        RoomKindFullNameWithNumber(room.RoomType, room.Number);
        TOwnerRec owner;
        FindRoomOwnerAtDate(room.RoomId, source.Owners, owner, readingDate);
        if (owner.OwnerId > 0) {
            TPersonRec person;
            FindPersonById(owner.PersonId, source.Persons, person);
            row.FullName = PersonFullName(person.LastName, person.FirstName, person.Title);
        }
        if (found != metersOfRoom.end())
            for (const TCollectionMeter *meter : found->second) {
                TMeasureTypeRec type;
                FindMeasureTypeById(meter->MeasureTypeId, source.MeasureTypes, type);
                row.Meters.push_back(MeterLine(*meter, type, source, options, readingDate));
            }
        if (options.InmateCountVisible)
            FillInmateCounts(row, room, owner, source, options, readingDate);
        const bool first = sheet.Rows.empty();
        // Per owner every room after the first starts a page: 0, 1, 2. In the list of the house,
        // entrances A, A, B give 0, 0, 1 with the option on and 0, 0, 0 with it off. Comparing
        // with the previous listed room works only while the rooms of an entrance stand together.
        const bool newPage = !first && (options.ByOwner || (options.EntryOnNewPage && room.EntryId != previousEntry));
        row.Page = first ? 0 : sheet.Rows.back().Page + (newPage ? 1 : 0);
        previousEntry = room.EntryId;
        row.CopyTitleAfter = withCopy;
        sheet.Rows.push_back(row);
        // The original was stored by copy just above, so the row can be changed and moved in as
        // its duplicate. It keeps the same Page, and its title flag is cleared so that no second
        // copy is announced after it.
        if (withCopy) {
            row.CopyTitleAfter = false;
            row.IsCopy = true;
            sheet.Rows.push_back(std::move(row));
        }
    }
    return sheet;
}
