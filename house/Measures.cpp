/*
 * Keeps the meters of a house: a tree of entries, rooms and their meters beside an editor for the
 * selected meter. Activate loads the tables, Reload builds the rows, LoadRecord turns the selected
 * row into Entry, Room and Meter, and ShowRecord fills the editors; SaveRecord reads them into a
 * copy, checks and writes it and reloads. The rows hold positions in the loaded vectors, so both
 * have to be renewed together. Loading tells the change handlers that code and not the user is
 * setting a control. Units, decimals and the verification dates depend on the chosen type.
 */
#include "house/Measures.h"

#include "core/base/AmountFormat.h"
#include "core/base/Calendar.h"
#include "core/base/FlagScope.h"
#include "core/base/Formatting.h"
#include "core/base/RoomKinds.h"
#include "core/base/StringTable.h"
#include "core/report/ReportActions.h"
#include "core/rules/HouseLookups.h"
#include "core/state/OpenedDatabase.h"
#include "core/state/OpenedYear.h"
#include "core/ui/ActionBars.h"
#include "core/ui/BoldFont.h"
#include "core/ui/CarriedSelection.h"
#include "core/ui/Colors.h"
#include "core/ui/ComboHelpers.h"
#include "core/ui/ControlLooks.h"
#include "core/ui/DatePicker.h"
#include "core/ui/FormGrid.h"
#include "core/ui/MessageBox.h"
#include "core/ui/SearchBar.h"
#include "core/ui/TabLayout.h"
#include "core/ui/TreeSearch.h"
#include "core/ui/WidgetHelpers.h"
#include "core/ui/house/HouseTree.h"
#include "core/ui/house/RecordedMonths.h"
#include "db/Transaction.h"
#include "db/tables/Measurements.h"
#include "house/MeasureTypesDlg.h"
#include "house/MeasurementsDlg.h"
#include "house/MeasuresWizz.h"
#include "house/MeterRules.h"
#include "house/reports/MeasuresReportDlg.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <unordered_map>

namespace {

// A reading typed: at most ten characters, six digits before the comma
// (the column's precision), shown with the type's decimals.
TAmountInput ReadingInput()
{
    // Decimals is left at its default here, since no type is chosen yet when the editors are
    // built; UpdateTypeControls sets it for each type through SetDecimals.
    TAmountInput input;
    input.IntegerDigits = 6;
    input.Limit = 10;
    input.NotANumber = SEnterPositiveNumberOrZero;
    return input;
}

// A picker that shows nothing while it is disabled.
void MaskPicker(TDatePicker *picker, bool masked)
{
    // The date edit's inner line edit is told not to echo, which hides the text but keeps the
    // date, so unmasking shows it again. A picker without such a child is left as it is.
    if (auto *box = picker->findChild<QLineEdit *>())
        box->setEchoMode(masked ? QLineEdit::NoEcho : QLineEdit::Normal);
}

const QString KTypeChangeRefused = QStringLiteral(
    "Typ merača nie je možné zmeniť, lebo tento merač   \r\nje použitý v hromadnom odpočte meračov.\r\n\n"
    "Ak ho chcete napriek tomu zmeniť, vymažte ho\r\na vytvorte nový merač.   ");

} // namespace

TfrmMeasures::TfrmMeasures(QWidget *parent) : TfrmTab(parent)
{
    setObjectName(QStringLiteral("frmMeasures"));
    SetEditing(TEditing::Always);
    SetActionCaptions(QStringLiteral("Nový merač"), QStringLiteral("Upraviť merač"), QStringLiteral("Vymazať merač"));
    // The toolbar, the layout and the repaint timer below take the actions, the search bar and the
    // group boxes as arguments, so both builders have to run before them.
    BuildTreeSide();
    BuildEditor();

    QToolBar *toolBar =
        ActionToolBar(pnlForm, QStringLiteral("tbarMeasures"), {actnNew, actnEdit, actnDelete, actnPreview, actnPrint});
    toolBar->addWidget(tbtnFunctions);
    tbtnFunctions->setAutoRaise(false);
    LayOutTab(this, toolBar, {SearchBar.shpSearch, vst}, {RoomGroup.grpbxRoom, grpbxMeasure}, 3, 2);
    tmrRepaint = NewRepaintTimer(this, {RoomGroup.grpbxRoom, grpbxMeasure, pnlOkCancel});

    WatchTree(vst);
    EditorFor(nkMeter, {RoomGroup.grpbxRoom, grpbxMeasure});
    DeleteQuestion(nkMeter, QStringLiteral("Naozaj chcete vymazať tento merač aj so všetkými jeho stavmi?"));
}

TfrmMeasures::~TfrmMeasures() = default;

void TfrmMeasures::BuildTreeSide()
{
    vst = new TTreeList(pnlForm);
    vst->setObjectName(QStringLiteral("vst"));
    vst->SetKeepExpandedKinds({nkHouse, nkRoom});
    vst->SetOnGetText([this](const TNodeData &data, int) { return RowText(data); });
    vst->SetOnGetLook([this](const TNodeData &data, int, TCellLook &look) {
        if (HouseRowLook(data, look, true) || data.Kind != nkMeter)
            return;
        const TMeasureRec &meter = Meters[data.Index];
        look.Hint = MeterWarnings(meter);
        // A warning outranks the end date: an ended meter that also has a warning is shown in the
        // alert colour, with the reasons as its hint.
        if (!look.Hint.isEmpty())
            look.TextColor = AlertColor;
        else if (meter.ToDate != NullDate)
            look.TextColor = EndedRowColor;
    });

    const TReportActions reports = NewReportActions(pnlForm, [this](TReportMode mode) { ShowReport(mode); });
    actnPreview = reports.Preview;
    actnPrint = reports.Print;
    actnMeasuresWizz = NewAction(pnlForm, "actnMeasuresWizz", QStringLiteral("Pomocník na vytvorenie meračov..."));
    actnDeleteAllByType = NewAction(pnlForm, "actnDeleteAllByType", QStringLiteral("Vymazať všetky merače - Typ"),
                                    QStringLiteral("edit-delete"));
    connect(actnDeleteAllByType, &QAction::triggered, this, &TfrmMeasures::actnDeleteAllByTypeExecute);
    connect(actnMeasuresWizz, &QAction::triggered, this, &TfrmMeasures::actnMeasuresWizzExecute);

    popupFunctions = new QMenu(pnlForm);
    popupFunctions->setObjectName(QStringLiteral("popupFunctions"));
    popupFunctions->addAction(actnMeasuresWizz);
    tbtnFunctions = FunctionsButton(pnlForm, popupFunctions);
    popupVst = TreePopup(this, vst, QStringLiteral("popupVst"),
                         {actnNew, actnEdit, actnDelete, actnDeleteAllByType, nullptr, actnPreview, actnPrint, nullptr,
                          actnMeasuresWizz});

    SearchBar = MakeSearchBar(pnlForm);
    Search = AttachRoomOwnerSearch(this, vst, Owners, Persons, SearchBar);
}

void TfrmMeasures::BuildEditor()
{
    RoomGroup = MakeRoomGroup(pnlForm);

    grpbxMeasure = new QGroupBox(QStringLiteral("Merač"), pnlForm);
    grpbxMeasure->setObjectName(QStringLiteral("grpbxMeasure"));
    TFormGrid grid(grpbxMeasure);
    cboxMeasureType = grid.Combo("cboxMeasureType", QStringLiteral("Typ"), 0, 0, 2);
    lbMeasureType = grid.LabelOf(cboxMeasureType);
    btnMeasureTypes = grid.Button("btnMeasureTypes", QStringLiteral("Typy meračov..."), 0, 3);
    edProductionNr = grid.Edit("edProductionNr", QStringLiteral("Výrob. číslo"), 1, 0, 2);
    lbProductionNr = grid.LabelOf(edProductionNr);
    dtFromDate = grid.Date("dtFromDate", QStringLiteral("Evidovaný"), KFromMonthFormat, 2, 0, 2);
    lbFromDate = grid.LabelOf(dtFromDate);
    chkbxToDate = grid.Check("chkbxToDate", QStringLiteral("do"), 3, 0);
    dtToDate = grid.Date("dtToDate", QString(), KToMonthEndFormat, 3, 0, 2);
    edInitialReading = grid.Edit("edInitialReading", QStringLiteral("Počiat. stav"), 4);
    lbInitialReading = grid.LabelOf(edInitialReading);
    lbMeasuringUnit = new QLabel(grpbxMeasure);
    lbMeasuringUnit->setObjectName(QStringLiteral("lbMeasuringUnit"));
    grid.Place(lbMeasuringUnit, 4, 2);
    btnMeasurements = grid.Button("btnMeasurements", QStringLiteral("Stavy merača..."), 4, 3);
    edFinalReading = grid.Edit("edFinalReading", QStringLiteral("Koneč.stav"), 5);
    lbFinalReading = grid.LabelOf(edFinalReading);
    lbMeasuringUnit2 = new QLabel(grpbxMeasure);
    lbMeasuringUnit2->setObjectName(QStringLiteral("lbMeasuringUnit2"));
    grid.Place(lbMeasuringUnit2, 5, 2);
    chkbxScaleCoeff = grid.Check("chkbxScaleCoeff", QStringLiteral("Koef. merača"), 6, 0);
    edScaleCoeff = new QLineEdit(grpbxMeasure);
    edScaleCoeff->setObjectName(QStringLiteral("edScaleCoeff"));
    grid.Place(edScaleCoeff, 6, 1);
    chkbxPositionCoeff = grid.Check("chkbxPositionCoeff", QStringLiteral("Koef. polohy"), 7, 0);
    edPositionCoeff = new QLineEdit(grpbxMeasure);
    edPositionCoeff->setObjectName(QStringLiteral("edPositionCoeff"));
    grid.Place(edPositionCoeff, 7, 1);
    lbOtherData = new QLabel(QStringLiteral("Ďalšie údaje "), grpbxMeasure);
    lbOtherData->setObjectName(QStringLiteral("lbOtherData"));
    MakeBold(lbOtherData);
    grid.Place(lbOtherData, 8, 0, 4);
    dtVerificationDate =
        grid.Date("dtVerificationDate", QStringLiteral("Dátum overenia"), QStringLiteral("dd.MM.yyyy"), 9);
    lbVerificationDate = grid.LabelOf(dtVerificationDate);
    dtValidUntil =
        grid.Date("dtValidUntil", QStringLiteral("Platnosť overenia"), QStringLiteral("'do' dd.MM.yyyy"), 10);
    lbValidUntil = grid.LabelOf(dtValidUntil);
    dtValidUntil->setCalendarPopup(false); // shown only
    memNote = grid.Memo("memNote", QStringLiteral("Poznámka"), 11, 0, 3);
    lbNote = grid.LabelOf(memNote);
    grid.Layout()->setColumnStretch(2, 1);

    using R = TMeasureRec;
    FForm.Text(edProductionNr, lbProductionNr, &R::ProductionNr, 15)
        .Month(dtFromDate, lbFromDate, &R::FromDate)
        .OpenEnd(chkbxToDate, dtToDate, &R::ToDate)
        .Memo(memNote, lbNote, &R::Note, 100);
    // The type combo refuses some changes itself; the other fields by hand.
    BindField(&R::MeasureTypeId, cboxMeasureType, [this] { return lbMeasureType->text(); });
    connect(cboxMeasureType, &QComboBox::currentIndexChanged, this, &TfrmMeasures::cboxMeasureTypeChange);
    // The coefficients and the two readings are kept apart from FForm, so ShowRecord and
    // SaveRecord have to handle each of them by hand; one added here must be added in both.
    FScaleCoeff = std::make_unique<TCoeffBinding>(chkbxScaleCoeff, edScaleCoeff, KScaleCoeffDecimals, 1.0,
                                                  SEnterPositiveNumberAtMost +
                                                      FormatAmountF(KScaleCoeffDecimals, KMaxScaleCoeff));
    FPositionCoeff = std::make_unique<TCoeffBinding>(chkbxPositionCoeff, edPositionCoeff, KPositionCoeffDecimals, 0.85,
                                                     SEnterPositiveNumberAtMost +
                                                         FormatAmountF(KPositionCoeffDecimals, KMaxPositionCoeff));
    RegisterField(this, &R::ScaleCoeff, *FScaleCoeff, nullptr);
    RegisterField(this, &R::PositionCoeff, *FPositionCoeff, nullptr);
    FInitialReading = std::make_unique<TAmountBinding>(edInitialReading, ReadingInput());
    FFinalReading = std::make_unique<TAmountBinding>(edFinalReading, ReadingInput());
    RegisterField(this, &R::InitialReading, *FInitialReading, lbInitialReading);
    RegisterField(this, &R::FinalReading, *FFinalReading, lbFinalReading);
    // Only tracked, not bound to a field: the picker shows the start date when no verification
    // date is stored, so SaveRecord works out the stored value from both dates.
    TrackEditor(dtVerificationDate);

    // setChecked sends toggled but not clicked. The end month is therefore proposed only when the
    // user clicks, while the visibility of the final reading also follows a box set from code.
    connect(chkbxToDate, &QCheckBox::clicked, this, &TfrmMeasures::chkbxToDateClick);
    connect(chkbxToDate, &QCheckBox::toggled, this, &TfrmMeasures::UpdateFinalReadingControls);
    connect(dtFromDate, &QDateEdit::dateChanged, this, &TfrmMeasures::dtFromDateChange);
    connect(dtVerificationDate, &QDateEdit::dateChanged, this, &TfrmMeasures::UpdateValidUntil);
    dtFromDate->installEventFilter(this);
    connect(btnMeasureTypes, &QPushButton::clicked, this, &TfrmMeasures::btnMeasureTypesClick);
    connect(btnMeasurements, &QPushButton::clicked, this, &TfrmMeasures::btnMeasurementsClick);
    SetDatePickerReadOnly(dtValidUntil, true);
}

QString TfrmMeasures::RowText(const TNodeData &data) const
{
    switch (data.Kind) {
    case nkHouse:
    case nkEntry:
    case nkRoom:
        return HouseRowText(data, Entries, Rooms, &Owners, &Persons);
    case nkMeter: {
        // The name is looked up each time the row's text is asked for and not kept in the row, so
        // a renamed type shows once MeasureTypes is read again and the tree repainted.
        TMeasureTypeRec type;
        FindMeasureTypeById(Meters[data.Index].MeasureTypeId, MeasureTypes, type);
        return type.Name;
    }
    default:
        return QString();
    }
}

TMeasureTypeRec TfrmMeasures::SelectedType() const
{
    TMeasureTypeRec type;
    type.MeasureTypeId = -1;
    FindMeasureTypeById(ComboSelectedId(cboxMeasureType), MeasureTypes, type);
    return type;
}

void TfrmMeasures::FillTypeCombo(int32_t selectId)
{
    // Filling the combo can move its current index and send currentIndexChanged; under Loading,
    // cboxMeasureTypeChange ignores that. Callers that need the units, decimals and verification
    // controls to match must call UpdateTypeControls themselves.
    const TFlagScope loading(Loading);
    FillMeasureTypeComboOfCategory2(cboxMeasureType, selectId, MeasureTypes);
}

void TfrmMeasures::Activate()
{
    LimitRecordedMonths(dtFromDate, dtToDate);
    Search->Clear();
    // Reload reads only the meters afresh and takes these vectors as they are, so they have to be
    // loaded before the base class activates the tab.
    GetEntries(&Entries);
    GetRooms(&Rooms);
    GetOwners(&Owners);
    GetPersons(&Persons);
    GetMeasureTypes(&MeasureTypes);
    FillTypeCombo(-1);
    const int32_t shownRoomId = Room.RoomId;
    TfrmTab::Activate();
    if (CurrentRoomId != -1 && CurrentRoomId != shownRoomId)
        tmrRepaint->start();
}

void TfrmMeasures::Reload(int SelectId)
{
    SelectId = CarriedSelectId(SelectId, Room.RoomId, -1, false, CurrentKind);
    ReloadTree(SelectId, [this] {
        GetMeasures(&Meters);
        // operator[] gives false for a type id that MeasureTypes lacks, so meters of an unknown
        // type get no row, the same as those of another category.
        std::unordered_map<int32_t, bool> isMeterType;
        for (const TMeasureTypeRec &type : MeasureTypes)
            isMeterType[type.MeasureTypeId] = type.Category == mcMeter;
        // Grouped once by room instead of searching Meters for each room. The numbers are
        // positions in the whole of Meters: if the second of three meters is left out, the rows
        // carry 0 and 2, not 0 and 1.
        std::unordered_map<int32_t, std::vector<int32_t>> metersOfRoom;
        for (size_t m = 0; m < Meters.size(); ++m)
            if (isMeterType[Meters[m].MeasureTypeId])
                metersOfRoom[Meters[m].RoomId].push_back(static_cast<int32_t>(m));
        AddHouseRows(vst, Entries, Rooms, [&](TTreeNode room, int32_t r) {
            for (int32_t m : metersOfRoom[Rooms[r].RoomId])
                vst->AddChild(room, {nkMeter, Meters[m].MeasureId, m});
        });
    });
    vst->FullExpand();
}

void TfrmMeasures::LoadRecord()
{
    Meter = TMeasureRec{};
    if (CurrentKind == nkRoom) {
        Room = Rooms[SelectedKey.Index];
    } else if (CurrentKind == nkMeter) {
        Meter = Meters[SelectedKey.Index];
        FindRoomById(Meter.RoomId, Rooms, Room);
    } else {
        Entry = TEntryRec{};
        Room = TRoomRec{};
        return;
    }
    FindEntryById(Room.EntryId, Entries, Entry);
}

void TfrmMeasures::StoreSelection()
{
    if (CurrentKind == nkRoom || CurrentKind == nkMeter)
        SetCurrentRoomOwner(Room.RoomId, -1, Owners, Persons);
    else
        SetCurrentRoomOwner(-1, -1, Owners, Persons);
}

void TfrmMeasures::NewRecord()
{
    // SelectedKey still names the row the user was on: a new meter started from a room goes into
    // that room, one started from another meter goes into that meter's room.
    if (SelectedKey.Kind == nkRoom)
        Room = Rooms[SelectedKey.Index];
    else if (SelectedKey.Kind == nkMeter)
        FindRoomById(Meters[SelectedKey.Index].RoomId, Rooms, Room);
    FindEntryById(Room.EntryId, Entries, Entry);
    Meter = NewMeter(Room.RoomId, DefaultMeterFromDate(TodayDate(), dtFromDate->MaxDate()));
    CurrentKind = nkMeter;
}

void TfrmMeasures::ShowRecord()
{
    if (CurrentKind != nkRoom && CurrentKind != nkMeter)
        return;
    ShowRoomGroup(RoomGroup, Entry, Room);
    if (CurrentKind != nkMeter)
        return;
    // The type comes first: UpdateTypeControls takes the decimals from the combo, and the readings
    // below have to be shown with them. Done later, a type with three decimals could show its
    // readings with the decimals of the meter before.
    ComboSelectId(cboxMeasureType, Meter.MeasureTypeId, true);
    UpdateTypeControls();
    FForm.Show(Meter);
    FScaleCoeff->ShowValue(Meter.ScaleCoeff);
    FPositionCoeff->ShowValue(Meter.PositionCoeff);
    FInitialReading->ShowValue(Meter.InitialReading);
    FFinalReading->ShowValue(Meter.FinalReading);
    UpdateFinalReadingControls();
    dtVerificationDate->SetDate(Meter.VerificationDate != NullDate ? Meter.VerificationDate : Meter.FromDate);
    // Both pickers have to be filled by now, as their dates are compared and not those of the
    // record; a start date shown in place of a missing verification date thus counts as equal.
    FVerificationFollows = dtVerificationDate->Date() == dtFromDate->Date();
    UpdateValidUntil();
}

void TfrmMeasures::UpdateTypeControls()
{
    const TMeasureTypeRec type = SelectedType();
    actnDeleteAllByType->setText(QStringLiteral("Vymazať merače typu ") + cboxMeasureType->currentText());
    if (cboxMeasureType->currentIndex() >= 0) {
        lbMeasuringUnit->setText(type.MeasuringUnit);
        lbMeasuringUnit2->setText(type.MeasuringUnit);
        FInitialReading->SetDecimals(type.DecimalPlaces);
        FFinalReading->SetDecimals(type.DecimalPlaces);
    }
    // A period of 0 years means the type needs no verification: both pickers are disabled and
    // blanked, though they keep their dates.
    const bool verified = type.VerificationPeriod > 0;
    SetLabelledDatePickerEnabled(lbVerificationDate, dtVerificationDate, verified);
    SetLabelEnabled(lbValidUntil, verified);
    dtValidUntil->setEnabled(verified);
    SetDatePickerReadOnly(dtValidUntil, true);
    MaskPicker(dtVerificationDate, !verified);
    MaskPicker(dtValidUntil, !verified);
}

void TfrmMeasures::UpdateValidUntil()
{
    const TDateTime until =
        VerificationValidUntil(dtVerificationDate->Date(), std::max(0, SelectedType().VerificationPeriod));
    dtValidUntil->SetDate(until);
}

void TfrmMeasures::UpdateFinalReadingControls()
{
    // The final reading belongs only to an ended meter; the boxes are hidden, not emptied, which
    // is why SaveRecord clears the value itself.
    const bool ends = chkbxToDate->isChecked();
    for (QWidget *widget : {static_cast<QWidget *>(dtToDate), static_cast<QWidget *>(edFinalReading),
                            static_cast<QWidget *>(lbFinalReading), static_cast<QWidget *>(lbMeasuringUnit2)})
        widget->setVisible(ends);
}

void TfrmMeasures::chkbxToDateClick()
{
    if (chkbxToDate->isChecked())
        ProposeRecordedEnd(dtFromDate, dtToDate);
    UpdateFinalReadingControls();
    edChange();
}

void TfrmMeasures::cboxMeasureTypeChange()
{
    if (Loading)
        return;
    // A new meter or a return to the stored type passes without a query, as && stops early;
    // HasMassReading is asked only for a stored meter given another type.
    if (Meter.MeasureId > 0 && ComboSelectedId(cboxMeasureType) != Meter.MeasureTypeId &&
        HasMassReading(Meter.MeasureId)) {
        {
            // The inner block ends the flag before the message is shown. Without the flag, setting
            // the old type back would run this handler again.
            const TFlagScope loading(Loading);
            ComboSelectId(cboxMeasureType, Meter.MeasureTypeId, true);
        }
        TMessageRequest request;
        request.Caption = QStringLiteral("Zmena zamietnutá");
        request.Text = KTypeChangeRefused;
        request.Icon = TMsgIcon::Warning;
        ShowMessage(request);
        cboxMeasureType->setFocus();
        return;
    }
    UpdateTypeControls();
    UpdateValidUntil();
    edChange();
}

void TfrmMeasures::dtFromDateChange()
{
    // The start date takes the verification date along only if the two were equal when the editing
    // began. With both at 1 March 2024, a change to 1 April moves both; a verification date of 10
    // March stays.
    if (Loading || !FVerificationFollows)
        return;
    dtVerificationDate->SetDate(dtFromDate->Date());
    UpdateValidUntil();
}

bool TfrmMeasures::eventFilter(QObject *watched, QEvent *event)
{
    // Compared on entering the field, since after the first change of the start date the two would
    // differ and the link would be lost.
    if (watched == dtFromDate && event->type() == QEvent::FocusIn)
        FVerificationFollows = dtVerificationDate->Date() == dtFromDate->Date();
    return TfrmTab::eventFilter(watched, event);
}

bool TfrmMeasures::SaveRecord()
{
    if (CurrentKind != nkMeter)
        return false;
    using R = TMeasureRec;
    TMeasureRec meter = Meter;
    meter.RoomId = Room.RoomId;
    meter.MeasureTypeId = ComboSelectedId(cboxMeasureType);
    if (const TCheckResult refusal = FForm.Read(meter))
        return Refuse(*refusal);
    // Each step runs only if none before it refused, so the user hears of the first bad field and
    // not of several.
    TCheckResult refusal = FScaleCoeff->ReadValue(meter.ScaleCoeff, &R::ScaleCoeff);
    if (!refusal)
        refusal = FPositionCoeff->ReadValue(meter.PositionCoeff, &R::PositionCoeff);
    if (!refusal)
        refusal = FInitialReading->ReadValue(meter.InitialReading, &R::InitialReading);
    // The hidden box may still hold a number; a meter without an end is stored without a final
    // reading.
    meter.FinalReading = NullAmount;
    if (!refusal && meter.ToDate != NullDate)
        refusal = FFinalReading->ReadValue(meter.FinalReading, &R::FinalReading);
    if (refusal)
        return Refuse(*refusal);
    meter.VerificationDate = StoredVerificationDate(dtVerificationDate->Date(), dtFromDate->Date());
    const int decimals = SelectedType().DecimalPlaces;
    if (const TCheckResult check = CheckMeter(meter, decimals))
        return Refuse(*check);
    if (!WriteInTransaction([&](TTransaction &tx) { WriteMeter(tx, meter, decimals); }))
        return false;
    Meter = meter;
    Reload(meter.MeasureId);
    return true;
}

void TfrmMeasures::DeleteRecord()
{
    const TMeasureRec meter = Meter;
    if (WriteInTransaction([&](TTransaction &tx) { DeleteMeasure(&tx, meter); }))
        Reload(ReloadAfterDelete);
}

void TfrmMeasures::actnDeleteAllByTypeExecute()
{
    if (CurrentKind != nkMeter)
        return;
    // The type of the loaded meter counts here, not what the combo shows. The deletion reaches
    // beyond the selected room, hence the question with No as its default.
    TMeasureTypeRec type;
    FindMeasureTypeById(Meter.MeasureTypeId, MeasureTypes, type);
    TMessageRequest request;
    request.Caption = SCaptionConfirm;
    request.Text = QStringLiteral("Naozaj chcete vymazať merače tohto typu   \r\nvo všetkých priestoroch?\r\n\n    ") +
                   type.Name + QStringLiteral("   ");
    request.Icon = TMsgIcon::Warning;
    request.Buttons = TMsgButtons::YesNo;
    request.DefaultButton = TMsgResult::No;
    if (ShowMessage(request) != TMsgResult::Yes)
        return;
    const int32_t typeId = type.MeasureTypeId;
    WriteInTransaction([&](TTransaction &tx) { DeleteMeasuresOfType(&tx, typeId); });
    // The selected meter was of this type and is gone if the write succeeded, so there is no id to
    // return to and the first row is selected.
    Reload(ReloadFirstRow);
}

void TfrmMeasures::btnMeasureTypesClick()
{
    const int32_t shownTypeId = ComboSelectedId(cboxMeasureType);
    const int32_t chosenTypeId = ShowMeasureTypes(this, shownTypeId);
    GetMeasureTypes(&MeasureTypes);
    // A meter not yet stored takes the type selected last in the dialog, a stored one keeps the
    // type shown before: with 7 selected there and 3 shown here, the new meter gets 7 and the
    // stored one 3.
    FillTypeCombo(Meter.MeasureId == -1 ? chosenTypeId : shownTypeId);
    // FillTypeCombo silences the change handler, so what it would have done for the controls is
    // done here; a changed unit, number of decimals or period would not show otherwise.
    UpdateTypeControls();
    UpdateValidUntil();
    vst->Repaint();
}

void TfrmMeasures::btnMeasurementsClick()
{
    TMeasureTypeRec type;
    FindMeasureTypeById(Meter.MeasureTypeId, MeasureTypes, type);
    ShowMeasurements(this, type, Meter);
}

void TfrmMeasures::actnMeasuresWizzExecute()
{
    TdlgMeasuresWizz wizard(this);
    wizard.exec();
    // The wizard may have made meter types too.
    GetMeasureTypes(&MeasureTypes);
    FillTypeCombo(-1);
    // MeasureTypes has to be fresh by now: Reload gives no row to a meter whose type it does not
    // find there.
    Reload(ReloadFirstRow);
}

void TfrmMeasures::ShowReport(TReportMode mode)
{
    const TMeasuresReportSource source{Entries, Rooms, Owners, Persons, MeasureTypes, Meters};
    TfrxMeasures report(mode, source, CurrentKind == nkMeter ? Meter.MeasureTypeId : -1, this);
    report.exec();
}

void TfrmMeasures::FocusForEdit()
{
    cboxMeasureType->setFocus();
}

void TfrmMeasures::UpdateControls()
{
    TfrmTab::UpdateControls();
    const bool locked = IsLockedYear;
    const bool roomOrMeter = CurrentKind == nkRoom || CurrentKind == nkMeter;
    // Both are needed: a new meter begun from a room's row has CurrentKind nkMeter but no row of
    // its own yet, so the actions on a stored meter stay off.
    const bool meterRow = CurrentKind == nkMeter && SelectedKey.Kind == nkMeter;
    RoomGroup.grpbxRoom->setVisible(roomOrMeter);
    // A room is chosen in the tree and never edited here, so its group is for reading only.
    RoomGroup.grpbxRoom->setEnabled(false);
    actnNew->setEnabled(actnNew->isEnabled() && (SelectedKey.Kind == nkRoom || SelectedKey.Kind == nkMeter));
    tbtnFunctions->setEnabled(!locked && !Modified);
    actnDeleteAllByType->setEnabled(!locked && !Modified && meterRow);
    actnMeasuresWizz->setEnabled(!locked);
    // The list of readings needs a stored meter with an initial reading; during an edit the button
    // is off, as btnMeasurementsClick passes on the loaded Meter and not the typed values.
    btnMeasurements->setEnabled(!Modified && meterRow && Meter.InitialReading != NullAmount);
}
