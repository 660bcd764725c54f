#pragma once
// The rooms of the house (table Rooms): flats, garages, non-residential
// units and garage places, each in one entrance. Entrance, type and number
// together are unique (UN_ROOMS_ENTRYID_ROOMTYPE_NUMBER, raised by the
// table's triggers); deleting a room deletes its ownerships, inmates and
// meters with their readings.

#include "db/Nulls.h"

#include <QString>
#include <cstdint>
#include <vector>

class TTransaction;

enum TRoomType : int32_t { rtFlat = 0, rtGarage = 1, rtNonResidential = 2, rtGaragePlace = 3 };

struct TRoomRec {
    int32_t RoomId = 0;
    int32_t EntryId = 0;  // -1 is none
    int32_t RoomType = 0; // TRoomType
    QString Number;       // 5, ordered as text
    int32_t Floor = 0;    // 0 ground floor, below 0 basements
    TDateTime FromDate = NullDate;
    TDateTime ToDate = NullDate; // NullDate while the room is registered
};

// By EntryId, Floor, Number.
void GetRooms(std::vector<TRoomRec> *list);
// By the name of the entrance, Floor, Number.
void GetRoomsInEntryNameOrder(std::vector<TRoomRec> *list);
void InsertRoom(TTransaction *tx, TRoomRec &room);
void UpdateRoom(TTransaction *tx, const TRoomRec &room);
void DeleteRoom(TTransaction *tx, const TRoomRec &room);
