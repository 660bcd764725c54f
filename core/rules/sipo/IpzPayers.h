#pragma once
// The payers of an IPZ file as the house lists them: the line of an
// ownership (its owner's names, the association's town and postcode, street
// and house number from the entrance's name, the room's number) and the
// order of the lines within a kind: the entrances in list order, the rooms
// of each entrance in list order, the ownerships of each room in list
// order. Rooms of no listed entrance follow, so that no ownership given a
// line is left out of the file.

#include "core/rules/sipo/IpzFile.h"
#include "db/tables/Entries.h"
#include "db/tables/FocImages.h"
#include "db/tables/Owners.h"
#include "db/tables/Persons.h"
#include "db/tables/Rooms.h"

#include <functional>
#include <vector>

// The lists of the house an export reads (those of the tab that opens it).
struct TIpzHouse {
    std::vector<TEntryRec> Entries;
    std::vector<TRoomRec> Rooms;
    std::vector<TOwnerRec> Owners;
    std::vector<TPersonRec> Persons;
    TFocGlobals Foc; // the association's town and postcode
};

// The indexes into house.Owners in the order of the lines.
std::vector<size_t> OwnersInHouseOrder(const TIpzHouse &house);

// The line of the ownership: every field but Kind, Ecs, Month and the amount.
TIpzLine IpzLineOfOwner(const TIpzHouse &house, const TOwnerRec &owner);

// "Byt 4 - Novák": how the messages name an ownership.
QString IpzPayerName(const TIpzHouse &house, const TOwnerRec &owner);
