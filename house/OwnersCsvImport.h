#pragma once
// Writes a read owners file (OwnersCsvFile.h) into the database through the
// rules of ownerships (OwnerRules.h): every line whose entrance and room the
// house has becomes a new person, a new ownership of the room over the
// line's days and the owner's inmate row in that room, whatever its kind;
// a line naming an entrance or a room the house does not have is skipped.
// One unit of work: the caller commits it after the user's confirmation or
// rolls it back.

#include "house/OwnersCsvFile.h"

class TTransaction;

// False with the reason (Slovak, naming the line and the column where there
// is one) when a line asks for what the rules refuse: a room number that
// two rooms of the entrance share, what the owners tab refuses of a new
// ownership (no last name, the last day before the first, a variable symbol
// that is not 1 to 10 digits, an address without its town), a span sharing
// a day with another ownership of the room (stored before or earlier in the
// file). Database errors reach the caller. Whatever was written must then
// be rolled back. owners is the number of ownerships created.
bool WriteOwnersCsv(TTransaction &tx, const TOwnersCsvFile &file, int &owners, QString &reason);

// The question before the commit: how many owners are created.
QString OwnersImportQuestion(int owners);
