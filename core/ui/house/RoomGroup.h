#pragma once
// The group "Priestor" of the tabs that edit what belongs to a room (its
// owners, its inmates): the room's entrance, floor and kind with number,
// shown and never edited.

#include "db/tables/Entries.h"
#include "db/tables/Rooms.h"

class QGroupBox;
class QLineEdit;
class QWidget;

struct TRoomGroupWidgets {
    QGroupBox *grpbxRoom;   // "Priestor"
    QLineEdit *edEntryName; // "Vchod"
    QLineEdit *edFloor;     // "Podlažie": the floor's name
    QLineEdit *edRoomName;  // "Priestor": the kind and the number
};
TRoomGroupWidgets MakeRoomGroup(QWidget *parent);
// Shows the room and its entrance; an empty room (RoomId 0 or -1) clears the group.
void ShowRoomGroup(const TRoomGroupWidgets &group, const TEntryRec &entry, const TRoomRec &room);
