#include "core/ui/house/HouseTree.h"

#include "core/base/Formatting.h"
#include "core/base/RoomKinds.h"
#include "core/rules/HouseLookups.h"
#include "core/rules/OwnerNames.h"
#include "core/state/OpenedDatabase.h"
#include "core/ui/Colors.h"
#include "core/ui/TreeSearch.h"

void AddHouseRows(TTreeList *tree, const std::vector<TEntryRec> &entries, const std::vector<TRoomRec> &rooms,
                  const std::function<void(TTreeNode room, int32_t roomIndex)> &addBelowRoom)
{
    const auto roomsOfEntry = IndexesByRoom(rooms, &TRoomRec::EntryId);
    const TTreeNode house = tree->AddChild(NoNode, {nkHouse, -1, 0});
    for (size_t e = 0; e < entries.size(); ++e) {
        const TTreeNode entry = tree->AddChild(house, {nkEntry, entries[e].EntryId, static_cast<int32_t>(e)});
        const auto found = roomsOfEntry.find(entries[e].EntryId);
        if (found == roomsOfEntry.end())
            continue;
        for (int32_t r : found->second) {
            const TTreeNode room = tree->AddChild(entry, {nkRoom, rooms[r].RoomId, r});
            if (addBelowRoom)
                addBelowRoom(room, r);
        }
    }
}

bool HouseRowLook(const TNodeData &data, TCellLook &look, bool roomsAreGroups)
{
    switch (data.Kind) {
    case nkHouse:
        look.Background = ColorFromBgr(0xE0F8FF);
        look.TextColor = GroupRowTextColor;
        return true;
    case nkEntry:
        look.Background = GroupRowColor;
        if (roomsAreGroups)
            look.TextColor = GroupRowTextColor;
        return true;
    case nkRoom:
        if (!roomsAreGroups)
            return false;
        look.TextColor = GroupRowTextColor;
        look.Bold = true;
        return true;
    default:
        return false;
    }
}

QString HouseRowText(const TNodeData &data, const std::vector<TEntryRec> &entries, const std::vector<TRoomRec> &rooms,
                     const std::vector<TOwnerRec> *owners, const std::vector<TPersonRec> *persons)
{
    switch (data.Kind) {
    case nkHouse:
        return CurrentDatabase.Name;
    case nkEntry:
        return entries[data.Index].Name;
    case nkRoom: {
        const TRoomRec &room = rooms[data.Index];
        QString text =
            FloorCode(room.Floor) + QStringLiteral(" - ") + RoomKindFullNameWithNumber(room.RoomType, room.Number);
        if (owners && persons)
            text += RoomOwnersText(room.RoomId, *owners, *persons);
        return text;
    }
    default:
        return QString();
    }
}

TTreeSearch *AttachRoomOwnerSearch(TfrmTab *tab, TTreeList *tree, const std::vector<TOwnerRec> &owners,
                                   const std::vector<TPersonRec> &persons, const TSearchBarWidgets &bar, TNodeKind kind)
{
    return AttachTreeSearch(
        tab, tree, kind, [&owners, &persons](const TNodeData &data) { return OwnerNamesOfRow(data, owners, persons); },
        bar);
}
