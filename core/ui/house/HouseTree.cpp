/*
 * Builds the upper levels of a house tree (one house row, its entrances and their rooms) and
 * supplies the text, colours, owner search and stored selection for those rows. Both public
 * builders run through AddRows and differ only in the callback they pass: one adds rows below each
 * room, the other turns on the check boxes. Every row carries its kind, its record's id and the
 * record's position in the list. HouseRowText reads that position back, so it must be given the
 * same lists, in the same order, as the builder was.
 */
#include "core/ui/house/HouseTree.h"

#include "core/base/Formatting.h"
#include "core/base/RoomKinds.h"
#include "core/rules/HouseLookups.h"
#include "core/rules/OwnerNames.h"
#include "core/state/OpenedDatabase.h"
#include "core/ui/Colors.h"
#include "core/ui/TreeSearch.h"

namespace {

// The house rows; with roomTicked, a check box at every room and a
// tri-state box at every entrance.
void AddRows(TTreeList *tree, const std::vector<TEntryRec> &entries, const std::vector<TRoomRec> &rooms,
             const std::function<void(TTreeNode room, int32_t roomIndex)> &addBelowRoom,
             const std::function<bool(int32_t roomIndex)> &roomTicked)
{
    // Grouped once, so each entrance looks its rooms up instead of scanning the whole list. A room
    // whose EntryId matches no entrance gets no row.
    const auto roomsOfEntry = IndexesByRoom(rooms, &TRoomRec::EntryId);
    // Stands in for the rooms of an entrance that has none, so roomsHere can be a reference in
    // both cases and copies nothing.
    const std::vector<int32_t> noRooms;
    const TCheckType roomCheck = roomTicked ? TCheckType::CheckBox : TCheckType::None;
    const TTreeNode house = tree->AddChild(NoNode, {nkHouse, -1, 0});
    for (size_t e = 0; e < entries.size(); ++e) {
        const auto found = roomsOfEntry.find(entries[e].EntryId);
        const std::vector<int32_t> &roomsHere = found == roomsOfEntry.end() ? noRooms : found->second;
        // The ticks are gathered before the entrance row is added, because its own state is
        // counted from them and passed at creation.
        std::vector<Qt::CheckState> states(roomsHere.size(), Qt::Unchecked);
        int ticked = 0;
        for (size_t i = 0; i < roomsHere.size(); ++i)
            if (roomTicked && roomTicked(roomsHere[i])) {
                states[i] = Qt::Checked;
                ++ticked;
            }
        // Zero is tested first, so an entrance without rooms (0 of 0) comes out unticked, not
        // ticked. Of 3 rooms, 1 or 2 ticked give the partial state and 3 the full one.
        const Qt::CheckState entryState = ticked == 0                                    ? Qt::Unchecked
                                          : ticked == static_cast<int>(roomsHere.size()) ? Qt::Checked
                                                                                         : Qt::PartiallyChecked;
        const TTreeNode entry = tree->AddChild(house, {nkEntry, entries[e].EntryId, static_cast<int32_t>(e)},
                                               roomTicked ? TCheckType::TriState : TCheckType::None, entryState);
        for (size_t i = 0; i < roomsHere.size(); ++i) {
            const int32_t r = roomsHere[i];
            // The last value is the index in rooms, not the place below the entrance.
            const TTreeNode room = tree->AddChild(entry, {nkRoom, rooms[r].RoomId, r}, roomCheck, states[i]);
            if (addBelowRoom)
                addBelowRoom(room, r);
        }
    }
}

} // namespace

void AddHouseRows(TTreeList *tree, const std::vector<TEntryRec> &entries, const std::vector<TRoomRec> &rooms,
                  const std::function<void(TTreeNode room, int32_t roomIndex)> &addBelowRoom)
{
    AddRows(tree, entries, rooms, addBelowRoom, {});
}

void AddHouseRowsToTick(TTreeList *tree, const std::vector<TEntryRec> &entries, const std::vector<TRoomRec> &rooms,
                        const std::function<bool(int32_t roomIndex)> &roomTicked)
{
    AddRows(tree, entries, rooms, {}, roomTicked);
}

// A false return leaves look untouched. Room rows return false too unless roomsAreGroups is set.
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
        // The owners are added only when both lists are given; with either one missing the text
        // ends at the room's number.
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
    // The lambda holds references, so both lists must outlive the search.
    return AttachTreeSearch(
        tab, tree, kind, [&owners, &persons](const TNodeData &data) { return OwnerNamesOfRow(data, owners, persons); },
        bar);
}

void StoreRoomOwnerSelection(TNodeKind kind, const TRoomRec &room, const TOwnerRec &owner,
                             const std::vector<TOwnerRec> &owners, const std::vector<TPersonRec> &persons)
{
    // An ownership id of -1 stores the room alone. An ownership row with an id of 0 or less falls
    // through to the last branch, which clears room and ownership alike.
    if (kind == nkRoom)
        SetCurrentRoomOwner(room.RoomId, -1, owners, persons);
    else if (kind == nkOwner && owner.OwnerId > 0)
        SetCurrentRoomOwner(owner.RoomId, owner.OwnerId, owners, persons);
    else
        SetCurrentRoomOwner(-1, -1, owners, persons);
}
