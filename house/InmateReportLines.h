#pragma once
// The lines of the inmates reports on a report day D: "Zoznam užívateľov"
// (every inmate of every room) and "Sumár užívateľov" (one line per room).
// A room, an ownership or an inmate counts on D when its FromDate <= D and
// its ToDate is open or >= D. Rooms come in the order of their list
// (entrance, floor, number) and inmates in the order of theirs.

#include "db/Nulls.h"
#include "db/tables/Entries.h"
#include "db/tables/Inmates.h"
#include "db/tables/Owners.h"
#include "db/tables/Persons.h"
#include "db/tables/Rooms.h"

#include <QString>
#include <vector>

// No count on the line (the lines after a room's first).
inline constexpr int KNoInmateCount = -1;

struct TInmateReportLine {
    QString EntryName;                // every line
    QString FloorRoom;                // "P - Byt 1" on the room's first line, else empty
    QString OwnerName;                // the owner on D, on the room's first line
    int InmateCount = KNoInmateCount; // the room's inmates on D, on its first line
    QString InmateName;               // empty on the line of a room without inmates
    QString Relationship;             // "vlastník" for the owner's row
};

// What the reports are made of; the lists stay their caller's.
struct TInmateReportSource {
    const std::vector<TEntryRec> &Entries;
    const std::vector<TRoomRec> &Rooms;
    const std::vector<TOwnerRec> &Owners;
    const std::vector<TInmateRec> &Inmates;
    const std::vector<TPersonRec> &Persons;
};

// One line per inmate of every room on D, the room on its first line; a
// room without inmates one line with its room, its owner and the count 0.
std::vector<TInmateReportLine> InmateListLines(const TInmateReportSource &source, TDateTime day);
// One line per room on D with its owner and its count.
std::vector<TInmateReportLine> InmateSummaryLines(const TInmateReportSource &source, TDateTime day);
// The sum of the counts of all lines ("CELKOM").
int TotalInmateCount(const std::vector<TInmateReportLine> &lines);
