/*
 * Turns the wizard's inputs into a plan in memory and the plan into database rows. CheckRoomsWizz
 * has to pass first, because PlanRoomsStructure converts and divides the typed numbers without
 * testing them again. The finished plan then serves the search for a shared name, the question to
 * the user and WriteRoomsStructure, which completes its records with ids. CountStructure stands
 * apart from the plan: it reads the stored tables to tell what a replacement would remove. The
 * transaction comes from the caller.
 */
#include "house/RoomsWizzRules.h"

#include "core/base/Calendar.h"
#include "core/base/Formatting.h"
#include "core/base/NumberValidators.h"
#include "core/base/Plurals.h"
#include "core/base/StringTable.h"
#include "db/SqlValues.h"
#include "db/tables/Measurements.h"
#include "db/tables/Owners.h"
#include "house/RoomRules.h"

#include <set>

namespace {

constexpr int KWizzEntryNameWidth = 20;
constexpr int KWizzRoomNumberWidth = 5;

// The separating blank is added only together with the prefix, so without one the entrance number
// stands alone.
QString PrefixOf(const TRoomsWizzInput &input)
{
    return input.AddEntryPrefix ? TrimSql(input.EntryPrefix) + QLatin1Char(' ') : QString();
}

QString Nouns(int count, const char *one, const char *twoToFour, const char *five)
{
    return PluralText(count, QString::fromUtf8(one), QString::fromUtf8(twoToFour), QString::fromUtf8(five), true);
}

} // namespace

TCheckResult CheckRoomsWizz(const TRoomsWizzInput &input)
{
    const QString from = TrimSql(input.EntryFrom);
    // The rules for numbers apply from two entrances on; a single entrance may carry any text that
    // is not empty, such as "12A".
    const bool several = input.EntryCount > 1;
    if (!several && from.isEmpty())
        return TRefusal{KWizzEntryFrom, SEnterSomeValue};
    if (several) {
        // This test precedes toInt, which gives 0 for a text that is no number and would make the
        // limit for the last number meaningless.
        if (!IsPositiveInteger(from))
            return TRefusal{KWizzEntryFrom, SEnterPositiveInteger};
        const int first = from.toInt();
        if (!IsIntegerAbove(input.EntryTo, first))
            return TRefusal{KWizzEntryTo, SEnterPositiveIntegerAbove + from};
        // The plan divides the span in integers, so it must split evenly: 3 entrances from 1 to 5
        // get step 2 (1, 3, 5), while 1 to 6 would also get step 2 and end at 5 instead of 6.
        if (!IsWholeSteps(input.EntryCount, first, TrimSql(input.EntryTo).toInt()))
            return TRefusal{KWizzEntryTo, QStringLiteral("Zo zadaných čísel sa nedajú určiť čísla vchodov.")};
    }
    if (input.AddEntryPrefix && TrimSql(input.EntryPrefix).isEmpty())
        return TRefusal{KWizzEntryPrefix, SEnterSomeValue};
    // Equal floors pass and give a house with one floor.
    if (input.FloorTo < input.FloorFrom)
        return TRefusal{KWizzFloorTo, QStringLiteral("Zadajte minimálne ") + FloorName(input.FloorFrom)};
    return std::nullopt;
}

TRoomsPlan PlanRoomsStructure(const TRoomsWizzInput &input)
{
    const QString prefix = PrefixOf(input);
    const int from = TrimSql(input.EntryFrom).toInt();
    // A single entrance has no span, and EntryCount - 1 would be a division by zero.
    const int step = input.EntryCount > 1 ? (TrimSql(input.EntryTo).toInt() - from) / (input.EntryCount - 1) : 0;
    TRoomsPlan plan;
    // Declared outside the loop over the entrances so that continuous numbering carries on from
    // one entrance to the next. It then begins at 1, and StartRoomNrFrom is not used.
    int number = 1;
    for (int e = 0; e < input.EntryCount; ++e) {
        TPlannedEntry planned;
        // A single entrance keeps its text as typed, since toInt would turn "12A" into 0.
        const QString entryNumber = input.EntryCount == 1 ? TrimSql(input.EntryFrom) : QString::number(from + step * e);
        // The cut counts the prefix too, and trimming comes after it because the cut may end on a
        // blank. A prefix of 19 characters uses up the width with its blank, so the number is lost
        // and several entrances get the same name, which SharedEntryName finds.
        planned.Entry = {-1, TrimSql((prefix + entryNumber).left(KWizzEntryNameWidth))};
        if (input.StartRoomNrInEachEntry)
            number = input.StartRoomNrFrom;
        for (int floor = input.FloorFrom; floor <= input.FloorTo; ++floor) {
            // The other number of flats belongs to the lowest floor chosen, whatever its number:
            // with floors 2 to 4 it applies to floor 2.
            const int flats =
                floor == input.FloorFrom && input.HasRoomsInFloor0 ? input.RoomsInFloor0 : input.RoomsInFloor;
            // The flat number advances across floors: with 2 flats on the lowest floor and 3 on
            // the next, they get 1, 2 and then 3, 4, 5.
            for (int i = 0; i < flats; ++i, ++number) {
                TRoomRec room;
                room.RoomId = -1;
                room.RoomType = rtFlat;
                room.Number = QString::number(number).left(KWizzRoomNumberWidth);
                room.Floor = floor;
                room.FromDate = StartOfMonth(input.FromDate);
                room.ToDate = NullDate;
                planned.Rooms.push_back(room);
            }
        }
        plan.push_back(std::move(planned));
    }
    return plan;
}

QString SharedEntryName(const TRoomsPlan &plan)
{
    // An insert that adds nothing reveals the repeated name. The comparison is exact, so names
    // that differ in case count as different.
    std::set<QString> names;
    for (const TPlannedEntry &planned : plan)
        if (!names.insert(planned.Entry.Name).second)
            return planned.Entry.Name;
    return QString();
}

int PlannedRoomCount(const TRoomsPlan &plan)
{
    int count = 0;
    for (const TPlannedEntry &planned : plan)
        count += static_cast<int>(planned.Rooms.size());
    return count;
}

// Works down from the entrances, each step keeping only records that refer to ids collected
// before: rooms by entrance, owners and measures by room, readings by meter. The order of the
// steps therefore matters.
TStructureCounts CountStructure()
{
    TStructureCounts counts;
    std::vector<TEntryRec> entries;
    GetEntries(&entries);
    counts.Entries = static_cast<int>(entries.size());
    std::set<int32_t> entryIds, roomIds, meterTypeIds, meterIds;
    for (const TEntryRec &entry : entries)
        entryIds.insert(entry.EntryId);
    std::vector<TRoomRec> rooms;
    GetRooms(&rooms);
    for (const TRoomRec &room : rooms)
        if (entryIds.count(room.EntryId)) {
            roomIds.insert(room.RoomId);
            counts.Rooms.Add(room.RoomType);
        }
    std::vector<TOwnerRec> owners;
    GetOwners(&owners);
    for (const TOwnerRec &owner : owners)
        counts.Owners += roomIds.count(owner.RoomId) ? 1 : 0;
    std::vector<TMeasureTypeRec> types;
    GetMeasureTypes(&types);
    for (const TMeasureTypeRec &type : types)
        if (type.Category == mcMeter)
            meterTypeIds.insert(type.MeasureTypeId);
    std::vector<TMeasureRec> measures;
    GetMeasures(&measures);
    // Measures also hold the carriers of room parameters, so the category of their type decides
    // which ones count as meters.
    for (const TMeasureRec &measure : measures)
        if (roomIds.count(measure.RoomId) && meterTypeIds.count(measure.MeasureTypeId))
            meterIds.insert(measure.MeasureId);
    counts.Meters = static_cast<int>(meterIds.size());
    std::vector<TMeasurementRec> readings;
    GetMeasurements(&readings);
    for (const TMeasurementRec &reading : readings)
        counts.Readings += meterIds.count(reading.MeasureId) ? 1 : 0;
    return counts;
}

// The rooms to be removed are listed by kind through their own text, while the planned ones need a
// single noun because the plan creates flats only.
QString ReplaceStructureQuestion(const TStructureCounts &gone, const TRoomsPlan &plan)
{
    const QString indent = QStringLiteral("    ");
    const QString newLine = QStringLiteral("\r\n");
    return QStringLiteral("Súhlasíte s tým, aby Pomocník vymazal existujúcu štruktúru:") + indent + newLine +
           QLatin1Char('\n') + indent + Nouns(gone.Entries, "vchod", "vchody", "vchodov") + newLine + indent +
           gone.Rooms.Text() + newLine + indent + Nouns(gone.Owners, "vlastník", "vlastníci", "vlastníkov") + newLine +
           indent + Nouns(gone.Meters, "merač", "merače", "meračov") + newLine + indent +
           Nouns(gone.Readings, "odpočet", "odpočty", "odpočtov") + newLine + QLatin1Char('\n') +
           QStringLiteral("a vytvoril:") + newLine + QLatin1Char('\n') + indent +
           Nouns(static_cast<int>(plan.size()), "vchod", "vchody", "vchodov") + newLine + indent +
           Nouns(PlannedRoomCount(plan), "byt", "byty", "bytov") + QStringLiteral("   ");
}

void WriteRoomsStructure(TTransaction &tx, TRoomsPlan &plan, bool deleteExisting,
                         const std::vector<TMeasureTypeRec> &types, QString &writingEntry)
{
    // Deleting comes first so that a planned entrance may take the name of a stored one.
    if (deleteExisting)
        DeleteAllEntries(&tx);
    std::vector<TMeasureRec> carriers;
    for (TPlannedEntry &planned : plan) {
        // Set before the write, so that the caller still knows the entrance if an exception leaves
        // the loop.
        writingEntry = planned.Entry.Name;
        WriteEntry(tx, planned.Entry);
        for (TRoomRec &room : planned.Rooms) {
            // The entrance has its id only after WriteEntry, so its flats can be linked no earlier
            // than here.
            room.EntryId = planned.Entry.EntryId;
            WriteNewRoom(tx, room, {}, types, carriers);
        }
    }
    // An empty name tells the caller that a later failure, such as one at the commit, concerns no
    // particular entrance.
    writingEntry.clear();
}
