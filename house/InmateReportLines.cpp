/*
 * Turns the house's lists into report lines for one day. Lines does the work for both reports: it
 * indexes persons, entrances and valid inmates, then walks the rooms in list order. The list gets
 * a line per inmate, the summary one per room. The count of a room stands on its first line only,
 * which TotalInmateCount relies on.
 */
#include "house/InmateReportLines.h"

#include "core/base/AddressTexts.h"
#include "core/base/Formatting.h"
#include "core/base/Periods.h"
#include "core/base/RoomKinds.h"
#include "core/rules/HouseLookups.h"

#include <unordered_map>

namespace {

// Gives an empty name when the person is not in the index, so the line still appears.
QString FullNameOf(int32_t personId, const std::unordered_map<int32_t, const TPersonRec *> &persons)
{
    const auto found = persons.find(personId);
    if (found == persons.end())
        return QString();
    const TPersonRec &person = *found->second;
    return PersonFullName(person.LastName, person.FirstName, person.Title);
}

// Walks the rooms valid on the day with their first line filled in; each
// gets its inmates valid on the day (in list order) when withInmates.
std::vector<TInmateReportLine> Lines(const TInmateReportSource &source, TDateTime day, bool withInmates)
{
    // The index points into source.Persons, so that list must not change during the call. Of two
    // persons with the same id the first wins.
    std::unordered_map<int32_t, const TPersonRec *> persons;
    for (const TPersonRec &person : source.Persons)
        persons.emplace(person.PersonId, &person);
    std::unordered_map<int32_t, QString> entryNames;
    for (const TEntryRec &entry : source.Entries)
        entryNames.emplace(entry.EntryId, entry.Name);
    std::unordered_map<int32_t, std::vector<const TInmateRec *>> inmatesOfRoom;
    // IsDateInRange takes the end of the range before its start.
    for (const TInmateRec &inmate : source.Inmates)
        if (IsDateInRange(day, inmate.ToDate, inmate.FromDate))
            inmatesOfRoom[inmate.RoomId].push_back(&inmate);

    std::vector<TInmateReportLine> lines;
    for (const TRoomRec &room : source.Rooms) {
        if (!IsDateInRange(day, room.ToDate, room.FromDate))
            continue;
        TInmateReportLine first;
        // For an unknown entrance operator[] adds and returns an empty name.
        first.EntryName = entryNames[room.EntryId];
        first.FloorRoom =
            FloorCode(room.Floor) + QStringLiteral(" - ") + RoomKindFullNameWithNumber(room.RoomType, room.Number);
        TOwnerRec owner;
        FindRoomOwnerAtDate(room.RoomId, source.Owners, owner, day);
        // The search reports its result only through owner, so a matching room id is the sign that
        // one was found; otherwise the name stays empty.
        if (owner.RoomId == room.RoomId)
            first.OwnerName = FullNameOf(owner.PersonId, persons);
        const std::vector<const TInmateRec *> &inmates = inmatesOfRoom[room.RoomId];
        first.InmateCount = static_cast<int>(inmates.size());
        // A room without inmates still gets its line, with count 0.
        if (!withInmates || inmates.empty()) {
            lines.push_back(first);
            continue;
        }
        // Three inmates give three lines: the first has floor, room, owner and count 3, the other
        // two only the entrance's name and their own inmate.
        for (size_t i = 0; i < inmates.size(); ++i) {
            TInmateReportLine line;
            if (i == 0)
                line = first;
            else
                line.EntryName = first.EntryName;
            line.InmateName = FullNameOf(inmates[i]->PersonId, persons);
            // The owner flag overrides whatever relationship is stored.
            line.Relationship = inmates[i]->IsOwner ? QStringLiteral("vlastník") : inmates[i]->Relationship;
            lines.push_back(line);
        }
    }
    return lines;
}

} // namespace

std::vector<TInmateReportLine> InmateListLines(const TInmateReportSource &source, TDateTime day)
{
    return Lines(source, day, true);
}

std::vector<TInmateReportLine> InmateSummaryLines(const TInmateReportSource &source, TDateTime day)
{
    return Lines(source, day, false);
}

int TotalInmateCount(const std::vector<TInmateReportLine> &lines)
{
    int total = 0;
    // Adds up the first lines of the rooms: counts 3, none, none, 0 and 2 make 5.
    for (const TInmateReportLine &line : lines)
        if (line.InmateCount != KNoInmateCount)
            total += line.InmateCount;
    return total;
}
