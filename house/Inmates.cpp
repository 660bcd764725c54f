/*
 * Runs the tab that shows inmates under their rooms in a tree and edits one at a time. The lists
 * are read into vectors and the tree rows carry indexes into them, so lists and rows have to be
 * renewed together. A selected row is copied into Inmate, Person, Room and Entry, which the editor
 * shows. Saving works on a further copy, passes it through the checks and one transaction, and
 * then reloads the tree. A new inmate follows the same path with ids of -1.
 */
#include "house/Inmates.h"

#include "core/base/AddressTexts.h"
#include "core/base/Calendar.h"
#include "core/base/Formatting.h"
#include "core/base/RoomKinds.h"
#include "core/report/ReportActions.h"
#include "core/rules/HouseLookups.h"
#include "core/state/OpenedDatabase.h"
#include "core/state/OpenedYear.h"
#include "core/ui/ActionBars.h"
#include "core/ui/BoldFont.h"
#include "core/ui/CarriedSelection.h"
#include "core/ui/Colors.h"
#include "core/ui/ControlLooks.h"
#include "core/ui/DatePicker.h"
#include "core/ui/FormGrid.h"
#include "core/ui/SearchBar.h"
#include "core/ui/TabLayout.h"
#include "core/ui/TreeSearch.h"
#include "core/ui/house/HouseTree.h"
#include "core/ui/house/RecordedMonths.h"
#include "db/Transaction.h"
#include "house/InmateReportDialogs.h"
#include "house/InmateRules.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolBar>
#include <QVBoxLayout>

TfrmInmates::TfrmInmates(QWidget *parent) : TfrmTab(parent)
{
    setObjectName(QStringLiteral("frmInmates"));
    SetEditing(TEditing::Always);
    SetActionCaptions(QStringLiteral("Nový užívateľ"), QStringLiteral("Upraviť užívateľa"),
                      QStringLiteral("Vymazať užívateľa"));
    // The tree side comes first, because it creates the report actions that the tool bar below
    // takes.
    BuildTreeSide();
    BuildEditor();

    QToolBar *toolBar =
        ActionToolBar(pnlForm, QStringLiteral("tbarInmates"), {actnNew, actnEdit, actnDelete, actnPreview, actnPrint});
    // "Náhľad" and "Tlač" drop down the two reports below their buttons.
    const TInmateLists lists{Entries, Rooms, Inmates, Persons};
    const TReportMenus menus = AddReportMenus(
        toolBar, {actnPreview, actnPrint},
        {{actnInmatesFrx, [this, lists](TReportMode mode) { ShowReportDialog<TfrxInmates>(mode, lists, this); }},
         {actnInmateSummaryFrx,
          [this, lists](TReportMode mode) { ShowReportDialog<TfrxInmateSummary>(mode, lists, this); }}});
    tbtnPreview = menus.PreviewButton;
    tbtnPrint = menus.PrintButton;
    popupPreview = menus.Preview;
    popupPrint = menus.Print;

    LayOutTab(this, toolBar, {SearchBar.shpSearch, vst}, {RoomGroup.grpbxRoom, grpbxInmate}, 1, 1);

    WatchTree(vst);
    EditorFor(nkInmate, {grpbxInmate});
    DeleteQuestion(nkInmate, QStringLiteral("Naozaj chcete vymazať tohto užívateľa?"));
}

TfrmInmates::~TfrmInmates() = default;

void TfrmInmates::BuildTreeSide()
{
    vst = new TTreeList(pnlForm);
    vst->setObjectName(QStringLiteral("vst"));
    vst->SetKeepExpandedKinds({nkHouse, nkRoom});
    vst->SetOnGetText([this](const TNodeData &data, int) { return RowText(data); });
    // An inmate with any ToDate gets the colour of ended rows; the date is not compared with
    // today.
    vst->SetOnGetLook([this](const TNodeData &data, int, TCellLook &look) {
        if (!HouseRowLook(data, look, true) && data.Kind == nkInmate && Inmates[data.Index].ToDate != NullDate)
            look.TextColor = EndedRowColor;
    });

    const TReportActions reports = NewReportActions(pnlForm);
    actnPreview = reports.Preview;
    actnPrint = reports.Print;
    actnInmatesFrx = NewAction(pnlForm, "actnInmatesFrx", QStringLiteral("Zoznam užívateľov"));
    actnInmateSummaryFrx = NewAction(pnlForm, "actnInmateSummaryFrx", QStringLiteral("Sumár užívateľov"));
    popupVst = TreePopup(this, vst, QStringLiteral("popupVst"), {actnNew, actnEdit, actnDelete});

    // The search bar has to exist before the search is attached to it and to the tree.
    SearchBar = MakeSearchBar(pnlForm);
    Search = AttachRoomOwnerSearch(this, vst, Owners, Persons, SearchBar);
}

void TfrmInmates::BuildEditor()
{
    RoomGroup = MakeRoomGroup(pnlForm);

    grpbxInmate = new QGroupBox(QStringLiteral("Užívateľ"), pnlForm);
    grpbxInmate->setObjectName(QStringLiteral("grpbxInmate"));
    TFormGrid grid(grpbxInmate);
    auto *heading = new QLabel(QStringLiteral("Osobné údaje "), grpbxInmate);
    heading->setObjectName(QStringLiteral("lbPersonHeading"));
    MakeBold(heading);
    grid.Place(heading, 0, 0, 4);
    edLastName = grid.Edit("edLastName", QStringLiteral("Priezvisko"), 1, 0, 3);
    edFirstName = grid.Edit("edFirstName", QStringLiteral("Meno"), 2);
    edTitle = grid.Edit("edTitle", QStringLiteral("Titul"), 2, 2);
    edPhone = grid.Edit("edPhone", QStringLiteral("Telefón"), 3);
    edMobile = grid.Edit("edMobile", QStringLiteral("Mobil"), 3, 2);
    edEmail = grid.Edit("edEmail", QStringLiteral("E-mail"), 4, 0, 3);
    memNote = grid.Memo("memNote", QStringLiteral("Poznámka"), 5, 0, 3);

    auto *separator = new QFrame(grpbxInmate);
    separator->setFrameShape(QFrame::HLine);
    separator->setFrameShadow(QFrame::Sunken);
    grid.Place(separator, 6, 0, 4);
    dtFromDate = grid.Date("dtFromDate", QStringLiteral("Evidovaný"), KFromMonthFormat, 7);
    chkbxToDate = grid.Check("chkbxToDate", QStringLiteral("do"), 7, 2);
    // No caption of its own: the check box before it already reads "do".
    dtToDate = grid.Date("dtToDate", QString(), KToMonthEndFormat, 7, 2);
    // Qt emits clicked on a user's click and not on setChecked, so showing a record does not
    // propose an end month.
    connect(chkbxToDate, &QCheckBox::clicked, this, &TfrmInmates::chkbxToDateClick);
    chkbxIsOwner = grid.Check("chkbxIsOwner", QStringLiteral("Vlastník"), 8, 1);
    connect(chkbxIsOwner, &QCheckBox::clicked, this, &TfrmInmates::chkbxIsOwnerClick);
    cboxRelationship = grid.Combo("cboxRelationship", QStringLiteral("Vzťah"), 9);
    lbRelationship = grid.LabelOf(cboxRelationship);
    cboxRelationship->setEditable(true);
    // A relationship outside the proposals can be typed, and Enter does not add it to the list.
    cboxRelationship->setInsertPolicy(QComboBox::NoInsert);
    cboxRelationship->addItems(RelationshipProposals());
    grid.Layout()->setColumnStretch(1, 3);
    grid.Layout()->setColumnStretch(3, 2);

    using P = TPersonRec;
    // Each control is bound to a member of the record once; the same binding serves showing and
    // reading, so a new field needs an entry here and no code in ShowRecord or SaveRecord.
    FPersonForm.Text(edLastName, grid.LabelOf(edLastName), &P::LastName, 30)
        .Text(edFirstName, grid.LabelOf(edFirstName), &P::FirstName, 15)
        .Text(edTitle, grid.LabelOf(edTitle), &P::Title, 10)
        .Text(edPhone, grid.LabelOf(edPhone), &P::Phone, 15)
        .Text(edMobile, grid.LabelOf(edMobile), &P::Mobile, 15)
        .Text(edEmail, grid.LabelOf(edEmail), &P::Email, 40)
        .Memo(memNote, grid.LabelOf(memNote), &P::Note, 100);
    using I = TInmateRec;
    FInmateForm.Month(dtFromDate, grid.LabelOf(dtFromDate), &I::FromDate)
        .OpenEnd(chkbxToDate, dtToDate, &I::ToDate)
        .Check(chkbxIsOwner, &I::IsOwner)
        .ComboText(cboxRelationship, lbRelationship, &I::Relationship, 20);
}

// The text of a tree row, computed from the lists whenever the tree asks for it.
QString TfrmInmates::RowText(const TNodeData &data) const
{
    switch (data.Kind) {
    case nkHouse:
    case nkEntry:
    case nkRoom:
        return HouseRowText(data, Entries, Rooms, &Owners, &Persons);
    case nkInmate: {
        const TInmateRec &inmate = Inmates[data.Index];
        // A person that is not found leaves the name empty, and the row still shows what follows
        // it.
        const TPersonRec *person = FPersonsById.Find(inmate.PersonId);
        QString text = person ? PersonFullName(person->LastName, person->FirstName, person->Title) : QString();
        // Being the owner takes precedence over a relationship. The row reads as the name followed
        // by " - vlastník" or, for example, " - syn"; with neither it is the name alone.
        if (inmate.IsOwner)
            text += QStringLiteral(" - vlastník");
        else if (!inmate.Relationship.isEmpty())
            text += QStringLiteral(" - ") + inmate.Relationship;
        return text;
    }
    default:
        return QString();
    }
}

// Entrances and rooms are read here and not in Reload, which builds the tree from them. They are
// therefore read before the base class activates the tab.
void TfrmInmates::Activate()
{
    LimitRecordedMonths(dtFromDate, dtToDate);
    Search->Clear();
    GetEntries(&Entries);
    GetRooms(&Rooms);
    TfrmTab::Activate();
}

void TfrmInmates::Reload(int SelectId)
{
    // The tab's current room and row kind take part in choosing the row to select after the
    // reload.
    SelectId = CarriedSelectId(SelectId, Room.RoomId, -1, false, CurrentKind);
    ReloadTree(SelectId, [this] {
        GetOwners(&Owners);
        GetInmates(&Inmates);
        GetPersons(&Persons);
        // The index has to follow each reading of Persons, because RowText and LoadRecord find the
        // person of an inmate through it.
        FPersonsById.Index(Persons);
        AddHouseRowsWith(vst, Entries, Rooms, Inmates, &TInmateRec::RoomId, nkInmate);
    });
    vst->FullExpand();
}

// Copies the selected row into the record members. They are emptied first, so a row of the
// association or an entrance leaves no inmate, person or room from the previous selection.
void TfrmInmates::LoadRecord()
{
    Inmate = TInmateRec{};
    Person = TPersonRec{};
    Room = TRoomRec{};
    if (CurrentKind == nkRoom) {
        Room = Rooms[SelectedKey.Index];
    } else if (CurrentKind == nkInmate) {
        Inmate = Inmates[SelectedKey.Index];
        if (const TPersonRec *person = FPersonsById.Find(Inmate.PersonId))
            Person = *person;
        FindRoomById(Inmate.RoomId, Rooms, Room);
    }
    FindEntryById(Room.EntryId, Entries, Entry);
}

// Stores the room as the shared selection, or -1 when the row has none. An inmate whose room is
// not in Rooms counts as having none: LoadRecord then leaves Room empty, which the test for an id
// above 0 catches.
void TfrmInmates::StoreSelection()
{
    if (CurrentKind == nkRoom || (CurrentKind == nkInmate && Room.RoomId > 0))
        SetCurrentRoomOwner(Room.RoomId, -1, Owners, Persons);
    else
        SetCurrentRoomOwner(-1, -1, Owners, Persons);
}

void TfrmInmates::NewRecord()
{
    // The room of the selected room row or inmate row (LoadRecord has it).
    Inmate = NewInmate(Room.RoomId, dtFromDate->MaxDate(), TodayDate());
    Person = TPersonRec{};
    // Makes WriteInmate insert a person instead of updating one.
    Person.PersonId = -1;
    // The selected row may be a room; without this, ShowRecord would leave the editor unfilled and
    // SaveRecord would return false.
    CurrentKind = nkInmate;
}

void TfrmInmates::ShowRecord()
{
    ShowRoomGroup(RoomGroup, Entry, Room);
    // The room group above is filled for any row, the inmate's fields only for an inmate.
    if (CurrentKind != nkInmate)
        return;
    FPersonForm.Show(Person);
    FInmateForm.Show(Inmate);
    // An owner has no relationship to the owner, so the field is disabled with its label.
    SetLabelledComboEnabled(lbRelationship, cboxRelationship, !Inmate.IsOwner);
}

// Reads the check box and not Inmate, which keeps its old value until the save.
void TfrmInmates::chkbxIsOwnerClick()
{
    SetLabelledComboEnabled(lbRelationship, cboxRelationship, !chkbxIsOwner->isChecked());
}

void TfrmInmates::chkbxToDateClick()
{
    // Ticking the box proposes an end month; clearing it leaves the date picker as it is. Either
    // way the click is reported as an edit.
    if (chkbxToDate->isChecked())
        ProposeRecordedEnd(dtFromDate, dtToDate);
    edChange();
}

void TfrmInmates::FocusForEdit()
{
    edLastName->setFocus();
    edLastName->selectAll();
}

bool TfrmInmates::SaveRecord()
{
    if (CurrentKind != nkInmate)
        return false;
    // The form is read into a copy, so a refused value or a failed write leaves Inmate and Person
    // as they were.
    TInmateEdit edit{Person, Inmate};
    if (!ReadForm(FPersonForm, edit.Person) || !ReadForm(FInmateForm, edit.Inmate))
        return false;
    // The room is not a field of the form; it comes from the selected row.
    edit.Inmate.RoomId = Room.RoomId;
    if (const TCheckResult refusal = CheckInmate(edit))
        return Refuse(*refusal);
    // WriteInmate puts new ids into edit, which is why the members take it over only after the
    // transaction has succeeded.
    if (!WriteInTransaction([&](TTransaction &tx) { WriteInmate(tx, edit); }))
        return false;
    Inmate = edit.Inmate;
    Person = edit.Person;
    // Selects the stored inmate by its id, which for a new one exists only since the write.
    Reload(Inmate.InmateId);
    return true;
}

void TfrmInmates::DeleteRecord()
{
    // A copy of the record, independent of the member that the reload replaces.
    const TInmateRec inmate = Inmate;
    if (WriteInTransaction([&](TTransaction &tx) { DeleteInmate(&tx, inmate); }))
        Reload(ReloadAfterDelete);
}

void TfrmInmates::UpdateControls()
{
    // The base class sets the general state first; the lines below narrow or override it.
    TfrmTab::UpdateControls();
    const bool roomOrInmate = CurrentKind == nkRoom || CurrentKind == nkInmate;
    RoomGroup.grpbxRoom->setVisible(roomOrInmate);
    // The room is shown for information and is not edited on this tab.
    RoomGroup.grpbxRoom->setEnabled(false);
    // A new inmate needs a room, so the action is available on a room or an inmate row, provided
    // the base class allows it.
    actnNew->setEnabled(actnNew->isEnabled() && roomOrInmate);
    // The reports do not depend on the selected row, so they are enabled whatever the base class
    // has set.
    for (QAction *action : {actnPreview, actnPrint, actnInmatesFrx, actnInmateSummaryFrx})
        action->setEnabled(true);
}
