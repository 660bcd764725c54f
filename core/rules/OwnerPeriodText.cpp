/*
 * Follows an owner id to its room and its person and joins their number and last name to the
 * period text.
 */
#include "core/rules/OwnerPeriodText.h"

#include "core/base/Periods.h"
#include "core/rules/HouseLookups.h"

QString OwnerPeriodText(int32_t ownerId, const std::vector<TOwnerRec> &ownerships, const std::vector<TRoomRec> &rooms,
                        const std::vector<TPersonRec> &persons, TDateTime toDate, TDateTime fromDate)
{
    TOwnerRec owner;
    FindOwnerById(ownerId, ownerships, owner);
    TRoomRec room;
    FindRoomById(owner.RoomId, rooms, room);
    TPersonRec person;
    FindPersonById(owner.PersonId, persons, person);
    // Both bounds are TDateTime, so the compiler would not notice if they were swapped.
    return DateRangeText(true, toDate, fromDate) + QStringLiteral(" - ") + room.Number + QLatin1Char(' ') +
           person.LastName;
}
