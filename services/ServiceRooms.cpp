/*
 * Runs the tab where the user ticks the rooms that take a service and sets their coefficients.
 * Reload counts the stored rows and fills the service list; LoadRecord builds WorkRooms for the
 * selected service, and ShowRecord, which needs it, fills the room tree. WorkRooms, Rooms and
 * FRoomNodes share one index, which the tree's room rows carry in their data. Once the tree is
 * shown, its check marks alone say which rooms take the service, while WorkRooms holds the
 * coefficients. SaveRecord joins the two and replaces the service's rows in one transaction.
 */
#include "services/ServiceRooms.h"

#include "core/base/RoomKinds.h"
#include "core/rules/HouseLookups.h"
#include "core/rules/RecordComparisons.h"
#include "core/rules/ServiceLookups.h"
#include "core/state/OpenedYear.h"
#include "core/ui/ActionBars.h"
#include "core/ui/BoldFont.h"
#include "core/ui/Colors.h"
#include "core/ui/TabLayout.h"
#include "core/ui/TreeEditAction.h"
#include "core/ui/TreeHelpers.h"
#include "core/ui/house/HouseTree.h"
#include "db/Transaction.h"
#include "services/ServiceRoomDlg.h"
#include "services/ServiceTree.h"

#include <QAction>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

const QColor KServiceWithoutRoomsColor(96, 96, 96);
const QString KNoRoomsHint = QStringLiteral("K tejto službe nie je priradený žiadny priestor.");

std::vector<TTreeColumn> CountColumns(int nameWidth)
{
    return {TTreeColumn{QString(), nameWidth}, TTreeColumn{QString(), 110},
            TTreeColumn{QString(), 90, Qt::AlignRight | Qt::AlignVCenter}};
}

} // namespace

TfrmServiceRooms::TfrmServiceRooms(QWidget *parent) : TfrmTab(parent)
{
    setObjectName(QStringLiteral("frmServiceRooms"));
    SetEditing(TEditing::Always);
    BuildServiceList();
    BuildRoomTree();
    QToolBar *toolBar = ActionToolBar(pnlForm, QStringLiteral("tbarServiceRooms"), {actnEditCoefficient});
    // The sides share the width by what their lists need: the names take
    // the width left, a longer one ending with "…".
    ShareWidthByNeeds(LayOutTab(this, toolBar, {vst}, {grpbxServiceRooms}, 1, 1), vst, vstServRooms);
    WatchTree(vst);
    EditorFor(nkService, {grpbxServiceRooms});
}

void TfrmServiceRooms::BuildServiceList()
{
    vst = new TTreeList(pnlForm);
    vst->setObjectName(QStringLiteral("vst"));
    vst->SetColumns(CountColumns(220));
    vst->SetCutFillColumn(0);
    vst->SetHeaderShown(false);
    vst->SetKeepExpandedKinds({nkServiceGroup});
    vst->SetOnGetText([this](const TNodeData &data, int column) { return ServiceCellText(data, column); });
    vst->SetOnGetLook([this](const TNodeData &data, int, TCellLook &look) { ServiceCellLook(data, look); });
}

void TfrmServiceRooms::BuildRoomTree()
{
    actnEditCoefficient = NewAction(pnlForm, "actnEditCoefficient", QStringLiteral("Upraviť koeficient odberu"),
                                    QStringLiteral("document-properties"));
    connect(actnEditCoefficient, &QAction::triggered, this, &TfrmServiceRooms::actnEditCoefficientExecute);

    grpbxServiceRooms = new QGroupBox(QStringLiteral("Priestory odoberajúce službu"), pnlForm);
    grpbxServiceRooms->setObjectName(QStringLiteral("grpbxServiceRooms"));
    lbService = new QLabel(grpbxServiceRooms);
    lbService->setObjectName(QStringLiteral("lbService"));
    MakeBold(lbService);
    vstServRooms = new TTreeList(grpbxServiceRooms);
    vstServRooms->setObjectName(QStringLiteral("vstServRooms"));
    vstServRooms->SetColumns(CountColumns(250));
    vstServRooms->SetCutFillColumn(0);
    vstServRooms->SetHeaderShown(false);
    vstServRooms->SetKeepExpandedKinds({nkHouse});
    vstServRooms->SetOnGetText([this](const TNodeData &data, int column) { return RoomCellText(data, column); });
    vstServRooms->SetOnGetLook([this](const TNodeData &data, int, TCellLook &look) {
        // HouseRowLook has the first say; a room row it leaves alone gets the colour of ended rows
        // while it is not ticked.
        if (!HouseRowLook(data, look, false) && data.Kind == nkRoom && !RoomTicked(data.Index))
            look.TextColor = EndedRowColor;
    });
    vstServRooms->setMinimumHeight(360);
    connect(vstServRooms, &TTreeList::NodeChecked, this, &TfrmServiceRooms::vstServRoomsChecked);
    connect(vstServRooms, &TTreeList::NodeChanged, this, [this] { UpdateControls(); });
    // Enter and a double click on a ticked room edit its coefficient.
    EditRowsWith(vstServRooms, actnEditCoefficient);
    auto *layout = new QVBoxLayout(grpbxServiceRooms);
    layout->addWidget(lbService);
    layout->addWidget(vstServRooms, 1);
}

QString TfrmServiceRooms::ServiceCellText(const TNodeData &data, int column) const
{
    if (column == 0)
        return ServiceRowText(data, ServiceGroups, Services);
    if (data.Kind == nkServiceWithoutRooms)
        return column == 1 ? QStringLiteral("---") : QString();
    if (data.Kind != nkService)
        return QString();
    // FCounts holds the rows stored at the last Reload, so ticks not yet saved do not show in this
    // list. The entrance rows of the room tree count the current ticks instead.
    const auto counts = FCounts.find(data.Id);
    if (counts == FCounts.end())
        return QString();
    return column == 1 ? counts->second.KindsText() : counts->second.ReducedText();
}

void TfrmServiceRooms::ServiceCellLook(const TNodeData &data, TCellLook &look) const
{
    // Group rows must leave here: their index points into ServiceGroups, while the code below
    // looks it up in Services.
    if (data.Kind == nkServiceGroup) {
        GroupRowLook(look);
        return;
    }
    const bool ended = Services[data.Index].ToDate != NullDate;
    // The missing rooms are tested before the end date, so an ended service that no room takes
    // still gets the alert colour and the hint. A row of the kind nkServiceWithoutRooms is left
    // out, as having no rooms is its normal state.
    if (data.Kind == nkService && FCounts.count(data.Id) == 0) {
        look.TextColor = AlertColor;
        look.Hint = KNoRoomsHint;
    } else if (ended) {
        look.TextColor = EndedRowColor;
    } else if (data.Kind == nkServiceWithoutRooms) {
        look.TextColor = KServiceWithoutRoomsColor;
    }
}

QString TfrmServiceRooms::RoomCellText(const TNodeData &data, int column) const
{
    if (column == 0)
        return HouseRowText(data, Entries, Rooms, &Owners, &Persons);
    if (data.Kind == nkEntry) {
        const TServiceRoomCounts counts = TickedInEntrance(data.Id);
        return column == 1 ? counts.KindsText() : counts.ReducedText();
    }
    if (data.Kind == nkRoom && column == 2 && RoomTicked(data.Index))
        return CoefficientText(WorkRooms[data.Index].Coefficient);
    return QString();
}

TServiceRoomCounts TfrmServiceRooms::TickedInEntrance(int32_t entryId) const
{
    // Counted anew on each call from the check marks and WorkRooms, so the entrance's figures
    // follow the editing before anything is saved.
    TServiceRoomCounts counts;
    for (size_t r = 0; r < Rooms.size(); ++r)
        if (Rooms[r].EntryId == entryId && RoomTicked(static_cast<int32_t>(r)))
            counts.Add(Rooms[r].RoomType, WorkRooms[r].Coefficient);
    return counts;
}

bool TfrmServiceRooms::RoomTicked(int32_t roomIndex) const
{
    // NoNode stands for a room without a row in the tree, as when the selected row is a group or
    // while ShowRecord is refilling the tree. Such a room counts as not ticked.
    if (roomIndex < 0 || static_cast<size_t>(roomIndex) >= FRoomNodes.size() || FRoomNodes[roomIndex] == NoNode)
        return false;
    return vstServRooms->CheckState(FRoomNodes[roomIndex]) == Qt::Checked;
}

int32_t TfrmServiceRooms::SelectedTickedRoom() const
{
    const TNodeData *selected = TreeSelectedData(vstServRooms);
    // The result is an index into Rooms and WorkRooms; it is -1 when nothing, a house or entrance
    // row, or an unticked room is selected.
    return selected && selected->Kind == nkRoom && RoomTicked(selected->Index) ? selected->Index : -1;
}

void TfrmServiceRooms::Activate()
{
    // Reload itself reads only ServiceRooms. It counts them against Rooms and builds its rows from
    // ServiceGroups and Services, so these lists must be filled before it runs.
    GetServiceGroups(&ServiceGroups);
    GetServices(&Services);
    GetEntries(&Entries);
    GetRooms(&Rooms);
    GetOwners(&Owners);
    GetPersons(&Persons);
    TfrmTab::Activate();
}

void TfrmServiceRooms::Reload(int SelectId)
{
    if (SelectId == ReloadOnActivate)
        SelectId = ReloadKeepSelection;
    GetServiceRooms(&ServiceRooms);
    // Counted before the tree is filled, because the texts and colours of its rows are taken from
    // FCounts.
    FCounts = CountRoomsByService(ServiceRooms, Rooms);
    ReloadTree(SelectId, [this] { AddServiceRows(vst, ServiceGroups, Services, ServiceRoomsKind); });
    vst->FullExpand();
}

void TfrmServiceRooms::LoadRecord()
{
    // Cleared first, so that a group or a service without rooms does not keep the rooms of the
    // service selected before it.
    Service = TServiceRec{};
    WorkRooms.clear();
    if (CurrentKind == nkServiceGroup) {
        ServiceGroup = ServiceGroups[SelectedKey.Index];
    } else if (CurrentKind == nkService || CurrentKind == nkServiceWithoutRooms) {
        Service = Services[SelectedKey.Index];
        FindServiceGroupById(Service.ServiceGroupId, ServiceGroups, ServiceGroup);
        if (CurrentKind == nkService) {
            TServiceRoomList rows;
            GetServiceRoomsOfService(Service.ServiceId, &rows);
            WorkRooms = ServiceRoomWorkList(Service.ServiceId, Rooms, rows);
        }
    }
}

void TfrmServiceRooms::ShowRecord()
{
    vstServRooms->BeginUpdate();
    vstServRooms->Clear();
    // Forgets the nodes of the cleared tree at once: until the new ones are recorded below,
    // RoomTicked answers false and does not ask the tree about a node that is gone.
    FRoomNodes.assign(Rooms.size(), NoNode);
    if (CurrentKind == nkService) {
        lbService->setText(Service.Name);
        // The ticks are set from the NullInt marks, so this must come before the loop that
        // replaces them by 100; the other way round every room would be ticked.
        AddHouseRowsToTick(vstServRooms, Entries, Rooms,
                           [this](int32_t r) { return WorkRooms[r].Coefficient != NullInt; });
        for (size_t r = 0; r < WorkRooms.size(); ++r)
            SetRoomTaken(WorkRooms[r], WorkRooms[r].Coefficient != NullInt);
        // Records each room's node under the room's index, so that RoomTicked finds it without
        // walking the tree.
        for (TTreeNode node = vstServRooms->First(); node != NoNode; node = vstServRooms->Next(node))
            if (vstServRooms->Data(node).Kind == nkRoom)
                FRoomNodes[vstServRooms->Data(node).Index] = node;
    }
    vstServRooms->EndUpdate();
    if (TreeIsEmpty(vstServRooms))
        return;
    // Only the first row is opened again, so its direct children show and the levels below them
    // start folded.
    vstServRooms->collapseAll();
    vstServRooms->expand(vstServRooms->Model()->IndexOf(vstServRooms->First()));
    vstServRooms->Select(vstServRooms->First());
}

void TfrmServiceRooms::vstServRoomsChecked(TTreeNode node)
{
    // Check marks set while a record is loading are not the user's edits and must not count as a
    // change.
    if (Loading)
        return;
    const TNodeData &data = vstServRooms->Data(node);
    const auto apply = [this](TTreeNode room) {
        const int32_t r = vstServRooms->Data(room).Index;
        SetRoomTaken(WorkRooms[r], vstServRooms->CheckState(room) == Qt::Checked);
    };
    // A tick on an entrance is carried over to WorkRooms room by room, each by its own check
    // state. A room ticked this way takes the service at 100, and an unticked one loses its
    // reduced coefficient.
    if (data.Kind == nkRoom)
        apply(node);
    else if (data.Kind == nkEntry)
        for (TTreeNode room : vstServRooms->Children(node))
            apply(room);
    // The entrance counts and the coefficients are worked out when the cells ask for them, so the
    // rows must be drawn again to show the change.
    vstServRooms->Repaint();
    edChange();
    UpdateControls();
}

void TfrmServiceRooms::actnEditCoefficientExecute()
{
    const int32_t r = SelectedTickedRoom();
    if (r < 0)
        return;
    const TRoomRec &room = Rooms[r];
    TdlgServiceRoom dialog(WorkRooms[r], Service.Name, RoomKindAbbrevWithNumber(room.RoomType, room.Number), this);
    // Cancel, or OK with the record unchanged, returns before edChange, so just looking at the
    // coefficient does not count as an edit.
    if (dialog.exec() != QDialog::Accepted || SameServiceRoom(dialog.ServiceRoom, WorkRooms[r]))
        return;
    WorkRooms[r] = dialog.ServiceRoom;
    vstServRooms->Repaint();
    edChange();
}

bool TfrmServiceRooms::SaveRecord()
{
    if (CurrentKind != nkService)
        return false;
    // The check mark decides here, not the coefficient: an unticked room also holds 100 in
    // WorkRooms. With no room ticked the list is empty and saving removes all rows of the service.
    TServiceRoomList taken;
    for (TTreeNode node = vstServRooms->First(); node != NoNode; node = vstServRooms->Next(node))
        if (vstServRooms->Data(node).Kind == nkRoom && vstServRooms->CheckState(node) == Qt::Checked)
            taken.push_back(WorkRooms[vstServRooms->Data(node).Index]);
    // LoadRecord resets the member Service, so the id needed after the write is taken from this
    // copy.
    const TServiceRec service = Service;
    // When the write fails there is no reload, and the ticks and coefficients stay in the editor.
    if (!WriteInTransaction([&](TTransaction &tx) { WriteServiceRooms(tx, service, taken); }))
        return false;
    // Reads the stored rows again, so the counts in the service list take in the change, and
    // selects the same service.
    Reload(service.ServiceId);
    return true;
}

void TfrmServiceRooms::UpdateControls()
{
    // The base class goes first, so that the settings below have the last word.
    TfrmTab::UpdateControls();
    // Editing starts with a tick or a coefficient; nothing is added or deleted here.
    for (QAction *action : {actnNew, actnEdit, actnDelete})
        action->setEnabled(false);
    // The action needs a ticked room to work on, and a tick can come or go without the selection
    // moving, which is why vstServRoomsChecked calls this method too.
    actnEditCoefficient->setEnabled(!IsLockedYear && CurrentKind == nkService && SelectedTickedRoom() >= 0);
}
