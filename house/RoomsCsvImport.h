#pragma once
// Writes a read rooms file (RoomsCsvFile.h) into the database through the
// rules of room parameters, entrances and rooms: the header's parameters
// become room-parameter types (a new one, or a type of that name with its
// unit and decimals replaced), every line a room in its entrance (created
// when no entrance has its name), with a carrier of every room-parameter type
// and the line's values as first values. One unit of work: the caller
// commits it after the user's confirmation or rolls it back.

#include "core/base/RoomCounts.h"
#include "house/RoomsCsvFile.h"

class TTransaction;

struct TRoomsImportCounts {
    int Entries = 0; // created
    TRoomKindCounts Rooms;
    int Values = 0;
};

// False with the reason (Slovak, naming the line and column where there is
// one) when the file asks for what the rules refuse: a parameter named like
// a meter type, more room-parameter types than the rooms tab shows, an
// empty entrance name or room number, a negative value, two entrance names
// alike once cut to 20 characters, a room that exists already. Other
// database errors reach the caller. Whatever was written must then be
// rolled back.
bool WriteRoomsCsv(TTransaction &tx, const TRoomsCsvFile &file, TRoomsImportCounts &counts, QString &reason);

// The question before the commit: how many entrances and rooms are created.
QString RoomsImportQuestion(const TRoomsImportCounts &counts);
