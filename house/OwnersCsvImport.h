#pragma once
// Writes a read owners file (OwnersCsvFile.h) into the database through the
// rules of ownerships (OwnerRules.h): every line whose entrance and room the
// house has becomes a new person, a new ownership of the room over the
// line's days and the owner's inmate row in that room, whatever its kind
// (co-owners of a room from the same day too); a line naming an entrance
// or a room the house does not have is skipped before its other fields are
// read. One unit of work: the caller commits it after the user's
// confirmation or rolls it back.

#include "house/OwnersCsvFile.h"

class TTransaction;

// What an import created and which lines it skipped.
struct TOwnersImportCounts {
    int Owners = 0;       // ownerships created
    int OtherEntries = 0; // lines of an entrance the house does not have
    int OtherRooms = 0;   // lines of a room their entrance does not have
};

// False with the reason (Slovak, naming the line and the column where there
// is one) when a line of the house is malformed (ReadOwnersCsvOwner) or asks
// for what the rules refuse: a room number that two rooms of the entrance
// share, what the owners tab refuses of a new ownership (no last name, the
// last day before the first, a variable symbol that is not 1 to 10 digits,
// an address without its town), an ownership stored already or earlier in
// the file (the same room, the same owner's name, the same first day).
// Database errors reach the caller. Whatever was written must then be
// rolled back.
bool WriteOwnersCsv(TTransaction &tx, const TOwnersCsvFile &file, TOwnersImportCounts &counts, QString &reason);

// The question before the commit: how many owners are created and how many
// lines were skipped, and why.
QString OwnersImportQuestion(const TOwnersImportCounts &counts);
