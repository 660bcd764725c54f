/*
 * Turns the house's rooms and the stored ServiceRooms rows into the working list, counts and texts
 * of the rooms tab, and writes the chosen rooms back. In a fresh working list the coefficient
 * NullInt marks a room without the service. SetRoomTaken replaces that mark by 100, so from then
 * on the caller itself must know which rooms are taken.
 */
#include "services/ServiceRoomRules.h"

#include "core/base/AmountFormat.h"
#include "core/base/RoomKinds.h"
#include "core/rules/ServiceLookups.h"
#include "db/Transaction.h"

#include <algorithm>

TNodeKind ServiceRoomsKind(const TServiceRec &service)
{
    // Both 0 and NullId mean that the service has no advances.
    const bool advances = service.AdvanceMeasTypeId != 0 && service.AdvanceMeasTypeId != NullId;
    return service.IsAllocable || advances ? nkService : nkServiceWithoutRooms;
}

TServiceRoomList ServiceRoomWorkList(int32_t serviceId, const std::vector<TRoomRec> &rooms,
                                     const TServiceRoomList &rowsOfService)
{
    TServiceRoomList list(rooms.size());
    for (size_t r = 0; r < rooms.size(); ++r)
        FindServiceRoom(serviceId, rooms[r].RoomId, rowsOfService, list[r]);
    return list;
}

void SetRoomTaken(TServiceRoomRec &room, bool taken)
{
    // A taken room keeps a coefficient it has, say 85; one without the service goes back to 100,
    // so the 85 is gone once the tick is removed.
    if (!taken || room.Coefficient == NullInt)
        room.Coefficient = KFullCoefficient;
}

int32_t ClampCoefficient(int32_t coefficient)
{
    return std::clamp(coefficient, KMinCoefficient, KFullCoefficient);
}

QString CoefficientFactorText(int32_t coefficient)
{
    // Dividing by 100.0 keeps the fraction: 85 gives 0.85, where whole-number division would give
    // 0.
    return FormatAmountF(2, coefficient / 100.0);
}

QString CoefficientText(int32_t coefficient)
{
    if (coefficient == KFullCoefficient || coefficient == NullInt)
        return QString();
    return QStringLiteral(" k = ") + CoefficientFactorText(coefficient);
}

void TServiceRoomCounts::Add(int roomType, int32_t coefficient)
{
    Kinds.Add(roomType);
    // NullInt would count as reduced too, so pass only rooms that take the service.
    if (coefficient != KFullCoefficient)
        ++Reduced;
}

QString TServiceRoomCounts::KindsText() const
{
    return RoomCountText(true, Kinds.Total(), Kinds.Flats, Kinds.Garages, Kinds.GaragePlaces, Kinds.NonResidential);
}

QString TServiceRoomCounts::ReducedText() const
{
    return Reduced > 0 ? QString::number(Reduced) + QStringLiteral(" k") : QString();
}

std::unordered_map<int32_t, TServiceRoomCounts> CountRoomsByService(const TServiceRoomList &serviceRooms,
                                                                    const std::vector<TRoomRec> &rooms)
{
    std::unordered_map<int32_t, int> typeOfRoom;
    for (const TRoomRec &room : rooms)
        typeOfRoom[room.RoomId] = room.RoomType;
    std::unordered_map<int32_t, TServiceRoomCounts> counts;
    for (const TServiceRoomRec &row : serviceRooms) {
        const auto type = typeOfRoom.find(row.RoomId);
        // A row whose room is not among rooms still counts, with the type -1.
        counts[row.ServiceId].Add(type == typeOfRoom.end() ? -1 : type->second, row.Coefficient);
    }
    return counts;
}

void WriteServiceRooms(TTransaction &tx, const TServiceRec &service, const TServiceRoomList &taken)
{
    // The old rows go first, so an empty taken leaves the service without rooms.
    DeleteServiceRooms(&tx, service);
    for (TServiceRoomRec row : taken) {
        row.ServiceId = service.ServiceId;
        InsertServiceRoom(&tx, row);
    }
}
