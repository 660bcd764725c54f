/*
 * Makes a display-only group of three edits and fills it from a room and its entrance; the caller
 * keeps the returned pointers and hands them back for each room shown.
 */
#include "core/ui/house/RoomGroup.h"

#include "core/base/Formatting.h"
#include "core/base/RoomKinds.h"
#include "core/ui/FormGrid.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>

TRoomGroupWidgets MakeRoomGroup(QWidget *parent)
{
    TRoomGroupWidgets group{};
    group.grpbxRoom = new QGroupBox(QStringLiteral("Priestor"), parent);
    group.grpbxRoom->setObjectName(QStringLiteral("grpbxRoom"));
    TFormGrid grid(group.grpbxRoom);
    group.edEntryName = grid.Edit("edEntryName", QStringLiteral("Vchod"), 0);
    group.edFloor = grid.Edit("edFloor", QStringLiteral("Podlažie"), 1);
    group.edRoomName = grid.Edit("edRoomName", QStringLiteral("Priestor"), 2);
    grid.Layout()->setColumnStretch(1, 1);
    for (QLineEdit *edit : {group.edEntryName, group.edFloor, group.edRoomName})
        edit->setReadOnly(true);
    // Disabled as well as read-only, so the edits cannot take the focus either.
    group.grpbxRoom->setEnabled(false);
    return group;
}

void ShowRoomGroup(const TRoomGroupWidgets &group, const TEntryRec &entry, const TRoomRec &room)
{
    // Only an id above 0 counts as a room. Otherwise all three edits are emptied, so nothing of
    // the room shown before stays behind.
    const bool known = room.RoomId > 0;
    group.edEntryName->setText(known ? entry.Name : QString());
    group.edFloor->setText(known ? FloorName(room.Floor) : QString());
    group.edRoomName->setText(known ? RoomKindFullNameWithNumber(room.RoomType, room.Number) : QString());
}
