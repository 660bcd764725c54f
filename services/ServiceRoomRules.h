#pragma once
// The rules of the rooms that take a service (ServiceRooms): a room takes
// the service exactly when it has a row, with a coefficient in whole per
// cent from 1 to 100 by which its advances and its allocated costs are
// scaled; 100 is the ordinary coefficient, any other a reduced one. The
// rooms tab of the services module builds its working list, counts and
// texts here and writes through them.

#include "core/base/NodeData.h"
#include "core/base/RoomCounts.h"
#include "db/tables/Rooms.h"
#include "db/tables/Services.h"

#include <QString>
#include <unordered_map>
#include <vector>

class TTransaction;

inline constexpr int32_t KFullCoefficient = 100;
inline constexpr int32_t KMinCoefficient = 1;

// The row kind of a service in the rooms tab: nkService for a service that
// is allocated or has advances (rooms may take it), else
// nkServiceWithoutRooms.
TNodeKind ServiceRoomsKind(const TServiceRec &service);

// One record per room of the house, in the order of rooms (the room tree's
// rows find theirs by the room's index): the service's row of the room, or
// the room with the coefficient NullInt when it does not take the service.
TServiceRoomList ServiceRoomWorkList(int32_t serviceId, const std::vector<TRoomRec> &rooms,
                                     const TServiceRoomList &rowsOfService);
// A room that stops taking the service, or is shown as not taking it,
// keeps the ordinary coefficient: ticked again it takes the service at 100.
void SetRoomTaken(TServiceRoomRec &room, bool taken);
// A coefficient from the dialog, brought into 1 to 100.
int32_t ClampCoefficient(int32_t coefficient);

// " k = 0,85" for a reduced coefficient; empty for 100 (or none).
QString CoefficientText(int32_t coefficient);
// The factor of a coefficient as the dialog shows it: "0,85".
QString CoefficientFactorText(int32_t coefficient);

// Rooms counted by their kinds and their reduced coefficients.
struct TServiceRoomCounts {
    TRoomKindCounts Kinds;
    int Reduced = 0;

    void Add(int roomType, int32_t coefficient);
    // "12 bytov", "5 priestorov"; empty for none.
    QString KindsText() const;
    // "3 k"; empty for none.
    QString ReducedText() const;
};
// The rooms that take each service, by the service's id, among all rows of
// ServiceRooms (a service no room takes has no entry).
std::unordered_map<int32_t, TServiceRoomCounts> CountRoomsByService(const TServiceRoomList &serviceRooms,
                                                                    const std::vector<TRoomRec> &rooms);

// Replaces the service's rows by taken (each with the service's id).
void WriteServiceRooms(TTransaction &tx, const TServiceRec &service, const TServiceRoomList &taken);
