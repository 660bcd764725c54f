/*
 * Tallies rooms by kind, one call per room, and words the tally as a number with its noun.
 */
#include "core/base/RoomCounts.h"

#include "core/base/Plurals.h"
#include "core/base/RoomKinds.h"
#include "db/tables/Rooms.h"

void TRoomKindCounts::Add(int roomType)
{
    switch (roomType) {
    case rtFlat:
        ++Flats;
        break;
    case rtGarage:
        ++Garages;
        break;
    case rtGaragePlace:
        ++GaragePlaces;
        break;
    case rtNonResidential:
        ++NonResidential;
        break;
    // Other room types raise no counter, so Total leaves them out too.
    default:
        break;
    }
}

QString TRoomKindCounts::Text() const
{
    // RoomCountText gives an empty text for a total of 0, so zero is worded here.
    if (Total() == 0)
        return PluralText(0, QStringLiteral("priestor"), QStringLiteral("priestory"), QStringLiteral("priestorov"),
                          true);
    return RoomCountText(true, Total(), Flats, Garages, GaragePlaces, NonResidential);
}
