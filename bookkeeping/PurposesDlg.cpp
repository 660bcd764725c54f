/*
 * Edits the purposes of bookkeeping entries, with their linked services and, in double entry,
 * their posting rules. Activate loads the groups and services, and Reload reads purposes, links
 * and rules and builds the rows. Since a shared purpose can stand under several voucher types, a
 * tree row points to PurposeRows, which leads on to Purposes. Ticks and Plans hold the edited
 * services and rules in memory until SaveRecord checks and writes them with the purpose in one
 * transaction. Fixed purposes use the same editor but are never written.
 */
#include "bookkeeping/PurposesDlg.h"

#include "bookkeeping/AccountPlanDlg.h"
#include "bookkeeping/AccountPlanRules.h"
#include "core/base/MessageTexts.h"
#include "core/base/StringTable.h"
#include "core/rules/BookNames.h"
#include "core/rules/MoneyLookups.h"
#include "core/rules/ServiceLookups.h"
#include "core/state/DbSettings.h"
#include "core/state/OpenedYear.h"
#include "core/ui/ActionBars.h"
#include "core/ui/Colors.h"
#include "core/ui/ComboHelpers.h"
#include "core/ui/ControlLooks.h"
#include "core/ui/FormGrid.h"
#include "core/ui/MessageBox.h"
#include "core/ui/TabDialog.h"
#include "core/ui/TreeHelpers.h"
#include "db/FixedRows.h"
#include "db/Transaction.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolBar>
#include <QVBoxLayout>

namespace {
const QColor KUntickedServiceColor(128, 128, 128);

Qt::CheckState CheckStateOf(TTick tick)
{
    // Mixed is the state between ticked and unticked and becomes Qt's partial check; any other
    // value counts as unticked.
    switch (tick) {
    case TTick::Ticked:
        return Qt::Checked;
    case TTick::Mixed:
        return Qt::PartiallyChecked;
    default:
        return Qt::Unchecked;
    }
}

} // namespace

// The mode is passed in and decides which tables, columns and editors exist for the life of the
// dialog.
TdlgPurposes::TdlgPurposes(TBookkeeping mode, QWidget *parent) : TfrmTab(parent), Mode(mode)
{
    const bool single = Mode == TBookkeeping::SingleEntry;
    setObjectName(single ? QStringLiteral("dlgPurposes") : QStringLiteral("dlgDPurposes"));
    SetActionCaptions(QStringLiteral("Nová účtovná položka"), QStringLiteral("Upraviť účtovnú položku"),
                      QStringLiteral("Vymazať účtovnú položku"));
    actnMoveUp = NewAction(pnlForm, "actnMoveUp", QStringLiteral("Presunúť vyššie"), QStringLiteral("go-up"));
    actnMoveDown = NewAction(pnlForm, "actnMoveDown", QStringLiteral("Presunúť nižšie"), QStringLiteral("go-down"));
    connect(actnMoveUp, &QAction::triggered, this, [this] { MovePurpose(true); });
    connect(actnMoveDown, &QAction::triggered, this, [this] { MovePurpose(false); });

    grpbxPurposes = new QGroupBox(QStringLiteral("Účtovné položky"), pnlForm);
    grpbxPurposes->setObjectName(QStringLiteral("grpbxPurposes"));
    // Across the top of the dialog: with their icons the five buttons need
    // more than the list's width.
    QToolBar *toolBar = ActionToolBar(pnlForm, QStringLiteral("tbarPurposes"),
                                      {actnNew, actnEdit, actnDelete, actnMoveUp, actnMoveDown});
    vst = new TTreeList(grpbxPurposes);
    vst->setObjectName(QStringLiteral("vst"));
    vst->SetKeepExpandedKinds({nkAccountGroup, nkVoucherType});
    vst->SetOnGetText([this](const TNodeData &data, int column) { return RowText(data, column); });
    vst->SetOnGetLook([this](const TNodeData &data, int, TCellLook &look) { RowLook(data, look); });
    TreePopup(this, vst, QStringLiteral("popupVst"),
              {actnNew, actnEdit, actnDelete, nullptr, actnMoveUp, actnMoveDown});
    // Single entry keeps one column without a header; only double entry has accounts to show
    // beside the name.
    if (!single) {
        vst->SetColumns({{QStringLiteral("Názov"), 240}, {QStringLiteral("Účet MD  Účet D"), 130}});
        vst->SetHeaderShown(true);
    }
    vst->SetFillColumn(0);
    vst->setMinimumHeight(TreeHeightForRows(vst, 20));
    auto *purposesLayout = new QVBoxLayout(grpbxPurposes);
    purposesLayout->addWidget(vst, 1);

    grpbxPurpose = new QGroupBox(QStringLiteral("Účtovná položka"), pnlForm);
    grpbxPurpose->setObjectName(QStringLiteral("grpbxPurpose"));
    TFormGrid grid(grpbxPurpose);
    edName = grid.Edit("edName", QStringLiteral("Názov"), 0);
    lbName = grid.LabelOf(edName);
    // Label and combo sit on a panel of their own, so UpdateControls can enable or disable them
    // together.
    pnlGroup = new QWidget(grpbxPurpose);
    pnlGroup->setObjectName(single ? QStringLiteral("pnlAccountGroup") : QStringLiteral("pnlVoucherType"));
    TFormGrid groupGrid(pnlGroup);
    cboxGroup = groupGrid.Combo(single ? "cboxAccountGroup" : "cboxVoucherType",
                                single ? QStringLiteral("Kategória") : QStringLiteral("Typ dokladu"), 0);
    lbGroup = groupGrid.LabelOf(cboxGroup);
    groupGrid.Layout()->setContentsMargins(0, 0, 0, 0);
    grid.Place(pnlGroup, 1, 0, 2);
    lbServices = new QLabel(QStringLiteral("Služby"), grpbxPurpose);
    lbServices->setObjectName(QStringLiteral("lbServices"));
    grid.Place(lbServices, 2, 0, 2);
    vstServices = new TTreeList(grpbxPurpose);
    vstServices->setObjectName(QStringLiteral("vstServices"));
    vstServices->SetKeepExpandedKinds({nkServiceGroup, nkService});
    // Names are looked up by id in the loaded lists, depending on the kind of row. A missing id
    // gives an empty text, and any kind not named in the switch is treated as a service part.
    vstServices->SetOnGetText([this](const TNodeData &data, int) {
        switch (data.Kind) {
        case nkServiceGroup:
            for (const TServiceGroupRec &group : ServiceGroups)
                if (group.ServiceGroupId == data.Id)
                    return group.Name;
            return QString();
        case nkService:
            for (const TServiceRec &service : Services)
                if (service.ServiceId == data.Id)
                    return service.Name;
            return QString();
        case nkUnbrokenPart:
            return QStringLiteral("(Nečlenené)");
        default:
            for (const TServicePartRec &part : Parts)
                if (part.ServicePartId == data.Id)
                    return part.Name;
            return QString();
        }
    });
    vstServices->SetOnGetLook([this](const TNodeData &data, int, TCellLook &look) {
        // Group rows leave before the tick is looked at; the grey for unticked rows applies only
        // to services and their parts.
        if (data.Kind == nkServiceGroup) {
            look.Bold = true;
            look.Background = GroupRowColor;
            return;
        }
        if (Ticks.Rows()[data.Index].State == TTick::Unticked)
            look.TextColor = KUntickedServiceColor;
    });
    // A click goes through ServiceClicked, so Ticks stays the source of the states and the tree
    // only displays them.
    vstServices->Model()->OnCheckClicked = [this](TTreeNode node, Qt::CheckState state) {
        ServiceClicked(node, state);
    };
    vstServices->setMinimumHeight(TreeHeightForRows(vstServices, 6));
    grid.Place(vstServices, 3, 0, 2);
    grid.Layout()->setRowStretch(3, 1);
    grid.Layout()->setColumnStretch(1, 1);
    // The rules exist only in double entry. Later code tests their widgets for null instead of
    // asking for the mode again.
    if (!single) {
        BuildPlansUi();
        grid.Place(lbAccountPlans, 4, 0, 2);
        grid.Place(vstAccountPlans->parentWidget(), 5, 0, 2);
        grid.Layout()->setRowStretch(5, 1);
    }

    FForm.Text(edName, lbName, &TPurposeRec::Name, 35);
    // The combo edits a different field in each mode, so a refusal of either field leads to the
    // same control.
    BindField(single ? TFieldRef(&TPurposeRec::AccountGroupId) : TFieldRef(&TPurposeRec::VoucherTypeId), cboxGroup,
              [this] { return lbGroup->text(); });
    // The combo is outside FForm: FillGroupCombo fills it and SaveRecord reads it, so its changes
    // need their own tracking.
    TrackEditor(cboxGroup);
    // The service list and the rule list match no single field of the purpose, so they are bound
    // under their own keys to let a refusal point to them.
    BindField(KServicesField, vstServices, [this] { return lbServices->text(); });
    if (lbAccountPlans)
        BindField(KAccountPlansField, vstAccountPlans, [this] { return lbAccountPlans->text(); });

    // The dialog opens large enough for the editor of a purpose, which shows
    // only once a purpose is chosen.
    QSizePolicy keepRoom = grpbxPurpose->sizePolicy();
    keepRoom.setRetainSizeWhenHidden(true);
    grpbxPurpose->setSizePolicy(keepRoom);
    auto *right = new QVBoxLayout;
    right->addWidget(grpbxPurpose, 1);
    right->addWidget(pnlOkCancel);
    auto *columns = new QHBoxLayout;
    columns->addWidget(grpbxPurposes, 3);
    columns->addLayout(right, 2);
    auto *layout = new QVBoxLayout(pnlForm);
    layout->addWidget(toolBar);
    layout->addLayout(columns, 1);
    WatchTree(vst);
    EditorFor(nkPurpose, {grpbxPurpose});
    // A fixed purpose uses the same editor, so its services and rules can be viewed;
    // UpdateControls makes it read-only.
    EditorFor(nkFixedPurpose, {grpbxPurpose});
    DeleteQuestion(nkPurpose, QStringLiteral("Naozaj chcete vymazať túto účtovnú položku?"));
    SetConstraintFields(PurposeConstraintFields());
}

void TdlgPurposes::Activate()
{
    // The groups or voucher types must be loaded before the base activation, because Reload builds
    // the parent rows from them.
    if (Mode == TBookkeeping::SingleEntry)
        GetAccountGroups(&Groups);
    else
        GetVoucherTypes(&VoucherTypes);
    GetServiceGroups(&ServiceGroups);
    GetServices(&Services);
    GetServiceParts(&Parts);
    // Ticks must be built before its rows are copied into the tree, as each tree row keeps the
    // position of its tick row.
    Ticks.Build(ServiceGroups, Services, Parts);
    BuildServiceRows();
    TfrmTab::Activate();
}

void TdlgPurposes::BuildServiceRows()
{
    vstServices->BeginUpdate();
    vstServices->Clear();
    std::vector<TTreeNode> nodes;
    // Parents must come before their children in Ticks, because a child looks up its parent's node
    // among those already added. If row 2 names parent 0, node 0 is taken; a negative parent puts
    // the row at the top level.
    const auto &rows = Ticks.Rows();
    for (size_t i = 0; i < rows.size(); ++i) {
        const TTreeNode parent = rows[i].Parent >= 0 ? nodes[rows[i].Parent] : NoNode;
        nodes.push_back(
            vstServices->AddChild(parent, {rows[i].Kind, rows[i].Id, static_cast<int32_t>(i)}, TCheckType::CheckBox));
    }
    vstServices->EndUpdate();
    vstServices->FullExpand();
}

void TdlgPurposes::ShowTicks()
{
    // Goes through the whole tree and copies the states out of Ticks, so it must follow any change
    // made there.
    for (TTreeNode node = vstServices->First(); node != NoNode; node = vstServices->Next(node))
        vstServices->Model()->ShowCheckState(node, CheckStateOf(Ticks.Rows()[vstServices->Data(node).Index].State));
    vstServices->Repaint();
}

void TdlgPurposes::ServiceClicked(TTreeNode node, Qt::CheckState state)
{
    // Clicks are ignored while the editor is not open for editing and for fixed purposes, whose
    // ticks are computed or stored and not set by hand.
    if (!EditorEditable() || IsFixed())
        return;
    // Ticks takes the click first, the tree is redrawn from the result, and only then is the
    // record marked as changed.
    Ticks.Click(vstServices->Data(node).Index, state == Qt::Checked);
    ShowTicks();
    edChange();
}

void TdlgPurposes::Reload(int SelectId)
{
    ReloadTree(SelectId, [this] {
        Purposes = ReadPurposes(Mode);
        GetPurposeServices(&Links);
        if (Mode == TBookkeeping::DoubleEntry)
            GetAccountPlans(&AllPlans);
        // Emptied together with the tree, since the row indexes count from the start of this
        // vector.
        PurposeRows.clear();
        auto addPurpose = [this](TTreeNode parent, size_t i) {
            const TPurposeRec &purpose = Purposes[i];
            // The entry remembers both the purpose and the parent it stands under. A purpose at
            // index 4 served to two voucher types gets two entries, both with purpose 4 but with
            // different groups.
            PurposeRows.push_back({i, vst->Data(parent).Id});
            // The node's index is the position in PurposeRows just filled, not the one in
            // Purposes; its id is the purpose's own id.
            vst->AddChild(parent, {IsFixedPurpose(purpose, Mode) ? nkFixedPurpose : nkPurpose, purpose.PurposeId,
                                   static_cast<int32_t>(PurposeRows.size() - 1)});
        };
        if (Mode == TBookkeeping::SingleEntry) {
            for (size_t g = 0; g < Groups.size(); ++g) {
                const int32_t groupId = Groups[g].AccountGroupId;
                // Purposes of a hidden group get no row at all, because purposes are added only
                // under a visible group.
                if (IsHiddenAccountGroup(groupId))
                    continue;
                const TTreeNode row = vst->AddChild(NoNode, {nkAccountGroup, groupId, static_cast<int32_t>(g)});
                for (size_t i = 0; i < Purposes.size(); ++i)
                    if (Purposes[i].AccountGroupId == groupId)
                        addPurpose(row, i);
            }
            return;
        }
        for (size_t t = 0; t < VoucherTypes.size(); ++t) {
            const int32_t typeId = VoucherTypes[t].VoucherTypeId;
            // The common type has no heading of its own; its purposes appear under the voucher
            // types that use them.
            if (typeId == vtCommon)
                continue;
            const TTreeNode row = vst->AddChild(NoNode, {nkVoucherType, typeId, static_cast<int32_t>(t)});
            const std::vector<int32_t> &common = CommonPurposesOf(typeId);
            for (size_t i = 0; i < Purposes.size(); ++i) {
                const TPurposeRec &purpose = Purposes[i];
                // A purpose belongs under this heading when it has the type itself, or when it is
                // a common one that CommonPurposesOf lists for the type.
                const bool served = purpose.VoucherTypeId == vtCommon &&
                                    std::find(common.begin(), common.end(), purpose.PurposeId) != common.end();
                if (purpose.VoucherTypeId == typeId || served)
                    addPurpose(row, i);
            }
        }
    });
    // Done after the rows exist; the width measured next depends on their texts.
    vst->FullExpand();
    // The dialog opens wide enough for the longest name and its accounts.
    vst->setMinimumWidth(TreeWidthForTexts(vst));
}

QString TdlgPurposes::RowText(const TNodeData &data, int column) const
{
    // Heading rows index Groups or VoucherTypes directly, while purpose rows must go through
    // PurposeRows first.
    switch (data.Kind) {
    case nkAccountGroup:
        return column == 0 ? Groups[data.Index].Name : QString();
    case nkVoucherType:
        return column == 0 ? VoucherTypes[data.Index].Name : QString();
    default: {
        const TPurposeRow &row = PurposeRows[data.Index];
        const TPurposeRec &purpose = Purposes[row.Purpose];
        if (Mode == TBookkeeping::SingleEntry)
            return PurposeRowText(purpose);
        // The voucher type of the row is passed along with the rules, because the same purpose can
        // stand under different types and its text depends on which one.
        if (column == 1)
            return JournalSummaryText(PlansOf(purpose.PurposeId), row.Group);
        return TransferPurposeText(purpose.Name, purpose.PurposeId, row.Group);
    }
    }
}

std::vector<TAccountPlanRec> TdlgPurposes::PlansOf(int32_t purposeId) const
{
    std::vector<TAccountPlanRec> plans;
    // Keeps the order in which the rules were read. That order matters, since the rule at index 0
    // is treated as the main one.
    for (const TAccountPlanRec &plan : AllPlans)
        if (plan.PurposeId == purposeId)
            plans.push_back(plan);
    return plans;
}

bool TdlgPurposes::GroupIsIncome(int32_t accountGroupId) const
{
    for (const TAccountGroupRec &group : Groups)
        if (group.AccountGroupId == accountGroupId)
            return group.IsIncome;
    // An unknown group counts as expense.
    return false;
}

void TdlgPurposes::RowLook(const TNodeData &data, TCellLook &look) const
{
    const bool groupRow = data.Kind == nkAccountGroup || data.Kind == nkVoucherType;
    look.Bold = groupRow;
    if (data.Kind == nkFixedPurpose)
        look.TextColor = FixedPurposeTextColor;
    // A heading takes its own id and a purpose the group of its row, so a shared purpose gets the
    // colour of the type it is shown under and not that of the common type.
    const int32_t groupId = !groupRow                           ? PurposeRows[data.Index].Group
                            : Mode == TBookkeeping::SingleEntry ? Groups[data.Index].AccountGroupId
                                                                : VoucherTypes[data.Index].VoucherTypeId;
    look.Background = Mode == TBookkeeping::SingleEntry ? AccountGroupRowColor(GroupIsIncome(groupId), groupRow)
                                                        : VoucherTypeRowColor(groupId, groupRow);
}

int32_t TdlgPurposes::GroupOfSelection() const
{
    const TTreeNode node = vst->Selected();
    // Without a selection the result is -1. A heading gives its own id and a purpose the id of its
    // parent, so a new purpose starts in the group the user is looking at.
    if (node == NoNode)
        return -1;
    const TNodeData &data = vst->Data(node);
    if (data.Kind == nkAccountGroup || data.Kind == nkVoucherType)
        return data.Id;
    const TTreeNode parent = vst->Parent(node);
    return parent == NoNode ? -1 : vst->Data(parent).Id;
}

void TdlgPurposes::LoadRecord()
{
    if (CurrentKind == nkPurpose || CurrentKind == nkFixedPurpose) {
        // Two steps are needed: the row index gives the PurposeRows entry, and that gives the
        // purpose. The group is kept too, because it says under which heading a shared purpose was
        // opened.
        Purpose = Purposes[PurposeRows[SelectedKey.Index].Purpose];
        RowGroup = PurposeRows[SelectedKey.Index].Group;
    } else {
        Purpose = TPurposeRec{};
        RowGroup = -1;
    }
}

void TdlgPurposes::NewRecord()
{
    // Read from the selection before the new record replaces the current one.
    RowGroup = GroupOfSelection();
    Purpose = NewPurpose(RowGroup, Mode);
    CurrentKind = nkPurpose;
}

void TdlgPurposes::FillGroupCombo()
{
    cboxGroup->clear();
    if (Mode == TBookkeeping::SingleEntry) {
        // In single entry only the groups of the purpose's direction are offered, so an edit
        // cannot turn income into expense or the reverse.
        for (const TAccountGroupRec &group : AccountGroupsOfDirection(Groups, Purpose.AccountGroupId))
            ComboAddItem(cboxGroup, group.Name, group.AccountGroupId);
    } else {
        // All types are listed, the common one included, so that a shared purpose finds its own
        // type. The combo is read-only in this mode.
        for (const TVoucherTypeRec &type : VoucherTypes)
            ComboAddItem(cboxGroup, type.Name, type.VoucherTypeId);
    }
    ComboSelectId(cboxGroup, PurposeGroupOf(Purpose, Mode), true);
}

void TdlgPurposes::ShowRecord()
{
    if (CurrentKind != nkPurpose && CurrentKind != nkFixedPurpose)
        return;
    // The combo comes first: its items depend on the purpose, and the rule rows shown further down
    // read the selected type from it.
    FillGroupCombo();
    FForm.Show(Purpose);
    if (Mode == TBookkeeping::DoubleEntry) {
        // Replaces the stored name put there by the form with the text that fits the voucher type
        // of the opened row.
        edName->setText(TransferPurposeText(Purpose.Name, Purpose.PurposeId, RowGroup));
        // Plans is a working copy taken from AllPlans, so showing the record again drops rule
        // changes that were not saved.
        Plans = PlansOf(Purpose.PurposeId);
        RebuildPlans(0);
    }
    // An ordinary purpose shows its stored links. A fixed one has its ticks computed, in a
    // different way for each mode.
    if (!IsFixed()) {
        Ticks.ShowLinks(Links, Purpose.PurposeId);
    } else if (Mode == TBookkeeping::SingleEntry) {
        // The service is looked up by id, and an id of -1 in the record means none was found; such
        // a service stays unticked.
        const auto ticked = [this](int32_t serviceId) {
            TServiceRec service;
            FindServiceById(serviceId, Services, service);
            return service.ServiceId != -1 && FixedPurposeTicksService(Purpose, service);
        };
        // Parts are told apart by id: 0, the undivided part, follows its service, while real parts
        // stay unticked.
        Ticks.ShowComputed(ticked,
                           [ticked](int32_t serviceId, int32_t partId) { return partId == 0 && ticked(serviceId); });
    } else {
        // The stored links are loaded into a copy. The callbacks below read from it while Ticks
        // itself is being rewritten; reading Ticks there would mix old and new states.
        TServiceTicks linked = Ticks;
        linked.ShowLinks(Links, Purpose.PurposeId);
        const int32_t id = Purpose.PurposeId;
        auto computed = [this, id, &linked](int32_t serviceId) {
            TServiceRec service;
            FindServiceById(serviceId, Services, service);
            // The rule for fixed purposes may leave a service open by returning no value. Only
            // then does the stored link decide.
            if (service.ServiceId != -1)
                if (const std::optional<bool> tick =
                        FixedDPurposeTicksService(id, service, DbSettings.CostDiffServiceId))
                    return *tick;
            return linked.Rows()[linked.Find(nkService, serviceId)].State == TTick::Ticked;
        };
        Ticks.ShowComputed(computed, [&](int32_t serviceId, int32_t partId) {
            // The undivided part is ticked only if it is linked and its service comes out ticked
            // as well; a real part follows its stored link alone. A part without a row counts as
            // not linked.
            const int row = linked.Find(partId == 0 ? nkUnbrokenPart : nkServicePart, partId, serviceId);
            const bool isLinked = row >= 0 && linked.Rows()[row].State == TTick::Ticked;
            return partId == 0 ? isLinked && computed(serviceId) : isLinked;
        });
    }
    ShowTicks();
}

void TdlgPurposes::FocusForEdit()
{
    if (!IsFixed())
        edName->setFocus();
}

bool TdlgPurposes::SaveRecord()
{
    // Nothing of a fixed purpose is stored. Reporting success ends the edit, and the reload brings
    // the stored state back.
    if (IsFixed()) {
        Reload(Purpose.PurposeId);
        return true;
    }
    // The changes go into a copy, so that Purpose still holds the stored values after a refusal
    // and for the group comparison below.
    TPurposeRec purpose = Purpose;
    if (!ReadForm(FForm, purpose))
        return false;
    if (const TCheckResult refusal = CheckPurposeName(purpose))
        return Refuse(*refusal);
    // Only a stored purpose can already be used by entries, so a new one skips reading the whole
    // journal.
    if (purpose.PurposeId != -1) {
        std::vector<TBookEntryRec> entries;
        if (Mode == TBookkeeping::SingleEntry)
            GetBookEntriesInIdOrder(&entries);
        else
            GetDBookEntriesInIdOrder(&entries);
        // Entries and their payments by service are both needed to tell whether the ticks now
        // chosen still fit what was booked.
        std::vector<TServicePaymentRec> splits;
        GetServicePayments(&splits);
        const TPurposeUsage usage{entries, splits, Services, Parts, VoucherBookName(Mode)};
        // Refused before anything is written. The editor stays open with the changes, so the ticks
        // can be corrected.
        if (const auto message = PurposeUsageRefusal(purpose.PurposeId, Ticks.LinksOffered(purpose.PurposeId), usage)) {
            ShowInformation(*message, SCaptionWriteRefused);
            return false;
        }
    }
    // Taken from the loaded record before the copy gets the group from the combo, so WritePurpose
    // receives both the old and the new group.
    const int32_t storedGroup = PurposeGroupOf(Purpose, Mode);
    SetPurposeGroup(purpose, ComboSelectedId(cboxGroup), Mode);
    // Uses the voucher type just set on the copy, so this check must come after SetPurposeGroup.
    if (Mode == TBookkeeping::DoubleEntry)
        if (const TCheckResult refusal = CheckPurposePlans(purpose.VoucherTypeId, Ticks.AnyTicked(), Plans.size()))
            return Refuse(*refusal);
    const std::vector<TPurposeServiceRec> links = Ticks.LinksToStore(purpose.PurposeId);
    // A null pointer tells WritePurpose that there are no rules to write, as in single entry; an
    // empty list would be something else.
    const std::vector<TAccountPlanRec> *plans = Mode == TBookkeeping::DoubleEntry ? &Plans : nullptr;
    // Purpose, links and rules go into one transaction. On failure the editor keeps its contents
    // and Purpose is not replaced.
    if (!WriteInTransaction(
            [&](TTransaction &tx) { WritePurpose(tx, purpose, storedGroup, Mode, Purposes, links, plans); }))
        return false;
    Purpose = purpose;
    Reload(purpose.PurposeId);
    return true;
}

void TdlgPurposes::DeleteRecord()
{
    // The copy keeps the record being deleted independent of the editor.
    const TPurposeRec purpose = Purpose;
    if (WriteInTransaction([&](TTransaction &tx) { DeletePurposeOfMode(tx, purpose, Mode); }))
        Reload(ReloadAfterDelete);
}

void TdlgPurposes::MovePurpose(bool up)
{
    const TNodeData *sibling = TreeSiblingOfKind(vst, nkPurpose, up);
    // Only ordinary purposes change places; a fixed one, or the end of the group, gives no partner
    // and ends the move.
    if (!sibling || SelectedKey.Kind != nkPurpose)
        return;
    // Copied through PurposeRows before the write, because Reload rebuilds both vectors. The moved
    // purpose is then selected again by its id.
    const TPurposeRec moved = Purposes[PurposeRows[SelectedKey.Index].Purpose];
    const TPurposeRec other = Purposes[PurposeRows[sibling->Index].Purpose];
    if (WriteInTransaction([&](TTransaction &tx) { SwapPurposes(tx, moved, other, Mode); }))
        Reload(moved.PurposeId);
}

void TdlgPurposes::UpdateControls()
{
    TfrmTab::UpdateControls();
    // Both the shown record and the selected row must be an ordinary purpose with no edit under
    // way. A fixed purpose thus closes editing, deleting and moving.
    const bool ordinary = CurrentKind == nkPurpose && !Modified && SelectedKey.Kind == nkPurpose;
    const bool open = !IsLockedYear && ordinary;
    actnEdit->setEnabled(open);
    // Deleting also needs the focus in the purpose list, which keeps it apart from deleting in the
    // rule list, where a rule would be meant.
    actnDelete->setEnabled(open && vst->hasFocus());
    actnMoveUp->setEnabled(open && TreeSiblingOfKind(vst, nkPurpose, true));
    actnMoveDown->setEnabled(open && TreeSiblingOfKind(vst, nkPurpose, false));
    // Fixed purposes stay read-only even when the editor as such is open.
    const bool editable = EditorEditable() && !IsFixed();
    if (Mode == TBookkeeping::SingleEntry) {
        pnlGroup->setEnabled(CurrentKind == nkPurpose);
        SetComboReadOnly(cboxGroup, !editable);
    } else {
        // In double entry the voucher type cannot be changed here; a new purpose keeps the type of
        // the row it was created from.
        pnlGroup->setEnabled(false);
        SetComboReadOnly(cboxGroup, true);
    }
    SetEditReadOnly(edName, !editable);
    vstServices->SetReadOnly(!editable);
    if (vstAccountPlans) {
        vstAccountPlans->SetReadOnly(!editable);
        UpdatePlanActions();
    }
}

bool TdlgPurposes::eventFilter(QObject *watched, QEvent *event)
{
    // Editing and deleting a rule depend on the focus of the rule list, so the actions are
    // refreshed when it comes or goes. The event is still passed on.
    if (vstAccountPlans && watched == vstAccountPlans &&
        (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        UpdatePlanActions();
    return TfrmTab::eventFilter(watched, event);
}

void TdlgPurposes::BuildPlansUi()
{
    auto *pnlAccountPlans = new QWidget(grpbxPurpose);
    pnlAccountPlans->setObjectName(QStringLiteral("pnlAccountPlans"));
    lbAccountPlans = new QLabel(QStringLiteral("Predkontácia"), grpbxPurpose);
    lbAccountPlans->setObjectName(QStringLiteral("lbAccountPlans"));
    actnNewAccountPlan =
        NewAction(pnlForm, "actnNewAccountPlan", QStringLiteral("Nová predkontácia"), QStringLiteral("document-new"));
    actnEditAccountPlan = NewAction(pnlForm, "actnEditAccountPlan", QStringLiteral("Upraviť predkontáciu"),
                                    QStringLiteral("document-edit"));
    actnDeleteAccountPlan = NewAction(pnlForm, "actnDeleteAccountPlan", QStringLiteral("Vymazať predkontáciu"),
                                      QStringLiteral("edit-delete"));
    connect(actnNewAccountPlan, &QAction::triggered, this, &TdlgPurposes::NewPlan);
    connect(actnEditAccountPlan, &QAction::triggered, this, &TdlgPurposes::EditPlan);
    connect(actnDeleteAccountPlan, &QAction::triggered, this, &TdlgPurposes::DeletePlan);
    QToolBar *toolBar = ActionToolBar(pnlAccountPlans, QStringLiteral("tbarAccountPlans"),
                                      {actnNewAccountPlan, actnEditAccountPlan, actnDeleteAccountPlan});
    vstAccountPlans = new TTreeList(pnlAccountPlans);
    vstAccountPlans->setObjectName(QStringLiteral("vstAccountPlans"));
    vstAccountPlans->SetColumns(
        {{QStringLiteral("Názov"), 200}, {QStringLiteral("Účet MD"), 70}, {QStringLiteral("Účet D"), 70}});
    vstAccountPlans->SetHeaderShown(true);
    vstAccountPlans->SetFillColumn(0);
    // A few rules shown, and every button of the rules in view.
    vstAccountPlans->setMinimumHeight(TreeHeightForRows(vstAccountPlans, 6));
    toolBar->setMinimumWidth(toolBar->sizeHint().width());
    vstAccountPlans->SetOnGetText([this](const TNodeData &data, int column) {
        // Rows point into Plans, the edited copy, so the list shows unsaved rules as well. Names
        // and accounts also depend on the type selected in the combo.
        const TAccountPlanRec &plan = Plans[data.Index];
        const int32_t type = ComboSelectedId(cboxGroup);
        switch (column) {
        case 0:
            return TransferPurposeText(plan.Name, plan.PurposeId, type);
        case 1:
            return PlanAccountText(plan.DebitAccId, type);
        default:
            return PlanAccountText(plan.CreditAccId, type);
        }
    });
    vstAccountPlans->OnKeyDown = [this](QKeyEvent *event) {
        // Insert, Enter and Delete stand for the three rule actions. A key whose action is
        // disabled returns false and is left to the usual handling; otherwise it is consumed here.
        QAction *action = event->key() == Qt::Key_Insert                                    ? actnNewAccountPlan
                          : event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ? actnEditAccountPlan
                          : event->key() == Qt::Key_Delete                                  ? actnDeleteAccountPlan
                                                                                            : nullptr;
        if (!action || !action->isEnabled())
            return false;
        action->trigger();
        return true;
    };
    connect(vstAccountPlans, &QAbstractItemView::doubleClicked, this, [this] {
        // The double click starts the action and not the method, so it obeys the same conditions
        // as the button.
        if (actnEditAccountPlan->isEnabled())
            actnEditAccountPlan->trigger();
    });
    connect(vstAccountPlans, &TTreeList::NodeChanged, this, [this] { UpdatePlanActions(); });
    // Lets eventFilter see the focus changes of this list.
    vstAccountPlans->installEventFilter(this);
    auto *layout = new QVBoxLayout(pnlAccountPlans);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(toolBar);
    layout->addWidget(vstAccountPlans, 1);
}

void TdlgPurposes::RebuildPlans(int selectIndex)
{
    // Read before the rows are cleared, so the list does not jump back to its start after each
    // change.
    const TTreeNode top = vstAccountPlans->TopNode();
    vstAccountPlans->BeginUpdate();
    vstAccountPlans->Clear();
    // The first rule gets a kind of its own. After a deletion the kinds are assigned afresh, so
    // whichever rule is then at index 0 becomes the main one.
    for (size_t i = 0; i < Plans.size(); ++i)
        vstAccountPlans->AddChild(
            NoNode, {i == 0 ? nkMainAccountPlan : nkAccountPlan, Plans[i].AccountPlanId, static_cast<int32_t>(i)});
    vstAccountPlans->EndUpdate();
    // The old top may no longer exist: with top 7 and only 7 rows left, numbered 0 to 6, the
    // position is not restored.
    if (top != NoNode && top < vstAccountPlans->NodeCount())
        vstAccountPlans->SetTopNode(top);
    // An index outside the list, such as 0 or -1 with no rules, selects nothing.
    if (selectIndex >= 0 && selectIndex < static_cast<int>(Plans.size()))
        vstAccountPlans->Select(
            vstAccountPlans->FindNodeByIndex(selectIndex == 0 ? nkMainAccountPlan : nkAccountPlan, selectIndex));
    UpdatePlanActions();
}

int TdlgPurposes::SelectedPlan() const
{
    const TTreeNode node = vstAccountPlans->Selected();
    // The result is a position in Plans, or -1 without a selection, so callers must test it before
    // indexing.
    return node == NoNode ? -1 : vstAccountPlans->Data(node).Index;
}

void TdlgPurposes::UpdatePlanActions()
{
    if (!vstAccountPlans)
        return;
    // Adding needs no focus or selection, while editing and deleting need both, so that they act
    // on a rule the user is visibly working with.
    const bool ordinary = CurrentKind == nkPurpose && !IsLockedYear;
    const bool focused = vstAccountPlans->hasFocus();
    const int selected = SelectedPlan();
    actnNewAccountPlan->setEnabled(ordinary);
    actnEditAccountPlan->setEnabled(ordinary && focused && selected >= 0);
    actnDeleteAccountPlan->setEnabled(ordinary && focused && selected >= 0 &&
                                      CanDeletePlan(static_cast<size_t>(selected), Plans.size()));
}

bool TdlgPurposes::EditPlanInDialog(TAccountPlanRec &plan, bool firstPlan)
{
    TdlgAccountPlan dialog(plan, firstPlan, ComboSelectedId(cboxGroup), this);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // Only an accepted dialog changes the caller's rule; after a cancel it is as it was.
    plan = dialog.Plan;
    return true;
}

void TdlgPurposes::NewPlan()
{
    if (CurrentKind != nkPurpose)
        return;
    const bool first = Plans.empty();
    // The first rule starts with the name typed in the editor, saved or not; later ones start
    // empty. The -1 values mean no id and no accounts yet.
    TAccountPlanRec plan{-1, Purpose.PurposeId, first ? edName->text() : QString(), -1, -1};
    if (!EditPlanInDialog(plan, first))
        return;
    Plans.push_back(plan);
    // A rule can be added straight from viewing, so the record is marked as changed here; without
    // that the new rule would not be offered for saving.
    if (!Modified)
        edChange();
    // The new rule is the last one: with three rules, index 2 is selected.
    RebuildPlans(static_cast<int>(Plans.size()) - 1);
    // Editing and deleting are enabled only while the list has the focus, so this lets the user go
    // on with the new rule at once.
    vstAccountPlans->setFocus();
}

void TdlgPurposes::EditPlan()
{
    const int index = SelectedPlan();
    if (index < 0 || CurrentKind != nkPurpose)
        return;
    // A copy goes to the dialog, and the rule in the list is replaced only after it was accepted.
    TAccountPlanRec plan = Plans[index];
    if (!EditPlanInDialog(plan, index == 0))
        return;
    Plans[index] = plan;
    if (!Modified)
        edChange();
    RebuildPlans(index);
}

void TdlgPurposes::DeletePlan()
{
    const int index = SelectedPlan();
    // The limits are tested again here, so that an erase never runs on a missing or protected
    // index.
    if (index < 0 || !CanDeletePlan(static_cast<size_t>(index), Plans.size()))
        return;
    // The name is read from the row before the question, which quotes it.
    const QString row = vstAccountPlans->Text(vstAccountPlans->Selected(), 0);
    if (!AskYesNo(ConfirmWithText(QStringLiteral("Naozaj chcete vymazať túto predkontáciu?"), row)))
        return;
    // Removed from the working copy only; the stored rule goes when the purpose is saved.
    Plans.erase(Plans.begin() + index);
    if (!Modified)
        edChange();
    // The selection stays at the same place or moves up at the end. With three rules, deleting
    // index 1 selects the former third, now at 1; deleting index 2 selects 1.
    RebuildPlans(index < static_cast<int>(Plans.size()) ? index : index - 1);
}

void ShowPurposes(QWidget *parent, TBookkeeping mode)
{
    auto *tab = new TdlgPurposes(mode);
    TTabDialog dialog(tab, QStringLiteral("Účtovné položky"), parent);
    // Set before exec, so Esc cancels an edit from the start.
    dialog.EscCancelsEdit = true;
    dialog.exec();
}
