#pragma once
// TfrmConsumptions "Spotreby služieb": for every service with a measuring
// unit, the consumption of every ownership of every room (former owners
// too) in the opened year and the three years before it. One owner's four
// values are edited in TdlgConsumption; a service's values are recalculated
// by a factor or joined with another service's; OK writes the service's
// lines together. The opened year's values are those that the next cost
// allocation writes anew.

#include "core/ui/Tab.h"
#include "db/tables/Consumptions.h"
#include "db/tables/Entries.h"
#include "db/tables/Owners.h"
#include "db/tables/Persons.h"
#include "db/tables/Rooms.h"
#include "db/tables/Services.h"

#include <unordered_map>
#include <vector>

class QGroupBox;
class QLabel;
class QToolButton;

class TfrmConsumptions : public TfrmTab {
    Q_OBJECT
public:
    explicit TfrmConsumptions(QWidget *parent = nullptr);

    TTreeList *vst; // the services with a measuring unit by group
    QAction *actnEditConsumptions;
    QAction *actnRecalcConsumptions;
    QAction *actnJoinConsumptions;
    QToolButton *tbtnFunctions;
    QGroupBox *grpbxConsumptions;
    QLabel *lbService;
    TTreeList *vstConsumptions; // the lines by entrance

    TServiceGroupList ServiceGroups;
    TServiceList Services;
    std::vector<TEntryRec> Entries;
    std::vector<TRoomRec> Rooms;
    std::vector<TOwnerRec> Owners;
    std::vector<TPersonRec> Persons;
    TServiceGroupRec ServiceGroup;
    TServiceRec Service;
    TConsumptionList Lines;

    void Activate() override;
    void Reload(int SelectId) override;
    void LoadRecord() override;
    void NewRecord() override {}
    void ShowRecord() override;
    void FocusForEdit() override;
    bool SaveRecord() override;
    void DeleteRecord() override {}
    void UpdateControls() override;

    void actnEditConsumptionsExecute();
    void actnRecalcConsumptionsExecute();
    void actnJoinConsumptionsExecute();
    QString LineText(int32_t index, int column) const;

private:
    void ShowLines();
    const TRoomRec *RoomOfOwner(int32_t ownerId) const;
    int32_t SelectedLine() const;

    std::unordered_map<int32_t, size_t> FRoomIndex;  // RoomId -> index in Rooms
    std::unordered_map<int32_t, size_t> FOwnerIndex; // OwnerId -> index in Owners
};
