// The structure wizard and the rooms import as the rooms tab opens them:
// the dialogs driven as a user drives them, the database checked after each
// step, and pictures of both dialogs to be looked at.
#include "house/RoomsWizzDlg.h"
#include "RoomsImportFixture.h"
#include "core/ui/DatePicker.h"
#include "core/ui/SlovakLook.h"
#include "db/tables/BookEntries.h"
#include "db/tables/Owners.h"
#include "db/tables/Persons.h"
#include "house/ImportRoomsCsvDlg.h"
#include "house/Rooms.h"
#include "tests/support/BusyMachineWait.h"
#include "tests/support/ModalDialog.h"
#include "tests/support/Screenshot.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QtTest/QTest>

namespace {

// Drives the structure wizard, the rooms import and the rooms tab through their real widgets, then
// reads the test database back. A test sets FocGlobals.FocStreet first, because a new dialog takes
// its prefix from it, then calls Open, fills the fields and calls PressOK, which returns the
// messages that press raised. Questions get the reply that Answer holds at that moment. Dialogs
// run by the tab itself are handled through WhenShown, which must be armed before the action is
// triggered. Where nothing may be written, a Snapshot from before the press is compared with one
// taken after it.
class RoomsWizzDialog : public TRoomsImportTest {
protected:
    std::unique_ptr<TdlgRoomsWizz> Dialog;

    void SetUp() override
    {
        TRoomsImportTest::SetUp();
        // The street is global state that outlives a test. Left filled by an earlier one, it would
        // tick the prefix box on opening, and a test that types A and expects an entrance named A
        // would get a longer name.
        FocGlobals.FocStreet.clear();
    }
    void Open()
    {
        Dialog = std::make_unique<TdlgRoomsWizz>();
        Dialog->show();
        // Keyboard focus needs an active window; without this the hasFocus checks on refused
        // fields could not hold.
        QApplication::setActiveWindow(Dialog.get());
    }
    std::vector<TMessageRequest> PressOK()
    {
        // Emptied first so that the returned list holds just what this press raised. click runs
        // the connected handlers before it returns, so the list is complete by then.
        Messages.clear();
        Dialog->btnOK->click();
        return Messages;
    }
    static QStringList EntryNames()
    {
        std::vector<TEntryRec> entries;
        GetEntries(&entries);
        QStringList names;
        for (const TEntryRec &entry : entries)
            names << entry.Name;
        return names;
    }
    static size_t RoomCount()
    {
        std::vector<TRoomRec> rooms;
        GetRooms(&rooms);
        return rooms.size();
    }
    // Runs a modal dialog of the tab: the action is triggered and, once its
    // dialog is up, drive works on it.
    template <class TDialog> void WhenShown(const std::function<void(TDialog &)> &drive)
    {
        // drive is captured by value because the callback runs later, when the action opens its
        // dialog and WhenShown has already returned.
        OnNextModal([drive](TDialog *dialog) {
            drive(*dialog);
            // A modal dialog left open would keep the triggering call from returning. If drive
            // already accepted or cancelled it, it is hidden and its result stays untouched.
            if (dialog->isVisible())
                dialog->reject();
        });
    }
    static void SavePicture(QWidget &widget, const QString &name)
    {
        ApplySlovakLook(*qobject_cast<QApplication *>(QCoreApplication::instance()));
        widget.adjustSize();
        SaveScreenshot(widget, name);
    }
};

} // namespace

TEST_F(RoomsWizzDialog, ShowsItsDefaultsAndKeepsItsControlsInStep)
{
    FocGlobals.FocStreet = QStringLiteral("Lipová");
    Open();
    EXPECT_EQ(Dialog->windowTitle(), QStringLiteral("Pomocník na vytvorenie štruktúry"));
    EXPECT_EQ(Dialog->udEntryCount->value(), 1);
    EXPECT_EQ(Dialog->edEntryCount->objectName(), QStringLiteral("edEntryCount"));
    EXPECT_TRUE(Dialog->edEntryFrom->text().isEmpty());
    // A single entrance needs no second number, so this field stays disabled until the count is
    // raised below.
    EXPECT_FALSE(Dialog->edEntryTo->isEnabled());
    EXPECT_TRUE(Dialog->chkbxAddEntryPrefix->isChecked());
    EXPECT_EQ(Dialog->edEntryPrefix->text(), QStringLiteral("Lipová"));
    EXPECT_EQ(Dialog->udFloorFrom->text(), QStringLiteral("Prízemie"));
    EXPECT_EQ(Dialog->udFloorTo->text(), QStringLiteral("1. poschodie"));
    EXPECT_EQ(Dialog->udRoomsInFloor->value(), 1);
    EXPECT_FALSE(Dialog->chkbxRoomsInFloor0->isChecked());
    EXPECT_FALSE(Dialog->udRoomsInFloor0->isEnabled());
    EXPECT_TRUE(Dialog->rbtnRoomNrContinuous->isChecked());
    EXPECT_FALSE(Dialog->udStartRoomNrFrom->isEnabled());
    // The opened year 2011 lies before this year: its January.
    EXPECT_EQ(Dialog->dtFromDate->Date(), EncodeDate(2011, 1, 1));
    EXPECT_EQ(Dialog->dtFromDate->MaxDate(), EncodeDate(2012, 12, 1));
    EXPECT_FALSE(Dialog->chkbxDeleteAllRooms->isChecked());

    Dialog->udEntryCount->setValue(3);
    EXPECT_TRUE(Dialog->edEntryTo->isEnabled());
    Dialog->chkbxAddEntryPrefix->click();
    EXPECT_FALSE(Dialog->edEntryPrefix->isEnabled());
    Dialog->chkbxRoomsInFloor0->click();
    EXPECT_TRUE(Dialog->udRoomsInFloor0->isEnabled());
    Dialog->rbtnStartRoomNrFrom->click();
    EXPECT_TRUE(Dialog->udStartRoomNrFrom->isEnabled());

    // A street longer than the prefix's limit is offered whole.
    FocGlobals.FocStreet = QStringLiteral("Nábrežie Jána Pavla II.");
    Open();
    EXPECT_EQ(Dialog->edEntryPrefix->text(), QStringLiteral("Nábrežie Jána Pavla II."));
    FocGlobals.FocStreet.clear();
    Open();
    EXPECT_FALSE(Dialog->chkbxAddEntryPrefix->isChecked());
}

// The cases run in sequence on one dialog and build on each other: after the first, each Type
// mends what the case before was refused for and adds the next fault. Reordering or removing a
// case changes the input of those after it.
TEST_F(RoomsWizzDialog, RefusalsFocusTheirFieldAndWriteNothing)
{
    Open();
    // The table holds pointers to widgets of the open dialog, so it is built after Open, and the
    // dialog must not be reopened while the cases run.
    const struct {
        const char *What;
        std::function<void(TdlgRoomsWizz &)> Type;
        QWidget *Focus;
        QString Text;
    } cases[] = {
        {"no number", [](TdlgRoomsWizz &) {}, Dialog->edEntryFrom,
         QStringLiteral("Chybná hodnota v políčku:  <Číslo>   \r\n\nZadajte nejaký údaj.   ")},
        {"to not above from",
         [](TdlgRoomsWizz &d) {
             d.udEntryCount->setValue(3);
             d.edEntryFrom->setText(QStringLiteral("4"));
             d.edEntryTo->setText(QStringLiteral("2"));
         },
         Dialog->edEntryTo,
         QStringLiteral("Chybná hodnota v políčku:  <Číslo ->   \r\n\nZadajte kladné celé číslo väčšie ako 4   ")},
        {"a step that does not divide",
         [](TdlgRoomsWizz &d) {
             d.edEntryFrom->setText(QStringLiteral("1"));
             d.edEntryTo->setText(QStringLiteral("10"));
         },
         Dialog->edEntryTo,
         QStringLiteral(
             "Chybná hodnota v políčku:  <Číslo ->   \r\n\nZo zadaných čísel sa nedajú určiť čísla vchodov.   ")},
        {"an empty prefix",
         [](TdlgRoomsWizz &d) {
             // From 1 to 7 gives three entrances a step of 3, so the numbers pass and the check
             // reaches the prefix. SetUp left the street empty, so the click ticks the box over an
             // empty field.
             d.edEntryTo->setText(QStringLiteral("7"));
             d.chkbxAddEntryPrefix->click();
         },
         Dialog->edEntryPrefix,
         QStringLiteral("Chybná hodnota v políčku:  <Pridať pred číslo vchodu:>   \r\n\nZadajte nejaký údaj.   ")},
        {"floors downwards",
         [](TdlgRoomsWizz &d) {
             d.edEntryPrefix->setText(QStringLiteral("Lipová"));
             d.udFloorFrom->setValue(-1);
             d.udFloorTo->setValue(-2);
         },
         Dialog->udFloorTo,
         QStringLiteral("Chybná hodnota v políčku:  <Podlažia ->   \r\n\nZadajte minimálne Suterén   ")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.What);
        c.Type(*Dialog);
        const std::vector<TMessageRequest> shown = PressOK();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].Caption, QStringLiteral("Zápis zamietnutý"));
        EXPECT_EQ(shown[0].Text, c.Text);
        EXPECT_TRUE(c.Focus->hasFocus());
        EXPECT_TRUE(Dialog->isVisible());
        EXPECT_TRUE(EntryNames().isEmpty());
    }
}

// Sends Ctrl+Enter to a field instead of clicking OK. The refusal of the empty number is the
// evidence that OK's check ran.
TEST_F(RoomsWizzDialog, CtrlEnterPressesOK)
{
    Open();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Dialog.get(), KBusyMachineWaitMs));
    // The focus starts on a different field from the one expected at the end, so the last check
    // shows that the refusal moved it.
    Dialog->udFloorTo->setFocus();
    QTest::keyClick(Dialog->udFloorTo, Qt::Key_Return, Qt::ControlModifier);
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_TRUE(Messages[0].Text.contains(QStringLiteral("<Číslo>")));
    EXPECT_TRUE(Dialog->edEntryFrom->hasFocus());
}

// One database is carried through creating, a name clash, adding and replacing, so the counts of a
// later stage rest on the stages before it.
TEST_F(RoomsWizzDialog, AStructureIsCreatedAddedToAndReplaced)
{
    // With one parameter type defined, each new flat gets one carrier for it, which makes the
    // carriers countable below.
    AParamType(QStringLiteral("Plocha"), QStringLiteral("m2"), 2);
    FocGlobals.FocStreet = QStringLiteral("Lipová");
    Open();
    Dialog->udEntryCount->setValue(2);
    Dialog->edEntryFrom->setText(QStringLiteral("12"));
    Dialog->edEntryTo->setText(QStringLiteral("14"));
    // Two entrances, the two default floors and two flats on a floor make 2 x 2 x 2 = 8 flats.
    Dialog->udRoomsInFloor->setValue(2);
    Dialog->dtFromDate->SetDate(EncodeDate(2011, 4, 20));
    EXPECT_TRUE(PressOK().empty());
    EXPECT_EQ(Dialog->result(), QDialog::Accepted);
    EXPECT_EQ(EntryNames(), (QStringList{QStringLiteral("Lipová 12"), QStringLiteral("Lipová 14")}));
    EXPECT_EQ(RoomCount(), 8u);
    std::vector<TMeasureRec> carriers;
    GetRoomParamMeasures(&carriers);
    EXPECT_EQ(carriers.size(), 8u);
    // The picked 20 April is taken as its month: the carrier starts on the first.
    EXPECT_EQ(carriers[0].FromDate, EncodeDate(2011, 4, 1));

    // An entrance that exists: the run stops naming it, nothing is added.
    Open();
    Dialog->edEntryFrom->setText(QStringLiteral("14"));
    const QStringList before = Snapshot();
    std::vector<TMessageRequest> shown = PressOK();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].Caption, QStringLiteral("Upozornenie"));
    EXPECT_EQ(shown[0].Icon, TMsgIcon::Warning);
    EXPECT_EQ(shown[0].Text, QStringLiteral("Vchod s rovnakým názvom už existuje.\r\n\n   \"Lipová 14\"\r\n\n"
                                            "Požadovaná štruktúra nebola vytvorená."));
    EXPECT_TRUE(Dialog->edEntryFrom->hasFocus());
    EXPECT_EQ(Snapshot(), before);
    EXPECT_TRUE(Dialog->isVisible());

    // Another entrance is added beside them.
    Dialog->edEntryFrom->setText(QStringLiteral("16"));
    EXPECT_TRUE(PressOK().empty());
    EXPECT_EQ(EntryNames().size(), 3);
    // The reopened dialog is back at one flat per floor, so entrance 16 adds two flats to the
    // eight.
    EXPECT_EQ(RoomCount(), 10u);

    // Replacing asks first; No keeps everything.
    Open();
    Dialog->chkbxAddEntryPrefix->click();
    Dialog->edEntryFrom->setText(QStringLiteral("A"));
    Dialog->chkbxDeleteAllRooms->click();
    const QStringList three = Snapshot();
    Answer = TMsgResult::No;
    shown = PressOK();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].Caption, QStringLiteral("Potvrdenie"));
    EXPECT_EQ(shown[0].DefaultButton, TMsgResult::No);
    EXPECT_TRUE(shown[0].Text.startsWith(
        QStringLiteral("Súhlasíte s tým, aby Pomocník vymazal existujúcu štruktúru:    \r\n\n    3 vchody\r\n"
                       "    10 bytov\r\n    0 vlastníkov\r\n    0 meračov\r\n    0 odpočtov")));
    EXPECT_EQ(Snapshot(), three);
    EXPECT_TRUE(Dialog->isVisible());
    // The declined dialog is still open with its input, so the same press is repeated with the
    // other reply.
    Answer = TMsgResult::Yes;
    ASSERT_EQ(PressOK().size(), 1u);
    EXPECT_EQ(Dialog->result(), QDialog::Accepted);
    EXPECT_EQ(EntryNames(), QStringList{QStringLiteral("A")});
    EXPECT_EQ(RoomCount(), 2u);
}

// An owner with a booked payment blocks replacing. The single message is the refusal, so the
// question about deleting is not put at all.
TEST_F(RoomsWizzDialog, AStructureWhoseOwnerIsBookedStays)
{
    Open();
    Dialog->edEntryFrom->setText(QStringLiteral("A"));
    ASSERT_TRUE(PressOK().empty());
    std::vector<TRoomRec> rooms;
    GetRooms(&rooms);
    const TOwnerRec owner = AnOwnerNamed(rooms[0].RoomId, QStringLiteral("Horváth"));
    {
        TTransaction tx;
        tx.StartTransaction();
        TBookEntryRec payment;
        payment.BookEntryId = NullId;
        payment.BankAccountId = 0;
        payment.IsIncome = true;
        payment.EntryDate = EncodeDate(2011, 2, 15);
        payment.PurposeId = 2;
        payment.PartnerId = NullId;
        // This link to the owner is what gets the deletion refused; partner, liability and
        // receivable stay null.
        payment.OwnerId = owner.OwnerId;
        payment.ServicePartId = 0;
        payment.LiabilityId = NullId;
        payment.ReceivableId = NullId;
        payment.Payment = 45;
        InsertBookEntry(&tx, payment);
        tx.Commit();
    }
    Open();
    Dialog->edEntryFrom->setText(QStringLiteral("B"));
    Dialog->chkbxDeleteAllRooms->click();
    const QStringList before = Snapshot();
    const std::vector<TMessageRequest> shown = PressOK();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].Caption, QStringLiteral("Vymazanie zamietnuté"));
    EXPECT_TRUE(shown[0].Text.startsWith(QStringLiteral("Vlastník z tohto vchodu sa používa")))
        << shown[0].Text.toStdString();
    EXPECT_TRUE(shown[0].Text.contains(QStringLiteral("Peňažný denník")));
    EXPECT_EQ(Snapshot(), before);
    EXPECT_TRUE(Dialog->isVisible());
}

// The street has 23 characters and names hold 20, so the cut drops the number. Both entrances end
// up with the street's first 19 characters, the trailing space being trimmed, and the clash is
// reported before a write.
TEST_F(RoomsWizzDialog, AStreetTooLongForTheNamesIsRefusedBeforeWriting)
{
    FocGlobals.FocStreet = QStringLiteral("Nábrežie Jána Pavla II.");
    Open();
    Dialog->udEntryCount->setValue(2);
    Dialog->edEntryFrom->setText(QStringLiteral("1"));
    Dialog->edEntryTo->setText(QStringLiteral("2"));
    const std::vector<TMessageRequest> shown = PressOK();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].Caption, QStringLiteral("Upozornenie"));
    EXPECT_EQ(shown[0].Text, QStringLiteral("Skrátením na 20 znakov vzniknú vchody s rovnakým názvom.\r\n\n"
                                            "   \"Nábrežie Jána Pavla\"\r\n\nPožadovaná štruktúra nebola vytvorená."));
    EXPECT_TRUE(Dialog->edEntryPrefix->hasFocus());
    EXPECT_TRUE(EntryNames().isEmpty());
}

// Runs both dialogs through the tab's own actions. Each WhenShown stands before its trigger,
// because trigger does not return until the modal dialog is closed.
TEST_F(RoomsWizzDialog, TheRoomsTabOpensBothAndShowsWhatTheyStored)
{
    TfrmRooms tab;
    tab.resize(900, 600);
    tab.show();
    tab.Activate();
    // The wizard: one entrance A with two flats; the tab selects its first row.
    WhenShown<TdlgRoomsWizz>([](TdlgRoomsWizz &dialog) {
        dialog.edEntryFrom->setText(QStringLiteral("A"));
        dialog.btnOK->click();
    });
    tab.actnRoomsWizz->trigger();
    EXPECT_EQ(tab.vst->NodeCount(), 4);
    EXPECT_EQ(tab.SelectedKey.Kind, nkHouse);
    // Cancelled: nothing reloads or changes.
    WhenShown<TdlgRoomsWizz>([](TdlgRoomsWizz &dialog) { dialog.btnCancel->click(); });
    tab.actnRoomsWizz->trigger();
    EXPECT_EQ(tab.vst->NodeCount(), 4);

    // The import: its new type appears in the editor's first slot.
    const QString path = WriteFile(FileOf(SampleLines()));
    WhenShown<TdlgImportRoomsCSV>([path](TdlgImportRoomsCSV &dialog) {
        dialog.edFileName->setText(path);
        dialog.btnImport->click();
    });
    tab.actnImportRoomsCSV->trigger();
    // One house, three entrances and six rooms; the sum spells out the levels of the tree.
    EXPECT_EQ(tab.vst->NodeCount(), 1 + 3 + 6);
    std::vector<TRoomRec> rooms;
    GetRooms(&rooms);
    tab.vst->Select(tab.vst->FindNode(nkRoom, rooms.back().RoomId));
    EXPECT_EQ(tab.lbRoomParam[0]->text(), QStringLiteral("Celková plocha"));
    EXPECT_EQ(tab.edRoomParam[0]->text(), QStringLiteral("71,00"));
    EXPECT_EQ(tab.lbUnit[0]->text(), QStringLiteral("m2"));

    // Both are offered only in an open year and an unmodified tab.
    IsLockedYear = true;
    tab.UpdateControls();
    EXPECT_FALSE(tab.actnRoomsWizz->isEnabled());
    EXPECT_FALSE(tab.actnImportRoomsCSV->isEnabled());
    // The lock is lifted before the second check; otherwise it alone would keep the actions
    // disabled and the modified state would prove nothing.
    IsLockedYear = false;
    tab.SetModified(true);
    tab.UpdateControls();
    EXPECT_FALSE(tab.actnRoomsWizz->isEnabled());
    EXPECT_FALSE(tab.actnImportRoomsCSV->isEnabled());
}

TEST_F(RoomsWizzDialog, PicturesOfBothDialogs)
{
    FocGlobals.FocStreet = QStringLiteral("Lipová");
    Open();
    Dialog->udEntryCount->setValue(3);
    Dialog->chkbxRoomsInFloor0->click();
    SavePicture(*Dialog, QStringLiteral("rooms-wizard.png"));
    TdlgImportRoomsCSV import;
    import.edFileName->setText(QStringLiteral("/home/správca/Dokumenty/štruktúra domu.csv"));
    import.show();
    SavePicture(import, QStringLiteral("rooms-import.png"));
    // adjustSize has run by now, so this measures the laid-out width: the street must fit without
    // being clipped.
    EXPECT_GE(Dialog->edEntryPrefix->width(),
              Dialog->edEntryPrefix->fontMetrics().horizontalAdvance(QStringLiteral("Lipová")));
}
