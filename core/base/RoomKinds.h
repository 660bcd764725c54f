#pragma once
// Names of the kinds of rooms (Rooms.RoomType) and counts of rooms with the noun in its Slovak form.

#include <QString>

// A kind is a value of TRoomType: 0 flat, 1 garage, 2 non-residential unit,
// 3 garage place.
QString RoomKindFullName(int kind);  // "Byt", "Garáž", "Nebyt. priestor", "Garáž. státie"
QString RoomKindShortName(int kind); // "Byt", "Garáž", "Nebyt.p.", "Garáž.st."
QString RoomKindAbbrev(int kind);    // "Byt", "Garáž", "Nebyt", "Gar.s."
// The name, a blank and the room's number; empty for an unknown kind.
QString RoomKindFullNameWithNumber(int kind, const QString &number);
QString RoomKindShortNameWithNumber(int kind, const QString &number);
QString RoomKindAbbrevWithNumber(int kind, const QString &number);
// Floor code, " - ", the full name with the number, "  (", the entrance, ")":
// "2 - Byt 7  (Hlavná 12)".
QString RoomLabelWithEntrance(int floor, int kind, const QString &number, const QString &entranceName);

// A count of rooms of one kind with the kind's declined noun; empty for a
// count of 0 or an unknown kind.
QString RoomKindCountText(int kind, bool showNumber, double count);
// The total with the noun of the kind that makes it up alone (compared in the
// order flats, garages, garage places, non-residential units) or with
// "priestor…" for a mix; empty for a total of 0.
QString RoomCountText(bool showNumber, double total, double flats, double garages, double garagePlaces,
                      double nonResidential);
