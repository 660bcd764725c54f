/*
 * Shows the services with a measuring unit in a tree and, for the selected one, a grid of its
 * consumptions by owner. Activate reads the house's lists, Reload builds the tree, LoadRecord
 * fills Lines for the selected service and ShowLines gives them rows. Tree and grid nodes carry
 * positions in these lists, not copies, so lists and rows have to be renewed together. The editing
 * actions change Lines in memory, and SaveRecord writes them back in the grid's order.
 */
#include "statements/Consumptions.h"

#include "core/base/AmountFormat.h"
#include "core/base/Formatting.h"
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
#include "db/Transaction.h"
#include "statements/ConsumptionDlg.h"
#include "statements/ConsumptionRules.h"
#include "statements/JoinConsumptionsDlg.h"
#include "statements/RecalcConsumptionsDlg.h"
#include "statements/consumption/ConsumptionLines.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString KOpenedYearHint = QStringLiteral("Spotreby tohto roka prepíše najbližšie Rozúčtovanie nákladov.");

// Room, owner, then the four years with the opened one last. The captions are empty until Activate
// fills in the years.
std::vector<TTreeColumn> LineColumns()
{
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    return {TTreeColumn{QString(), 60},        TTreeColumn{QString(), 160},       TTreeColumn{QString(), 60, right},
            TTreeColumn{QString(), 60, right}, TTreeColumn{QString(), 60, right}, TTreeColumn{QString(), 60, right}};
}

} // namespace

TfrmConsumptions::TfrmConsumptions(QWidget *parent) : TfrmTab(parent)
{
    setObjectName(QStringLiteral("frmConsumptions"));
    SetEditing(TEditing::Always);
    actnEdit->setText(QStringLiteral("Upraviť spotreby služby"));
    actnEditConsumptions =
        NewAction(pnlForm, "actnEditConsumptions", QStringLiteral("Upraviť spotreby"), QStringLiteral("document-edit"));
    actnRecalcConsumptions =
        NewAction(pnlForm, "actnRecalcConsumptions", QStringLiteral("Hromadné prepočítanie spotrieb..."));
    actnJoinConsumptions =
        NewAction(pnlForm, "actnJoinConsumptions", QStringLiteral("Pripočítanie spotrieb z inej služby..."));
    connect(actnEditConsumptions, &QAction::triggered, this, &TfrmConsumptions::actnEditConsumptionsExecute);
    connect(actnRecalcConsumptions, &QAction::triggered, this, &TfrmConsumptions::actnRecalcConsumptionsExecute);
    connect(actnJoinConsumptions, &QAction::triggered, this, &TfrmConsumptions::actnJoinConsumptionsExecute);

    vst = new TTreeList(pnlForm);
    vst->setObjectName(QStringLiteral("vst"));
    vst->SetHeaderShown(false);
    vst->SetKeepExpandedKinds({nkServiceGroup});
    // Index is a position in ServiceGroups or Services, so these lists may not be reordered while
    // the tree shows them.
    vst->SetOnGetText([this](const TNodeData &data, int) {
        return data.Kind == nkServiceGroup ? ServiceGroups[data.Index].Name : Services[data.Index].Name;
    });
    vst->SetOnGetLook([this](const TNodeData &data, int, TCellLook &look) {
        if (data.Kind == nkServiceGroup)
            BoldGroupRowLook(look);
        else if (data.Kind == nkService && Services[data.Index].ToDate != NullDate)
            look.TextColor = EndedRowColor;
    });
    TreePopup(this, vst, QStringLiteral("popupVst"), {actnEdit});

    grpbxConsumptions = new QGroupBox(QStringLiteral("Spotreby služby"), pnlForm);
    grpbxConsumptions->setObjectName(QStringLiteral("grpbxConsumptions"));
    lbService = new QLabel(grpbxConsumptions);
    lbService->setObjectName(QStringLiteral("lbService"));
    MakeBold(lbService);
    vstConsumptions = new TTreeList(grpbxConsumptions);
    vstConsumptions->setObjectName(QStringLiteral("vstConsumptions"));
    vstConsumptions->SetColumns(LineColumns());
    vstConsumptions->SetHeaderShown(true);
    // The rooms and the consumptions as wide as they are; the owners' names
    // take the width left, a longer name cut.
    vstConsumptions->SetFitColumns({0, 2, 3, 4, 5});
    vstConsumptions->SetCutFillColumn(1);
    vstConsumptions->SetKeepExpandedKinds({nkEntry});
    vstConsumptions->SetOnGetText([this](const TNodeData &data, int column) {
        if (data.Kind == nkEntry)
            return column == 0 ? Entries[data.Index].Name : QString();
        return LineText(data.Index, column);
    });
    vstConsumptions->SetOnGetLook([](const TNodeData &data, int column, TCellLook &look) {
        if (data.Kind == nkEntry)
            BoldGroupRowLook(look);
        else if (column == 5) {
            look.Hint = KOpenedYearHint;
        }
    });
    vstConsumptions->setMinimumHeight(320);
    // Whether a line can be edited depends on the selected row, so the actions are set again when
    // it changes.
    connect(vstConsumptions, &TTreeList::NodeChanged, this, [this] { UpdateControls(); });
    EditRowsWith(vstConsumptions, actnEditConsumptions);
    TreePopup(this, vstConsumptions, QStringLiteral("popupConsumptions"),
              {actnEditConsumptions, nullptr, actnRecalcConsumptions, actnJoinConsumptions});
    auto *box = new QVBoxLayout(grpbxConsumptions);
    box->addWidget(lbService);
    box->addWidget(vstConsumptions, 1);

    auto *functions = new QMenu(pnlForm);
    functions->setObjectName(QStringLiteral("popupFunctions"));
    functions->addAction(actnRecalcConsumptions);
    functions->addAction(actnJoinConsumptions);
    QToolBar *toolBar = ActionToolBar(pnlForm, QStringLiteral("tbarConsumptions"), {actnEdit});
    tbtnFunctions = FunctionsButton(toolBar, functions);
    tbtnFunctions->setObjectName(QStringLiteral("tbtnFunctions"));
    toolBar->addWidget(tbtnFunctions);
    LayOutTab(this, toolBar, {vst}, {grpbxConsumptions}, 1, 3);
    WatchTree(vst);
    EditorFor(nkService, {grpbxConsumptions});
}

void TfrmConsumptions::Activate()
{
    std::vector<TTreeColumn> columns = LineColumns();
    const int openedYear = YearOf(YearStart);
    // Column 5 is the opened year: with 2010 opened, columns 2 to 5 read 2007, 2008, 2009 and
    // 2010.
    for (int n = 0; n < KConsumptionYears; ++n)
        columns[5 - n].Caption = QString::number(openedYear - n);
    vstConsumptions->SetColumns(columns);
    GetServiceGroups(&ServiceGroups);
    GetServices(&Services);
    GetEntries(&Entries);
    GetRooms(&Rooms);
    GetOwners(&Owners);
    GetPersons(&Persons);
    // The maps give positions in Rooms and Owners and are built anew after both are read; old
    // positions could point at other records.
    FRoomIndex.clear();
    for (size_t i = 0; i < Rooms.size(); ++i)
        FRoomIndex[Rooms[i].RoomId] = i;
    FOwnerIndex.clear();
    for (size_t i = 0; i < Owners.size(); ++i)
        FOwnerIndex[Owners[i].OwnerId] = i;
    // Comes last, so that whatever the base class does finds the lists and maps ready.
    TfrmTab::Activate();
}

void TfrmConsumptions::Reload(int SelectId)
{
    if (SelectId == ReloadOnActivate)
        SelectId = ReloadKeepSelection;
    ReloadTree(SelectId, [this] {
        for (size_t g = 0; g < ServiceGroups.size(); ++g) {
            TTreeNode groupRow = NoNode;
            for (size_t s = 0; s < Services.size(); ++s) {
                const TServiceRec &service = Services[s];
                if (service.ServiceGroupId != ServiceGroups[g].ServiceGroupId || !HasMeasuringUnit(service))
                    continue;
                // The group's row is added with its first measured service, so a group without one
                // does not appear.
                if (groupRow == NoNode)
                    groupRow = vst->AddChild(
                        NoNode, {nkServiceGroup, ServiceGroups[g].ServiceGroupId, static_cast<int32_t>(g)});
                vst->AddChild(groupRow, {nkService, service.ServiceId, static_cast<int32_t>(s)});
            }
        }
    });
    vst->FullExpand();
}

void TfrmConsumptions::LoadRecord()
{
    // The rows refer to Lines by position, so both are emptied together; for a group they stay
    // empty.
    Lines.clear();
    vstConsumptions->Clear();
    if (CurrentKind == nkServiceGroup) {
        ServiceGroup = ServiceGroups[SelectedKey.Index];
    } else if (CurrentKind == nkService) {
        Service = Services[SelectedKey.Index];
        FindServiceGroupById(Service.ServiceGroupId, ServiceGroups, ServiceGroup);
        TConsumptionList stored;
        GetConsumptionsOfService(Service.ServiceId, &stored);
        Lines = BuildConsumptionLines(Service.ServiceId, Entries, Rooms, Owners, stored);
    }
}

void TfrmConsumptions::ShowRecord()
{
    if (CurrentKind != nkService)
        return;
    lbService->setText(Service.Name + QStringLiteral("  [") + Service.MeasuringUnit + QLatin1Char(']'));
    ShowLines();
}

void TfrmConsumptions::ShowLines()
{
    vstConsumptions->BeginUpdate();
    vstConsumptions->Clear();
    std::unordered_map<int32_t, TTreeNode> entryRows;
    // Entry rows come first, in the order of Entries, also for an entry without lines; the lines
    // are then hung under them.
    for (size_t e = 0; e < Entries.size(); ++e)
        entryRows[Entries[e].EntryId] =
            vstConsumptions->AddChild(NoNode, {nkEntry, Entries[e].EntryId, static_cast<int32_t>(e)});
    for (size_t i = 0; i < Lines.size(); ++i) {
        const TRoomRec *room = RoomOfOwner(Lines[i].OwnerId);
        const auto entryRow = room ? entryRows.find(room->EntryId) : entryRows.end();
        // An owner can have more than one line, so the position in Lines, not OwnerId, tells the
        // rows apart.
        if (entryRow != entryRows.end())
            vstConsumptions->AddChild(entryRow->second, {nkConsumption, Lines[i].OwnerId, static_cast<int32_t>(i)});
    }
    vstConsumptions->EndUpdate();
    vstConsumptions->FullExpand();
    // The first row is an entry's, so SelectedLine gives -1 until a line is picked.
    if (!TreeIsEmpty(vstConsumptions))
        vstConsumptions->Select(vstConsumptions->First());
    UpdateControls();
}

// Goes from owner to room through the two maps; nullptr if either is not found. The pointer leads
// into Rooms, so it holds until Activate reads the list again.
const TRoomRec *TfrmConsumptions::RoomOfOwner(int32_t ownerId) const
{
    const auto owner = FOwnerIndex.find(ownerId);
    if (owner == FOwnerIndex.end())
        return nullptr;
    const auto room = FRoomIndex.find(Owners[owner->second].RoomId);
    return room == FRoomIndex.end() ? nullptr : &Rooms[room->second];
}

// Position in Lines of the selected row, or -1 on an entry row or without a selection.
int32_t TfrmConsumptions::SelectedLine() const
{
    const TNodeData *selected = TreeSelectedData(vstConsumptions);
    return selected && selected->Kind == nkConsumption ? selected->Index : -1;
}

// The grid takes its texts from here, so a changed value in Lines needs just a Repaint, no new
// rows. Room and owner are left blank where the row above already stands for the same one.
QString TfrmConsumptions::LineText(int32_t index, int column) const
{
    // Covers a row whose line is gone, as between the two clears in LoadRecord.
    if (index < 0 || static_cast<size_t>(index) >= Lines.size())
        return QString();
    const TConsumptionRec &line = Lines[index];
    if (column >= 2) {
        // Column 2 is three years back (5 - 2 = 3), column 5 the opened year (0).
        const double value = ConsumptionOfYear(line, 5 - column);
        if (value == NullAmount)
            return QStringLiteral(" ");
        // Blanks make up for missing decimals: two for 0 decimals, one for 1, none from 2 on.
        const int pad = std::max(0, 2 - Service.DecimalPlaces);
        return FormatAmountF(Service.DecimalPlaces, value) + QString(pad, QLatin1Char(' '));
    }
    // The row above is taken from the grid, not from Lines[index - 1], because the rows are
    // grouped by entry; a sibling belongs to the same entry.
    const TTreeNode node = vstConsumptions->FindNodeByIndex(nkConsumption, index);
    const TTreeNode above = node == NoNode ? NoNode : vstConsumptions->PrevSibling(node);
    const TConsumptionRec *previous = above == NoNode ? nullptr : &Lines[vstConsumptions->Data(above).Index];
    if (column == 0) {
        const TRoomRec *room = RoomOfOwner(line.OwnerId);
        // Both pointers lead into Rooms, so equal pointers mean the same room. If one owner of a
        // room has two lines and a second owner one, the rows show room and first name, then two
        // blanks, then a blank and the second name.
        if (!room || (previous && RoomOfOwner(previous->OwnerId) == room))
            return QString();
        return FloorCode(room->Floor) + QStringLiteral(" - ") + RoomKindAbbrevWithNumber(room->RoomType, room->Number);
    }
    if (previous && previous->OwnerId == line.OwnerId)
        return QString();
    const auto owner = FOwnerIndex.find(line.OwnerId);
    if (owner == FOwnerIndex.end())
        return QString();
    TPersonRec person;
    FindPersonById(Owners[owner->second].PersonId, Persons, person);
    return person.LastName;
}

void TfrmConsumptions::FocusForEdit()
{
    if (CurrentKind == nkService)
        vstConsumptions->setFocus();
}

void TfrmConsumptions::actnEditConsumptionsExecute()
{
    const int32_t index = SelectedLine();
    if (index < 0 || !actnEditConsumptions->isEnabled())
        return;
    const TConsumptionRec &line = Lines[index];
    QString ownerLabel;
    if (const TRoomRec *room = RoomOfOwner(line.OwnerId)) {
        TPersonRec person;
        // at() finds the owner, since RoomOfOwner has just gone through the same map.
        FindPersonById(Owners[FOwnerIndex.at(line.OwnerId)].PersonId, Persons, person);
        ownerLabel = RoomKindFullNameWithNumber(room->RoomType, room->Number) + QStringLiteral(" - ") + person.LastName;
    }
    TdlgConsumption dialog(line, Service.Name, Service.MeasuringUnit, Service.DecimalPlaces, ownerLabel, this);
    // OK without a change ends here, so edChange is not called for it.
    if (dialog.exec() != QDialog::Accepted || SameConsumption(dialog.Line, Lines[index]))
        return;
    Lines[index] = dialog.Line;
    vstConsumptions->Repaint();
    edChange();
}

void TfrmConsumptions::actnRecalcConsumptionsExecute()
{
    if (!actnRecalcConsumptions->isEnabled())
        return;
    TdlgRecalcConsumptions dialog(Service.Name, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Works on Lines in place; with a false result nothing is repainted and edChange is not
    // called.
    if (RecalcConsumptions(Lines, dialog.Factor, dialog.Years)) {
        vstConsumptions->Repaint();
        edChange();
    }
}

void TfrmConsumptions::actnJoinConsumptionsExecute()
{
    if (!actnJoinConsumptions->isEnabled())
        return;
    TdlgJoinConsumptions dialog(Services, Service, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    TConsumptionList other;
    // The other service's values are read as stored and joined into Lines; this service's rows are
    // not written until SaveRecord.
    GetConsumptionsOfService(dialog.FromServiceId, &other);
    if (JoinConsumptions(Lines, other)) {
        vstConsumptions->Repaint();
        edChange();
    }
}

bool TfrmConsumptions::SaveRecord()
{
    if (CurrentKind != nkService)
        return false;
    // A copy, because LoadRecord overwrites Service when a record is loaded again.
    const TServiceRec service = Service;
    // The lines in the grid's order.
    TConsumptionList lines;
    // The walk also meets the entry rows, whose Index counts in Entries and must not be used on
    // Lines.
    for (TTreeNode node = vstConsumptions->First(); node != NoNode; node = vstConsumptions->Next(node))
        if (vstConsumptions->Data(node).Kind == nkConsumption)
            lines.push_back(Lines[vstConsumptions->Data(node).Index]);
    // The writer deletes before it inserts, so both share one transaction. If it fails, Lines and
    // the grid keep the edits and there is no reload.
    if (!WriteInTransaction([&](TTransaction &tx) { WriteServiceConsumptions(tx, service, lines); }))
        return false;
    Reload(service.ServiceId);
    return true;
}

void TfrmConsumptions::UpdateControls()
{
    TfrmTab::UpdateControls();
    // Set after the base class so that these two stay off: the lines come from
    // BuildConsumptionLines and are not added or deleted by hand.
    actnNew->setEnabled(false);
    actnDelete->setEnabled(false);
    // Recalculation and joining are off while Modified is set; editing a single line stays
    // possible then.
    const bool free = !IsLockedYear && !Modified && CurrentKind == nkService;
    actnRecalcConsumptions->setEnabled(free);
    actnJoinConsumptions->setEnabled(free);
    tbtnFunctions->setEnabled(free);
    actnEditConsumptions->setEnabled(!IsLockedYear && CurrentKind == nkService && SelectedLine() >= 0);
}
