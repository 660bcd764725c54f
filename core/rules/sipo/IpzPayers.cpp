/*
 * Orders the ownerships of a house and fills the payer line of each. OwnersInHouseOrder gives
 * indexes into house.Owners, and IpzLineOfOwner follows the ids from an ownership to its person,
 * room and entrance. A record that is not found leaves its fields empty instead of stopping the
 * export.
 */
#include "core/rules/sipo/IpzPayers.h"

#include "core/base/RoomKinds.h"

#include <QHash>
#include <QSet>

namespace {

// The result points into house.Rooms and holds only while that list is unchanged; it is null for
// an unknown id.
const TRoomRec *RoomOf(const TIpzHouse &house, int32_t roomId)
{
    for (const TRoomRec &room : house.Rooms) {
        if (room.RoomId == roomId)
            return &room;
    }
    return nullptr;
}

// The key is a pointer to member, so one search serves persons by PersonId and entrances by
// EntryId.
template <class TRec, class TKey> const TRec *FindIn(const std::vector<TRec> &list, TKey TRec::*key, int32_t id)
{
    for (const TRec &rec : list) {
        if (rec.*key == id)
            return &rec;
    }
    return nullptr;
}

} // namespace

std::vector<size_t> OwnersInHouseOrder(const TIpzHouse &house)
{
    QHash<int32_t, std::vector<size_t>> ownersOfRoom;
    // Grouping by ascending index keeps the list order of the ownerships within each room.
    for (size_t i = 0; i < house.Owners.size(); ++i)
        ownersOfRoom[house.Owners[i].RoomId].push_back(i);
    QHash<int32_t, std::vector<const TRoomRec *>> roomsOfEntry;
    for (const TRoomRec &room : house.Rooms)
        roomsOfEntry[room.EntryId].push_back(&room);

    std::vector<size_t> order;
    order.reserve(house.Owners.size());
    // Both passes below may meet the same room; this set keeps its ownerships from being listed
    // twice.
    QSet<int32_t> placedRooms;
    const auto placeRoom = [&](const TRoomRec &room) {
        if (placedRooms.contains(room.RoomId))
            return;
        placedRooms.insert(room.RoomId);
        for (size_t i : ownersOfRoom.value(room.RoomId))
            order.push_back(i);
    };
    for (const TEntryRec &entry : house.Entries) {
        for (const TRoomRec *room : roomsOfEntry.value(entry.EntryId))
            placeRoom(*room);
    }
    // Picks up the rooms whose entrance is not listed. With rooms A and C in a listed entrance and
    // B, between them, in none, the order is A, C, B.
    for (const TRoomRec &room : house.Rooms)
        placeRoom(room);
    return order;
}

TIpzLine IpzLineOfOwner(const TIpzHouse &house, const TOwnerRec &owner)
{
    TIpzLine line;
    line.SipoNumber = owner.SipoNumber.trimmed();
    if (const TPersonRec *person = FindIn(house.Persons, &TPersonRec::PersonId, owner.PersonId)) {
        line.LastName = person->LastName;
        line.FirstName = person->FirstName;
        line.Title = person->Title;
    }
    line.City = house.Foc.FocCity;
    line.Zip = house.Foc.FocZip;
    if (const TRoomRec *room = RoomOf(house, owner.RoomId)) {
        line.RoomNumber = room->Number;
        // The entrance is reached only through the room, so an ownership without a known room has
        // neither room number nor street.
        if (const TEntryRec *entry = FindIn(house.Entries, &TEntryRec::EntryId, room->EntryId))
            line.EntryName = entry->Name;
    }
    line.Payer = IpzPayerName(house, owner);
    return line;
}

QString IpzPayerName(const TIpzHouse &house, const TOwnerRec &owner)
{
    const TRoomRec *room = RoomOf(house, owner.RoomId);
    const TPersonRec *person = FindIn(house.Persons, &TPersonRec::PersonId, owner.PersonId);
    // The separator stays when a part is missing: an unknown room gives " - Novák".
    return (room ? RoomKindAbbrevWithNumber(room->RoomType, room->Number) : QString()) + QStringLiteral(" - ") +
           (person ? person->LastName : QString());
}
