/*
 * Fills the common top of the house trees and colours its rows. Each node carries its kind, the
 * record's id and its index in the list, and HouseRowLook goes by the kind alone.
 */
#include "house/HouseTree.h"

#include "core/ui/Colors.h"

void AddHouseRows(TTreeList *tree, const std::vector<TEntryRec> &entries, const std::vector<TRoomRec> &rooms,
                  const std::function<void(TTreeNode room, int32_t roomIndex)> &addBelowRoom)
{
    // Grouped once, so each entrance needs one lookup instead of a pass through all rooms. A room
    // whose EntryId matches no entrance gets no row.
    const auto roomsOfEntry = IndexesByRoom(rooms, &TRoomRec::EntryId);
    const TTreeNode house = tree->AddChild(NoNode, {nkHouse, -1, 0});
    for (size_t e = 0; e < entries.size(); ++e) {
        const TTreeNode entry = tree->AddChild(house, {nkEntry, entries[e].EntryId, static_cast<int32_t>(e)});
        const auto found = roomsOfEntry.find(entries[e].EntryId);
        if (found == roomsOfEntry.end())
            continue;
        for (int32_t r : found->second) {
            const TTreeNode room = tree->AddChild(entry, {nkRoom, rooms[r].RoomId, r});
            // The default callback is empty, and calling an empty std::function throws.
            if (addBelowRoom)
                addBelowRoom(room, r);
        }
    }
}

bool HouseRowLook(const TNodeData &data, TCellLook &look, bool roomsAreGroups)
{
    // The bytes run blue, green, red: 0x800000 is blue 0x80 with no green or red.
    const QColor navy = ColorFromBgr(0x800000);
    switch (data.Kind) {
    case nkHouse:
        look.Background = ColorFromBgr(0xE0F8FF);
        look.TextColor = navy;
        return true;
    case nkEntry:
        look.Background = ColorFromBgr(0xF0FBFF);
        if (roomsAreGroups)
            look.TextColor = navy;
        return true;
    case nkRoom:
        if (!roomsAreGroups)
            return false;
        look.TextColor = navy;
        look.Bold = true;
        return true;
    default:
        return false;
    }
}
