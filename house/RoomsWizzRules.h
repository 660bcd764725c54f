#pragma once
// The rules of the house structure wizard: what the user asks for (a number
// of entrances with evenly spaced numbers and an optional prefix, a range of
// floors, flats per floor, numbering per entrance or continuous), its
// checks, the entrances and flats it plans, and their writing through the
// rules of entrances and rooms in one unit of work.

#include "core/base/FieldRef.h"
#include "core/base/RoomCounts.h"
#include "db/tables/Entries.h"
#include "db/tables/MeasureTypes.h"
#include "db/tables/Measures.h"
#include "db/tables/Rooms.h"

#include <QString>
#include <vector>

class TTransaction;

struct TRoomsWizzInput {
    int EntryCount = 1;
    QString EntryFrom; // as typed: any text for one entrance, else a number
    QString EntryTo;
    bool AddEntryPrefix = false;
    QString EntryPrefix;
    int FloorFrom = 0;
    int FloorTo = 1;
    int RoomsInFloor = 1;
    bool HasRoomsInFloor0 = false; // another number of flats on the lowest floor
    int RoomsInFloor0 = 1;
    bool StartRoomNrInEachEntry = false; // else numbered continuously
    int StartRoomNrFrom = 1;
    TDateTime FromDate = NullDate;
    bool DeleteAllRooms = false;
};

// The wizard's fields that a check refuses.
inline constexpr char KWizzEntryFrom[] = "EntryFrom";
inline constexpr char KWizzEntryTo[] = "EntryTo";
inline constexpr char KWizzEntryPrefix[] = "EntryPrefix";
inline constexpr char KWizzFloorTo[] = "FloorTo";

// The first refusal, in the order the wizard checks: the first entrance
// number, the last one above it, numbers that split evenly, a ticked prefix
// not empty, the last floor not below the first.
TCheckResult CheckRoomsWizz(const TRoomsWizzInput &input);

// One entrance to create with its flats (EntryId set when written).
struct TPlannedEntry {
    TEntryRec Entry;
    std::vector<TRoomRec> Rooms;
};
using TRoomsPlan = std::vector<TPlannedEntry>;

// The entrances (names cut to 20 characters, without blanks at their ends as
// the database keeps them) and their flats, numbered from
// the lowest floor up, entrance after entrance. The input must pass the
// check.
TRoomsPlan PlanRoomsStructure(const TRoomsWizzInput &input);
// The first name that two planned entrances share once cut; empty when
// every name is another.
QString SharedEntryName(const TRoomsPlan &plan);
int PlannedRoomCount(const TRoomsPlan &plan);

// What deleting every entrance takes with it.
struct TStructureCounts {
    int Entries = 0;
    TRoomKindCounts Rooms;
    int Owners = 0;
    int Meters = 0;
    int Readings = 0;
};
TStructureCounts CountStructure();

// The question before a run that replaces an existing structure: what goes
// and what is created.
QString ReplaceStructureQuestion(const TStructureCounts &gone, const TRoomsPlan &plan);

// Deletes every entrance when asked, then writes the planned entrances and
// flats, each flat with a carrier of every room-parameter type of types.
// writingEntry names the entrance being written, the one whose name the
// database may refuse.
void WriteRoomsStructure(TTransaction &tx, TRoomsPlan &plan, bool deleteExisting,
                         const std::vector<TMeasureTypeRec> &types, QString &writingEntry);
