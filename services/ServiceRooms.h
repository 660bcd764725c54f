#pragma once
// TfrmServiceRooms: the tab "Odberné miesta" of the services module. The
// list shows the groups and their services with the rooms that take each;
// for a service that is allocated or has advances, the room tree beside it
// ticks the rooms that take it ("Priestory odoberajúce službu"), each with
// its coefficient (100 unless reduced). Ticking starts the edit; OK rewrites
// the service's rooms.

#include "core/ui/Tab.h"
#include "db/tables/Entries.h"
#include "db/tables/Owners.h"
#include "db/tables/Persons.h"
#include "db/tables/Rooms.h"
#include "db/tables/Services.h"
#include "services/ServiceRoomRules.h"

#include <unordered_map>
#include <vector>

class QGroupBox;
class QLabel;

class TfrmServiceRooms : public TfrmTab {
    Q_OBJECT
public:
    explicit TfrmServiceRooms(QWidget *parent = nullptr);

    TTreeList *vst; // the services
    QAction *actnEditCoefficient;
    QGroupBox *grpbxServiceRooms;
    QLabel *lbService;
    TTreeList *vstServRooms; // the rooms of the house, ticked when they take the service

    TServiceGroupList ServiceGroups;
    TServiceList Services;
    std::vector<TEntryRec> Entries;
    std::vector<TRoomRec> Rooms;
    std::vector<TOwnerRec> Owners;
    std::vector<TPersonRec> Persons;
    TServiceRoomList ServiceRooms; // every row, for the counts of the list
    TServiceGroupRec ServiceGroup;
    TServiceRec Service;
    TServiceRoomList WorkRooms; // the current service's record of every room, by the room's index

    void Activate() override;
    void Reload(int SelectId) override;
    void LoadRecord() override;
    void NewRecord() override {}
    void ShowRecord() override;
    bool SaveRecord() override;
    void DeleteRecord() override {}
    void UpdateControls() override;

    void actnEditCoefficientExecute();

private:
    void BuildServiceList();
    void BuildRoomTree();
    QString ServiceCellText(const TNodeData &data, int column) const;
    void ServiceCellLook(const TNodeData &data, TCellLook &look) const;
    QString RoomCellText(const TNodeData &data, int column) const;
    // The ticked rooms of an entrance, counted.
    TServiceRoomCounts TickedInEntrance(int32_t entryId) const;
    // Whether the room (by its index in Rooms) is ticked in the room tree.
    bool RoomTicked(int32_t roomIndex) const;
    // The index in Rooms of the selected row when it is a ticked room; -1 else.
    int32_t SelectedTickedRoom() const;
    void vstServRoomsChecked(TTreeNode node);

    std::unordered_map<int32_t, TServiceRoomCounts> FCounts; // by service
    std::vector<TTreeNode> FRoomNodes;                       // the room tree's row of every room
};
