/*
 * Shows the entrances and rooms of the house in a tree and edits the selected one beside it.
 * Reload reads the lists and fills the tree, LoadRecord or NewRecord fills Entry and Room,
 * ShowRecord shows them, and SaveRecord checks and writes through RoomRules. MeasureTypes and
 * ParamCarriers are not read by Reload, so code that changes them must renew them before the tree
 * or the parameter slots are drawn. A parameter is typed into the form only while the room has no
 * value for it; after that it is changed in the dialog behind the slot's button.
 */
#include "house/Rooms.h"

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
#include "core/ui/CarriedSelection.h"
#include "core/ui/Colors.h"
#include "core/ui/ComboHelpers.h"
#include "core/ui/ControlLooks.h"
#include "core/ui/DatePicker.h"
#include "core/ui/FormGrid.h"
#include "core/ui/SearchBar.h"
#include "core/ui/TabLayout.h"
#include "core/ui/TreeSearch.h"
#include "core/ui/WidgetHelpers.h"
#include "core/ui/house/HouseTree.h"
#include "core/ui/house/RecordedMonths.h"
#include "db/Transaction.h"
#include "house/FloorUpDown.h"
#include "house/ImportRoomsCsvDlg.h"
#include "house/RoomParamDlg.h"
#include "house/RoomParamRules.h"
#include "house/RoomParamsDlg.h"
#include "house/RoomsWizzDlg.h"
#include "house/reports/RoomsReportDlg.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <unordered_map>

TfrmRooms::TfrmRooms(QWidget *parent) : TfrmTab(parent)
{
    setObjectName(QStringLiteral("frmRooms"));
    SetEditing(TEditing::Always);
    BuildTreeSide();
    BuildEditor();

    QToolBar *toolBar =
        ActionToolBar(pnlForm, QStringLiteral("tbarRooms"), {actnNew, actnEdit, actnDelete, actnPreview, actnPrint});
    toolBar->addWidget(tbtnFunctions);
    tbtnFunctions->setAutoRaise(false);
    LayOutTab(this, toolBar, {SearchBar.shpSearch, vst}, {grpbxEntry, grpbxRoom, grpbxRoomParams}, 3, 2);
    tmrRepaint = NewRepaintTimer(this, {grpbxEntry, grpbxRoom, grpbxRoomParams, pnlOkCancel});

    WatchTree(vst);
    EditorFor(nkEntry, {grpbxEntry});
    // grpbxEntry is shown with a room too, so the room's entrance can be read there;
    // UpdateControls keeps it disabled then.
    EditorFor(nkRoom, {grpbxEntry, grpbxRoom, grpbxRoomParams});
    DeleteQuestion(nkEntry, QStringLiteral("Naozaj chcete vymazať tento vchod?"));
    DeleteQuestion(nkRoom, QStringLiteral("Naozaj chcete vymazať tento priestor?"));
    SetConstraintFields(RoomConstraintFields());
}

TfrmRooms::~TfrmRooms() = default;

void TfrmRooms::BuildTreeSide()
{
    vst = new TTreeList(pnlForm);
    vst->setObjectName(QStringLiteral("vst"));
    vst->SetKeepExpandedKinds({nkHouse});
    vst->SetOnGetText([this](const TNodeData &data, int) { return RowText(data); });
    // For a room row that HouseRowLook leaves to this code, a missing parameter value comes first:
    // an ended room that lacks one gets the alert colour and the hint, not the colour of ended
    // rooms.
    vst->SetOnGetLook([this](const TNodeData &data, int, TCellLook &look) {
        if (HouseRowLook(data, look, false) || data.Kind != nkRoom)
            return;
        const TRoomRec &room = Rooms[data.Index];
        if (RoomLacksParamValue(room.RoomId, ParamCarriers, ParamValues)) {
            look.TextColor = AlertColor;
            look.Hint = QStringLiteral("Zadajte hodnotu pre Parameter priestoru.");
        } else if (room.ToDate != NullDate) {
            look.TextColor = EndedRowColor;
        }
    });

    const TReportActions reports = NewReportActions(pnlForm, [this](TReportMode mode) { ShowReport(mode); });
    actnPreview = reports.Preview;
    actnPrint = reports.Print;
    actnRoomsWizz = NewAction(pnlForm, "actnRoomsWizz", QStringLiteral("Pomocník na vytvorenie štruktúry..."));
    actnImportRoomsCSV = NewAction(pnlForm, "actnImportRoomsCSV", QStringLiteral("Import štruktúry z CSV..."));
    connect(actnRoomsWizz, &QAction::triggered, this, &TfrmRooms::actnRoomsWizzExecute);
    connect(actnImportRoomsCSV, &QAction::triggered, this, &TfrmRooms::actnImportRoomsCSVExecute);

    popupFunctions = new QMenu(pnlForm);
    popupFunctions->setObjectName(QStringLiteral("popupFunctions"));
    popupFunctions->addAction(actnRoomsWizz);
    popupFunctions->addAction(actnImportRoomsCSV);
    tbtnFunctions = FunctionsButton(pnlForm, popupFunctions);
    popupVst = TreePopup(
        this, vst, QStringLiteral("popupVst"),
        {actnNew, actnEdit, actnDelete, nullptr, actnRoomsWizz, actnImportRoomsCSV, nullptr, actnPreview, actnPrint});

    SearchBar = MakeSearchBar(pnlForm);
    Search = AttachRoomOwnerSearch(this, vst, Owners, Persons, SearchBar);
}

void TfrmRooms::BuildEditor()
{
    grpbxEntry = new QGroupBox(QStringLiteral("Vchod"), pnlForm);
    grpbxEntry->setObjectName(QStringLiteral("grpbxEntry"));
    TFormGrid entry(grpbxEntry);
    edEntryName = entry.Edit("edEntryName", QStringLiteral("Názov"), 0);
    lbEntryName = entry.LabelOf(edEntryName);
    FEntryForm.Text(edEntryName, lbEntryName, &TEntryRec::Name, 20);

    grpbxRoom = new QGroupBox(QStringLiteral("Priestor"), pnlForm);
    grpbxRoom->setObjectName(QStringLiteral("grpbxRoom"));
    TFormGrid room(grpbxRoom);
    cboxRoomType = room.Combo("cboxRoomType", QStringLiteral("Typ"), 0, 0, 2);
    for (int kind : {rtFlat, rtGarage, rtGaragePlace, rtNonResidential})
        ComboAddItem(cboxRoomType, RoomKindFullName(kind), kind);
    edRoomNumber = room.Edit("edRoomNumber", QStringLiteral("Číslo"), 1, 0, 2);
    lbRoomNumber = room.LabelOf(edRoomNumber);
    udFloor = static_cast<QSpinBox *>(room.Field(new TFloorUpDown(QStringLiteral("edFloor"), grpbxRoom), "udFloor",
                                                 QStringLiteral("Podlažie"), 2, 0, 2));
    udFloor->setRange(KMinFloor, KMaxFloor);
    dtFromDate = room.Date("dtFromDate", QStringLiteral("Evidovaný"), KFromMonthFormat, 3, 0, 2);
    chkbxToDate = room.Check("chkbxToDate", QStringLiteral("do"), 4, 1);
    dtToDate = room.Date("dtToDate", QString(), KToMonthEndFormat, 4, 1);
    room.Layout()->setColumnStretch(2, 1);
    // Qt sends clicked for the user's click but not for setChecked, so showing a record with an
    // end date does not propose another end.
    connect(chkbxToDate, &QCheckBox::clicked, this, &TfrmRooms::chkbxToDateClick);

    using R = TRoomRec;
    FRoomForm.ComboId(cboxRoomType, room.LabelOf(cboxRoomType), &R::RoomType)
        .Text(edRoomNumber, lbRoomNumber, &R::Number, 5)
        .Spin(udFloor, room.LabelOf(udFloor), &R::Floor)
        .Month(dtFromDate, room.LabelOf(dtFromDate), &R::FromDate)
        .OpenEnd(chkbxToDate, dtToDate, &R::ToDate);
    BuildRoomParams();
}

// Makes all slots once, still without a type. ShowRoomParams later gives them name, unit, decimals
// and value and hides those left over.
void TfrmRooms::BuildRoomParams()
{
    grpbxRoomParams = new QGroupBox(QStringLiteral("Parametre priestoru"), pnlForm);
    grpbxRoomParams->setObjectName(QStringLiteral("grpbxRoomParams"));
    auto *params = new QVBoxLayout(grpbxRoomParams);
    for (int i = 0; i < RoomParamSlots; ++i) {
        const QString n = QString::number(i + 1);
        pnlRoomParam[i] = new QWidget(grpbxRoomParams);
        pnlRoomParam[i]->setObjectName(QStringLiteral("pnlRoomParam") + n);
        lbRoomParam[i] = new QLabel(pnlRoomParam[i]);
        lbRoomParam[i]->setObjectName(QStringLiteral("lbRoomParam") + n);
        edRoomParam[i] = new QLineEdit(pnlRoomParam[i]);
        edRoomParam[i]->setObjectName(QStringLiteral("edRoomParam") + n);
        btnRoomParam[i] = new QPushButton(QStringLiteral("..."), pnlRoomParam[i]);
        btnRoomParam[i]->setObjectName(QStringLiteral("btnRoomParam") + n);
        btnRoomParam[i]->setFixedWidth(btnRoomParam[i]->fontMetrics().horizontalAdvance(QStringLiteral("....")) + 12);
        lbUnit[i] = new QLabel(pnlRoomParam[i]);
        lbUnit[i]->setObjectName(QStringLiteral("lbUnit") + n);
        auto *row = new QHBoxLayout(pnlRoomParam[i]);
        row->setContentsMargins(0, 0, 0, 0);
        row->addWidget(lbRoomParam[i], 3);
        row->addWidget(edRoomParam[i], 2);
        row->addWidget(btnRoomParam[i]);
        row->addWidget(lbUnit[i], 1);
        params->addWidget(pnlRoomParam[i]);
        // i is captured by value, so each button keeps its own slot. btnRoomParamClick and
        // ShowRoomParams count slots from 1, the arrays from 0.
        connect(btnRoomParam[i], &QPushButton::clicked, this, [this, i] { btnRoomParamClick(i + 1); });
        FParamBindings[i] = std::make_unique<TAmountBinding>(edRoomParam[i], RoomParamValueInput(0));
        // CheckRoomParams refuses with the same field name and index, which ties a refusal to its
        // edit: index 2 belongs to edRoomParam3.
        RegisterField(this, TFieldRef(KRoomParamField, i), *FParamBindings[i], lbRoomParam[i]);
    }
    btnRoomParams = new QPushButton(QStringLiteral("Parametre priestoru..."), grpbxRoomParams);
    btnRoomParams->setObjectName(QStringLiteral("btnRoomParams"));
    params->addWidget(btnRoomParams, 0, Qt::AlignRight);
    connect(btnRoomParams, &QPushButton::clicked, this, &TfrmRooms::btnRoomParamsClick);
}

QString TfrmRooms::RowText(const TNodeData &data) const
{
    switch (data.Kind) {
    case nkHouse:
    case nkEntry:
    case nkRoom:
        return HouseRowText(data, Entries, Rooms, &Owners, &Persons);
    default:
        return QString();
    }
}

// Kept out of Reload, so Activate, the types dialog and the import call it. Carriers that lag
// behind the database would make slots and tree rows miss values that are stored.
void TfrmRooms::ReadTypesAndCarriers()
{
    GetMeasureTypes(&MeasureTypes);
    GetRoomParamMeasures(&ParamCarriers);
}

void TfrmRooms::Activate()
{
    LimitRecordedMonths(dtFromDate, dtToDate);
    Search->Clear();
    ReadTypesAndCarriers();
    // Taken before the base call, after which Room may be another room. The timer starts only when
    // a room is current and it differs from the one held before.
    const int32_t editedRoomId = Room.RoomId;
    TfrmTab::Activate();
    if (CurrentRoomId != -1 && CurrentRoomId != editedRoomId)
        tmrRepaint->start();
}

// Rows refer to Entries and Rooms by position, so the lists and the rows are renewed together.
// ParamValues is read with them because the tree marks rooms that lack a value.
void TfrmRooms::Reload(int SelectId)
{
    SelectId = CarriedSelectId(SelectId, Room.RoomId, -1, false, CurrentKind);
    ReloadTree(SelectId, [this] {
        GetEntries(&Entries);
        GetRooms(&Rooms);
        GetOwners(&Owners);
        GetPersons(&Persons);
        GetRoomParamMeasurements(&ParamValues);
        AddHouseRows(vst, Entries, Rooms);
    });
    vst->FullExpand();
}

// A selected entrance empties Room, while a room also loads the entrance it belongs to, so
// ShowRecord can fill the entrance field in both cases.
void TfrmRooms::LoadRecord()
{
    if (CurrentKind == nkEntry) {
        Entry = Entries[SelectedKey.Index];
        Room = TRoomRec{};
    } else if (CurrentKind == nkRoom) {
        Room = Rooms[SelectedKey.Index];
        FindEntryById(Room.EntryId, Entries, Entry);
    } else {
        Entry = TEntryRec{};
        Room = TRoomRec{};
    }
}

// Selecting an entrance leaves the current room and owner as they were; any other row that is not
// a room, or no row, resets both to -1.
void TfrmRooms::StoreSelection()
{
    if (CurrentKind == nkRoom)
        SetCurrentRoomOwner(Room.RoomId, -1, Owners, Persons);
    else if (CurrentKind != nkEntry)
        SetCurrentRoomOwner(-1, -1, Owners, Persons);
}

// The selection decides what is made: the house or nothing gives an entrance, an entrance gives a
// room in it, and a room gives another room in the same entrance.
void TfrmRooms::NewRecord()
{
    if (SelectedKey.Kind == nkHouse || SelectedKey.Kind == nkNone) {
        Entry = TEntryRec{-1, QString()};
        CurrentKind = nkEntry;
        return;
    }
    const int32_t entryId = SelectedKey.Kind == nkEntry ? SelectedKey.Id : Rooms[SelectedKey.Index].EntryId;
    FindEntryById(entryId, Entries, Entry);
    Room = TRoomRec{};
    // The id -1 makes WriteRoom insert the room, and until then ShowRoomParams shows no values and
    // leaves the slots open for typing.
    Room.RoomId = -1;
    Room.EntryId = Entry.EntryId;
    Room.RoomType = rtFlat;
    Room.FromDate = NewRoomFromDate();
    Room.ToDate = NullDate;
    CurrentKind = nkRoom;
}

void TfrmRooms::ShowRecord()
{
    FEntryForm.Show(Entry);
    if (CurrentKind != nkRoom)
        return;
    ShowRoomParams(-1);
    FRoomForm.Show(Room);
}

// Fills the slots with the room-parameter types in the order of MeasureTypes. With slot -1 each
// value is shown anew, otherwise only that of the given slot, counted from 1, so amounts typed
// into the others stay. With two types i ends at 2, which leaves the first two panels visible and
// hides the rest.
void TfrmRooms::ShowRoomParams(int slot)
{
    int i = 0;
    for (const TMeasureTypeRec &type : MeasureTypes) {
        if (type.Category != mcRoomParameter)
            continue;
        // The editor has six slots; further types are not edited here.
        if (i == RoomParamSlots)
            break;
        RoomParamTypeId[i] = type.MeasureTypeId;
        lbRoomParam[i]->setText(type.Name);
        lbUnit[i]->setText(type.MeasuringUnit);
        FParamBindings[i]->SetDecimals(type.DecimalPlaces);
        if (slot == -1 || slot == i + 1) {
            TMeasureRec carrier;
            FindRoomMeasureOfType(Room.RoomId, type.MeasureTypeId, ParamCarriers, carrier);
            const double value = Room.RoomId > 0 && carrier.MeasureId > 0
                                     ? GetRoomParamValue(carrier.MeasureId, ParamValues)
                                     : NullAmount;
            FParamBindings[i]->ShowValue(value);
            // A slot with a value is read-only and changed through its button; an empty one is
            // typed into and its button stays off. SaveRoom tells first values from stored ones by
            // this read-only state.
            const bool hasValue = value != NullAmount;
            SetEditReadOnly(edRoomParam[i], hasValue);
            btnRoomParam[i]->setEnabled(hasValue);
        }
        ++i;
    }
    for (int k = 0; k < RoomParamSlots; ++k)
        pnlRoomParam[k]->setVisible(k < i);
}

// isHidden looks at the panel itself, whereas isVisible would also be false while the tab or the
// group is not on screen. Counting may stop at the first hidden slot because ShowRoomParams shows
// them without gaps.
int TfrmRooms::VisibleSlots() const
{
    int count = 0;
    while (count < RoomParamSlots && !pnlRoomParam[count]->isHidden())
        ++count;
    return count;
}

void TfrmRooms::FocusForEdit()
{
    if (CurrentKind == nkEntry) {
        edEntryName->setFocus();
        edEntryName->selectAll();
    } else if (CurrentKind == nkRoom) {
        cboxRoomType->setFocus();
    }
}

void TfrmRooms::chkbxToDateClick()
{
    // An end is proposed only when the box gets ticked. edChange runs either way, as unticking
    // changes the record too.
    if (chkbxToDate->isChecked())
        ProposeRecordedEnd(dtFromDate, dtToDate);
    edChange();
}

bool TfrmRooms::SaveRecord()
{
    if (CurrentKind == nkEntry)
        return SaveEntry();
    if (CurrentKind == nkRoom)
        return SaveRoom();
    return false;
}

bool TfrmRooms::SaveEntry()
{
    TEntryRec entry = Entry;
    if (!ReadForm(FEntryForm, entry))
        return false;
    if (const TCheckResult refusal = CheckEntry(entry))
        return Refuse(*refusal);
    if (!WriteInTransaction([&](TTransaction &tx) { WriteEntry(tx, entry); }))
        return false;
    // Entry is replaced only after the write succeeded; the copy then holds the new id, by which
    // Reload selects the entrance.
    Entry = entry;
    Reload(entry.EntryId);
    return true;
}

// Adds one item per visible slot, in slot order, to a list that must come in empty. A position in
// params is then also the slot's index, which CheckRoomParams and SaveRoom depend on. The first
// field that cannot be read ends the reading.
bool TfrmRooms::ReadRoomParams(std::vector<TRoomParamInput> &params)
{
    for (int i = 0; i < VisibleSlots(); ++i) {
        TRoomParamInput param{RoomParamTypeId[i], NullAmount};
        if (const TCheckResult refusal = FParamBindings[i]->ReadValue(param.Value, TFieldRef(KRoomParamField, i)))
            return Refuse(*refusal);
        params.push_back(param);
    }
    if (const TCheckResult refusal = CheckRoomParams(params))
        return Refuse(*refusal);
    return true;
}

bool TfrmRooms::SaveRoom()
{
    TRoomRec room = Room;
    if (!ReadForm(FRoomForm, room))
        return false;
    if (const TCheckResult refusal = CheckRoom(room))
        return Refuse(*refusal);
    std::vector<TRoomParamInput> params;
    if (!ReadRoomParams(params))
        return false;
    // A value the room already has is changed through its history, not here.
    std::vector<TRoomParamInput> firstValues;
    // With three slots of which the second is read-only, items 0 and 2 go into firstValues.
    // WriteRoom inserts whatever it gets, so a stored value passed along would be written a second
    // time.
    for (size_t i = 0; i < params.size(); ++i)
        if (!edRoomParam[i]->isReadOnly())
            firstValues.push_back(params[i]);
    // WriteRoom adds new carriers to this copy, and ParamCarriers takes it over only after
    // success. A failed transaction thus leaves no carriers in memory that the database lacks.
    std::vector<TMeasureRec> carriers = ParamCarriers;
    if (!WriteInTransaction([&](TTransaction &tx) { WriteRoom(tx, room, firstValues, MeasureTypes, carriers); }))
        return false;
    Room = room;
    // Done before Reload, since the tree looks for missing values by ParamCarriers.
    ParamCarriers = std::move(carriers);
    Reload(room.RoomId);
    return true;
}

void TfrmRooms::DeleteRecord()
{
    const bool entry = CurrentKind == nkEntry;
    const TEntryRec deletedEntry = Entry;
    const TRoomRec deletedRoom = Room;
    const bool deleted = WriteInTransaction([&](TTransaction &tx) {
        if (entry)
            DeleteEntry(&tx, deletedEntry);
        else
            DeleteRoom(&tx, deletedRoom);
    });
    if (deleted)
        Reload(ReloadAfterDelete);
}

QString TfrmRooms::InUseSubject() const
{
    return CurrentKind == nkEntry ? QStringLiteral("Vlastník z tohto vchodu")
                                  : QStringLiteral("Vlastník z tohto priestoru");
}

void TfrmRooms::UpdateControls()
{
    TfrmTab::UpdateControls();
    const bool locked = IsLockedYear;
    // The captions follow NewRecord: on the house New makes an entrance, on an entrance or a room
    // it makes a room. The house itself cannot be edited or deleted, so those captions are empty.
    switch (CurrentKind) {
    case nkHouse:
        SetActionCaptions(QStringLiteral("Nový vchod"), QString(), QString());
        break;
    case nkEntry:
        SetActionCaptions(QStringLiteral("Nový priestor"), QStringLiteral("Upraviť vchod"),
                          QStringLiteral("Vymazať vchod"));
        break;
    case nkRoom:
        SetActionCaptions(QStringLiteral("Nový priestor"), QStringLiteral("Upraviť priestor"),
                          QStringLiteral("Vymazať priestor"));
        break;
    default:
        break;
    }
    // The entrance of a shown room is not edited with it.
    grpbxEntry->setEnabled(!locked && CurrentKind == nkEntry);
    actnNew->setEnabled(actnNew->isEnabled() && CurrentKind != nkNone);
    // The wizard and the import end in a reload when accepted, which would replace unsaved input,
    // so they are off while something is modified.
    tbtnFunctions->setEnabled(!locked && !Modified);
    actnRoomsWizz->setEnabled(!locked && !Modified);
    actnImportRoomsCSV->setEnabled(!locked && !Modified);
}

void TfrmRooms::btnRoomParamsClick()
{
    ShowRoomParamTypes(this);
    // The dialog can add, change or delete types together with their carriers, so both lists are
    // read again before the slots are filled from them.
    ReadTypesAndCarriers();
    {
        // The block limits Loading to the refill of the slots, which is not an edit by the user.
        const TFlagScope loading(Loading);
        ShowRoomParams(-1);
    }
    vst->Repaint();
}

// slot counts from 1. Its button is enabled only while the slot has a value, so the room's carrier
// of that type is there to be found.
void TfrmRooms::btnRoomParamClick(int slot)
{
    TMeasureTypeRec type;
    FindMeasureTypeById(RoomParamTypeId[slot - 1], MeasureTypes, type);
    TMeasureRec carrier;
    FindRoomMeasureOfType(Room.RoomId, type.MeasureTypeId, ParamCarriers, carrier);
    ShowRoomParamValues(this, type, carrier);
    // The dialog may have changed the values, and both the slot and the colours of the tree depend
    // on them.
    GetRoomParamMeasurements(&ParamValues);
    {
        const TFlagScope loading(Loading);
        ShowRoomParams(slot);
    }
    vst->Repaint();
    // When the last value was deleted, ShowRoomParams has opened the slot for typing and switched
    // its button off, so the focus goes to the edit for a new first value.
    if (!btnRoomParam[slot - 1]->isEnabled())
        edRoomParam[slot - 1]->setFocus();
}

void TfrmRooms::actnRoomsWizzExecute()
{
    TdlgRoomsWizz dialog(this);
    if (dialog.exec() == QDialog::Accepted) {
        // Reload leaves the carriers alone; without this line the new rooms would have none in
        // memory and their values would not be found.
        GetRoomParamMeasures(&ParamCarriers);
        Reload(ReloadFirstRow);
    }
    vst->Repaint();
}

void TfrmRooms::actnImportRoomsCSVExecute()
{
    TdlgImportRoomsCSV dialog(this);
    if (dialog.exec() == QDialog::Accepted) {
        // An import can make new types as well as carriers, so both are read before the tree is
        // rebuilt.
        ReadTypesAndCarriers();
        Reload(ReloadFirstRow);
    }
    vst->Repaint();
}

void TfrmRooms::ShowReport(TReportMode mode)
{
    // The report is given the lists in memory, so it shows what the last reads brought and nothing
    // that is typed but not saved.
    const TRoomsReportSource source{Entries, Rooms, Owners, Persons, MeasureTypes, ParamCarriers, ParamValues};
    TfrxRooms report(mode, source, this);
    report.exec();
}
