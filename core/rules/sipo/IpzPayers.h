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

struct TIpzHouse {
    const std::vector<TEntryRec> *Entries = nullptr;
    const std::vector<TRoomRec> *Rooms = nullptr;
    const std::vector<TOwnerRec> *Owners = nullptr;
    const std::vector<TPersonRec> *Persons = nullptr;
    const TFocGlobals *Foc = nullptr;
};

// The indexes into house.Owners in the order of the lines.
std::vector<size_t> OwnersInHouseOrder(const TIpzHouse &house);

// The line of the ownership: every field but Kind, Ecs, Month and the amount.
TIpzLine IpzLineOfOwner(const TIpzHouse &house, const TOwnerRec &owner);

// "Byt 4 - Novák": how the messages name an ownership.
QString IpzPayerName(const TIpzHouse &house, const TOwnerRec &owner);
