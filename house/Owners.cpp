/*
 * Runs the owners tab: a tree of entrances, rooms and ownerships beside an editor for the selected
 * ownership. Reload reads the lists and builds the rows, whose indexes point into those lists;
 * LoadRecord copies the selected row into Room, Owner and Person, and ShowRecord puts these into
 * the editors. SaveRecord takes the opposite path through a separate TOwnerEdit, which CheckOwner
 * judges and WriteOwner stores in one transaction before the tree is read again. An OwnerId of -1
 * marks a new ownership throughout, and the SIPO controls depend on it.
 */
#include "house/Owners.h"

#include "core/base/AddressTexts.h"
#include "core/base/Calendar.h"
#include "core/base/FlagScope.h"
#include "core/base/Formatting.h"
#include "core/base/RoomKinds.h"
#include "core/report/ReportActions.h"
#include "core/rules/HouseLookups.h"
#include "core/state/OpenedDatabase.h"
#include "core/state/OpenedYear.h"
#include "core/ui/ActionBars.h"
#include "core/ui/CarriedSelection.h"
#include "core/ui/Colors.h"
#include "core/ui/ControlLooks.h"
#include "core/ui/DatePicker.h"
#include "core/ui/FormGrid.h"
#include "core/ui/SearchBar.h"
#include "core/ui/TabLayout.h"
#include "core/ui/TreeSearch.h"
#include "core/ui/house/HouseTree.h"
#include "core/ui/house/LastNameSearch.h"
#include "core/ui/house/RecordedMonths.h"
#include "db/Transaction.h"
#include "house/ExportSipoAdvancesDlg.h"
#include "house/ImportOwnersCsvDlg.h"
#include "house/OwnerRules.h"
#include "house/SipoDlg.h"
#include "house/reports/OwnersReportDlg.h"

#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// A single quoted space as the date format makes a picker look empty although it still holds a
// date.
const QString KBlankFormat = QStringLiteral("' '");

TDateTime NextMonth(TDateTime date)
{
    // Going to the first of the month before adding keeps the result on a first day: 31 January
    // gives 1 February, and any day in December gives 1 January.
    return DateFromQDate(QDateFromDate(StartOfMonth(date)).addMonths(1));
}

} // namespace

TfrmOwners::TfrmOwners(QWidget *parent) : TfrmTab(parent)
{
    setObjectName(QStringLiteral("frmOwners"));
    SetEditing(TEditing::Always);
    SetActionCaptions(QStringLiteral("Nový vlastník"), QStringLiteral("Upraviť vlastníka"),
                      QStringLiteral("Vymazať vlastníka"));
    // Both builders run before the rest, because the toolbar, the layout and the editor
    // registration use the actions and widgets they create.
    BuildTreeSide();
    BuildEditor();

    QToolBar *toolBar =
        ActionToolBar(pnlForm, QStringLiteral("tbarOwners"), {actnNew, actnEdit, actnDelete, actnPreview, actnPrint});
    LayOutTab(this, toolBar, {SearchBar.shpSearch, vst}, {RoomGroup.grpbxRoom, grpbxOwner}, 1, 1);

    WatchTree(vst);
    EditorFor(nkOwner, {grpbxOwner});
    DeleteQuestion(nkOwner, QStringLiteral("Naozaj chcete vymazať tohto vlastníka?"));
}

TfrmOwners::~TfrmOwners() = default;

void TfrmOwners::BuildTreeSide()
{
    vst = new TTreeList(pnlForm);
    vst->setObjectName(QStringLiteral("vst"));
    vst->SetKeepExpandedKinds({nkHouse, nkRoom});
    vst->SetOnGetText([this](const TNodeData &data, int) { return RowText(data); });
    // Rows that HouseRowLook has styled are left alone; among the others, an ownership with an end
    // date is drawn in the colour of ended rows.
    vst->SetOnGetLook([this](const TNodeData &data, int, TCellLook &look) {
        if (!HouseRowLook(data, look, true) && data.Kind == nkOwner && Owners[data.Index].ToDate != NullDate)
            look.TextColor = EndedRowColor;
    });

    const TReportActions reports = NewReportActions(pnlForm, [this](TReportMode mode) { ShowReport(mode); });
    actnPreview = reports.Preview;
    actnPrint = reports.Print;
    actnExportSipo = NewAction(pnlForm, "actnExportSipo", QStringLiteral("Exportovať SIPO..."));
    // The lists are reached through this when the action runs, so the export gets their current
    // contents and not those at construction.
    connect(actnExportSipo, &QAction::triggered, this,
            [this] { ShowSipoAdvancesExport(this, Entries, Rooms, Owners, Persons, Sipos); });
    actnImportOwnersCSV = NewAction(pnlForm, "actnImportOwnersCSV", QStringLiteral("Import vlastníkov z CSV..."));
    connect(actnImportOwnersCSV, &QAction::triggered, this, &TfrmOwners::actnImportOwnersCSVExecute);
    // The owner-change helper is offered by no action of its own.
    actnChangeOwner = NewAction(pnlForm, "actnChangeOwner", QStringLiteral("Pomocník na zmenu vlastníka..."));
    actnChangeOwner->setEnabled(false);
    popupVst = TreePopup(this, vst, QStringLiteral("popupVst"),
                         {actnNew, actnEdit, actnDelete, nullptr, actnChangeOwner, actnImportOwnersCSV, actnExportSipo,
                          nullptr, actnPreview, actnPrint});

    // The order matters: the search is attached to the finished bar, and the search by last name
    // then needs Search.
    SearchBar = MakeSearchBar(pnlForm);
    Search = AttachRoomOwnerSearch(this, vst, Owners, Persons, SearchBar, nkOwner);
    SearchLastNameOnSpace(this, vst, Search, Owners, Persons);
}

void TfrmOwners::BuildEditor()
{
    RoomGroup = MakeRoomGroup(pnlForm);

    grpbxOwner = new QGroupBox(QStringLiteral("Vlastník"), pnlForm);
    grpbxOwner->setObjectName(QStringLiteral("grpbxOwner"));
    TFormGrid grid(grpbxOwner);
    edLastName = grid.Edit("edLastName", QStringLiteral("Priezvisko"), 0, 0, 3);
    lbLastName = grid.LabelOf(edLastName);
    edFirstName = grid.Edit("edFirstName", QStringLiteral("Meno"), 1);
    edTitle = grid.Edit("edTitle", QStringLiteral("Titul"), 1, 2);
    edPhone = grid.Edit("edPhone", QStringLiteral("Telefón"), 2);
    edMobile = grid.Edit("edMobile", QStringLiteral("Mobil"), 2, 2);
    edEmail = grid.Edit("edEmail", QStringLiteral("E-mail"), 3, 0, 3);
    memNote = grid.Memo("memNote", QStringLiteral("Poznámka"), 4, 0, 3);
    // Two lines hold the note's hundred characters.
    memNote->setFixedHeight(memNote->fontMetrics().lineSpacing() * 2 + 12);

    // The address's check box shares its row with the representative, so
    // that the whole editor fits a laptop's screen.
    chkbxAddress = grid.Check("chkbxAddress", QStringLiteral("Korešpondenčná adresa"), 5, 0, 2);
    edProxy = grid.Edit("edProxy", QStringLiteral("Zástupca"), 5, 2);
    edStreet = grid.Edit("edStreet", QStringLiteral("Ulica"), 6);
    edStreetNr = grid.Edit("edStreetNr", QStringLiteral("Číslo"), 6, 2);
    edCity = grid.Edit("edCity", QStringLiteral("Mesto"), 7);
    edZip = grid.Edit("edZip", QStringLiteral("PSČ"), 7, 2);
    lbProxy = grid.LabelOf(edProxy);
    lbStreet = grid.LabelOf(edStreet);
    lbStreetNr = grid.LabelOf(edStreetNr);
    lbCity = grid.LabelOf(edCity);
    lbZip = grid.LabelOf(edZip);
    // The check boxes are connected by clicked, which setChecked does not emit. Code that ticks a
    // box, as ShowRecord does, must therefore update the dependent controls itself.
    connect(chkbxAddress, &QCheckBox::clicked, this, &TfrmOwners::chkbxAddressClick);

    auto *separator = new QFrame(grpbxOwner);
    separator->setFrameShape(QFrame::HLine);
    separator->setFrameShadow(QFrame::Sunken);
    grid.Place(separator, 8, 0, 4);
    dtFromDate = grid.Date("dtFromDate", QStringLiteral("Evidovaný"), KFromMonthFormat, 9);
    chkbxToDate = grid.Check("chkbxToDate", QStringLiteral("do"), 9, 2);
    // Has no caption of its own, as the check box "do" stands in the label's place.
    dtToDate = grid.Date("dtToDate", QString(), KToMonthEndFormat, 9, 2);
    connect(chkbxToDate, &QCheckBox::clicked, this, &TfrmOwners::chkbxToDateClick);
    edVarSymbol = grid.Edit("edVarSymbol", QStringLiteral("Var. symbol"), 10);
    edAccountNr = grid.Edit("edAccountNr", QStringLiteral("Číslo účtu"), 11);
    edBankCode = grid.Edit("edBankCode", QStringLiteral("/"), 11, 2);
    // One SIPO row: a new owner's entry into SIPO or an owner's SIPO state
    // (never both), then the payer number.
    constexpr int KSipoRow = 12;
    edSipoNumber = grid.Edit("edSipoNumber", QStringLiteral("EČP"), KSipoRow, 2);
    lbSipoNumber = grid.LabelOf(edSipoNumber);

    chkbxSipo = grid.Check("chkbxSipo", QStringLiteral("SIPO"), KSipoRow, 0);
    dtSipoFromDate = new TDatePicker(KBlankFormat, grpbxOwner);
    dtSipoFromDate->setObjectName(QStringLiteral("dtSipoFromDate"));
    grid.Place(dtSipoFromDate, KSipoRow, 1);
    connect(chkbxSipo, &QCheckBox::clicked, this, &TfrmOwners::chkbxSipoClick);
    // The read-only text and its button share one container, so that UpdateSipoControls can hide
    // or show them together.
    auto *sipoState = new QWidget(grpbxOwner);
    edSipo = new QLineEdit(sipoState);
    edSipo->setObjectName(QStringLiteral("edSipo"));
    edSipo->setReadOnly(true);
    btnSipo = new QPushButton(QStringLiteral("..."), sipoState);
    btnSipo->setObjectName(QStringLiteral("btnSipo"));
    btnSipo->setFixedWidth(btnSipo->fontMetrics().horizontalAdvance(QStringLiteral("....")) + 12);
    btnSipo->setAutoDefault(false);
    auto *sipoRow = new QHBoxLayout(sipoState);
    sipoRow->setContentsMargins(0, 0, 0, 0);
    sipoRow->addWidget(edSipo, 1);
    sipoRow->addWidget(btnSipo);
    grid.Field(sipoState, "pnlSipo", QStringLiteral("SIPO"), KSipoRow);
    lbSipo = grid.LabelOf(sipoState);
    lbSipo->setObjectName(QStringLiteral("lbSipo"));
    connect(btnSipo, &QPushButton::clicked, this, &TfrmOwners::btnSipoClick);
    grid.Layout()->setColumnStretch(1, 3);
    grid.Layout()->setColumnStretch(3, 2);
    grid.Layout()->setVerticalSpacing(4);

    using P = TPersonRec;
    // These bindings serve both directions: Show fills the editors from a record, and ReadForm in
    // SaveRecord fills a record from the editors. A new field needs its binding here to be shown
    // and saved.
    FPersonForm.Text(edLastName, lbLastName, &P::LastName, 30)
        .Text(edFirstName, grid.LabelOf(edFirstName), &P::FirstName, 15)
        .Text(edTitle, grid.LabelOf(edTitle), &P::Title, 10)
        .Text(edPhone, grid.LabelOf(edPhone), &P::Phone, 15)
        .Text(edMobile, grid.LabelOf(edMobile), &P::Mobile, 15)
        .Text(edEmail, grid.LabelOf(edEmail), &P::Email, 40)
        .Memo(memNote, grid.LabelOf(memNote), &P::Note, 100)
        .Text(edProxy, lbProxy, &P::Proxy, 30)
        .Text(edStreet, lbStreet, &P::Street, 30)
        .Text(edStreetNr, lbStreetNr, &P::StreetNr, 8)
        .Text(edCity, lbCity, &P::City, 20)
        .Text(edZip, lbZip, &P::ZIP, 5);
    FOwnerForm.Month(dtFromDate, grid.LabelOf(dtFromDate), &TOwnerRec::FromDate)
        .OpenEnd(chkbxToDate, dtToDate, &TOwnerRec::ToDate)
        .Text(edVarSymbol, grid.LabelOf(edVarSymbol), &TOwnerRec::VarSymbol, 10);
    // Kept apart from FOwnerForm although both fill a TOwnerRec, so that SaveRecord can leave it
    // unread while the number is hidden and the stored value survives.
    FSipoNumberForm.Text(edSipoNumber, lbSipoNumber, &TOwnerRec::SipoNumber, 10);
    // The bank code's label is the "/" between the two parts; a refusal
    // names the field (the first binding of a field gives its caption).
    BindField(&TOwnerBankAccountRec::BankCode, edBankCode, [] { return QStringLiteral("Kód banky"); });
    FAccountForm.Text(edAccountNr, grid.LabelOf(edAccountNr), &TOwnerBankAccountRec::AccountNr, 20, 17)
        .Text(edBankCode, nullptr, &TOwnerBankAccountRec::BankCode, 4);
    // These three belong to no form, so they are registered for change tracking separately. The
    // casts give the braced list the single element type that the loop needs.
    for (QWidget *editor : {static_cast<QWidget *>(chkbxAddress), static_cast<QWidget *>(chkbxSipo),
                            static_cast<QWidget *>(dtSipoFromDate)})
        TrackEditor(editor);
}

QString TfrmOwners::RowText(const TNodeData &data) const
{
    switch (data.Kind) {
    case nkHouse:
    case nkEntry:
    case nkRoom:
        return HouseRowText(data, Entries, Rooms);
    case nkOwner: {
        // An ownership whose person is not found gets an empty text, and the row stays in the
        // tree.
        const TPersonRec *person = FPersonsById.Find(Owners[data.Index].PersonId);
        return person ? PersonFullName(person->LastName, person->FirstName, person->Title) : QString();
    }
    default:
        return QString();
    }
}

void TfrmOwners::Activate()
{
    LimitRecordedMonths(dtFromDate, dtToDate);
    // Takes over the limit of dtFromDate, so it has to follow the line that sets the recorded
    // months.
    dtSipoFromDate->SetMaxDate(dtFromDate->MaxDate());
    Search->Clear();
    // Reload builds the tree from the entrances and rooms without reading them, so both lists have
    // to be filled before it runs. Changes made to them elsewhere show up only at the next
    // activation.
    GetEntries(&Entries);
    GetRooms(&Rooms);
    TfrmTab::Activate();
    // IsSipoUsed may have changed while the tab was not shown.
    const TFlagScope loading(Loading);
    UpdateSipoControls();
}

void TfrmOwners::Reload(int SelectId)
{
    // Uses the Room, Owner and CurrentKind still held from before the reload, so it has to run
    // before anything replaces them.
    SelectId = CarriedSelectId(SelectId, Room.RoomId, Owner.OwnerId, true, CurrentKind);
    // The lists are refilled and the rows added in one step, since each ownership row keeps an
    // index into Owners. Refilling a list alone could leave rows pointing at the wrong record.
    ReloadTree(SelectId, [this] {
        GetOwners(&Owners);
        GetPersons(&Persons);
        GetOwnerBankAccounts(&BankAccounts);
        GetSipos(&Sipos);
        // The index has to be rebuilt whenever Persons is read again, because RowText and
        // LoadRecord find the person through it.
        FPersonsById.Index(Persons);
        AddHouseRowsWith(vst, Entries, Rooms, Owners, &TOwnerRec::RoomId, nkOwner);
    });
    vst->FullExpand();
}

void TfrmOwners::LoadRecord()
{
    // Clearing first means that a row of the house or of an entrance leaves no earlier owner or
    // room behind, and that a room row leaves Owner and Person empty.
    Owner = TOwnerRec{};
    Person = TPersonRec{};
    Room = TRoomRec{};
    if (CurrentKind == nkRoom) {
        Room = Rooms[SelectedKey.Index];
    } else if (CurrentKind == nkOwner) {
        Owner = Owners[SelectedKey.Index];
        if (const TPersonRec *person = FPersonsById.Find(Owner.PersonId))
            Person = *person;
        // An ownership row brings its room along, which NewRecord needs to add another ownership
        // to the same room.
        FindRoomById(Owner.RoomId, Rooms, Room);
    }
    FindEntryById(Room.EntryId, Entries, Entry);
}

void TfrmOwners::StoreSelection()
{
    StoreRoomOwnerSelection(CurrentKind, Room, Owner, Owners, Persons);
}

void TfrmOwners::NewRecord()
{
    // The room of the selected room row or owner row (LoadRecord has it).
    Owner = NewOwnership(Room, dtFromDate->MaxDate(), TodayDate());
    Person = TPersonRec{};
    // Makes WriteOwner insert a person; a new ownership never reuses the person of the row it was
    // started from.
    Person.PersonId = -1;
    // The selected row may be a room, but ShowRecord and SaveRecord handle only nkOwner.
    CurrentKind = nkOwner;
}

void TfrmOwners::ShowRecord()
{
    ShowRoomGroup(RoomGroup, Entry, Room);
    if (CurrentKind != nkOwner)
        return;
    FPersonForm.Show(Person);
    FOwnerForm.Show(Owner);
    FSipoNumberForm.Show(Owner);
    TOwnerBankAccountRec account;
    FindOwnerBankAccount(Owner.OwnerId, BankAccounts, account);
    // A new ownership starts with an empty account, whatever the lookup returned for its id of -1.
    if (account.OwnerBankAccountId == -1 || Owner.OwnerId == -1)
        account = TOwnerBankAccountRec{};
    FAccountForm.Show(account);
    // No flag is stored for the address, so a filled town stands for it. CheckOwner requires the
    // town when the box is ticked, and WriteOwner empties the fields when it is not, which keeps
    // the box right at the next display.
    chkbxAddress->setChecked(!Person.City.isEmpty());
    UpdateAddressControls();
    // A tick left over from an earlier new ownership must not enter this one into SIPO.
    // UpdateSipoControls reads the box, so this comes before it.
    if (Owner.OwnerId == -1)
        chkbxSipo->setChecked(false);
    UpdateSipoControls();
}

void TfrmOwners::UpdateAddressControls()
{
    // Only the tick decides what is saved: text remaining in the disabled editors is dropped by
    // WriteOwner.
    const bool on = chkbxAddress->isChecked();
    SetLabelledEditEnabled(lbProxy, edProxy, on);
    SetLabelledEditEnabled(lbStreet, edStreet, on);
    SetLabelledEditEnabled(lbStreetNr, edStreetNr, on);
    SetLabelledEditEnabled(lbCity, edCity, on);
    SetLabelledEditEnabled(lbZip, edZip, on);
}

// Picks one of three states. Without SIPO everything is hidden; with it, a new ownership gets the
// check box and the starting month, and a stored one gets the text of its last period and the
// button. It reads dtFromDate and the tick, so the owner's form has to be shown first.
void TfrmOwners::UpdateSipoControls()
{
    const bool used = IsSipoUsed;
    const bool isNew = Owner.OwnerId == -1;
    TSipoRec last;
    FindLastSipoOfOwner(isNew ? -1 : Owner.OwnerId, Sipos, last);
    const bool offered = used && isNew;
    chkbxSipo->setVisible(offered);
    dtSipoFromDate->setVisible(offered);
    // Unticking here also takes the branch below that blanks the month, and stops a hidden tick
    // from counting later.
    if (!offered)
        chkbxSipo->setChecked(false);
    const bool ticked = chkbxSipo->isChecked();
    if (ticked) {
        dtSipoFromDate->SetFormat(KFromMonthFormat);
        // Proposes the month after the ownership begins: one recorded from March joins in April.
        // Each run with the box ticked sets this again, replacing a month chosen by hand.
        dtSipoFromDate->SetDate(NextMonth(dtFromDate->Date()));
    } else {
        dtSipoFromDate->SetFormat(KBlankFormat);
    }
    SetDatePickerReadOnly(dtSipoFromDate, !ticked);
    for (QWidget *widget : {static_cast<QWidget *>(lbSipo), edSipo->parentWidget()})
        widget->setVisible(used && !isNew);
    edSipo->setText(SipoPeriodText(last));
    const bool included = last.SipoId != -1 && last.IsSipo;
    // The payer number is shown for an owner whose last SIPO row includes him, or for a new one
    // with the box ticked. An owner whose last row ends the inclusion does not see it, and
    // SaveRecord then neither reads nor checks it.
    const bool numberShown = used && (included || (offered && ticked));
    lbSipoNumber->setVisible(numberShown);
    edSipoNumber->setVisible(numberShown);
}

void TfrmOwners::chkbxAddressClick()
{
    UpdateAddressControls();
}

void TfrmOwners::chkbxToDateClick()
{
    // Only ticking needs a proposed month, but both ticking and unticking alter the ownership's
    // end, so the change is reported either way.
    if (chkbxToDate->isChecked())
        ProposeRecordedEnd(dtFromDate, dtToDate);
    edChange();
}

void TfrmOwners::chkbxSipoClick()
{
    UpdateSipoControls();
}

void TfrmOwners::FocusForEdit()
{
    edLastName->setFocus();
    edLastName->selectAll();
}

bool TfrmOwners::SaveRecord()
{
    if (CurrentKind != nkOwner)
        return false;
    // Everything is collected in a copy, so a refused or failed save leaves Owner and Person as
    // they were loaded.
    TOwnerEdit edit;
    edit.Person = Person;
    edit.Owner = Owner;
    edit.RoomType = Room.RoomType;
    edit.HasAddress = chkbxAddress->isChecked();
    // isHidden tells whether the control itself was hidden, while isVisible would also be false
    // when only a parent is not on screen.
    edit.SipoNumberShown = !edSipoNumber->isHidden();
    edit.JoinsSipo = !chkbxSipo->isHidden() && chkbxSipo->isChecked();
    edit.SipoFromDate = dtSipoFromDate->Date();
    // Stops at the first form that cannot be read. When the payer number is skipped, edit.Owner
    // still carries the stored one copied above.
    if (!ReadForm(FPersonForm, edit.Person) || !ReadForm(FOwnerForm, edit.Owner) ||
        (edit.SipoNumberShown && !ReadForm(FSipoNumberForm, edit.Owner)) || !ReadForm(FAccountForm, edit.Account))
        return false;
    if (const TCheckResult refusal = CheckOwner(edit))
        return Refuse(*refusal);
    if (!WriteInTransaction([&](TTransaction &tx) { WriteOwner(tx, edit); }))
        return false;
    // WriteOwner has put the new ids into the edit. Owner has to take them before Reload, which is
    // given the id to select and also passes Owner.OwnerId on.
    Owner = edit.Owner;
    Person = edit.Person;
    Reload(Owner.OwnerId);
    return true;
}

void TfrmOwners::DeleteRecord()
{
    const TOwnerRec owner = Owner;
    // The tree is read again only when the transaction succeeded; otherwise the selection and the
    // editor stay as they are.
    if (WriteInTransaction([&](TTransaction &tx) { DeleteOwner(&tx, owner); }))
        Reload(ReloadAfterDelete);
}

QString TfrmOwners::InUseSubject() const
{
    return QStringLiteral("Tento vlastník");
}

void TfrmOwners::UpdateControls()
{
    // The base class goes first, because the line for actnNew below only narrows the state found
    // there: a new ownership also needs a room, so a house or entrance row disables it.
    TfrmTab::UpdateControls();
    const bool roomOrOwner = CurrentKind == nkRoom || CurrentKind == nkOwner;
    RoomGroup.grpbxRoom->setVisible(roomOrOwner);
    RoomGroup.grpbxRoom->setEnabled(false);
    actnNew->setEnabled(actnNew->isEnabled() && roomOrOwner);
    // Independent of the selected row, but the import ends in a reload, which would discard a
    // change still open in the editor.
    actnImportOwnersCSV->setEnabled(!IsLockedYear && !Modified);
    actnExportSipo->setEnabled(IsSipoUsed);
}

void TfrmOwners::btnSipoClick()
{
    // A new ownership has no id yet to which SIPO rows could belong.
    if (Owner.OwnerId <= 0)
        return;
    ShowSipoDialog(this, Owner, Persons);
    // Only the SIPO rows are read again, not the whole tree, so unsaved changes in the other
    // editors are kept.
    GetSipos(&Sipos);
    {
        // Loading is set just for this block, while code and not the user changes the controls.
        const TFlagScope loading(Loading);
        UpdateSipoControls();
    }
    vst->Repaint();
}

void TfrmOwners::ShowReport(TReportMode mode)
{
    TfrxOwners report(mode, this);
    report.exec();
}

void TfrmOwners::actnImportOwnersCSVExecute()
{
    TdlgImportOwnersCSV dialog(this);
    // An accepted import may have added owners and persons, so the lists are read again and the
    // selection goes to the first row; after a cancelled one the selection stays.
    if (dialog.exec() == QDialog::Accepted)
        Reload(ReloadFirstRow);
    vst->Repaint();
}
