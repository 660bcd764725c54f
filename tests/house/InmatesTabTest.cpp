// The inmates tab driven as a user drives it: the tree and the database are
// checked after every step; its reports stay open in a locked year.
#include "OwnerFixture.h"
#include "core/base/Calendar.h"
#include "core/ui/DatePicker.h"
#include "house/InmateRules.h"
#include "house/Inmates.h"
#include "house/OwnerRules.h"
#include "house/Owners.h"
#include "tests/support/BusyMachineWait.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

// Drives the inmates tab through its actions, edit boxes and buttons, and compares the tree with
// the rows stored in the database. Open builds the tab and activates it, so rows a test writes
// itself must be there before Open, or be followed by another Activate. The tests also share state
// with the tab through globals: Messages collects the dialogs shown, IsLockedYear blocks editing
// and CurrentRoomId carries the chosen room from one tab to another. The helpers go through the
// selected row, so what a step does depends on the row left selected by the step before.
class InmatesTab : public TOwnerTest {
protected:
    // Empty until Open is called; the helpers below dereference it without a check.
    std::unique_ptr<TfrmInmates> Tab;

    void Open()
    {
        Tab = std::make_unique<TfrmInmates>();
        Tab->resize(1000, 640);
        Tab->show();
        Tab->activateWindow();
        // Keyboard focus needs an active window, and the tests later check hasFocus and send keys,
        // so the tab is activated first and loaded after that.
        ASSERT_TRUE(QTest::qWaitForWindowActive(Tab.get(), KBusyMachineWaitMs));
        Tab->Activate();
    }
    // Lists column 0 of the nodes in the order First and Next give them, so a comparison with the
    // whole list also checks the order of the rows.
    QStringList TreeTexts() const
    {
        QStringList texts;
        for (TTreeNode node = Tab->vst->First(); node != NoNode; node = Tab->vst->Next(node))
            texts << Tab->vst->Text(node, 0);
        return texts;
    }
    QColor TextColorOf(TTreeNode node) const { return Tab->vst->Model()->LookOf(node, 0).TextColor; }
    void SelectRow(TNodeKind kind, int32_t id) { Tab->vst->Select(Tab->vst->FindNode(kind, id)); }
    // Asks whether the widget would be visible if the tab were, so the answer depends on the
    // groups the tab hides and not on the state of the window itself.
    bool Shown(const QWidget *widget) const { return widget->isVisibleTo(Tab.get()); }

    // A new inmate of the flat typed in and confirmed.
    void AddInmate(const QString &lastName, const QString &relationship, TDateTime from, TDateTime to = NullDate)
    {
        // The new inmate goes into the room of the selected row, so the flat is selected before
        // New.
        SelectRow(nkRoom, Flat.RoomId);
        Tab->actnNew->trigger();
        Type(Tab->edLastName, lastName);
        Tab->cboxRelationship->setEditText(relationship);
        Tab->dtFromDate->SetDate(from);
        if (to != NullDate) {
            // A new inmate starts without an end, so one click ticks "do"; the month is set after
            // it. With NullDate the box is left alone and no end is stored.
            Tab->chkbxToDate->click();
            Tab->dtToDate->SetDate(to);
        }
        Tab->btnOK->click();
    }
    // Joins the two tables through PersonId, since an inmate row holds no name. The first inmate
    // whose person has exactly this last name wins, and -1 means there is none. Persons left
    // behind by a deleted inmate do not matter, as the search starts from the inmates.
    static int32_t InmateIdOf(const QString &lastName)
    {
        const auto persons = StoredPersons();
        for (const TInmateRec &inmate : StoredInmates())
            for (const TPersonRec &person : persons)
                if (person.PersonId == inmate.PersonId && person.LastName == lastName)
                    return inmate.InmateId;
        return -1;
    }
};

} // namespace

TEST_F(InmatesTab, InmatesAreAddedEditedRefusedAndDeleted)
{
    Open();
    // Without inmates or owners the tree holds the association, the entry and its two rooms, and
    // the room rows carry no owner's name.
    EXPECT_EQ(TreeTexts(), (QStringList{QStringLiteral("SVB Lipová"), QStringLiteral("Lipová 12"),
                                        QStringLiteral("S - Garáž 1"), QStringLiteral("P - Byt 007")}));
    // A room without inmates: New makes its first one.
    SelectRow(nkRoom, Flat.RoomId);
    EXPECT_TRUE(Shown(Tab->RoomGroup.grpbxRoom));
    // With a room selected its own group is shown; the inmate group takes over once New starts an
    // edit.
    EXPECT_FALSE(Shown(Tab->grpbxInmate));
    Tab->actnNew->trigger();
    EXPECT_TRUE(Shown(Tab->grpbxInmate));
    EXPECT_EQ(Tab->dtFromDate->Date(), EncodeDate(2011, 1, 1));
    EXPECT_FALSE(Tab->chkbxIsOwner->isChecked());
    EXPECT_TRUE(Tab->cboxRelationship->isEnabled());
    EXPECT_EQ(Tab->cboxRelationship->count(), 17);
    // Cancel drops the proposed inmate, so the next step starts again from a flat without inmates.
    Tab->btnCancel->click();

    // March to June 2011: stored as whole months, shown grey.
    AddInmate(QStringLiteral("Nováková"), QStringLiteral("manželka"), EncodeDate(2011, 3, 1), EncodeDate(2011, 6, 1));
    EXPECT_TRUE(Messages.empty());
    auto inmates = StoredInmates();
    // Stops the test here if the row is missing, because the lines below index the vector.
    ASSERT_EQ(inmates.size(), 1u);
    EXPECT_EQ(inmates[0].RoomId, Flat.RoomId);
    EXPECT_EQ(inmates[0].FromDate, EncodeDate(2011, 3, 1));
    // 1 June was typed as the last month and 30 June is stored: the end moves to the last day of
    // its month, while the start stays on the first.
    EXPECT_EQ(inmates[0].ToDate, EncodeDate(2011, 6, 30));
    EXPECT_EQ(inmates[0].Relationship, QStringLiteral("manželka"));
    // After OK the new inmate is the selected row, which later steps rely on when they press Edit
    // straight away.
    EXPECT_EQ(Tab->vst->Text(Tab->vst->Selected(), 0), QStringLiteral("Nováková - manželka"));
    EXPECT_EQ(TextColorOf(Tab->vst->Selected()), QColor(128, 128, 128));
    // Without "do": no end, not grey. A relationship typed by hand is cut to 20.
    AddInmate(QStringLiteral("Novák"), QStringLiteral("synovec z druhého kolena"), EncodeDate(2011, 1, 1));
    // The comparison is on the whole last name, so "Novák" does not find the "Nováková" added
    // before.
    const int32_t nephew = InmateIdOf(QStringLiteral("Novák"));
    SelectRow(nkInmate, nephew);
    EXPECT_NE(TextColorOf(Tab->vst->Selected()), QColor(128, 128, 128));
    // "synovec z druhého" with the space after it is 18 characters, so 20 leave room for just "ko"
    // of the last word.
    EXPECT_EQ(Tab->vst->Text(Tab->vst->Selected(), 0), QStringLiteral("Novák - synovec z druhého ko"));
    EXPECT_EQ(StoredPersons().size(), 2u);

    // "Vlastník" ticked: no relationship, whatever the combo shows.
    Tab->actnEdit->trigger();
    Tab->chkbxIsOwner->click();
    EXPECT_FALSE(Tab->cboxRelationship->isEnabled());
    // Ticking the box disables the combo but keeps its text, so the empty relationship stored
    // below comes from the tick and not from an emptied combo.
    EXPECT_EQ(Tab->cboxRelationship->currentText(), QStringLiteral("synovec z druhého ko"));
    Type(Tab->edFirstName, QStringLiteral("Ján"));
    Tab->btnOK->click();
    // The nephew is picked out by id, because the other inmate is stored in the same table.
    for (const TInmateRec &inmate : StoredInmates())
        if (inmate.InmateId == nephew) {
            EXPECT_TRUE(inmate.IsOwner);
            EXPECT_TRUE(inmate.Relationship.isEmpty());
        }
    EXPECT_EQ(Tab->vst->Text(Tab->vst->Selected(), 0), QStringLiteral("Ján Novák - vlastník"));

    // Refused inputs: each message, nothing written, still editing.
    const struct {
        const char *What;
        // Runs after Edit has been pressed and spoils one thing in an otherwise valid record, so
        // the one message expected can come only from that.
        std::function<void()> Input;
        // The box that must hold the focus after the refusal, so that the user can correct the
        // value at once.
        QWidget *Focus;
        QString Field, Reason;
    } refusals[] = {
        {"no last name", [&] { Type(Tab->edLastName, QString()); }, Tab->edLastName, QStringLiteral("<Priezvisko>"),
         QStringLiteral("Zadajte nejaký údaj.")},
        {"the last month before the first",
         [&] {
             // The stored inmate has no end, so this click ticks "do". The start is then May and
             // the end April 2011, and the message names the start, 05/2011, as the earliest month
             // allowed.
             Tab->chkbxToDate->click();
             Tab->dtFromDate->SetDate(EncodeDate(2011, 5, 1));
             Tab->dtToDate->SetDate(EncodeDate(2011, 4, 1));
         },
         Tab->dtToDate, QStringLiteral("<do>"), QStringLiteral("Zadajte obdobie od 05/2011")},
        {"an e-mail without a dot", [&] { Type(Tab->edEmail, QStringLiteral("jan@novak")); }, Tab->edEmail,
         QStringLiteral("<E-mail>"), QStringLiteral("Zadajte platnú e-mailovú adresu.")},
    };
    for (const auto &r : refusals) {
        SCOPED_TRACE(r.What);
        Messages.clear();
        // The Cancel at the end of each round brings the stored values back, so each case starts
        // from the same inmate and not from the faults of the one before.
        Tab->actnEdit->trigger();
        r.Input();
        Tab->btnOK->click();
        ASSERT_EQ(Messages.size(), 1u);
        EXPECT_EQ(Messages[0].Caption, QStringLiteral("Zápis zamietnutý"));
        EXPECT_TRUE(Messages[0].Text.contains(r.Field)) << Messages[0].Text.toStdString();
        EXPECT_TRUE(Messages[0].Text.contains(r.Reason)) << Messages[0].Text.toStdString();
        EXPECT_TRUE(r.Focus->hasFocus());
        // A refused OK keeps the edit open with what was typed; Cancel is what ends it.
        EXPECT_TRUE(Tab->Modified);
        Tab->btnCancel->click();
        EXPECT_FALSE(Tab->Modified);
    }
    // A last month equal to the first is accepted.
    Messages.clear();
    Tab->actnEdit->trigger();
    Tab->chkbxToDate->click();
    // The inmate starts on 1 January 2011, so the same date as the last month gives a stay of one
    // month, stored with the end on 31 January.
    Tab->dtToDate->SetDate(Tab->dtFromDate->Date());
    Tab->btnOK->click();
    EXPECT_TRUE(Messages.empty());
    for (const TInmateRec &inmate : StoredInmates())
        if (inmate.InmateId == nephew) {
            EXPECT_EQ(inmate.ToDate, EncodeDate(2011, 1, 31));
        }

    // Delete: the inmate row goes, its person stays; a later inmate of the
    // same name is a new person.
    Messages.clear();
    SelectRow(nkInmate, InmateIdOf(QStringLiteral("Nováková")));
    Tab->actnDelete->trigger();
    // The one message is the question itself. The inmate is gone afterwards, so the question was
    // answered with yes and nothing was refused.
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_TRUE(Messages[0].Text.contains(QStringLiteral("Naozaj chcete vymazať tohto užívateľa?")));
    EXPECT_TRUE(Messages[0].Text.contains(QStringLiteral("Nováková - manželka")));
    EXPECT_EQ(StoredInmates().size(), 1u);
    EXPECT_EQ(StoredPersons().size(), 2u);
    AddInmate(QStringLiteral("Nováková"), QStringLiteral("manželka"), EncodeDate(2011, 3, 1));
    // Two persons were left after the delete, one of them the old Nováková. The name is not
    // matched against her, so the third person is new.
    EXPECT_EQ(StoredPersons().size(), 3u);
}

// The owner's inmate row shares the owner's person: a new name there is the
// owner's new name in the owners tab and in the room rows.
TEST_F(InmatesTab, RenamingTheOwnersRowRenamesTheOwner)
{
    TOwnerEdit owner;
    owner.Person = APerson(QStringLiteral("Novák"), QStringLiteral("Ján"));
    owner.Owner = NewOwnership(Flat, EncodeDate(2012, 12, 1), TodayDate());
    TTransaction tx;
    InTransaction(&tx, [&] { WriteOwner(tx, owner); });
    Open();
    EXPECT_TRUE(TreeTexts().contains(QStringLiteral("P - Byt 007  -  Novák")));
    // Only WriteOwner has run, yet the flat already has an inmate row: writing the owner also made
    // the owner an inmate.
    EXPECT_TRUE(TreeTexts().contains(QStringLiteral("Ján Novák - vlastník")));
    // The owner's row is the only inmate stored, so index 0 is the right one.
    SelectRow(nkInmate, StoredInmates()[0].InmateId);
    Tab->actnEdit->trigger();
    Type(Tab->edLastName, QStringLiteral("Nový"));
    Tab->btnOK->click();
    EXPECT_TRUE(TreeTexts().contains(QStringLiteral("P - Byt 007  -  Nový")));
    EXPECT_TRUE(TreeTexts().contains(QStringLiteral("Ján Nový - vlastník")));

    // A second tab, created after the rename, reads the owner from the database, so this shows
    // that the new name was stored and not just redrawn in the first tab.
    TfrmOwners owners;
    owners.Activate();
    EXPECT_NE(owners.vst->FindNode(nkOwner, owner.Owner.OwnerId), NoNode);
    EXPECT_EQ(owners.vst->Text(owners.vst->FindNode(nkOwner, owner.Owner.OwnerId), 0), QStringLiteral("Ján Nový"));
}

TEST_F(InmatesTab, StoredTextsSurviveShowingAndOK)
{
    Open();
    AddInmate(QStringLiteral("Nováková"), QStringLiteral("manželka"), EncodeDate(2011, 3, 1));
    const QString lastName = QStringLiteral("Nováková-Kováčová-Horváthová-X"); // 30
    const QString note = QString(100, QLatin1Char('p'));
    // There is no where clause because the test has stored just one person and one inmate. The
    // texts are written past the tab to put long values in the columns without passing through its
    // edit boxes.
    Db->Exec(QStringLiteral("update Persons set LastName = '%1', Note = '%2'").arg(lastName, note));
    Db->Exec(QStringLiteral("update Inmates set Relationship = '%1'").arg(QString(20, QLatin1Char('r'))));
    // The tab still holds the old texts after the direct updates; activating it again loads the
    // new ones.
    Tab->Activate();
    SelectRow(nkInmate, StoredInmates()[0].InmateId);
    Tab->actnEdit->trigger();
    // Only the title is typed, but OK writes the record from the boxes. A box that cut its text
    // when showing it would store the shorter text, and the comparisons below would fail.
    QTest::keyClicks(Tab->edTitle, QStringLiteral("Mgr."));
    Tab->btnOK->click();
    EXPECT_EQ(StoredPersons()[0].Title, QStringLiteral("Mgr."));
    EXPECT_EQ(StoredPersons()[0].LastName, lastName);
    EXPECT_EQ(StoredPersons()[0].Note, note);
    EXPECT_EQ(StoredInmates()[0].Relationship, QString(20, QLatin1Char('r')));
}

TEST_F(InmatesTab, ALockedYearDisablesEditingAndKeepsTheReports)
{
    Open();
    AddInmate(QStringLiteral("Nováková"), QStringLiteral("manželka"), EncodeDate(2011, 3, 1));
    // Set after the inmate has been added, since the lock would disable the New that AddInmate
    // triggers.
    IsLockedYear = true;
    for (TNodeKind kind : {nkRoom, nkInmate}) {
        SCOPED_TRACE(kind);
        SelectRow(kind, kind == nkRoom ? Flat.RoomId : StoredInmates()[0].InmateId);
        // Works out the actions again for the row just selected, under the lock. Both kinds of row
        // are tried because the actions depend on the selection as well.
        Tab->UpdateControls();
        for (QAction *action : {Tab->actnNew, Tab->actnEdit, Tab->actnDelete})
            EXPECT_FALSE(action->isEnabled()) << action->objectName().toStdString();
        for (QAction *action : {Tab->actnPreview, Tab->actnPrint, Tab->actnInmatesFrx, Tab->actnInmateSummaryFrx})
            EXPECT_TRUE(action->isEnabled()) << action->objectName().toStdString();
    }
    EXPECT_FALSE(Tab->grpbxInmate->isEnabled());
    // The group is disabled, so a typed key must not start an edit either.
    QTest::keyClicks(Tab->edLastName, QStringLiteral("x"));
    EXPECT_FALSE(Tab->Modified);
    // "Náhľad" and "Tlač" drop down the two reports.
    for (QMenu *menu : {Tab->popupPreview, Tab->popupPrint}) {
        ASSERT_EQ(menu->actions().size(), 2);
        EXPECT_EQ(menu->actions()[0]->text(), QStringLiteral("Zoznam užívateľov"));
        EXPECT_EQ(menu->actions()[1]->text(), QStringLiteral("Sumár užívateľov"));
    }
    EXPECT_EQ(Tab->tbtnPreview->menu(), Tab->popupPreview);
    // With InstantPopup a click on the button opens the menu at once, so the user picks a report
    // each time.
    EXPECT_EQ(Tab->tbtnPrint->popupMode(), QToolButton::InstantPopup);
}

TEST_F(InmatesTab, TheCarriedRoomIsSelected)
{
    Open();
    AddInmate(QStringLiteral("Nováková"), QStringLiteral("manželka"), EncodeDate(2011, 3, 1));
    // The inmate just added is selected, not the room. Leaving the tab still carries a room: the
    // one the inmate lives in.
    Tab->Deactivate();
    EXPECT_EQ(CurrentRoomId, Flat.RoomId);
    // Stands in for a choice made elsewhere while the tab was inactive; the next Activate has to
    // follow it rather than return to the flat.
    CurrentRoomId = Garage.RoomId;
    Tab->Activate();
    EXPECT_EQ(Tab->SelectedKey, (TNodeData{nkRoom, Garage.RoomId, 0}));
    // The room's box holds the bare name, while its tree row puts "S - " before it.
    EXPECT_EQ(Tab->RoomGroup.edRoomName->text(), QStringLiteral("Garáž 1"));
}

namespace {

// Rooms are found by the last names of their owners.
TEST_F(InmatesTab, SearchFindsRoomsByTheirOwnersNames)
{
    TOwnerEdit owner;
    owner.Person = APerson(QStringLiteral("Novák"), QStringLiteral("Ján"));
    // The owner gets the garage and the search starts from the flat, so the selection can end on
    // the garage only if the search moved it.
    owner.Owner = NewOwnership(Garage, EncodeDate(2012, 12, 1), TodayDate());
    TTransaction tx;
    InTransaction(&tx, [&] { WriteOwner(tx, owner); });
    Open();
    SelectRow(nkRoom, Flat.RoomId);
    Tab->vst->setFocus();
    // The keys go to the tree itself, which starts the search. Lower case "nov" has to match the
    // beginning of "Novák".
    QTest::keyClicks(Tab->vst, QStringLiteral("nov"));
    // The first hit of one: the flat has no owner, so it does not count.
    EXPECT_EQ(Tab->SearchBar.lbSearchCount->text(), QStringLiteral("1 z 1"));
    EXPECT_EQ(Tab->SelectedKey, (TNodeData{nkRoom, Garage.RoomId, 0}));
    QTest::keyClick(Tab->vst, Qt::Key_Escape);
    EXPECT_FALSE(Tab->SearchBar.shpSearch->isVisibleTo(Tab.get()));
}

} // namespace
