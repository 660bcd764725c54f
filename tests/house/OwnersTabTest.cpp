// The owners tab driven as a user drives it: the tree and the database are
// checked after every step.
#include "OwnerFixture.h"
#include "core/ui/DatePicker.h"
#include "core/ui/TreeSearch.h"
#include "db/tables/BookEntries.h"
#include "house/Owners.h"
#include "tests/support/BusyMachineWait.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Drives a real owners tab through its actions, edits and key presses, and compares the tree, the
// controls, the recorded messages and the stored rows with what is expected. A test sets the
// shared switches it needs, calls Open, and then works on Tab; rows are selected by kind and id.
// Changes made behind the tab's back, in the database or in the shared current ids, are followed
// by Activate, while a changed year lock is followed by UpdateControls. Messages collects over a
// whole test, so it is cleared before a step whose messages are counted.
class OwnersTab : public TOwnerTest {
protected:
    // Empty until Open runs. A second Open builds the new tab first and destroys the old one after
    // it, so widget pointers taken from the old tab must not be kept.
    std::unique_ptr<TfrmOwners> Tab;

    // The window has to be active before a test goes on, because hasFocus is false for widgets of
    // an inactive window. ASSERT_TRUE leaves by a plain return, so this method has to stay void.
    void Open()
    {
        Tab = std::make_unique<TfrmOwners>();
        Tab->resize(1000, 700);
        Tab->show();
        Tab->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Tab.get(), KBusyMachineWaitMs));
        Tab->Activate();
    }

    // The ownership of the person of that last name.
    static int32_t OwnerIdOf(const QString &lastName)
    {
        // The last name is held in the person and the room in the ownership, so the two are joined
        // on PersonId. The first match wins; a test that uses this gives its owners different last
        // names. The whole name is compared, so "Novák" does not find "Nováková".
        const auto persons = StoredPersons();
        for (const TOwnerRec &owner : StoredOwners())
            for (const TPersonRec &person : persons)
                if (person.PersonId == owner.PersonId && person.LastName == lastName)
                    return owner.OwnerId;
        // No such owner.
        return -1;
    }

    // Walks the tree from the first node and indents each text by two spaces for every ancestor. A
    // node with two ancestors, such as a room, gets four spaces, and an owner below it gets six,
    // so one list of strings checks both order and nesting.
    QStringList TreeTexts() const
    {
        QStringList texts;
        for (TTreeNode node = Tab->vst->First(); node != NoNode; node = Tab->vst->Next(node)) {
            int depth = 0;
            for (TTreeNode up = Tab->vst->Parent(node); up != NoNode; up = Tab->vst->Parent(up))
                ++depth;
            texts << QString(depth * 2, QLatin1Char(' ')) + Tab->vst->Text(node, 0);
        }
        return texts;
    }

    void SelectRow(TNodeKind kind, int32_t id) { Tab->vst->Select(Tab->vst->FindNode(kind, id)); }
    // isVisibleTo asks whether the widget would show if the tab itself were shown, so the answer
    // depends on hidden widgets inside the tab and not on the state of the window.
    bool Shown(const QWidget *widget) const { return widget->isVisibleTo(Tab.get()); }

    // A new owner of the room typed in and confirmed.
    void AddOwner(const TRoomRec &room, const QString &lastName, const QString &firstName)
    {
        // The room row must be selected first, as the new owner is created for the selected room.
        // After OK the new owner is the selected row, and tests rely on it when they trigger
        // Delete or Edit right after this call.
        SelectRow(nkRoom, room.RoomId);
        Tab->actnNew->trigger();
        Type(Tab->edLastName, lastName);
        Type(Tab->edFirstName, firstName);
        Tab->btnOK->click();
    }

    // The one message shown since the last clear.
    TMessageRequest OnlyMessage() const
    {
        // A method that returns a value cannot use ASSERT_EQ, so a wrong count is only recorded
        // here. The empty case is then handled apart, because back() must not be called on an
        // empty vector.
        EXPECT_EQ(Messages.size(), 1u);
        return Messages.empty() ? TMessageRequest{} : Messages.back();
    }
};

} // namespace

TEST_F(OwnersTab, AnOwnerWithAccountAndSipoIsAddedEditedRefusedAndDeleted)
{
    IsSipoUsed = true;
    Open();
    EXPECT_EQ(TreeTexts(), (QStringList{QStringLiteral("SVB Lipová"), QStringLiteral("  Lipová 12"),
                                        QStringLiteral("    S - Garáž 1"), QStringLiteral("    P - Byt 007")}));
    Tab->vst->Select(Tab->vst->First());
    EXPECT_FALSE(Tab->actnNew->isEnabled()); // owners belong to rooms

    // A new owner of the flat: the defaults.
    SelectRow(nkRoom, Flat.RoomId);
    EXPECT_TRUE(Shown(Tab->RoomGroup.grpbxRoom));
    EXPECT_FALSE(Shown(Tab->grpbxOwner));
    EXPECT_EQ(Tab->RoomGroup.edRoomName->text(), QStringLiteral("Byt 007"));
    EXPECT_EQ(Tab->RoomGroup.edFloor->text(), QStringLiteral("Prízemie"));
    Tab->actnNew->trigger();
    EXPECT_TRUE(Tab->Modified);
    EXPECT_TRUE(Tab->edLastName->hasFocus());
    EXPECT_EQ(Tab->edVarSymbol->text(), QStringLiteral("7"));
    EXPECT_EQ(Tab->dtFromDate->Date(), EncodeDate(2011, 1, 1));
    EXPECT_FALSE(Tab->chkbxToDate->isChecked());
    // "do" proposes December of the opened year (today lies beyond it).
    Tab->chkbxToDate->click();
    EXPECT_TRUE(Shown(Tab->dtToDate));
    EXPECT_EQ(Tab->dtToDate->Date(), EncodeDate(2011, 12, 1));
    // The second click takes the end date back, so the owner is saved below with an open end.
    Tab->chkbxToDate->click();
    EXPECT_FALSE(Shown(Tab->dtToDate));
    EXPECT_FALSE(Tab->chkbxAddress->isChecked());
    EXPECT_FALSE(Tab->edCity->isEnabled());
    EXPECT_TRUE(Shown(Tab->chkbxSipo));
    EXPECT_FALSE(Tab->chkbxSipo->isChecked());
    EXPECT_FALSE(Shown(Tab->edSipo));
    EXPECT_FALSE(Shown(Tab->edSipoNumber));
    // "SIPO" ticked: from the month after the start, with the EČP.
    Tab->dtFromDate->SetDate(EncodeDate(2011, 3, 1));
    Tab->chkbxSipo->click();
    EXPECT_EQ(Tab->dtSipoFromDate->Date(), EncodeDate(2011, 4, 1));
    EXPECT_TRUE(Shown(Tab->edSipoNumber));
    Type(Tab->edLastName, QStringLiteral("Novák"));
    Type(Tab->edFirstName, QStringLiteral("Ján"));
    Type(Tab->edTitle, QStringLiteral("Ing."));
    Type(Tab->edAccountNr, QStringLiteral("19-123456"));
    Type(Tab->edBankCode, QStringLiteral("0200"));
    Type(Tab->edSipoNumber, QStringLiteral("1234567890"));
    Tab->memNote->setPlainText(QStringLiteral("Platí\nnačas"));
    Tab->btnOK->click();
    EXPECT_TRUE(Messages.empty());
    EXPECT_FALSE(Tab->Modified);
    auto owners = StoredOwners();
    // Fatal on purpose, here and at the other size checks followed by an index: owners[0] does not
    // exist if nothing was saved.
    ASSERT_EQ(owners.size(), 1u);
    const int32_t ownerId = owners[0].OwnerId;
    EXPECT_EQ(owners[0].RoomId, Flat.RoomId);
    EXPECT_EQ(owners[0].FromDate, EncodeDate(2011, 3, 1));
    EXPECT_EQ(owners[0].VarSymbol, QStringLiteral("7"));
    EXPECT_EQ(owners[0].SipoNumber, QStringLiteral("1234567890"));
    auto persons = StoredPersons();
    ASSERT_EQ(persons.size(), 1u);
    EXPECT_EQ(persons[0].Title, QStringLiteral("Ing."));
    EXPECT_EQ(persons[0].Note, QStringLiteral("Platí\nnačas"));
    ASSERT_EQ(StoredAccounts().size(), 1u);
    EXPECT_EQ(StoredAccounts()[0].AccountNr, QStringLiteral("19-123456"));
    ASSERT_EQ(StoredInmates().size(), 1u);
    EXPECT_TRUE(StoredInmates()[0].IsOwner);
    ASSERT_EQ(StoredSipos().size(), 1u);
    EXPECT_EQ(StoredSipos()[0].FromDate, EncodeDate(2011, 4, 1));
    EXPECT_EQ(TreeTexts().last(), QStringLiteral("      Ing. Ján Novák"));
    EXPECT_EQ(Tab->SelectedKey, (TNodeData{nkOwner, ownerId, 0}));
    // Saved: the SIPO state and its button instead of the box.
    EXPECT_FALSE(Shown(Tab->chkbxSipo));
    EXPECT_TRUE(Shown(Tab->edSipo));
    EXPECT_TRUE(Shown(Tab->btnSipo));
    EXPECT_EQ(Tab->edSipo->text(), QStringLiteral("od 04 / 2011"));
    EXPECT_TRUE(Shown(Tab->edSipoNumber));

    // Edit: an address, the ownership ended, the account removed.
    Tab->actnEdit->trigger();
    EXPECT_TRUE(Tab->edLastName->hasFocus());
    Tab->chkbxAddress->click();
    EXPECT_TRUE(Tab->edCity->isEnabled());
    Type(Tab->edStreet, QStringLiteral("Hlavná"));
    Type(Tab->edCity, QStringLiteral("Košice"));
    Tab->chkbxToDate->click();
    // The end is picked as a month but stored as its last day: 1 August 2011 here becomes 31
    // August in the Owners row.
    Tab->dtToDate->SetDate(EncodeDate(2011, 8, 1));
    // Number and bank code are both emptied, which removes the account row. Emptying just the
    // number would be refused, as the table below shows for a bank code alone.
    Type(Tab->edAccountNr, QString());
    Type(Tab->edBankCode, QString());
    Tab->btnOK->click();
    EXPECT_TRUE(Messages.empty());
    // The vector read earlier is a copy of the rows as they were, so the persons are read again
    // after the edit.
    persons = StoredPersons();
    EXPECT_EQ(persons[0].City, QStringLiteral("Košice"));
    EXPECT_EQ(persons[0].Street, QStringLiteral("Hlavná"));
    EXPECT_EQ(StoredOwners()[0].ToDate, EncodeDate(2011, 8, 31));
    EXPECT_TRUE(StoredAccounts().empty());
    EXPECT_EQ(StoredInmates().size(), 1u); // the inmate row is not changed with the owner
    EXPECT_EQ(StoredInmates()[0].ToDate, NullDate);

    // Each refused input: its message, nothing written, still editing.
    const struct {
        const char *What;
        // Runs between Edit and OK and spoils one thing in the stored owner, who by now has an
        // address, no account and a period from March to August 2011. An end in February is
        // therefore before the start.
        std::function<void()> Input;
        // The control that must have the focus after the refusal. It need not be the one typed
        // into: a bank code alone leads to the empty account number.
        QWidget *Focus;
        QString Field, Reason;
    } refusals[] = {
        {"no last name", [&] { Type(Tab->edLastName, QStringLiteral(" ")); }, Tab->edLastName,
         QStringLiteral("<Priezvisko>"), QStringLiteral("Zadajte nejaký údaj.")},
        {"end before start", [&] { Tab->dtToDate->SetDate(EncodeDate(2011, 2, 1)); }, Tab->dtToDate,
         QStringLiteral("<do>"), QStringLiteral("Zadajte obdobie od 03/2011")},
        {"variable symbol 000", [&] { Type(Tab->edVarSymbol, QStringLiteral("000")); }, Tab->edVarSymbol,
         QStringLiteral("<Var. symbol>"), QStringLiteral("Zadajte číslo väčšie ako 0 (bez pomlčiek).")},
        {"variable symbol 12-34", [&] { Type(Tab->edVarSymbol, QStringLiteral("12-34")); }, Tab->edVarSymbol,
         QStringLiteral("<Var. symbol>"), QStringLiteral("Zadajte číslo väčšie ako 0 (bez pomlčiek).")},
        {"a bank code alone", [&] { Type(Tab->edBankCode, QStringLiteral("0900")); }, Tab->edAccountNr,
         QStringLiteral("<Číslo účtu>"), QStringLiteral("Zadajte nejaký údaj.")},
        {"bank code 0000",
         [&] {
             // A number is needed too, otherwise the missing number would be reported and the bank
             // code 0000 would not be reached.
             Type(Tab->edAccountNr, QStringLiteral("123"));
             Type(Tab->edBankCode, QStringLiteral("0000"));
         },
         Tab->edBankCode, QStringLiteral("<Kód banky>"), QStringLiteral("Zadajte 4-miestne číslo.")},
        {"EČP of five digits", [&] { Type(Tab->edSipoNumber, QStringLiteral("12345")); }, Tab->edSipoNumber,
         QStringLiteral("<EČP>"), QStringLiteral("Zadajte 10-miestne číslo.")},
        {"an e-mail without a dot", [&] { Type(Tab->edEmail, QStringLiteral("jan@novak")); }, Tab->edEmail,
         QStringLiteral("<E-mail>"), QStringLiteral("Zadajte platnú e-mailovú adresu.")},
        {"the address without a town", [&] { Type(Tab->edCity, QString()); }, Tab->edCity, QStringLiteral("<Mesto>"),
         QStringLiteral("Zadajte nejaký údaj.")},
    };
    for (const auto &r : refusals) {
        SCOPED_TRACE(r.What);
        // Without this the message of the previous round would be counted as well and OnlyMessage
        // would fail.
        Messages.clear();
        Tab->actnEdit->trigger();
        r.Input();
        Tab->btnOK->click();
        const TMessageRequest message = OnlyMessage();
        EXPECT_EQ(message.Caption, QStringLiteral("Zápis zamietnutý"));
        EXPECT_EQ(message.Icon, TMsgIcon::Warning);
        EXPECT_TRUE(message.Text.contains(r.Field)) << message.Text.toStdString();
        EXPECT_TRUE(message.Text.contains(r.Reason)) << message.Text.toStdString();
        EXPECT_TRUE(r.Focus->hasFocus());
        // A refusal leaves the edit open with the input still in it, so the user can correct it.
        EXPECT_TRUE(Tab->Modified);
        EXPECT_EQ(StoredPersons()[0].LastName, QStringLiteral("Novák"));
        EXPECT_EQ(StoredOwners()[0].VarSymbol, QStringLiteral("7"));
        EXPECT_TRUE(StoredAccounts().empty());
        // Cancel brings back the stored values, so each round starts from the same owner and meets
        // just its own mistake. The variable symbol is checked after it because two of the rounds
        // overwrite it.
        Tab->btnCancel->click();
        EXPECT_FALSE(Tab->Modified);
        EXPECT_EQ(Tab->edVarSymbol->text(), QStringLiteral("7"));
    }

    // Delete: the question names the owner; person and inmate row stay.
    Messages.clear();
    Tab->actnDelete->trigger();
    const TMessageRequest question = OnlyMessage();
    EXPECT_EQ(question.Caption, QStringLiteral("Potvrdenie"));
    // With No as the default button, Enter alone does not delete the owner.
    EXPECT_EQ(question.DefaultButton, TMsgResult::No);
    EXPECT_TRUE(question.Text.contains(QStringLiteral("Naozaj chcete vymazať tohto vlastníka?")));
    EXPECT_TRUE(question.Text.contains(QStringLiteral("Ing. Ján Novák")));
    EXPECT_TRUE(StoredOwners().empty());
    EXPECT_TRUE(StoredSipos().empty());
    EXPECT_EQ(StoredPersons().size(), 1u);
    EXPECT_EQ(StoredInmates().size(), 1u);
    // The tree is back to the four rows it had before the owner was added.
    EXPECT_EQ(TreeTexts().size(), 4);
}

TEST_F(OwnersTab, AnOwnerWithBookEntriesIsNotDeleted)
{
    Open();
    AddOwner(Flat, QStringLiteral("Novák"), QStringLiteral("Ján"));
    const int32_t ownerId = StoredOwners()[0].OwnerId;
    TBookEntryRec entry;
    entry.BookEntryId = NullId;
    entry.BankAccountId = 0;
    entry.IsIncome = true;
    entry.EntryDate = EncodeDate(2011, 3, 10);
    entry.PurposeId = 2;
    entry.PartnerId = NullId;
    // This is the entry's one link to the owner and the reason the deletion is refused; partner,
    // liability and receivable stay NullId.
    entry.OwnerId = ownerId;
    entry.LiabilityId = NullId;
    entry.ReceivableId = NullId;
    entry.Payment = 50;
    InsertBookEntry(TCommitted(), entry);

    Messages.clear();
    Tab->actnDelete->trigger();
    // The question comes first and the refusal second, so the use of the owner is reported after
    // the deletion has been confirmed. The check is fatal because Messages[1] is read next.
    ASSERT_EQ(Messages.size(), 2u);
    EXPECT_EQ(Messages[1].Caption, QStringLiteral("Vymazanie zamietnuté"));
    EXPECT_TRUE(Messages[1].Text.contains(QStringLiteral("Tento vlastník sa používa")));
    EXPECT_TRUE(Messages[1].Text.contains(QStringLiteral("Peňažný denník")));
    EXPECT_EQ(StoredOwners().size(), 1u);
    EXPECT_EQ(Tab->SelectedKey.Id, ownerId);
}

TEST_F(OwnersTab, WithoutSipoNoSipoControlShowsAndTheStoredEcpStays)
{
    Open();
    SelectRow(nkRoom, Flat.RoomId);
    Tab->actnNew->trigger();
    // The list type is spelled out because the controls are of different classes, and a plain
    // braced list could not settle on one pointer type.
    for (QWidget *widget :
         std::initializer_list<QWidget *>{Tab->chkbxSipo, Tab->dtSipoFromDate, Tab->lbSipo, Tab->edSipo, Tab->btnSipo,
                                          Tab->edSipoNumber, Tab->lbSipoNumber})
        EXPECT_FALSE(Shown(widget)) << widget->objectName().toStdString();
    Type(Tab->edLastName, QStringLiteral("Novák"));
    Tab->btnOK->click();
    // An EČP stored while SIPO was used, an inclusion in SIPO.
    Db->Exec(QStringLiteral("update Owners set SipoNumber = '1234567890'"));
    // The date text is day first, so this is 1 February 2011, shown further down as "od 02 /
    // 2011". Neither statement needs a condition, as there is just one owner in the table.
    Db->Exec(QStringLiteral("insert into Sipos (OwnerId, FromDate, IsSipo) select OwnerId, '1.2.2011', 1 from Owners"));
    // The rows were changed past the tab, which has to read them again before it is edited.
    // Otherwise OK would work from an owner without the EČP.
    Tab->Activate();
    for (QWidget *widget :
         std::initializer_list<QWidget *>{Tab->chkbxSipo, Tab->lbSipo, Tab->edSipo, Tab->btnSipo, Tab->edSipoNumber})
        EXPECT_FALSE(Shown(widget)) << widget->objectName().toStdString();
    Tab->actnEdit->trigger();
    // A change elsewhere makes OK write the owner while the EČP edit is hidden; the stored number
    // must survive that write.
    Type(Tab->edFirstName, QStringLiteral("Ján"));
    Tab->btnOK->click();
    EXPECT_EQ(StoredPersons()[0].FirstName, QStringLiteral("Ján"));
    EXPECT_EQ(StoredOwners()[0].SipoNumber, QStringLiteral("1234567890"));

    // SIPO used again: the state and the EČP come back at the next activation.
    IsSipoUsed = true;
    Tab->Activate();
    EXPECT_TRUE(Shown(Tab->edSipo));
    EXPECT_EQ(Tab->edSipo->text(), QStringLiteral("od 02 / 2011"));
    EXPECT_EQ(Tab->edSipoNumber->text(), QStringLiteral("1234567890"));
    // Filling the edits from the database must not count as an edit by the user.
    EXPECT_FALSE(Tab->Modified);
}

TEST_F(OwnersTab, StoredValuesLongerThanTheEditsSurviveShowingAndOK)
{
    Open();
    AddOwner(Flat, QStringLiteral("Novák"), QStringLiteral("Ján"));
    // The account number is stored with 20 characters, typed with 17.
    const QString account = QStringLiteral("12345678901234567890");
    Db->Exec(QStringLiteral("insert into OwnerBankAccounts (OwnerId, AccountNr, BankCode) "
                            "select OwnerId, '%1', '0900' from Owners")
                 .arg(account));
    const QString note = QString(100, QLatin1Char('n'));
    Db->Exec(QStringLiteral("update Persons set Note = '%1'").arg(note));
    Tab->Activate();
    // The whole stored number has to be shown, all 20 characters, because OK saves what the tab
    // holds and a shortened text would replace it.
    EXPECT_EQ(Tab->edAccountNr->text(), account);
    Tab->actnEdit->trigger();
    // Real key presses meet the typing limit of the edit. The number is already longer than 17
    // characters, so the extra digit must be turned away without cutting what is there.
    QTest::keyClicks(Tab->edAccountNr, QStringLiteral("1"));
    Tab->btnOK->click();
    EXPECT_TRUE(Messages.empty());
    ASSERT_EQ(StoredAccounts().size(), 1u);
    EXPECT_EQ(StoredAccounts()[0].AccountNr, account);
    EXPECT_EQ(StoredPersons()[0].Note, note);
}

TEST_F(OwnersTab, TheSipoExportIsOfferedWhileTheAssociationUsesSipo)
{
    for (const bool sipoUsed : {false, true}) {
        SCOPED_TRACE(sipoUsed);
        IsSipoUsed = sipoUsed;
        // Each round opens a fresh tab after the switch is set, so nothing is carried over from
        // the round before.
        Open();
        SelectRow(nkRoom, Flat.RoomId);
        Tab->UpdateControls();
        EXPECT_EQ(Tab->actnExportSipo->isEnabled(), sipoUsed);
        // New is enabled in both rounds, which shows that the export depends on the switch and not
        // on the selected row.
        EXPECT_TRUE(Tab->actnNew->isEnabled());
    }
}

TEST_F(OwnersTab, ALockedYearKeepsTheOwnersAsTheyAre)
{
    IsSipoUsed = true;
    Open();
    AddOwner(Flat, QStringLiteral("Novák"), QStringLiteral("Ján"));
    // The year is locked only after the owner has been added, since New is disabled in a locked
    // year.
    IsLockedYear = true;
    for (TNodeKind kind : {nkRoom, nkOwner}) {
        SCOPED_TRACE(kind);
        SelectRow(kind, kind == nkRoom ? Flat.RoomId : StoredOwners()[0].OwnerId);
        Tab->UpdateControls();
        for (QAction *action : {Tab->actnNew, Tab->actnEdit, Tab->actnDelete, Tab->actnImportOwnersCSV})
            EXPECT_FALSE(action->isEnabled()) << action->objectName().toStdString();
        // What only reads stays available: preview, print and moving through the tree.
        EXPECT_TRUE(Tab->actnPreview->isEnabled());
        EXPECT_TRUE(Tab->actnPrint->isEnabled());
        EXPECT_TRUE(Tab->vst->isEnabled());
    }
    EXPECT_FALSE(Tab->grpbxOwner->isEnabled());
    EXPECT_FALSE(Tab->btnSipo->isEnabled());
    // Typing cannot start an edit.
    QTest::keyClicks(Tab->edLastName, QStringLiteral("x"));
    // OK still disabled is the sign that the key press did not open an edit.
    EXPECT_FALSE(Tab->btnOK->isEnabled());
    IsLockedYear = false;
    // Once the lock is lifted, this call is enough to free the controls; the tab need not be
    // opened again.
    Tab->UpdateControls();
    EXPECT_TRUE(Tab->grpbxOwner->isEnabled());
    EXPECT_TRUE(Tab->actnEdit->isEnabled());
}

TEST_F(OwnersTab, SearchFindsOwnersByLastNameAndSpaceTakesTheSelectedOnes)
{
    Open();
    AddOwner(Flat, QStringLiteral("Novák"), QStringLiteral("Ján"));
    AddOwner(Garage, QStringLiteral("Kováč"), QStringLiteral("Peter"));
    AddOwner(Garage, QStringLiteral("Nováková"), QStringLiteral("Eva"));
    Tab->vst->setFocus();
    // The rows begin with the first name, as in "Peter Kováč", but the search goes by the last
    // name. "nov" typed in lower case finds Novák and Nováková, leaves out Kováč, and is shown as
    // "Nov".
    QTest::keyClicks(Tab->vst, QStringLiteral("nov"));
    EXPECT_EQ(Tab->Search->State.Text, QStringLiteral("Nov"));
    EXPECT_EQ(Tab->Search->State.Count, 2);
    EXPECT_EQ(Tab->SearchBar.lbSearchCount->text(), QStringLiteral("1 z 2"));
    // The text of the first hit is kept, and the step to the next is checked just by its being
    // different, so the test does not depend on the order of the two.
    const QString first = Tab->vst->Text(Tab->vst->Selected(), 0);
    QTest::keyClick(Tab->vst, Qt::Key_Right);
    EXPECT_NE(Tab->vst->Text(Tab->vst->Selected(), 0), first);
    // Escape ends the search: the text is emptied and the search bar hidden.
    QTest::keyClick(Tab->vst, Qt::Key_Escape);
    EXPECT_TRUE(Tab->Search->State.Text.isEmpty());
    EXPECT_FALSE(Shown(Tab->SearchBar.shpSearch));

    // Space on Kováč's row looks for Kováč.
    SelectRow(nkOwner, OwnerIdOf(QStringLiteral("Kováč")));
    ASSERT_EQ(Tab->vst->Text(Tab->vst->Selected(), 0), QStringLiteral("Peter Kováč"));
    QTest::keyClick(Tab->vst, Qt::Key_Space);
    EXPECT_EQ(Tab->Search->State.Text, QStringLiteral("Kováč"));
    EXPECT_EQ(Tab->Search->State.Count, 1);
    EXPECT_EQ(Tab->vst->Text(Tab->vst->Selected(), 0), QStringLiteral("Peter Kováč"));
}

TEST_F(OwnersTab, TheSelectionIsCarriedToAndFromTheOtherTabs)
{
    Open();
    AddOwner(Flat, QStringLiteral("Novák"), QStringLiteral("Ján"));
    AddOwner(Garage, QStringLiteral("Kováč"), QStringLiteral("Peter"));
    const int32_t novak = OwnerIdOf(QStringLiteral("Novák")), kovac = OwnerIdOf(QStringLiteral("Kováč"));
    // Leaving the tab writes its selection to CurrentRoomId and CurrentOwnerId, and Activate reads
    // them back. Kováč was added last, so his is the selected row here.
    Tab->Deactivate();
    EXPECT_EQ(CurrentOwnerId, kovac);
    EXPECT_EQ(CurrentRoomId, Garage.RoomId);
    // Another tab selected the flat's owner.
    CurrentRoomId = Flat.RoomId;
    CurrentOwnerId = novak;
    Tab->Activate();
    EXPECT_EQ(Tab->SelectedKey.Kind, nkOwner);
    EXPECT_EQ(Tab->SelectedKey.Id, novak);
    EXPECT_EQ(Tab->edLastName->text(), QStringLiteral("Novák"));
    // A room row carries the room with its current owner.
    SelectRow(nkRoom, Garage.RoomId);
    // CurrentOwnerId still held Novák from the step before, so finding Kováč afterwards proves
    // that the garage's owner was looked up for the room row.
    Tab->Deactivate();
    EXPECT_EQ(CurrentRoomId, Garage.RoomId);
    EXPECT_EQ(CurrentOwnerId, kovac);
}
