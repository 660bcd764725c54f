#pragma once
// The rows every house tree begins with (the tabs of rooms, meters, owners,
// inmates, and of the agendas that work by room or ownership): the
// association, its entrances and their rooms; the tab adds its own rows
// below each room (owners, inmates, meters) and colours them.

#include "core/rules/RecordKeys.h"
#include "core/ui/SearchBar.h"
#include "core/ui/TreeList.h"
#include "db/tables/Entries.h"
#include "db/tables/Owners.h"
#include "db/tables/Persons.h"
#include "db/tables/Rooms.h"

#include <functional>
#include <unordered_map>
#include <vector>

class TfrmTab;
class TTreeSearch;

// Adds the house row, one row per entrance in list order and below each
// entrance its rooms in list order; then addBelowRoom adds the tab's rows
// below a room (its node and its index in rooms).
void AddHouseRows(TTreeList *tree, const std::vector<TEntryRec> &entries, const std::vector<TRoomRec> &rooms,
                  const std::function<void(TTreeNode room, int32_t roomIndex)> &addBelowRoom = {});

// The house rows for choosing rooms: a check box at every room, ticked as
// roomTicked says (given the room's index in rooms), and a tri-state box at
// every entrance that follows its rooms.
void AddHouseRowsToTick(TTreeList *tree, const std::vector<TEntryRec> &entries, const std::vector<TRoomRec> &rooms,
                        const std::function<bool(int32_t roomIndex)> &roomTicked);

// The indexes of the records of a list by the room each belongs to, in list
// order: the rows addBelowRoom adds, found in one pass.
template <class TRec>
std::unordered_map<int32_t, std::vector<int32_t>> IndexesByRoom(const std::vector<TRec> &records, int32_t TRec::*roomId)
{
    std::unordered_map<int32_t, std::vector<int32_t>> byRoom;
    for (size_t i = 0; i < records.size(); ++i)
        byRoom[records[i].*roomId].push_back(static_cast<int32_t>(i));
    return byRoom;
}

// The house rows with the records of a list below their rooms, in list
// order, as rows of that kind.
template <class TRec>
void AddHouseRowsWith(TTreeList *tree, const std::vector<TEntryRec> &entries, const std::vector<TRoomRec> &rooms,
                      const std::vector<TRec> &records, int32_t TRec::*roomId, TNodeKind kind)
{
    const auto byRoom = IndexesByRoom(records, roomId);
    AddHouseRows(tree, entries, rooms, [&](TTreeNode room, int32_t r) {
        if (const auto found = byRoom.find(rooms[r].RoomId); found != byRoom.end())
            for (int32_t i : found->second)
                tree->AddChild(room, {kind, RecordId(records[i]), i});
    });
}

// The looks of the house row (light yellow, navy) and of entrance rows
// (cream); when rooms are the groups of the tab's own rows, entrances and
// rooms are navy and rooms bold. False for a row of another kind.
bool HouseRowLook(const TNodeData &data, TCellLook &look, bool roomsAreGroups);

// The text of the house row (the association), an entrance row or a room
// row ("P - Byt 1"); with owners and persons, a room's owners follow its
// number. Empty for a row of another kind.
QString HouseRowText(const TNodeData &data, const std::vector<TEntryRec> &entries, const std::vector<TRoomRec> &rooms,
                     const std::vector<TOwnerRec> *owners = nullptr, const std::vector<TPersonRec> *persons = nullptr);

// The search of a house tree's rooms (or ownerships) by their owners' names,
// wired to the tab's bar (the lists are the tab's, read at every search).
TTreeSearch *AttachRoomOwnerSearch(TfrmTab *tab, TTreeList *tree, const std::vector<TOwnerRec> &owners,
                                   const std::vector<TPersonRec> &persons, const TSearchBarWidgets &bar,
                                   TNodeKind kind = nkRoom);

// The selection a tab of rooms and ownerships carries to the other tabs
// (SetCurrentRoomOwner): a room row its room, an ownership row its room and
// ownership (a new one not yet stored: nothing), any other row nothing.
void StoreRoomOwnerSelection(TNodeKind kind, const TRoomRec &room, const TOwnerRec &owner,
                             const std::vector<TOwnerRec> &owners, const std::vector<TPersonRec> &persons);
