/*
 * Shows the house tree with each ownership's advance plans beside an editor for one plan and its
 * service lines. Tree rows carry an index into the lists, so lists and rows have to be refreshed
 * together: Activate reads the base lists, Reload reads the plans and builds the rows. LoadRecord
 * copies the selected row into Room, Owner, Plan and Lines, ShowRecord displays them, and
 * SaveRecord writes them in one transaction and reloads. Edits stay in Lines until then.
 * HasMissingInput tells that the lines could not be computed fully; it hides amounts and totals,
 * blocks line editing and makes saving refuse.
 */
#include "services/AdvancePlans.h"

#include "core/base/AddressTexts.h"
#include "core/base/Calendar.h"
#include "core/base/MessageTexts.h"
#include "core/report/ReportActions.h"
#include "core/rules/CurrencyFormat.h"
#include "core/rules/CurrencyTexts.h"
#include "core/rules/HouseLookups.h"
#include "core/rules/RecordComparisons.h"
#include "core/rules/ServiceLookups.h"
#include "core/rules/ServiceTexts.h"
#include "core/state/OpenedDatabase.h"
#include "core/state/OpenedYear.h"
#include "core/state/YearCurrency.h"
#include "core/ui/ActionBars.h"
#include "core/ui/BoldFont.h"
#include "core/ui/CarriedSelection.h"
#include "core/ui/Colors.h"
#include "core/ui/CurrencyColors.h"
#include "core/ui/DatePicker.h"
#include "core/ui/FormGrid.h"
#include "core/ui/MessageBox.h"
#include "core/ui/PickerValues.h"
#include "core/ui/TabLayout.h"
#include "core/ui/TreeEditAction.h"
#include "core/ui/TreeHelpers.h"
#include "core/ui/TreeSearch.h"
#include "core/ui/house/HouseTree.h"
#include "core/ui/house/LastNameSearch.h"
#include "db/DbError.h"
#include "db/Transaction.h"
#include "db/tables/Pricelists.h"
#include "services/AdvPlanMaturityDlg.h"
#include "services/AdvanceComputation.h"
#include "services/AdvancePlansRules.h"
#include "services/AdvancePlansWizz.h"
#include "services/ServiceAdvanceDlg.h"
#include "services/ServicePriceGroups.h"
#include "services/ServiceTree.h"
#include "services/reports/AdvancePlanReportDlg.h"
#include "services/reports/AdvancePlansReportDlg.h"
#include "services/reports/AdvancesReportDlg.h"

#include <QAction>
#include <QDate>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace {

// The same marks stand in the cells that lack a value and in the notice under the list, so the
// notice points the user to the cells.
const QString KMissing = QStringLiteral("? ? ?");
const QColor KPaymentBackground = ColorFromBgr(0xE5FFE4);
const QColor KOtherPaymentBackground = ColorFromBgr(0xEBFFEB);
// A plan's latest month looked up when the tab follows another ownership.
constexpr double KFarFuture = 3653;

QString MonthText(TDateTime date)
{
    return QDateFromDate(date).toString(QStringLiteral("MM '/' yyyy"));
}

// The look of a payment cell: its currency's colour on the payment tint.
void PaymentLook(const QColor &currencyColor, TCellLook &look)
{
    // Callers pass black as the default colour. Black coming back therefore means that the
    // currency has no colour of its own, and the text colour is left untouched.
    const bool own = currencyColor == QColor(Qt::black);
    look.Background = own ? KPaymentBackground : KOtherPaymentBackground;
    if (!own)
        look.TextColor = currencyColor;
}

} // namespace

TfrmAdvancePlans::TfrmAdvancePlans(QWidget *parent) : TfrmTab(parent)
{
    setObjectName(QStringLiteral("frmAdvancePlans"));
    SetEditing(TEditing::Always);
    SetActionCaptions(QStringLiteral("Nový predpis záloh"), QStringLiteral("Upraviť predpis záloh"),
                      QStringLiteral("Vymazať predpis záloh"));
    // Both builders run before the tool bar and the layout, which use the actions, tbtnFunctions,
    // the search bar and the group box created in them.
    BuildTreeSide();
    BuildEditor();

    QToolBar *toolBar = ActionToolBar(pnlForm, QStringLiteral("tbarAdvancePlans"),
                                      {actnNew, actnEdit, actnDelete, actnPreview, actnPrint});
    // Preview and print share the three report actions; the chosen mode reaches the opener as its
    // argument.
    const TReportMenus menus =
        AddReportMenus(toolBar, {actnPreview, actnPrint},
                       {{actnAdvancePlanFrx, [this](TReportMode mode) { OpenAdvancePlanReport(mode); }},
                        {actnAdvancePlansFrx, [this](TReportMode mode) { OpenAdvancePlansReport(mode); }},
                        {actnAdvancesFrx, [this](TReportMode mode) { OpenAdvancesReport(mode); }}});
    (void)menus;
    toolBar->addWidget(tbtnFunctions);
    tbtnFunctions->setAutoRaise(false);
    // The house tree and the plan share the width by what their lists need;
    // on a narrow screen the plan first.
    ShareWidthByNeeds(LayOutTab(this, toolBar, {SearchBar.shpSearch, vst}, {grpbxAdvancePlan}, 1, 1), vst,
                      vstServiceAdvances);
    tmrRepaint = NewRepaintTimer(this, {grpbxAdvancePlan, pnlOkCancel});

    WatchTree(vst);
    EditorFor(nkAdvancePlan, {grpbxAdvancePlan});
    DeleteQuestion(nkAdvancePlan, QStringLiteral("Naozaj chcete vymazať tento predpis záloh?"));
    // Links the database constraint to the field it concerns, so that a violation can be reported
    // at the date. The text has to match the constraint's name.
    SetConstraintFields({{"UN_ADVANCEPLANS_OWNERID_FROMDATE", &TAdvancePlanRec::FromDate}});
}

void TfrmAdvancePlans::BuildTreeSide()
{
    vst = new TTreeList(pnlForm);
    vst->setObjectName(QStringLiteral("vst"));
    vst->SetColumns({TTreeColumn{QString(), 300}, TTreeColumn{QString(), 110, Qt::AlignRight | Qt::AlignVCenter}});
    // The owners' names take the width the totals leave; a longer name is
    // cut, every plan's total stays in view whole with its currency.
    vst->SetCutFillColumn(0);
    vst->SetFitColumns({1});
    vst->SetHeaderShown(false);
    // Plan rows are not listed because they have no children to expand.
    vst->SetKeepExpandedKinds({nkHouse, nkRoom, nkOwner});
    // The tree stores no texts. It asks RowText for them by the row's kind and index, so the lists
    // must still match the rows whenever the tree is drawn.
    vst->SetOnGetText([this](const TNodeData &data, int column) { return RowText(data, column); });
    vst->SetOnGetLook([this](const TNodeData &data, int column, TCellLook &look) { RowLook(data, column, look); });

    const TReportActions reports = NewReportActions(pnlForm);
    actnPreview = reports.Preview;
    actnPrint = reports.Print;
    actnAdvancePlanFrx = NewAction(pnlForm, "actnAdvancePlanFrx", QStringLiteral("Predpis mesačných záloh"));
    actnAdvancePlansFrx = NewAction(pnlForm, "actnAdvancePlansFrx", QStringLiteral("Sumár predpisov záloh"));
    actnAdvancesFrx = NewAction(pnlForm, "actnAdvancesFrx", QStringLiteral("Podrobný sumár predpisov záloh"));
    // No plan is shown yet, hence the caption for NullDate; ShowRecord puts in the month of the
    // plan it displays.
    actnDeleteAllByDate =
        NewAction(pnlForm, "actnDeleteAllByDate", DeleteAllByDateCaption(NullDate), QStringLiteral("edit-delete"));
    connect(actnDeleteAllByDate, &QAction::triggered, this, &TfrmAdvancePlans::actnDeleteAllByDateExecute);
    actnAdvancePlansWizz =
        NewAction(pnlForm, "actnAdvancePlansWizz", QStringLiteral("Pomocník na vytvorenie predpisov..."));
    connect(actnAdvancePlansWizz, &QAction::triggered, this, &TfrmAdvancePlans::actnAdvancePlansWizzExecute);
    actnAdvPlanMaturity = NewAction(pnlForm, "actnAdvPlanMaturity", QStringLiteral("Splatnosť predpisov záloh..."));
    connect(actnAdvPlanMaturity, &QAction::triggered, this, [this] { ShowAdvPlanMaturities(this); });

    popupFunctions = new QMenu(pnlForm);
    popupFunctions->setObjectName(QStringLiteral("popupFunctions"));
    popupFunctions->addAction(actnAdvancePlansWizz);
    popupFunctions->addAction(actnAdvPlanMaturity);
    tbtnFunctions = FunctionsButton(pnlForm, popupFunctions);
    popupVst = TreePopup(this, vst, QStringLiteral("popupVst"),
                         {actnNew, actnEdit, actnDelete, actnDeleteAllByDate, nullptr, actnPreview, actnPrint, nullptr,
                          actnAdvancePlansWizz});

    SearchBar = MakeSearchBar(pnlForm);
    Search = AttachRoomOwnerSearch(this, vst, Owners, Persons, SearchBar, nkOwner);
    SearchLastNameOnSpace(this, vst, Search, Owners, Persons);
}

void TfrmAdvancePlans::BuildEditor()
{
    grpbxAdvancePlan = new QGroupBox(QStringLiteral("Predpis záloh"), pnlForm);
    grpbxAdvancePlan->setObjectName(QStringLiteral("grpbxAdvancePlan"));
    TFormGrid grid(grpbxAdvancePlan);
    lbOwner = new QLabel(grpbxAdvancePlan);
    lbOwner->setObjectName(QStringLiteral("lbOwner"));
    MakeBold(lbOwner);
    grid.Place(lbOwner, 0, 0, 3);
    dtFromDate = grid.Date("dtFromDate", QStringLiteral("Platný"), KFromMonthFormat, 1);
    lbFromDate = grid.LabelOf(dtFromDate);
    // Creates vstServiceAdvances with the group box as its parent, so it has to run after the box
    // exists and before the tree is placed in the grid.
    BuildLinesTree();
    grid.Place(vstServiceAdvances, 2, 0, 3);

    // Its visibility follows HasMissingInput and is set by ShowLines whenever the lines are shown
    // anew.
    pnlInvalidInputData = new QWidget(grpbxAdvancePlan);
    pnlInvalidInputData->setObjectName(QStringLiteral("pnlInvalidInputData"));
    auto *invalid = new QHBoxLayout(pnlInvalidInputData);
    invalid->setContentsMargins(0, 0, 0, 0);
    auto *fix = new QLabel(QStringLiteral("Najprv opravte:"), pnlInvalidInputData);
    auto *marks = new QLabel(KMissing, pnlInvalidInputData);
    MakeBold(marks);
    marks->setStyleSheet(QStringLiteral("color: %1;").arg(AlertColor.name()));
    invalid->addWidget(fix);
    invalid->addWidget(marks);
    invalid->addStretch(1);
    grid.Place(pnlInvalidInputData, 3, 0, 3);
    grid.Layout()->setColumnStretch(2, 1);
    // Row 2 holds the lines, so the list takes the height left over and the notice below keeps its
    // own.
    grid.Layout()->setRowStretch(2, 1);

    // Binds the picker to FromDate: FForm.Show fills it from the plan, FForm.Read takes the value
    // back when saving.
    FForm.Month(dtFromDate, lbFromDate, &TAdvancePlanRec::FromDate);
    connect(dtFromDate, &QDateEdit::dateChanged, this, &TfrmAdvancePlans::dtFromDateChange);
    BindField(TFieldRef(KServiceAdvancesField), vstServiceAdvances, [] { return QString(); });
}

void TfrmAdvancePlans::BuildLinesTree()
{
    actnEditServiceAdvance = NewAction(pnlForm, "actnEditServiceAdvance", QStringLiteral("Upraviť zálohu"),
                                       QStringLiteral("document-properties"));
    connect(actnEditServiceAdvance, &QAction::triggered, this, &TfrmAdvancePlans::actnEditServiceAdvanceExecute);
    vstServiceAdvances = new TTreeList(grpbxAdvancePlan);
    vstServiceAdvances->setObjectName(QStringLiteral("vstServiceAdvances"));
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    vstServiceAdvances->SetColumns(
        {TTreeColumn{QStringLiteral("Služba"), 150}, TTreeColumn{QStringLiteral("Cena"), 55, right},
         TTreeColumn{QStringLiteral("Množstvo"), 60, right}, TTreeColumn{QStringLiteral("Záloha"), 70, right}});
    // The services' names take the width left free, a longer name cut; the
    // prices and quantities are as wide as they are, the advances and their
    // total whole with their currency.
    vstServiceAdvances->SetCutFillColumn(0);
    vstServiceAdvances->SetFitColumns({1, 2, 3});
    vstServiceAdvances->SetKeepExpandedKinds({nkServiceGroup});
    vstServiceAdvances->SetOnGetText([this](const TNodeData &data, int column) { return LineText(data, column); });
    vstServiceAdvances->SetOnGetLook(
        [this](const TNodeData &data, int column, TCellLook &look) { LineLook(data, column, look); });
    vstServiceAdvances->setMinimumHeight(300);
    // Whether a line may be edited depends on the selected row, so moving through the list has to
    // refresh the actions.
    connect(vstServiceAdvances, &TTreeList::NodeChanged, this, [this] { UpdateControls(); });
    EditRowsWith(vstServiceAdvances, actnEditServiceAdvance);
    TreePopup(this, vstServiceAdvances, QStringLiteral("popupServiceAdvances"), {actnEditServiceAdvance});
}

// FPersonsById is built in Activate. A person that is not found gives an empty name instead of an
// error.
QString TfrmAdvancePlans::PersonName(int32_t personId) const
{
    const TPersonRec *person = FPersonsById.Find(personId);
    return person ? PersonFullName(person->LastName, person->FirstName, person->Title) : QString();
}

// The second column is filled for plans alone; houses, rooms and owners show just a name.
QString TfrmAdvancePlans::RowText(const TNodeData &data, int column) const
{
    switch (data.Kind) {
    case nkHouse:
    case nkEntry:
    case nkRoom:
        return column == 0 ? HouseRowText(data, Entries, Rooms) : QString();
    case nkOwner:
        return column == 0 ? PersonName(Owners[data.Index].PersonId) : QString();
    case nkAdvancePlan: {
        const TAdvancePlanRec &plan = Plans[data.Index];
        if (column == 0)
            return QStringLiteral("Predpis záloh - ") + MonthText(plan.FromDate);
        // A plan without a total leaves the amount empty, and RowLook marks its caption with the
        // alert colour instead.
        if (plan.Payment == NullAmount)
            return QString();
        // Formatted for the plan's own start month, so plans from before and after a currency
        // change each show their own symbol. The trailing spaces keep the amount off the edge.
        return FormatPriceForDate(plan.FromDate, plan.Payment) + QLatin1Char(' ') +
               DualCurrencySymbolForDate(plan.FromDate) + QStringLiteral("   ");
    }
    default:
        return QString();
    }
}

void TfrmAdvancePlans::RowLook(const TNodeData &data, int column, TCellLook &look) const
{
    // House rows are dealt with by the shared helper; true means that the look is set and nothing
    // is left to decide here.
    if (HouseRowLook(data, look, true))
        return;
    if (data.Kind == nkOwner) {
        // An ownership with an end date is drawn as ended, even when that date still lies ahead.
        look.TextColor = Owners[data.Index].ToDate != NullDate ? EndedRowColor : GroupRowTextColor;
    } else if (data.Kind == nkAdvancePlan) {
        const TAdvancePlanRec &plan = Plans[data.Index];
        if (column == 0 && plan.Payment == NullAmount)
            look.TextColor = AlertColor;
        else if (column == 1)
            PaymentLook(CurrencyColorForDate(QColor(Qt::black), plan.FromDate), look);
    }
}

QString TfrmAdvancePlans::LineText(const TNodeData &data, int column) const
{
    switch (data.Kind) {
    case nkServiceGroup:
        return column == 0 ? ServiceGroups[data.Index].Name : QString();
    case nkTotal:
        if (column == 2)
            return QStringLiteral("Spolu:  ");
        return column == 3 ? FormatPriceForPicker(*dtFromDate, PlanTotalShown()) + QLatin1Char(' ') +
                                 DualCurrencySymbolForPicker(*dtFromDate) + QLatin1Char(' ')
                           : QString();
    // The same total as in the row above, shown in the other currency of the transition year.
    case nkDualTotal:
        return column == 3 ? FormatOtherPriceForPicker(*dtFromDate, PlanTotalShown()) + QLatin1Char(' ') +
                                 DualOtherSymbolForPicker(*dtFromDate) + QLatin1Char(' ')
                           : QString();
    // Just these rows go on to the code below, since a total row has the index -1 and a group
    // row's index belongs to ServiceGroups, not to Lines.
    case nkServiceAdvance:
        break;
    default:
        return QString();
    }
    const TServiceAdvanceRec &line = Lines[data.Index];
    switch (column) {
    case 0: {
        TServiceRec service;
        FindServiceById(line.ServiceId, Services, service);
        return service.Name;
    }
    case 1:
        if (line.Price == NullAmount)
            return KMissing;
        // KIndividualPrice is a marker stored in place of a price, so it is shown as a word and
        // never formatted as money.
        return line.Price == KIndividualPrice ? QStringLiteral("Individ")
                                              : FormatUnitPriceForPicker(*dtFromDate, line.Price);
    case 2:
        if (line.EstimatedAmount == NullAmount)
            return KMissing;
        // One missing input blanks the other quantities and the advances of the whole plan. The
        // test for the line's own missing amount comes first, so the marks still appear where the
        // user has to act.
        if (HasMissingInput)
            return QStringLiteral(" ");
        // An estimate left to the user is stored as a marker and shown as 0; LineLook adds the
        // alert colour and, for a consumption, a hint on what to enter.
        return FormatAdvanceAmount(true, line.AdvanceMeasTypeId, line.DecimalPlaces, MeasureTypes, line.MeasuringUnit,
                                   line.EstimatedAmount == KEstimateLeftToUser ? 0 : line.EstimatedAmount);
    default:
        if (HasMissingInput)
            return QStringLiteral(" ");
        return FormatPriceForPicker(*dtFromDate, line.Payment) + QLatin1Char(' ') +
               DualCurrencySymbolForPicker(*dtFromDate) + QLatin1Char(' ');
    }
}

void TfrmAdvancePlans::LineLook(const TNodeData &data, int column, TCellLook &look) const
{
    if (data.Kind == nkServiceGroup) {
        GroupRowLook(look);
        return;
    }
    if (data.Kind == nkTotal || data.Kind == nkDualTotal) {
        if (column == 3) {
            // Black goes in as the default because PaymentLook recognises the plan's own currency
            // by it.
            PaymentLook(data.Kind == nkTotal ? CurrencyColorForPicker(QColor(Qt::black), *dtFromDate)
                                             : OtherCurrencyColorForPicker(QColor(Qt::black), *dtFromDate),
                        look);
            look.Bold = data.Kind == nkTotal;
        }
        return;
    }
    if (data.Kind != nkServiceAdvance)
        return;
    const TServiceAdvanceRec &line = Lines[data.Index];
    if (column == 1) {
        if (line.Price == NullAmount) {
            look.TextColor = AlertColor;
            look.Bold = true;
            look.Hint = QStringLiteral("Zadajte cenu tejto služby v Cenníku služieb.");
        } else if (line.Price == KIndividualPrice) {
            look.TextColor = AlertColor;
            look.Hint = QStringLiteral("Zadajte individuálnu cenu pre každého vlastníka.");
        }
    } else if (column == 2) {
        if (line.EstimatedAmount == NullAmount) {
            look.TextColor = AlertColor;
            // Bold is kept for the case in which the missing amount blocks the plan, as the notice
            // below the list then shows the same bold marks.
            look.Bold = HasMissingInput;
            const TMeasureTypeRec *type = FindFirst(
                MeasureTypes, [&](const TMeasureTypeRec &t) { return t.MeasureTypeId == line.AdvanceMeasTypeId; });
            // The hint sends the user to the rooms, which helps just for measures taken from a
            // room parameter; for other types, or an unknown one, no hint is given.
            if (type && type->Category == mcRoomParameter)
                look.Hint = QStringLiteral("Zadajte parameter \"") + type->Name + QStringLiteral("\" v Priestoroch.");
        } else if (line.EstimatedAmount == KEstimateLeftToUser) {
            look.TextColor = AlertColor;
            if (line.AdvanceMeasTypeId == acConsumption)
                look.Hint = QStringLiteral("Zadajte odhadovanú spotrebu\r\nalebo požadovanú zálohu.");
        }
    } else if (column == 3) {
        // An invalid colour is the default here, so a line in the own currency keeps the tree's
        // normal text colour.
        look.TextColor = CurrencyColorForPicker(QColor(), *dtFromDate);
    }
}

// Adds up the line rows of the tree and passes over groups and totals. It is computed anew each
// time a total is drawn, so after an edited line a repaint is enough to correct both totals.
double TfrmAdvancePlans::PlanTotalShown() const
{
    double total = 0;
    for (TTreeNode node = vstServiceAdvances->First(); node != NoNode; node = vstServiceAdvances->Next(node))
        if (vstServiceAdvances->Data(node).Kind == nkServiceAdvance)
            total += Lines[vstServiceAdvances->Data(node).Index].Payment;
    return total;
}

// Gives -1 for no selection and for a group or total row, so callers have to test it before they
// index Lines.
int TfrmAdvancePlans::SelectedLine() const
{
    const TNodeData *selected = TreeSelectedData(vstServiceAdvances);
    return selected && selected->Kind == nkServiceAdvance ? selected->Index : -1;
}

void TfrmAdvancePlans::Activate()
{
    dtFromDate->SetMaxDate(LastPickableMonth());
    Search->Clear();
    GetEntries(&Entries);
    GetRooms(&Rooms);
    GetOwners(&Owners);
    GetPersons(&Persons);
    // The indexes are built from the lists just read, so they have to follow them; PersonName and
    // LoadRecord look records up through them.
    FOwnersById.Index(Owners);
    FPersonsById.Index(Persons);
    GetServiceGroups(&ServiceGroups);
    GetServices(&Services);
    GetServiceRooms(&ServiceRooms);
    GetMeasureTypes(&MeasureTypes);
    // Remembered before the base class activates the tab, because loading a record overwrites Room
    // and Owner.
    const int32_t shownRoomId = Room.RoomId, shownOwnerId = Owner.OwnerId;
    TfrmTab::Activate();
    // The timer starts when another room or ownership was carried over than the one shown before:
    // ownership 5 shown and 8 carried starts it, 5 and 5 does not. An id of -1 means that nothing
    // was carried.
    if ((CurrentRoomId != -1 && CurrentRoomId != shownRoomId) ||
        (CurrentOwnerId != -1 && CurrentOwnerId != shownOwnerId))
        tmrRepaint->start();
}

void TfrmAdvancePlans::Reload(int SelectId)
{
    SelectId = CarriedSelectId(SelectId, Room.RoomId, Owner.OwnerId, true, CurrentKind);
    if (CurrentKind == nkOwner && SelectId > 0) {
        // Another ownership is followed: its latest plan, else the ownership.
        const int32_t planId = FindAdvancePlanIdAtDate(SelectId, Plans, YearEnd + KFarFuture);
        // Id and kind change together, as a plan's id means nothing among the ownerships.
        // Ownership 8 with the latest plan 31 selects plan 31; without a plan the ownership itself
        // stays selected.
        if (planId > 0) {
            SelectId = planId;
            CurrentKind = nkAdvancePlan;
        }
    }
    ReloadTree(SelectId, [this] {
        // The plans are read here, next to the building of the rows, because each plan row keeps
        // its position in this very list.
        GetAdvancePlans(&Plans);
        // IndexesByRoom groups positions by whichever field it is given, here by ownership and
        // below by room. The rows then find their children without a search through the full list.
        const auto plansByOwner = IndexesByRoom(Plans, &TAdvancePlanRec::OwnerId);
        const auto ownersByRoom = IndexesByRoom(Owners, &TOwnerRec::RoomId);
        AddHouseRows(vst, Entries, Rooms, [&](TTreeNode roomRow, int32_t r) {
            const auto owners = ownersByRoom.find(Rooms[r].RoomId);
            // A room without owners stays in the tree as a row with no children.
            if (owners == ownersByRoom.end())
                return;
            for (int32_t o : owners->second) {
                const TTreeNode ownerRow = vst->AddChild(roomRow, {nkOwner, Owners[o].OwnerId, o});
                if (const auto plans = plansByOwner.find(Owners[o].OwnerId); plans != plansByOwner.end())
                    for (int32_t p : plans->second)
                        vst->AddChild(ownerRow, {nkAdvancePlan, Plans[p].AdvancePlanId, p});
            }
        });
    });
    vst->FullExpand();
}

void TfrmAdvancePlans::LoadRecord()
{
    // Everything is emptied first, so a room row leaves no ownership or plan of the previous row
    // behind. A stored plan counts as complete until its lines are computed again.
    HasMissingInput = false;
    Room = TRoomRec{};
    Owner = TOwnerRec{};
    Plan = TAdvancePlanRec{};
    Lines.clear();
    if (SelectedKey.Index < 0)
        return;
    if (CurrentKind == nkRoom) {
        Room = Rooms[SelectedKey.Index];
        return;
    }
    if (CurrentKind == nkOwner) {
        Owner = Owners[SelectedKey.Index];
    } else if (CurrentKind == nkAdvancePlan) {
        Plan = Plans[SelectedKey.Index];
        // A plan holds just the id of its ownership. The ownership is fetched because the name,
        // the room and a new plan are all taken from Owner.
        if (const TOwnerRec *owner = FOwnersById.Find(Plan.OwnerId))
            Owner = *owner;
        GetServiceAdvances(Plan.AdvancePlanId, &Lines);
    } else {
        return;
    }
    // Reached for ownership and plan rows alike, so Room belongs to Owner in both cases.
    FindRoomById(Owner.RoomId, Rooms, Room);
}

void TfrmAdvancePlans::StoreSelection()
{
    // A plan row carries the ownership it belongs to.
    StoreRoomOwnerSelection(CurrentKind == nkAdvancePlan ? nkOwner : CurrentKind, Room, Owner, Owners, Persons);
}

// Replaces all lines with newly computed ones for the month. Advances entered by hand before the
// call are lost, and HasMissingInput is set for the new lines.
void TfrmAdvancePlans::ComputeLines(TDateTime month)
{
    TPlanLines computed = ComputePlanLines(Owner, month, ServiceRooms, MeasureTypes);
    Lines = std::move(computed.Lines);
    HasMissingInput = computed.HasMissingInput;
}

void TfrmAdvancePlans::NewRecord()
{
    // The ownership of the selected ownership or plan row (LoadRecord has it).
    Plan = NewAdvancePlan(Owner, NewAdvancePlanDate(TodayDate(), dtFromDate->MaxDate()));
    // Uses the month the new plan was given, so the lines and the date shown agree from the start.
    ComputeLines(Plan.FromDate);
    // The selected tree row may still be an ownership, but from here on the editor, the saving and
    // the actions have to treat the record as a plan.
    CurrentKind = nkAdvancePlan;
}

void TfrmAdvancePlans::ShowRecord()
{
    // For other rows the editor keeps its last content; UpdateControls disables it.
    if (CurrentKind != nkAdvancePlan)
        return;
    lbOwner->setText(QLatin1Char(' ') + PersonName(Owner.PersonId) + QLatin1Char(' '));
    FForm.Show(Plan);
    actnDeleteAllByDate->setText(DeleteAllByDateCaption(Plan.FromDate));
    ShowLines();
}

void TfrmAdvancePlans::ShowLines()
{
    vstServiceAdvances->BeginUpdate();
    vstServiceAdvances->Clear();
    AddRowsByServiceGroup(vstServiceAdvances, ServiceGroups, Services, Lines, nkServiceAdvance);
    // Totals are added just when all inputs are known, because a sum over incomplete lines would
    // look like a valid plan. In the transition year a second row gives the other currency.
    if (!HasMissingInput) {
        vstServiceAdvances->AddChild(NoNode, {nkTotal, 0, -1});
        if (IsEuroTransitionYear())
            vstServiceAdvances->AddChild(NoNode, {nkDualTotal, 0, -1});
    }
    vstServiceAdvances->EndUpdate();
    vstServiceAdvances->FullExpand();
    SpanServiceGroupRows(vstServiceAdvances);
    // Selects the first row, as clearing the list dropped the former selection; an empty list has
    // no row to point to.
    if (!TreeIsEmpty(vstServiceAdvances))
        vstServiceAdvances->setCurrentIndex(vstServiceAdvances->Model()->IndexOf(vstServiceAdvances->First()));
    pnlInvalidInputData->setVisible(HasMissingInput);
    // The rows were replaced, so the action for editing a line has to be judged again for the new
    // selection.
    UpdateControls();
}

void TfrmAdvancePlans::dtFromDateChange()
{
    // While the form itself fills the picker, Loading keeps the stored lines from being replaced
    // by computed ones. A date change by the user does recompute them.
    if (Loading || CurrentKind != nkAdvancePlan)
        return;
    // The picker may hold any day of the month, but a plan is computed for the first: 17 May
    // becomes 1 May.
    ComputeLines(StartOfMonth(dtFromDate->Date()));
    ShowLines();
    edChange();
}

void TfrmAdvancePlans::FocusForNew()
{
    if (CurrentKind == nkAdvancePlan)
        dtFromDate->setFocus();
}

void TfrmAdvancePlans::FocusForEdit()
{
    if (CurrentKind == nkAdvancePlan)
        vstServiceAdvances->setFocus();
}

void TfrmAdvancePlans::actnEditServiceAdvanceExecute()
{
    const int index = SelectedLine();
    // The enabled state is tested here too, so that a call that does not come through the action
    // changes nothing in a locked year or while inputs are missing.
    if (index < 0 || !actnEditServiceAdvance->isEnabled())
        return;
    const TServiceAdvanceRec &line = Lines[index];
    TServiceRec service;
    FindServiceById(line.ServiceId, Services, service);
    TdlgServiceAdvance dialog(line, dtFromDate->Date(), service.Name, line.AdvanceMeasTypeId == acConsumption,
                              line.AdvanceMeasTypeId == acIndividualPrice, this);
    // Confirming the dialog without a change is treated like a cancel, so the plan does not become
    // modified.
    if (dialog.exec() != QDialog::Accepted || SameServiceAdvance(dialog.Line, line))
        return;
    // The change goes into Lines alone; the database gets it with the whole plan in SaveRecord.
    Lines[index] = dialog.Line;
    vstServiceAdvances->Repaint();
    edChange();
}

bool TfrmAdvancePlans::SaveRecord()
{
    if (CurrentKind != nkAdvancePlan)
        return false;
    // Tested before the date is read, so the user is first sent to the lines that cannot be
    // computed.
    if (const TCheckResult refusal = CheckAdvancePlan(HasMissingInput))
        return Refuse(vstServiceAdvances, PadMessage(refusal->Reason));
    // The form is read into a copy. If the date is refused or the write fails, Plan keeps its
    // former values.
    TAdvancePlanRec plan = Plan;
    if (const TCheckResult refusal = FForm.Read(plan))
        return Refuse(*refusal);
    // The lines are stored in the order the user sees them, grouped by service group, and not in
    // the order of Lines.
    const TServiceAdvanceList lines = RecordsInTreeOrder(vstServiceAdvances, Lines, nkServiceAdvance);
    // The plan takes its id only once the unit of work is committed.
    const bool written =
        WriteInTransaction([&](TTransaction &tx) { WriteAdvancePlan(tx, plan, lines); },
                           [this](const TDbError &error) {
                               // LoadRecord clears HasMissingInput, so a stored plan can pass the
                               // check above and still hold a line without an amount. The database
                               // then rejects the null, and its text is recognised here and turned
                               // into the same refusal. Other errors return false and are left to
                               // the general handling.
                               if (!error.Text().contains(QStringLiteral("ESTIMATEDAMOUNT, value \"*** null ***\"")))
                                   return false;
                               Refuse(vstServiceAdvances, PadMessage(CheckAdvancePlan(true)->Reason));
                               return true;
                           });
    if (!written)
        return false;
    // The copy now carries the id under which the plan was written, and the reload selects the row
    // by it.
    Plan = plan;
    Reload(Plan.AdvancePlanId);
    return true;
}

void TfrmAdvancePlans::DeleteRecord()
{
    const TAdvancePlanRec plan = Plan;
    // The tree is reloaded just after a successful delete; otherwise the plan stays selected and
    // shown.
    if (WriteInTransaction([&](TTransaction &tx) { DeleteAdvancePlan(&tx, plan); }))
        Reload(ReloadAfterDelete);
}

void TfrmAdvancePlans::actnDeleteAllByDateExecute()
{
    // The month to delete comes from the selected plan, so without one there is nothing to ask
    // about.
    if (CurrentKind != nkAdvancePlan || Plan.FromDate == NullDate)
        return;
    const QString question = QStringLiteral("Naozaj chcete vymazať predpisy záloh   \r\nvšetkým vlastníkom?\r\n\n    "
                                            "Platné od ") +
                             MonthText(Plan.FromDate) + QStringLiteral("   ");
    TMessageRequest request;
    request.Caption = QStringLiteral("Potvrdenie");
    request.Text = question;
    request.Icon = TMsgIcon::Warning;
    request.Buttons = TMsgButtons::YesNo;
    // The deletion reaches the plans of all owners for the month, so a hasty Enter has to end in
    // No.
    request.DefaultButton = TMsgResult::No;
    request.Parent = this;
    if (ShowMessage(request) != TMsgResult::Yes)
        return;
    const TDateTime month = Plan.FromDate;
    // The selected plan is among those deleted, so the reload goes to the first row and does not
    // look for the old one.
    if (WriteInTransaction([&](TTransaction &tx) { DeleteAdvancePlansOfMonth(tx, month); }))
        Reload(ReloadFirstRow);
}

void TfrmAdvancePlans::UpdateControls()
{
    // The base class sets its own state first; the lines below then narrow the shared actions for
    // this tab.
    TfrmTab::UpdateControls();
    const bool locked = IsLockedYear;
    const bool plan = CurrentKind == nkAdvancePlan;
    // An ownership row and a plan row both leave the ownership in Owner, which is what NewRecord
    // needs. A room row does not.
    actnNew->setEnabled(!locked && !Modified && (CurrentKind == nkOwner || plan));
    // SelectedKey is tested besides CurrentKind because NewRecord sets the latter to a plan while
    // the tree may still stand on an ownership.
    actnEdit->setEnabled(!locked && !Modified && plan && SelectedKey.Kind == nkAdvancePlan);
    actnDelete->setEnabled(actnEdit->isEnabled());
    grpbxAdvancePlan->setEnabled(plan && !locked);
    // Reports stay off while an edit is pending or when no plan exists at all.
    const bool reports = !Modified && !Plans.empty();
    for (QAction *action : {actnPreview, actnPrint, actnAdvancePlanFrx, actnAdvancePlansFrx, actnAdvancesFrx})
        action->setEnabled(reports);
    tbtnFunctions->setEnabled(!locked && !Modified);
    // The test of the id leaves out a new plan that is not stored yet.
    actnDeleteAllByDate->setEnabled(!locked && !Modified && plan && Plan.AdvancePlanId > 0);
    actnAdvancePlansWizz->setEnabled(!locked);
    actnAdvPlanMaturity->setEnabled(!locked);
    const int line = SelectedLine();
    // The order of the tests matters: line >= 0 has to hold before Lines is indexed. Just lines
    // with an estimated consumption or an individual price take a value by hand; the others follow
    // from their inputs.
    actnEditServiceAdvance->setEnabled(
        !locked && plan && !HasMissingInput && line >= 0 &&
        (Lines[line].AdvanceMeasTypeId == acConsumption || Lines[line].AdvanceMeasTypeId == acIndividualPrice));
    ShowTreeSearch(*Search, SearchBar);
}

void TfrmAdvancePlans::OpenAdvancePlanReport(TReportMode mode)
{
    const bool planSelected = CurrentKind == nkAdvancePlan;
    // With no plan selected, -1 and NullDate tell the dialog that there is no plan to start from.
    ShowReportDialog<TfrxAdvancePlan>(mode, planSelected ? Plan.AdvancePlanId : -1,
                                      planSelected ? Plan.FromDate : NullDate, this);
}

void TfrmAdvancePlans::OpenAdvancePlansReport(TReportMode mode)
{
    ShowReportDialog<TfrxAdvancePlans>(mode, this);
}

void TfrmAdvancePlans::OpenAdvancesReport(TReportMode mode)
{
    ShowReportDialog<TfrxAdvances>(mode, this);
}

void TfrmAdvancePlans::actnAdvancePlansWizzExecute()
{
    TdlgAdvancePlansWizz wizard(this);
    // The wizard may have added plans, so the tree is built again; -1 names no particular row to
    // select.
    if (wizard.exec() == QDialog::Accepted)
        Reload(-1);
}
