#pragma once
// The rows every tree of the house and owners modules begins with: the
// association, its entrances and their rooms; the tab adds its own rows
// below each room (owners, inmates, meters) and colours them.

#include "core/ui/TreeList.h"
#include "db/tables/Entries.h"
#include "db/tables/Rooms.h"

#include <functional>
#include <unordered_map>
#include <vector>

// Adds the house row, one row per entrance in list order and below each
// entrance its rooms in list order; then addBelowRoom adds the tab's rows
// below a room (its node and its index in rooms).
void AddHouseRows(TTreeList *tree, const std::vector<TEntryRec> &entries, const std::vector<TRoomRec> &rooms,
                  const std::function<void(TTreeNode room, int32_t roomIndex)> &addBelowRoom = {});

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

// The looks of the house row (light yellow, navy) and of entrance rows
// (cream); when rooms are the groups of the tab's own rows, entrances and
// rooms are navy and rooms bold. False for a row of another kind.
bool HouseRowLook(const TNodeData &data, TCellLook &look, bool roomsAreGroups);
