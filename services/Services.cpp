/*
 * Runs the tab where services are listed by group, edited, ordered and deleted, and where groups
 * are renamed. Selecting a row sets SelectedKey and CurrentKind; LoadRecord copies the row's data
 * into Service, ServiceGroup and AllocPeriods, and ShowRecord puts the service into the controls.
 * SaveRecord reads the controls back, has the rules check and convert them, writes in a
 * transaction and reloads the tree. Rows refer to ServiceGroups and Services by index, so those
 * lists and the tree have to change together. The two percentage boxes are kept at a sum of 100
 * under FPercentageGuard.
 */
#include "services/Services.h"

#include "core/base/FlagScope.h"
#include "core/rules/ConstraintTexts.h"
#include "core/rules/ServiceLookups.h"
#include "core/state/OpenedYear.h"
#include "core/ui/ActionBars.h"
#include "core/ui/Colors.h"
#include "core/ui/ComboHelpers.h"
#include "core/ui/ControlLooks.h"
#include "core/ui/DatePicker.h"
#include "core/ui/FormGrid.h"
#include "core/ui/MessageBox.h"
#include "core/ui/TabLayout.h"
#include "core/ui/TreeHelpers.h"
#include "core/ui/UpDownBox.h"
#include "core/ui/house/RecordedMonths.h"
#include "db/DbError.h"
#include "db/Transaction.h"
#include "services/AllocPeriodsDlg.h"
#include "services/RenameServiceGroupDlg.h"
#include "services/ServicePartsDlg.h"
#include "services/ServiceTree.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolBar>

namespace {

// The text shown for the whole year.
const QString KWholeYear = QStringLiteral("1-12");

// A share's up-down: steps of 5, its box read-only with "%" after the number.
QLineEdit *PercentageBox(QSpinBox *upDown, const char *name, int min, int max)
{
    QLineEdit *box = UpDownBox(upDown, name, min, max);
    upDown->setSingleStep(KPercentageStep);
    upDown->setSuffix(QStringLiteral("%"));
    return box;
}

// Only the display is blanked: NoEcho leaves the text and the number in place, so a masked share
// can still be read and shows again when unmasked.
void MaskBox(QLineEdit *box, bool masked)
{
    box->setEchoMode(masked ? QLineEdit::NoEcho : QLineEdit::Normal);
}

} // namespace

TfrmServices::TfrmServices(QWidget *parent) : TfrmTab(parent)
{
    setObjectName(QStringLiteral("frmServices"));
    SetEditing(TEditing::Always);
    SetActionCaptions(QStringLiteral("Nová služba"), QStringLiteral("Upraviť službu"),
                      QStringLiteral("Vymazať službu"));
    // The tree side comes first because it creates the move and rename actions the tool bar takes;
    // the layout then needs the panels of both builders.
    BuildTreeSide();
    BuildEditor();
    QToolBar *toolBar =
        ActionToolBar(pnlForm, QStringLiteral("tbarServices"),
                      {actnNew, actnEdit, actnDelete, actnMoveUp, actnMoveDown, actnRenameServiceGroup});
    LayOutTab(this, toolBar, {vst}, {grpbxService, pnlServiceParts}, 1, 1);
    WatchTree(vst);
    EditorFor(nkService, {grpbxService});
    DeleteQuestion(nkService, QStringLiteral("Naozaj chcete vymazať túto službu?"));
    SetConstraintFields(ServiceConstraintFields());
}

void TfrmServices::BuildTreeSide()
{
    vst = new TTreeList(pnlForm);
    vst->setObjectName(QStringLiteral("vst"));
    vst->SetKeepExpandedKinds({nkServiceGroup});
    // Text and look are looked up through the row's index when they are asked for, so a row must
    // not outlive the list it was built from.
    vst->SetOnGetText([this](const TNodeData &data, int) { return ServiceRowText(data, ServiceGroups, Services); });
    vst->SetOnGetLook([this](const TNodeData &data, int, TCellLook &look) {
        if (data.Kind == nkServiceGroup)
            GroupRowLook(look);
        else if (data.Kind == nkService && Services[data.Index].ToDate != NullDate)
            look.TextColor = EndedRowColor;
    });

    actnMoveUp = NewAction(pnlForm, "actnMoveUp", QStringLiteral("Presunúť vyššie"), QStringLiteral("go-up"));
    actnMoveDown = NewAction(pnlForm, "actnMoveDown", QStringLiteral("Presunúť nižšie"), QStringLiteral("go-down"));
    actnRenameServiceGroup = NewAction(pnlForm, "actnRenameServiceGroup",
                                       QStringLiteral("Premenovať kategóriu služieb"), QStringLiteral("edit-rename"));
    connect(actnMoveUp, &QAction::triggered, this, &TfrmServices::actnMoveUpExecute);
    connect(actnMoveDown, &QAction::triggered, this, &TfrmServices::actnMoveDownExecute);
    connect(actnRenameServiceGroup, &QAction::triggered, this, &TfrmServices::actnRenameServiceGroupExecute);
    popupVst =
        TreePopup(this, vst, QStringLiteral("popupVst"),
                  {actnNew, actnEdit, actnDelete, nullptr, actnMoveUp, actnMoveDown, nullptr, actnRenameServiceGroup});
}

void TfrmServices::BuildEditor()
{
    grpbxService = new QGroupBox(QStringLiteral("Služba"), pnlForm);
    grpbxService->setObjectName(QStringLiteral("grpbxService"));
    TFormGrid grid(grpbxService);
    cboxServiceGroup = grid.Combo("cboxServiceGroup", QStringLiteral("Kategória"), 0, 0, 3);
    lbServiceGroup = grid.LabelOf(cboxServiceGroup);
    edName = grid.Edit("edName", QStringLiteral("Názov"), 1, 0, 3);
    lbName = grid.LabelOf(edName);
    cboxAdvanceMeasType = grid.Combo("cboxAdvanceMeasType", QStringLiteral("Kritérium pre tvorbu záloh"), 2, 0, 3);
    lbAdvanceMeasType = grid.LabelOf(cboxAdvanceMeasType);
    // This creates the key, unit and decimals controls, so it has to run before they are bound to
    // FForm below.
    BuildAllocation();
    grid.Place(grpbxAllocation, 3, 0, 4);
    dtFromDate = grid.Date("dtFromDate", QStringLiteral("Platná"), KFromMonthFormat, 4);
    lbFromDate = grid.LabelOf(dtFromDate);
    chkbxToDate = grid.Check("chkbxToDate", QStringLiteral("do"), 5, 0);
    dtToDate = grid.Date("dtToDate", QString(), KToMonthEndFormat, 5);
    lbAllocPeriods = new QLabel(grpbxService);
    lbAllocPeriods->setObjectName(QStringLiteral("lbAllocPeriods"));
    lbAllocPeriods->setVisible(false);
    grid.Place(lbAllocPeriods, 6, 0, 4);
    grid.Layout()->setColumnStretch(3, 1);

    using I = TServiceInput;
    // The allocation choice and the two shares are not bound here. ShowRecord sets them and
    // SaveRecord reads them by hand, so a change to either method must keep both in step.
    FForm.ComboId(cboxServiceGroup, lbServiceGroup, &I::ServiceGroupId)
        .Text(edName, lbName, &I::Name, KServiceNameWidth)
        .ComboId(cboxAdvanceMeasType, lbAdvanceMeasType, &I::AdvanceMeasTypeId, false)
        .ComboId(cboxAllocMeasureType1, lbAllocMeasureType1, &I::AllocMeasureTypeId1, false)
        .ComboId(cboxAllocMeasureType2, lbAllocMeasureType2, &I::AllocMeasureTypeId2, false)
        .Check(chkbxConsumption, &I::RegistersConsumption)
        .ComboText(cboxMeasuringUnit, lbMeasuringUnit, &I::MeasuringUnit, KMeasuringUnitWidth)
        .Spin(udDecimalPlaces, lbDecimalPlaces, &I::DecimalPlaces)
        .Month(dtFromDate, lbFromDate, &I::FromDate)
        .OpenEnd(chkbxToDate, dtToDate, &I::ToDate);
    TrackEditor(udPercentage1);
    TrackEditor(udPercentage2);
    // clicked comes from the user only, not from setChecked, so showing a record does not run
    // rbtnAllocateClick, which would count as an edit.
    connect(rbtnAllocate, &QRadioButton::clicked, this, &TfrmServices::rbtnAllocateClick);
    connect(rbtnNotAllocate, &QRadioButton::clicked, this, &TfrmServices::rbtnAllocateClick);
    // toggled, unlike clicked, also fires when the code changes the tick, so the unit and decimals
    // follow it in both cases.
    connect(chkbxConsumption, &QCheckBox::toggled, this, &TfrmServices::UpdateAllocationControls);
    connect(udPercentage1, &QSpinBox::valueChanged, this, [this] { udPercentageChange(udPercentage1, udPercentage2); });
    connect(udPercentage2, &QSpinBox::valueChanged, this, [this] { udPercentageChange(udPercentage2, udPercentage1); });
    // With clicked, showing a service that has an end does not replace that end by a proposal.
    connect(chkbxToDate, &QCheckBox::clicked, this, &TfrmServices::chkbxToDateClick);

    pnlServiceParts = new QWidget(pnlForm);
    pnlServiceParts->setObjectName(QStringLiteral("pnlServiceParts"));
    btnServiceParts = new QPushButton(QStringLiteral("Členenie služby..."), pnlServiceParts);
    btnServiceParts->setObjectName(QStringLiteral("btnServiceParts"));
    auto *parts = new QHBoxLayout(pnlServiceParts);
    parts->setContentsMargins(0, 0, 0, 0);
    parts->addWidget(btnServiceParts);
    parts->addStretch();
    connect(btnServiceParts, &QPushButton::clicked, this, &TfrmServices::btnServicePartsClick);
}

void TfrmServices::BuildAllocation()
{
    grpbxAllocation = new QGroupBox(QStringLiteral("Rozúčtovanie nákladov"), grpbxService);
    grpbxAllocation->setObjectName(QStringLiteral("grpbxAllocation"));
    TFormGrid grid(grpbxAllocation);
    rbtnAllocate = new QRadioButton(QStringLiteral("Rozúčtovať"), grpbxAllocation);
    rbtnAllocate->setObjectName(QStringLiteral("rbtnAllocate"));
    rbtnNotAllocate = new QRadioButton(QStringLiteral("Nerozúčtovať"), grpbxAllocation);
    rbtnNotAllocate->setObjectName(QStringLiteral("rbtnNotAllocate"));
    grid.Place(rbtnAllocate, 0, 0, 2);
    grid.Place(rbtnNotAllocate, 0, 2, 2);
    cboxAllocMeasureType1 = grid.Combo("cboxAllocMeasureType1", QStringLiteral("Kritérium 1"), 1);
    lbAllocMeasureType1 = grid.LabelOf(cboxAllocMeasureType1);
    udPercentage1 = grid.Spin("udPercentage1", QStringLiteral("=>"), 1, 2);
    lbPercentage1 = grid.LabelOf(udPercentage1);
    // The two ranges mirror each other: 5 to 100 here and 0 to 95 for the second share. The
    // complement of any value of one therefore fits the other, and setValue never has to cut it.
    edPercentage1 = PercentageBox(udPercentage1, "edPercentage1", KMinPercentage1, 100);
    cboxAllocMeasureType2 = grid.Combo("cboxAllocMeasureType2", QStringLiteral("Kritérium 2"), 2);
    lbAllocMeasureType2 = grid.LabelOf(cboxAllocMeasureType2);
    udPercentage2 = grid.Spin("udPercentage2", QStringLiteral("=>"), 2, 2);
    lbPercentage2 = grid.LabelOf(udPercentage2);
    edPercentage2 = PercentageBox(udPercentage2, "edPercentage2", 0, KMaxPercentage2);
    chkbxConsumption = grid.Check("chkbxConsumption", QStringLiteral("Registrovať spotrebu služby"), 3, 0, 4);
    cboxMeasuringUnit = grid.Combo("cboxMeasuringUnit", QStringLiteral("Merná jednotka"), 4);
    lbMeasuringUnit = grid.LabelOf(cboxMeasuringUnit);
    // Being editable, the box takes other units than the three offered; CheckServiceInput only
    // asks that a registered consumption has one.
    cboxMeasuringUnit->setEditable(true);
    cboxMeasuringUnit->addItems({QStringLiteral("m3"), QStringLiteral("GJ"), QStringLiteral("kWh")});
    udDecimalPlaces = grid.Spin("udDecimalPlaces", QStringLiteral("Počet des. miest"), 4, 2);
    lbDecimalPlaces = grid.LabelOf(udDecimalPlaces);
    edDecimalPlaces = UpDownBox(udDecimalPlaces, "edDecimalPlaces", 0, KMaxServiceDecimals);
    for (QSpinBox *upDown : {udPercentage1, udPercentage2, udDecimalPlaces})
        upDown->setMaximumWidth(upDown->fontMetrics().horizontalAdvance(QStringLiteral("100%")) + 48);
    grid.Layout()->setColumnStretch(1, 1);
}

// Clearing and filling moves the combos' current entries, which emits signals; Loading is raised
// for that time to mark them as not coming from the user. The previous choices are lost, so a
// service has to be shown again after this.
void TfrmServices::FillCombos()
{
    const TFlagScope loading(Loading);
    FillComboIdName(cboxServiceGroup, ServiceGroups, &TServiceGroupRec::ServiceGroupId, &TServiceGroupRec::Name);
    for (QComboBox *combo : {cboxAdvanceMeasType, cboxAllocMeasureType1, cboxAllocMeasureType2})
        combo->clear();
    for (const TMeasureTypeRec &type : MeasureTypes) {
        if (IsAdvanceCriterionType(type))
            ComboAddItem(cboxAdvanceMeasType, type.Name, type.MeasureTypeId);
        if (IsAllocationKeyType(type)) {
            ComboAddItem(cboxAllocMeasureType1, type.Name, type.MeasureTypeId);
            ComboAddItem(cboxAllocMeasureType2, type.Name, type.MeasureTypeId);
        }
    }
}

// The groups and measure types must be read before the combos are filled from them, and the groups
// also before Reload builds its rows. The base class goes last, so that it works with lists and
// combos that are ready.
void TfrmServices::Activate()
{
    LimitRecordedMonths(dtFromDate, dtToDate);
    GetServiceGroups(&ServiceGroups);
    GetMeasureTypes(&MeasureTypes);
    FillCombos();
    TfrmTab::Activate();
}

void TfrmServices::Reload(int SelectId)
{
    // Coming back to the tab keeps the selected row.
    if (SelectId == ReloadOnActivate)
        SelectId = ReloadKeepSelection;
    ReloadTree(SelectId, [this] {
        // Services is read in the same step that adds the rows, so every row's index fits the new
        // list.
        GetServices(&Services);
        AddServiceRows(vst, ServiceGroups, Services);
    });
    vst->FullExpand();
}

void TfrmServices::LoadRecord()
{
    // Both are emptied first, so that a selected group does not keep the service and periods of
    // the row selected before.
    Service = TServiceRec{};
    AllocPeriods.clear();
    if (CurrentKind == nkServiceGroup) {
        ServiceGroup = ServiceGroups[SelectedKey.Index];
    } else if (CurrentKind == nkService) {
        Service = Services[SelectedKey.Index];
        FindServiceGroupById(Service.ServiceGroupId, ServiceGroups, ServiceGroup);
        GetAllocPeriods(Service.ServiceId, &AllocPeriods);
    } else {
        ServiceGroup = TServiceGroupRec{};
    }
}

// Takes the group from the selected row, either the group itself or the group of the selected
// service. Any other selection would index Services wrongly; UpdateControls keeps actnNew disabled
// for it.
void TfrmServices::NewRecord()
{
    const int32_t groupId = SelectedKey.Kind == nkServiceGroup ? ServiceGroups[SelectedKey.Index].ServiceGroupId
                                                               : Services[SelectedKey.Index].ServiceGroupId;
    FindServiceGroupById(groupId, ServiceGroups, ServiceGroup);
    Service = NewService(groupId, NewServiceFromDate(dtFromDate->MaxDate()));
    AllocPeriods.clear();
    // The selected row may be a group, so the kind is switched by hand; ShowRecord and SaveRecord
    // do nothing for other kinds.
    CurrentKind = nkService;
}

void TfrmServices::ShowRecord()
{
    if (CurrentKind != nkService)
        return;
    const TServiceInput input = ServiceInputOf(Service);
    FForm.Show(input);
    rbtnAllocate->setChecked(input.IsAllocable);
    rbtnNotAllocate->setChecked(!input.IsAllocable);
    {
        // Without the guard, each setValue would run udPercentageChange and set the other box in
        // turn. Here both are set directly, for example 70 and 30.
        const TFlagScope guard(FPercentageGuard);
        udPercentage1->setValue(input.Percentage1);
        udPercentage2->setValue(SecondPercentage(input.Percentage1));
    }
    // Called explicitly because setting the radio buttons emits no clicked and the consumption box
    // may not have changed. It reads the controls, so it comes after all of them are set.
    UpdateAllocationControls();
    ShowAllocPeriods(AllocPeriodListText(AllocPeriods));
}

void TfrmServices::ShowAllocPeriods(const QString &text)
{
    // Both AllocPeriodListText for no rows and AllocPeriodText for no ticked box among 1 to 11
    // give exactly "1-12", which this comparison relies on.
    const bool wholeYear = text == KWholeYear;
    lbAllocPeriods->setText(wholeYear ? QStringLiteral("...") : text);
    lbAllocPeriods->setAlignment((wholeYear ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
}

// Derives the enabled state of the allocation controls from the current controls, not from
// Service, so it also fits unsaved changes. It can be called repeatedly; it changes no value.
void TfrmServices::UpdateAllocationControls()
{
    const bool allocate = rbtnAllocate->isChecked();
    SetLabelledComboEnabled(lbAllocMeasureType1, cboxAllocMeasureType1, allocate);
    SetLabelEnabled(lbPercentage1, allocate);
    SetEditEnabled(udPercentage1, allocate);
    SetCheckBoxEnabled(chkbxConsumption, allocate);
    // At a share of 0 the second key and its box are disabled, so the way back is to lower the
    // first share: 100 to 95 gives the second 5 and enables both.
    const bool second = allocate && udPercentage2->value() > 0;
    SetLabelledComboEnabled(lbAllocMeasureType2, cboxAllocMeasureType2, second);
    SetLabelEnabled(lbPercentage2, second);
    SetEditEnabled(udPercentage2, second);
    // A share that takes no part and names no key shows nothing.
    MaskBox(edPercentage1, !allocate && cboxAllocMeasureType1->currentIndex() < 0);
    MaskBox(edPercentage2, !second && cboxAllocMeasureType2->currentIndex() < 0);
    const bool consumption = allocate && chkbxConsumption->isChecked();
    SetLabelledComboEnabled(lbMeasuringUnit, cboxMeasuringUnit, consumption);
    SetLabelEnabled(lbDecimalPlaces, consumption);
    SetEditEnabled(udDecimalPlaces, consumption);
    MaskBox(edDecimalPlaces, !consumption);
}

void TfrmServices::rbtnAllocateClick()
{
    // Consumption belongs to allocation only, so the tick goes with it. Choosing to allocate again
    // does not bring it back.
    if (rbtnNotAllocate->isChecked())
        chkbxConsumption->setChecked(false);
    UpdateAllocationControls();
    edChange();
}

void TfrmServices::udPercentageChange(QSpinBox *moved, QSpinBox *other)
{
    // Setting the other box below emits its own valueChanged, which comes back here; the guard
    // stops it. Moving the first share from 100 to 95 sets the second to 5 once and ends there.
    if (FPercentageGuard)
        return;
    {
        const TFlagScope guard(FPercentageGuard);
        other->setValue(SecondPercentage(moved->value()));
    }
    // Has to be asked before the update, because disabling a box that has the focus takes the
    // focus away from it.
    const bool secondHadFocus = udPercentage2->hasFocus();
    UpdateAllocationControls();
    // The second share at 0 gives its focus on.
    if (secondHadFocus && udPercentage2->value() == 0 && cboxMeasuringUnit->isEnabled())
        cboxMeasuringUnit->setFocus();
}

void TfrmServices::chkbxToDateClick()
{
    if (chkbxToDate->isChecked())
        ProposeRecordedEnd(dtFromDate, dtToDate);
}

void TfrmServices::FocusForEdit()
{
    edName->setFocus();
    edName->selectAll();
}

// Returns true only when the service was written; an unreadable form, a refusal or a failed write
// ends with false and leaves Service as it was.
bool TfrmServices::SaveRecord()
{
    if (CurrentKind != nkService)
        return false;
    TServiceInput input;
    if (!ReadForm(FForm, input))
        return false;
    // These two are not part of FForm, and the checks depend on them: without the real choice and
    // share, the tests of the keys and the unit would work on defaults.
    input.IsAllocable = rbtnAllocate->isChecked();
    input.Percentage1 = udPercentage1->value();
    if (const TCheckResult refusal = CheckServiceInput(input))
        return Refuse(*refusal);
    // A separate copy is written, because WriteService puts the new id and sequence into it.
    // Should the transaction fail, Service still has its -1 and the next attempt inserts again
    // instead of updating a row that does not exist.
    TServiceRec service = ServiceOfInput(Service, input);
    if (!WriteInTransaction([&](TTransaction &tx) { WriteService(tx, service, Services, AllocPeriods); }))
        return false;
    Service = service;
    Reload(service.ServiceId);
    return true;
}

void TfrmServices::DeleteRecord()
{
    const TServiceRec service = Service;
    // The tree is reloaded only after a successful delete.
    if (WriteInTransaction([&](TTransaction &tx) { DeleteService(&tx, service); }))
        Reload(ReloadAfterDelete);
}

void TfrmServices::MoveService(bool up)
{
    const TNodeData *sibling = TreeSiblingOfKind(vst, nkService, up);
    if (!sibling)
        return;
    // Taken from the list, not from the editor, because the swap updates both services as whole
    // records. Both are copies, since Reload replaces Services.
    const TServiceRec moved = Services[SelectedKey.Index];
    const TServiceRec other = Services[sibling->Index];
    if (WriteInTransaction([&](TTransaction &tx) { SwapServiceSequences(tx, moved, other); }))
        Reload(moved.ServiceId);
}

void TfrmServices::actnRenameServiceGroupExecute()
{
    if (CurrentKind != nkServiceGroup)
        return;
    TdlgRenameServiceGroup dialog(this);
    dialog.Group = ServiceGroup;
    const int32_t groupId = ServiceGroup.ServiceGroupId;
    dialog.StoreName = [this, groupId, &dialog](const QString &name) {
        return WriteInTransaction([&](TTransaction &tx) { RenameServiceGroup(tx, groupId, name); },
                                  [&dialog](const TDbError &error) {
                                      // A name another group has: refused on the dialog's field.
                                      const TConstraintText *rule = FindConstraintText(error);
                                      if (!rule || rule->Kind != TConstraintKind::Unique)
                                          return false;
                                      ShowWriteRefused(ConstraintMessage(error), &dialog);
                                      return true;
                                  });
    };
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The new name is needed in three places: the group combo is refilled, LoadRecord renews
    // ServiceGroup for the next rename, and the rows read their text from ServiceGroups again when
    // repainted, so the tree need not be rebuilt.
    GetServiceGroups(&ServiceGroups);
    FillCombos();
    LoadRecord();
    vst->Repaint();
}

void TfrmServices::btnServicePartsClick()
{
    // A new service has the id -1 until it is saved, so there is nothing yet to attach parts to.
    if (Service.ServiceId > 0)
        ShowServiceParts(this, Service);
}

// Lets the user change the periods in a dialog. They are not written here: SaveRecord hands
// AllocPeriods to WriteService together with the service.
void TfrmServices::lbAllocPeriodsClick()
{
    QString text;
    if (!EditAllocPeriods(this, Service, AllocPeriods, text))
        return;
    const QString shown = lbAllocPeriods->text();
    ShowAllocPeriods(text);
    // Comparing the label before and after means that confirming the same periods does not start
    // an edit, while going from "..." to "1-3, 4-12" does.
    if (lbAllocPeriods->text() != shown)
        edChange();
}

void TfrmServices::UpdateControls()
{
    // The base class goes first, because the state it gives actnNew is only narrowed below.
    TfrmTab::UpdateControls();
    // Moving and renaming load the record again, which would discard unsaved changes, so they wait
    // until nothing is modified.
    const bool open = !IsLockedYear && !Modified;
    const TNodeKind selected = SelectedKey.Kind;
    actnNew->setEnabled(actnNew->isEnabled() && (selected == nkServiceGroup || selected == nkService));
    actnMoveUp->setEnabled(open && CurrentKind == nkService && TreeSiblingOfKind(vst, nkService, true));
    actnMoveDown->setEnabled(open && CurrentKind == nkService && TreeSiblingOfKind(vst, nkService, false));
    actnRenameServiceGroup->setEnabled(open && CurrentKind == nkServiceGroup);
    pnlServiceParts->setVisible(CurrentKind == nkService);
    btnServiceParts->setEnabled(!Modified && CurrentKind == nkService && Service.ServiceId > 0);
}
