#pragma once
// The rules of the house structure: entrances and rooms with the first
// values of their parameters. The rooms tab, the structure wizard and the
// rooms import check and write through them.

#include "core/base/FieldRef.h"
#include "db/tables/Entries.h"
#include "db/tables/MeasureTypes.h"
#include "db/tables/Measures.h"
#include "db/tables/Rooms.h"

#include <vector>

class TTransaction;

// The floors a room may be on: the rooms tab offers no other.
inline constexpr int KMinFloor = -5;
inline constexpr int KMaxFloor = 25;

// The parameter fields of a room's editor, one a type (index: the slot).
inline constexpr char KRoomParamField[] = "RoomParam";

// The first value of one parameter of a room, as typed.
struct TRoomParamInput {
    int32_t MeasureTypeId = -1;
    double Value = NullAmount;
};

TCheckResult CheckEntry(const TEntryRec &entry);
// An empty number; a floor outside KMinFloor to KMaxFloor; an end month
// before the start month.
TCheckResult CheckRoom(const TRoomRec &room);
// Each value must be a number not below zero (the index of the refused
// field is the value's position).
TCheckResult CheckRoomParams(const std::vector<TRoomParamInput> &params);

// The unique rules of entrances and rooms, by the field they refuse.
const std::vector<TConstraintField> &RoomConstraintFields();

// Inserts (EntryId -1; the new id is written back) or updates the entrance.
void WriteEntry(TTransaction &tx, TEntryRec &entry);
// The month a new room is registered from: January of this year, or the
// opened year's first day when this year lies outside it.
TDateTime NewRoomFromDate();

// Inserts (RoomId -1) or updates the room, then stores each parameter value
// as the first value of the room's carrier of its type (a carrier made when
// the room has none), rounded to the type's decimals. carriers (the
// parameter carriers read) takes the new ones.
void WriteRoom(TTransaction &tx, TRoomRec &room, const std::vector<TRoomParamInput> &params,
               const std::vector<TMeasureTypeRec> &types, std::vector<TMeasureRec> &carriers);
// Inserts a new room (RoomId -1; the new id is written back) with a carrier
// of every room-parameter type of types and the first value of each given
// parameter, rounded to its type's decimals. carriers takes the new ones.
// The structure wizard and the rooms import create their rooms here.
void WriteNewRoom(TTransaction &tx, TRoomRec &room, const std::vector<TRoomParamInput> &params,
                  const std::vector<TMeasureTypeRec> &types, std::vector<TMeasureRec> &carriers);
