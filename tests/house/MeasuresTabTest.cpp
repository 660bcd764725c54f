// The meters tab driven as a user drives it: the tree and the database are
// checked after every step, with the meter types and readings dialogs it
// opens.

#include "MeterFixture.h"
#include "core/base/AmountFormat.h"
#include "core/base/Calendar.h"
#include "core/ui/DatePicker.h"
#include "core/ui/PageControl.h"
#include "core/ui/TabDialog.h"
#include "core/ui/TreeSearch.h"
#include "db/tables/MassReadings.h"
#include "house/FocPnl.h"
#include "house/MeasureTypesDlg.h"
#include "house/MeasurementsDlg.h"
#include "house/Measures.h"
#include "house/MeasuresWizz.h"
#include "tests/support/ModalDialog.h"
#include "tests/support/UserInput.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

namespace {

// Gives each test one entrance with two rooms and no meters. A test writes its own types and
// meters and then calls Open, so the tree is built from them.
class MeasuresTab : public TMeterTest {
protected:
    // Empty until Open is called, so a test decides when the tab first reads the database and can
    // drop the tab and open another.
    std::unique_ptr<TfrmMeasures> Tab;
    TRoomRec Room1, Room2;

    void SetUp() override
    {
        // The base's SetUp comes first, since Entry, used for both rooms, belongs to it.
        TMeterTest::SetUp();
        // The last argument is the floor: 0 is the ground floor, shown as "P - Byt 1" in the tree,
        // and 1 gives "1 - Byt 2".
        Room1 = ARoom(Entry.EntryId, QStringLiteral("1"), 0);
        Room2 = ARoom(Entry.EntryId, QStringLiteral("2"), 1);
    }

    // Shows and activates the tab as the program would. Meters written after this call are not in
    // the tree by themselves.
    void Open()
    {
        Tab = std::make_unique<TfrmMeasures>();
        Tab->resize(980, 640);
        Tab->show();
        Tab->Activate();
    }

    // The tree as one list, parents before their children, each text indented by two spaces for
    // each level. The level is found by counting the parents: the house has none, a room has two
    // and so gets four spaces, and a meter gets six.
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

    // The kind is needed next to the id, because a room and a meter can have the same number.
    void SelectRow(TNodeKind kind, int32_t id) { Tab->vst->Select(Tab->vst->FindNode(kind, id)); }
    void SelectType(const QString &name)
    {
        // findText gives -1 for a name that is not offered, which would leave the box with nothing
        // chosen.
        Tab->cboxMeasureType->setCurrentIndex(Tab->cboxMeasureType->findText(name));
    }

    // New meter in the selected row's room.
    void AddMeter(const QString &type, const QString &productionNr, const QString &initial)
    {
        Tab->actnNew->trigger();
        SelectType(type);
        Tab->edProductionNr->setText(productionNr);
        Tab->edInitialReading->setText(initial);
        Tab->btnOK->click();
    }

    // Asks the tree's model for the look of the first column, so colours and hints are checked
    // without reading painted pixels.
    TCellLook LookOf(TNodeKind kind, int32_t id) const
    {
        return Tab->vst->Model()->LookOf(Tab->vst->FindNode(kind, id), 0);
    }
};

// One long session in which each step starts from what the one before left in the tab and the
// database. The order of the steps therefore cannot be changed.
TEST_F(MeasuresTab, AUsersMeterTypeMeterReadingsTypeChangeAndDeletion)
{
    const TMeasureTypeRec hot = AMeterType(QStringLiteral("Merač TÚV"));
    Open();
    // The one type stored so far has no meters, so the tree ends with the rooms.
    EXPECT_EQ(TreeTexts(), (QStringList{QStringLiteral("SVB Lipová"), QStringLiteral("  Lipová 12"),
                                        QStringLiteral("    P - Byt 1"), QStringLiteral("    1 - Byt 2")}));
    Tab->vst->Select(Tab->vst->First());
    EXPECT_FALSE(Tab->actnNew->isEnabled()); // meters go into rooms
    EXPECT_FALSE(Tab->RoomGroup.grpbxRoom->isVisible());
    SelectRow(nkRoom, Room1.RoomId);
    EXPECT_TRUE(Tab->RoomGroup.grpbxRoom->isVisible());
    // The room's data are shown here to be read and cannot be edited on this tab.
    EXPECT_FALSE(Tab->RoomGroup.grpbxRoom->isEnabled());
    EXPECT_FALSE(Tab->grpbxMeasure->isVisible());
    EXPECT_EQ(Tab->RoomGroup.edEntryName->text(), QStringLiteral("Lipová 12"));
    EXPECT_EQ(Tab->RoomGroup.edFloor->text(), QStringLiteral("Prízemie"));
    EXPECT_EQ(Tab->RoomGroup.edRoomName->text(), QStringLiteral("Byt 1"));
    EXPECT_FALSE(Tab->actnEdit->isEnabled());
    ASSERT_TRUE(Tab->actnNew->isEnabled());

    // A new meter; its type is made in the meter types dialog first.
    Tab->actnNew->trigger();
    EXPECT_EQ(Tab->dtFromDate->Date(), EncodeDate(2011, 1, 1));
    EXPECT_EQ(Tab->cboxMeasureType->currentText(), QStringLiteral("Merač TÚV"));
    // The handler must be set before the button is clicked, as the click returns only when the
    // dialog has closed. The second argument makes it wait for the dialog that holds the meter
    // types.
    OnNextModal(
        [](TTabDialog *dialog) {
            auto *types = dialog->findChild<TdlgMeasureTypes *>();
            types->actnNew->trigger();
            types->edName->setText(QStringLiteral("Merač SV"));
            types->cboxMeasuringUnit->setEditText(QStringLiteral("m3"));
            types->udDecimalPlaces->setValue(3);
            // OK stores the new type at once. Rejecting the dialog afterwards just closes it, and
            // the type is found in the database below.
            types->btnOK->click();
            dialog->reject();
        },
        DialogHolding<TdlgMeasureTypes>());
    Tab->btnMeasureTypes->click();
    std::vector<TMeasureTypeRec> types;
    GetMeasureTypes(&types);
    TMeasureTypeRec cold;
    FindMeasureTypeByName(QStringLiteral("Merač SV"), types, cold);
    // An id above 0 shows that the type was found. The checks that follow compare with this id.
    ASSERT_GT(cold.MeasureTypeId, 0);
    EXPECT_EQ(Tab->cboxMeasureType->currentText(), QStringLiteral("Merač SV")); // the new meter takes it
    EXPECT_EQ(Tab->lbMeasuringUnit->text(), QStringLiteral("m3"));
    Tab->edProductionNr->setText(QStringLiteral("SV-123"));
    // Four decimals are entered for a type that has three, so 12.3456 is stored as 12.346.
    Tab->edInitialReading->setText(FormatAmountF(4, 12.3456));
    Tab->btnOK->click();
    ASSERT_FALSE(Tab->Modified);
    std::vector<TMeasureRec> meters = StoredMeters();
    // ASSERT, as the first element is taken next.
    ASSERT_EQ(meters.size(), 1u);
    const TMeasureRec meter = meters[0];
    EXPECT_EQ(meter.RoomId, Room1.RoomId);
    EXPECT_EQ(meter.MeasureTypeId, cold.MeasureTypeId);
    EXPECT_EQ(meter.ProductionNr, QStringLiteral("SV-123"));
    EXPECT_EQ(meter.FromDate, EncodeDate(2011, 1, 1));
    EXPECT_EQ(meter.ScaleCoeff, NullAmount);
    EXPECT_EQ(meter.VerificationDate, NullDate);
    ASSERT_EQ(ReadingsOf(meter.MeasureId).size(), 1u);
    // The initial reading belongs to the day before the meter's first day: a start on 1 January
    // 2011 gives 31 December 2010.
    EXPECT_EQ(ReadingsOf(meter.MeasureId)[0].ReadingDate, EncodeDate(2010, 12, 31));
    EXPECT_DOUBLE_EQ(ReadingsOf(meter.MeasureId)[0].Reading, 12.346);
    // The new meter stands at index 3, after the house, the entrance and its room, and before the
    // second room.
    EXPECT_EQ(TreeTexts()[3], QStringLiteral("      Merač SV"));
    EXPECT_EQ(Tab->SelectedKey, (TNodeData{nkMeter, meter.MeasureId, 0}));
    EXPECT_EQ(Tab->actnDeleteAllByType->text(), QStringLiteral("Vymazať merače typu Merač SV"));

    // Readings of the meter: only the kinds entered by hand are offered, a
    // second reading at the same month's end is refused.
    ASSERT_TRUE(Tab->btnMeasurements->isEnabled());
    // Runs inside the click on the readings button below. It captures by reference, which is sound
    // because the click does not return before the dialog is closed.
    OnNextModal(
        [&](TTabDialog *dialog) {
            auto *readings = dialog->findChild<TdlgMeasurements *>();
            EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Stavy merača"));
            ASSERT_EQ(readings->vst->NodeCount(), 1);
            EXPECT_EQ(readings->vst->Text(readings->vst->First(), 0), QStringLiteral("PS ku koncu 12 / 2010"));
            EXPECT_EQ(readings->vst->Text(readings->vst->First(), 1), FormatAmountF(3, 12.346) + QStringLiteral(" m3"));
            // The initial reading is listed here but cannot be edited in this dialog.
            EXPECT_FALSE(readings->actnEdit->isEnabled());
            readings->actnNew->trigger();
            QStringList offered;
            for (int i = 0; i < readings->cboxReadingType->count(); ++i)
                offered << readings->cboxReadingType->itemText(i);
            EXPECT_EQ(offered, (QStringList{QStringLiteral("Zmena vlastníka"), QStringLiteral("Kontrolný odpočet")}));
            // No kind is chosen in advance: the user has to pick one.
            EXPECT_EQ(readings->cboxReadingType->currentIndex(), -1);
            readings->cboxReadingType->setCurrentIndex(1);
            // The first day of May is entered, and the reading is kept at the end of that month,
            // 31 May.
            readings->dtReadingDate->SetDate(EncodeDate(2011, 5, 1));
            readings->edReading->setText(QStringLiteral("20"));
            readings->btnOK->click();
            EXPECT_EQ(readings->vst->NodeCount(), 2);
            EXPECT_EQ(readings->vst->Text(readings->vst->Selected(), 0), QStringLiteral("KO ku koncu 05 / 2011"));

            // Cleared so that the count below covers this save alone. The kind differs from the
            // stored reading, so it is the equal date that has the reading refused.
            Messages.clear();
            readings->actnNew->trigger();
            readings->cboxReadingType->setCurrentIndex(0);
            readings->dtReadingDate->SetDate(EncodeDate(2011, 5, 1));
            readings->edReading->setText(QStringLiteral("21"));
            readings->btnOK->click();
            ASSERT_EQ(Messages.size(), 1u);
            EXPECT_EQ(Messages[0].Caption, QStringLiteral("Zápis zamietnutý"));
            EXPECT_TRUE(Messages[0].Text.contains(QStringLiteral("Vykonaný")));
            EXPECT_TRUE(Messages[0].Text.contains(QStringLiteral("Odpočet vykonaný v rovnakom čase už existuje.")));
            // The refused reading stays open for correction. Cancel has to give it up before the
            // dialog is closed.
            EXPECT_TRUE(readings->Modified);
            readings->btnCancel->click();
            readings->btnClose->click();
        },
        DialogHolding<TdlgMeasurements>());
    Tab->btnMeasurements->click();
    // Read again from the database: the initial reading and the control reading are there, and the
    // refused one has left nothing.
    std::vector<TMeasurementRec> stored = ReadingsOf(meter.MeasureId);
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[1].ReadingDate, EncodeDate(2011, 5, 31));
    EXPECT_EQ(stored[1].ReadingType, rtControl);
    EXPECT_DOUBLE_EQ(stored[1].Reading, 20);

    // A mass reading of the meter: its type can no longer change.
    {
        // Written directly to the database and not through the tab, in a transaction of its own.
        TTransaction tx;
        tx.StartTransaction();
        TMassReadingRec mass;
        mass.MeasureTypeId = cold.MeasureTypeId;
        mass.ReadingDate = EncodeDate(2011, 6, 30);
        // The mass reading goes in first, since the meter's reading refers to it by the id that is
        // known after this insert.
        InsertMassReading(&tx, mass);
        TMeasurementRec reading;
        reading.MeasurementId = -1;
        reading.MeasureId = meter.MeasureId;
        reading.MassReadingId = mass.MassReadingId;
        reading.ReadingDate = mass.ReadingDate;
        reading.Reading = 25;
        reading.ReadingType = rtMassReading;
        InsertMeasurement(&tx, reading);
        // Without the commit, the tab's own reads would not see the mass reading.
        tx.Commit();
    }
    Messages.clear();
    // The refusal comes as soon as another type is chosen, without waiting for OK. The box returns
    // to the old type and no edit is left open.
    SelectType(QStringLiteral("Merač TÚV"));
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_EQ(Messages[0].Caption, QStringLiteral("Zmena zamietnutá"));
    EXPECT_EQ(Messages[0].Icon, TMsgIcon::Warning);
    EXPECT_TRUE(Messages[0].Text.contains(QStringLiteral("je použitý v hromadnom odpočte meračov.")));
    EXPECT_EQ(Tab->cboxMeasureType->currentText(), QStringLiteral("Merač SV"));
    EXPECT_FALSE(Tab->Modified);
    EXPECT_EQ(StoredMeters()[0].MeasureTypeId, cold.MeasureTypeId);

    // Deleting the meter takes its readings; the question says so.
    Messages.clear();
    Tab->actnDelete->trigger();
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_TRUE(
        Messages[0].Text.contains(QStringLiteral("Naozaj chcete vymazať tento merač aj so všetkými jeho stavmi?")));
    EXPECT_TRUE(Messages[0].Text.contains(QStringLiteral("Merač SV")));
    EXPECT_EQ(Messages[0].DefaultButton, TMsgResult::No);
    // Both the meter and its three readings are gone, the mass reading's one among them.
    EXPECT_TRUE(StoredMeters().empty());
    EXPECT_TRUE(ReadingsOf(meter.MeasureId).empty());
    EXPECT_EQ(TreeTexts().size(), 4);
    (void)hot;
}

// A new meter, and the wizard's meters, start on 1 January of today's year
// (a fixed today, as every test of a date proposal fixes it); past the
// picker's last month, on the opened year's first day.
TEST_F(MeasuresTab, ANewMeterStartsInTodaysYear)
{
    AMeterType(QStringLiteral("Merač TÚV"));
    // The opened year is 2011. A today of 5 May 2012 still gives 1 January 2012, while 1 January
    // 2013 is past the picker's last month and falls back to 1 January 2011.
    const struct {
        TDateTime Today, Proposed;
    } cases[] = {{EncodeDate(2012, 5, 5), EncodeDate(2012, 1, 1)},
                 {EncodeDate(2011, 3, 1), EncodeDate(2011, 1, 1)},
                 {EncodeDate(2013, 1, 1), EncodeDate(2011, 1, 1)}};
    for (const auto &c : cases) {
        SCOPED_TRACE(QDateFromDate(c.Today).toString(Qt::ISODate).toStdString());
        // Fixed before the tab is opened and lasting to the end of the loop's body, so the tab and
        // the wizard see the same day.
        const TFixedToday today(c.Today);
        Open();
        SelectRow(nkRoom, Room1.RoomId);
        ASSERT_TRUE(Tab->actnNew->isEnabled());
        Tab->actnNew->trigger();
        EXPECT_EQ(Tab->dtFromDate->Date(), c.Proposed);
        Tab->btnCancel->click();
        // The wizard is never shown: its first date is proposed when it is constructed.
        TdlgMeasuresWizz wizard;
        EXPECT_EQ(wizard.dtFromDate->Date(), c.Proposed);
        // The tab goes while its today is still fixed, and the next round opens a new one.
        Tab.reset();
    }
}

TEST_F(MeasuresTab, EditsStoreTheMeterWithItsEdgeReadings)
{
    // Two decimals and a verification period of 48 months. The other type has no decimals and no
    // period, for the change of type at the end.
    const TMeasureTypeRec water = AMeterType(QStringLiteral("Merač SV"), QStringLiteral("m3"), 2, 48);
    const TMeasureTypeRec plain = AMeterType(QStringLiteral("Merač tepla"), QStringLiteral("kWh"), 0);
    Open();
    SelectRow(nkRoom, Room2.RoomId);
    Tab->actnNew->trigger();
    SelectType(QStringLiteral("Merač SV"));
    Tab->edProductionNr->setText(QStringLiteral("SV-7"));
    Tab->dtFromDate->setFocus();
    Tab->dtFromDate->SetDate(EncodeDate(2011, 3, 1));
    // The verification follows the first month while the two are equal.
    EXPECT_EQ(Tab->dtVerificationDate->Date(), EncodeDate(2011, 3, 1));
    // 48 months from 1 March 2011, less one day, give 28 February 2015 as the last valid day.
    EXPECT_EQ(Tab->dtValidUntil->Date(), EncodeDate(2015, 2, 28));
    EXPECT_TRUE(Tab->dtVerificationDate->isEnabled());
    Tab->edInitialReading->setText(QStringLiteral("100"));
    Tab->chkbxToDate->click();
    EXPECT_TRUE(Tab->edFinalReading->isVisible());
    // Ticking the box proposes the last month of the year.
    EXPECT_EQ(Tab->dtToDate->Date(), EncodeDate(2011, 12, 1));
    // A month is chosen by its first day and stored by its last: 1 June becomes 30 June below.
    Tab->dtToDate->SetDate(EncodeDate(2011, 6, 1));
    Tab->edFinalReading->setText(QStringLiteral("150,5"));
    Tab->chkbxScaleCoeff->click();
    // Ticking the box starts the coefficient at 1, shown with its three decimals.
    EXPECT_EQ(Tab->edScaleCoeff->text(), FormatAmountF(3, 1));
    // setText does not pass through the limits on typing, so four decimals get into the field. The
    // save brings 1,0254 to the 1.025 checked below.
    Tab->edScaleCoeff->setText(QStringLiteral("1,0254"));
    Tab->chkbxPositionCoeff->setChecked(false);
    Tab->edPositionCoeff->setText(QStringLiteral("nič")); // not used: stored as NULL
    Tab->memNote->setPlainText(QStringLiteral("V kúpeľni"));
    Tab->btnOK->click();
    ASSERT_FALSE(Tab->Modified);
    TMeasureRec meter = StoredMeters()[0];
    EXPECT_EQ(meter.FromDate, EncodeDate(2011, 3, 1));
    EXPECT_EQ(meter.ToDate, EncodeDate(2011, 6, 30));
    EXPECT_DOUBLE_EQ(meter.ScaleCoeff, 1.025);
    EXPECT_EQ(meter.PositionCoeff, NullAmount);
    EXPECT_EQ(meter.VerificationDate, NullDate); // the first month's date is not stored
    EXPECT_EQ(meter.Note, QStringLiteral("V kúpeľni"));
    // The first and the last reading also come back as part of the meter's record.
    EXPECT_DOUBLE_EQ(meter.InitialReading, 100);
    EXPECT_DOUBLE_EQ(meter.FinalReading, 150.5);
    EXPECT_EQ(LookOf(nkMeter, meter.MeasureId).TextColor, QColor(0x80, 0x80, 0x80)); // ended

    // Another verification date is stored; unticking "do" drops the end and
    // the final reading.
    Tab->dtVerificationDate->SetDate(EncodeDate(2011, 3, 15));
    // Changing a date in the shown meter starts the edit, with no need for the Edit action. From
    // 15 March 2011, 48 months less one day lead to 14 March 2015.
    EXPECT_TRUE(Tab->Modified);
    EXPECT_EQ(Tab->dtValidUntil->Date(), EncodeDate(2015, 3, 14));
    // The meter was stored with an end, so the box is ticked and this click unticks it.
    Tab->chkbxToDate->click();
    EXPECT_FALSE(Tab->edFinalReading->isVisible());
    Tab->btnOK->click();
    meter = StoredMeters()[0];
    EXPECT_EQ(meter.VerificationDate, EncodeDate(2011, 3, 15));
    EXPECT_EQ(meter.ToDate, NullDate);
    // Dropping the end has deleted the final reading, and the initial one is what remains.
    ASSERT_EQ(ReadingsOf(meter.MeasureId).size(), 1u);
    EXPECT_EQ(ReadingsOf(meter.MeasureId)[0].ReadingType, rtInitial);

    // A type without a verification period shows no verification dates and
    // keeps the stored one.
    SelectType(QStringLiteral("Merač tepla"));
    EXPECT_FALSE(Tab->dtVerificationDate->isEnabled());
    // The picker's own text field is read, because an empty display says nothing about the date
    // the picker still holds.
    EXPECT_EQ(Tab->dtVerificationDate->findChild<QLineEdit *>()->displayText(), QString());
    EXPECT_EQ(Tab->lbMeasuringUnit->text(), QStringLiteral("kWh"));
    Tab->btnOK->click();
    meter = StoredMeters()[0];
    EXPECT_EQ(meter.MeasureTypeId, plain.MeasureTypeId);
    // The date set under the earlier type outlives this save, although the tab no longer showed
    // it.
    EXPECT_EQ(meter.VerificationDate, EncodeDate(2011, 3, 15));
    (void)water;
}

TEST_F(MeasuresTab, EachCoefficientTakesNoMoreDecimalsThanItStores)
{
    // The type's two decimals belong to readings. The coefficients have limits of their own, three
    // and two decimals.
    AMeterType(QStringLiteral("Merač SV"), QStringLiteral("m3"), 2, 48);
    Open();
    SelectRow(nkRoom, Room2.RoomId);
    Tab->actnNew->trigger();
    SelectType(QStringLiteral("Merač SV"));
    Tab->chkbxScaleCoeff->setChecked(true);
    Tab->chkbxPositionCoeff->setChecked(true);
    // Both fields get the same text, 2,5555. The digits beyond the limit are not accepted, and
    // nothing is rounded: rounding would give 2,556 and 2,56.
    const struct {
        const char *Name;
        QLineEdit *Edit;
        const char *Kept;
    } cases[] = {{"the meter's coefficient", Tab->edScaleCoeff, "2,555"},
                 {"the position's coefficient", Tab->edPositionCoeff, "2,55"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        ASSERT_TRUE(c.Edit->isEnabled());
        // TypeText enters the text as a user's typing, so the field's limits apply. setText would
        // go round them.
        TypeText(c.Edit, QStringLiteral("2,5555"));
        EXPECT_EQ(c.Edit->text(), QString::fromUtf8(c.Kept));
    }
}

TEST_F(MeasuresTab, RefusedInputWritesNothingAndFocusesItsField)
{
    AMeterType(QStringLiteral("Merač SV"));
    Open();
    SelectRow(nkRoom, Room1.RoomId);
    // Each case fills a new meter just far enough to reach the check it is about. Then it names
    // the field in the message, the reason given and the widget that must get the focus.
    const struct {
        const char *What;
        std::function<void(TfrmMeasures &)> Type;
        const char *Caption, *Reason;
        const char *Focused;
    } cases[] = {
        {"no number", [](TfrmMeasures &) {}, "Výrob. číslo", "Zadajte nejaký údaj.", "edProductionNr"},
        {"end before start",
         [](TfrmMeasures &t) {
             t.edProductionNr->setText(QStringLiteral("A"));
             // The start is March and the end February. The message names the earliest month
             // allowed, 03/2011.
             t.dtFromDate->SetDate(EncodeDate(2011, 3, 1));
             t.chkbxToDate->click();
             t.dtToDate->SetDate(EncodeDate(2011, 2, 1));
         },
         "do", "Zadajte obdobie od 03/2011", "dtToDate"},
        {"coefficient no number",
         [](TfrmMeasures &t) {
             t.edProductionNr->setText(QStringLiteral("A"));
             t.chkbxScaleCoeff->click();
             // The decimal sign here is the comma, so "1.5" with a dot is not taken as a number.
             t.edScaleCoeff->setText(QStringLiteral("1.5"));
         },
         "Koef. merača", "Zadajte kladné číslo menšie alebo rovné ako 9,999", "edScaleCoeff"},
        {"position coefficient 1",
         [](TfrmMeasures &t) {
             t.edProductionNr->setText(QStringLiteral("A"));
             t.chkbxPositionCoeff->click();
             // The position's coefficient may reach 0,99 at most, so 1 is the nearest whole value
             // to be refused. The meter's own coefficient may go up to 9,999.
             t.edPositionCoeff->setText(QStringLiteral("1"));
         },
         "Koef. polohy", "Zadajte kladné číslo menšie alebo rovné ako 0,99", "edPositionCoeff"},
        {"empty initial reading", [](TfrmMeasures &t) { t.edProductionNr->setText(QStringLiteral("A")); },
         "Počiat. stav", "Zadajte kladné číslo alebo nulu.", "edInitialReading"},
        {"a reading beyond the column",
         [](TfrmMeasures &t) {
             t.edProductionNr->setText(QStringLiteral("A"));
             // Seven digits, one more than the six allowed before the decimal comma.
             t.edInitialReading->setText(QStringLiteral("1234567"));
         },
         "Počiat. stav", "Zadajte číslo s najviac 6 číslicami pred desatinnou čiarkou.", "edInitialReading"},
        {"final below initial",
         [](TfrmMeasures &t) {
             t.edProductionNr->setText(QStringLiteral("A"));
             t.edInitialReading->setText(QStringLiteral("10"));
             t.chkbxToDate->click();
             // One hundredth below the initial reading of 10, the smallest step the type's two
             // decimals allow. An equal value would pass.
             t.edFinalReading->setText(QStringLiteral("9,99"));
         },
         "Koneč.stav", "Zadajte číslo väčšie alebo rovné ako 10,00", "edFinalReading"},
    };
    // Qt reports a focus widget only within the active window, so the tab is made active before
    // the focus is checked.
    QApplication::setActiveWindow(Tab.get());
    for (const auto &c : cases) {
        SCOPED_TRACE(c.What);
        Messages.clear();
        // Each round needs a new meter on the selected room, which is possible because the round
        // before ended with Cancel.
        Tab->actnNew->trigger();
        c.Type(*Tab);
        Tab->btnOK->click();
        // Exactly one message: the save stops at the first field it refuses. ASSERT protects the
        // reads of Messages[0] below.
        ASSERT_EQ(Messages.size(), 1u);
        EXPECT_EQ(Messages[0].Caption, QStringLiteral("Zápis zamietnutý"));
        EXPECT_TRUE(Messages[0].Text.contains(QStringLiteral("<") + QString::fromUtf8(c.Caption) + QStringLiteral(">")))
            << Messages[0].Text.toStdString();
        EXPECT_TRUE(Messages[0].Text.contains(QString::fromUtf8(c.Reason))) << Messages[0].Text.toStdString();
        // No focus widget counts as an empty name, so the comparison fails and a null pointer is
        // not followed.
        EXPECT_EQ(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(),
                  QString::fromLatin1(c.Focused));
        EXPECT_TRUE(Tab->Modified);
        EXPECT_TRUE(StoredMeters().empty());
        // The refused meter is still being edited. Cancel leaves the tab ready for the next case.
        Tab->btnCancel->click();
    }
}

// A meter ended on the day of its mass reading loses that reading: the
// final reading takes its place, in the save's one unit of work.
TEST_F(MeasuresTab, AMeterEndedOnItsMassReadingsDayTakesThatDayForItsFinalReading)
{
    // The meter has no end yet. It has its initial reading and a mass reading of 14 on 31 March,
    // the day on which it will be ended.
    const TMeasureTypeRec water = AMeterType(QStringLiteral("Merač SV"));
    const TMeasureRec meter = AMeter(Room1.RoomId, water.MeasureTypeId, QStringLiteral("SV-1"));
    AReading(meter.MeasureId, EncodeDate(2010, 12, 31), 10, rtInitial);
    AReading(meter.MeasureId, EncodeDate(2011, 3, 31), 14, rtMassReading);
    // The same steps run twice, first with the database refusing the final reading and then
    // without. The lambda may be written before Open, as it reads Tab when it is called.
    const auto endOnMarch = [&] {
        SelectRow(nkMeter, meter.MeasureId);
        Messages.clear();
        Tab->chkbxToDate->click();
        Tab->dtToDate->SetDate(EncodeDate(2011, 3, 1));
        Tab->edFinalReading->setText(QStringLiteral("15"));
        Tab->btnOK->click();
    };
    Open();

    // A write the database refuses halfway keeps the mass reading and the meter.
    Db->Exec({QStringLiteral("create exception EX_TEST_NO_FINAL 'Konecny stav zablokovany'"),
              QStringLiteral("create trigger TR_TEST_NO_FINAL for Measurements before insert as begin "
                             "if (new.ReadingType = 2) then exception EX_TEST_NO_FINAL; end")});
    // The trigger lets everything through except the insert of the final reading. What the save
    // had done up to that point must be undone with it.
    endOnMarch();
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_EQ(Messages[0].Caption, QStringLiteral("Informácia"));
    EXPECT_TRUE(Tab->Modified);
    std::vector<TMeasurementRec> readings = ReadingsOf(meter.MeasureId);
    // The mass reading still has its value of 14 and the meter has no end: the failed save left
    // neither half of its work behind.
    ASSERT_EQ(readings.size(), 2u);
    EXPECT_EQ(readings[1].ReadingType, rtMassReading);
    EXPECT_DOUBLE_EQ(readings[1].Reading, 14);
    EXPECT_EQ(StoredMeters()[0].ToDate, NullDate);
    // The meter is still being edited after the failure, so the edit is dropped before the steps
    // are repeated.
    Tab->btnCancel->click();

    // Dropping the trigger is enough to let the save through. The exception it raised may stay in
    // the database.
    Db->Exec(QStringLiteral("drop trigger TR_TEST_NO_FINAL"));
    endOnMarch();
    EXPECT_TRUE(Messages.empty());
    EXPECT_FALSE(Tab->Modified);
    readings = ReadingsOf(meter.MeasureId);
    // Still two readings: the final one has replaced the mass reading and was not added beside it.
    ASSERT_EQ(readings.size(), 2u);
    EXPECT_EQ(readings[1].ReadingDate, EncodeDate(2011, 3, 31));
    EXPECT_EQ(readings[1].ReadingType, rtFinal);
    EXPECT_DOUBLE_EQ(readings[1].Reading, 15);
    // The final reading keeps no link to the mass reading whose day it took.
    EXPECT_EQ(readings[1].MassReadingId, NullId);
    EXPECT_EQ(StoredMeters()[0].ToDate, EncodeDate(2011, 3, 31));
}

// A stored reading wider than the box's ten characters and a stored note
// survive showing and OK.
TEST_F(MeasuresTab, AStoredWideReadingSurvivesShowAndOK)
{
    // With four decimals, 123456.1234 takes at least eleven characters, one more than the box's
    // ten.
    const TMeasureTypeRec heat = AMeterType(QStringLiteral("Merač tepla"), QStringLiteral("GJ"), 4);
    TMeasureRec meter = AMeter(Room1.RoomId, heat.MeasureTypeId, QStringLiteral("123456789012345"));
    AReading(meter.MeasureId, EncodeDate(2010, 12, 31), 123456.1234, rtInitial);
    Open();
    SelectRow(nkMeter, meter.MeasureId);
    EXPECT_EQ(Tab->edInitialReading->text(), FormatAmountF(4, 123456.1234));
    EXPECT_GT(Tab->edInitialReading->text().size(), 10);
    // Nothing is changed between Edit and OK, so the save reads back what the fields show. A text
    // cut to ten characters would lose the last decimal.
    Tab->actnEdit->trigger();
    Tab->btnOK->click();
    // The message is read only when the check fails, and then the list has at least one.
    EXPECT_TRUE(Messages.empty()) << Messages[0].Text.toStdString();
    meter = StoredMeters()[0];
    EXPECT_DOUBLE_EQ(meter.InitialReading, 123456.1234);
    EXPECT_EQ(meter.ProductionNr, QStringLiteral("123456789012345"));
}

TEST_F(MeasuresTab, IncompleteAndEndedMetersAreMarkedAndReadingsNeedAnInitialOne)
{
    const TMeasureTypeRec water = AMeterType(QStringLiteral("Merač SV"));
    // This meter has neither a production number nor a reading, so it lacks both things the hint
    // asks for.
    const TMeasureRec bare = AMeter(Room1.RoomId, water.MeasureTypeId, QString());
    const TMeasureRec ended = AMeter(Room1.RoomId, water.MeasureTypeId, QStringLiteral("SV-2"), EncodeDate(2011, 1, 1),
                                     EncodeDate(2011, 5, 31));
    // The readings of the ended meter lie at its two edges: the day before it starts and the day
    // it ends.
    AReading(ended.MeasureId, EncodeDate(2010, 12, 31), 1, rtInitial);
    AReading(ended.MeasureId, EncodeDate(2011, 5, 31), 2, rtFinal);
    AnOwnerNamed(Room2.RoomId, QStringLiteral("Nováková"));
    Open();
    const TCellLook look = LookOf(nkMeter, bare.MeasureId);
    EXPECT_EQ(look.TextColor, QColor(0xF4, 0x31, 0x00));
    // One hint names everything the meter lacks, one sentence to a line.
    EXPECT_EQ(look.Hint, QStringLiteral("Zadajte Výrobné číslo merača.\nZadajte Počiatočný stav merača."));
    EXPECT_EQ(LookOf(nkMeter, ended.MeasureId).TextColor, QColor(0x80, 0x80, 0x80));
    EXPECT_TRUE(LookOf(nkRoom, Room1.RoomId).Bold);
    SelectRow(nkMeter, bare.MeasureId);
    // Further readings need an initial one. The bare meter has none, while the ended meter has one
    // and keeps its button.
    EXPECT_FALSE(Tab->btnMeasurements->isEnabled());
    SelectRow(nkMeter, ended.MeasureId);
    EXPECT_TRUE(Tab->btnMeasurements->isEnabled());
    EXPECT_TRUE(Tab->edFinalReading->isVisible());

    // The search by owner selects the room.
    Tab->Search->SetText(QStringLiteral("nov"));
    // Part of the name in small letters finds Nováková. The owner's name stands in the room's row,
    // so that row is selected.
    EXPECT_EQ(Tab->Search->State.Count, 1);
    EXPECT_EQ(Tab->SelectedKey, (TNodeData{nkRoom, Room2.RoomId, 1}));
    EXPECT_TRUE(Tab->SearchBar.shpSearch->isVisibleTo(Tab.get()));
    EXPECT_EQ(TreeTexts().last(), QStringLiteral("    1 - Byt 2  -  Nováková"));
}

TEST_F(MeasuresTab, DeleteAllOfATypeAsksAndReportsAFailure)
{
    // Two water meters in different rooms and one heating meter, so that a deletion by type can be
    // told from a deletion by room.
    const TMeasureTypeRec water = AMeterType(QStringLiteral("Merač SV"));
    const TMeasureTypeRec heat = AMeterType(QStringLiteral("Merač tepla"));
    const TMeasureRec first = AMeter(Room1.RoomId, water.MeasureTypeId, QStringLiteral("SV-1"));
    AMeter(Room2.RoomId, water.MeasureTypeId, QStringLiteral("SV-2"));
    const TMeasureRec heater = AMeter(Room2.RoomId, heat.MeasureTypeId, QStringLiteral("T-2"));
    Open();

    // No keeps them.
    SelectRow(nkMeter, first.MeasureId);
    // Answer is the reply given to the questions the tab asks from here on.
    Answer = TMsgResult::No;
    Messages.clear();
    Tab->actnDeleteAllByType->trigger();
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_EQ(Messages[0].Icon, TMsgIcon::Warning);
    EXPECT_EQ(Messages[0].DefaultButton, TMsgResult::No);
    EXPECT_TRUE(Messages[0].Text.contains(QStringLiteral("vo všetkých priestoroch?")));
    EXPECT_TRUE(Messages[0].Text.contains(QStringLiteral("Merač SV")));
    EXPECT_EQ(StoredMeters().size(), 3u);

    // Yes deletes every meter of the type, nothing else.
    Answer = TMsgResult::Yes;
    // The type to delete is that of the selected meter, as the text of the action shows. The
    // heating type has one meter, so two of the three remain.
    SelectRow(nkMeter, heater.MeasureId);
    EXPECT_EQ(Tab->actnDeleteAllByType->text(), QStringLiteral("Vymazať merače typu Merač tepla"));
    Tab->actnDeleteAllByType->trigger();
    EXPECT_EQ(StoredMeters().size(), 2u);
    // The house, the entrance, two rooms and the two water meters make six rows.
    EXPECT_EQ(Tab->vst->NodeCount(), 1 + 1 + 2 + 2);

    // A deletion the database refuses is shown in Slovak, the database's
    // words as the detail, and changes nothing.
    Db->Exec({QStringLiteral("create exception EX_TEST_NO_DELETE 'Mazanie meracov zablokovane'"),
              QStringLiteral("create trigger TR_TEST_NO_DELETE for Measures before delete as begin "
                             "exception EX_TEST_NO_DELETE; end")});
    // The trigger now refuses the deletion of any meter, so deleting the water type has to fail as
    // a whole.
    SelectRow(nkMeter, first.MeasureId);
    Messages.clear();
    Tab->actnDeleteAllByType->trigger();
    // The question comes first and the failure second, so the error is Messages[1].
    ASSERT_EQ(Messages.size(), 2u);
    EXPECT_EQ(Messages[1].Caption, QStringLiteral("Informácia"));
    EXPECT_EQ(Messages[1].Text, QStringLiteral("Pri práci s databázou nastala chyba."));
    EXPECT_TRUE(Messages[1].Detail.contains(QStringLiteral("Mazanie meracov zablokovane")));
    // Both water meters are still in the database, and the tree below still shows the same six
    // rows.
    EXPECT_EQ(StoredMeters().size(), 2u);
    EXPECT_EQ(Tab->vst->NodeCount(), 1 + 1 + 2 + 2);
}

TEST_F(MeasuresTab, ALockedYearKeepsTheMetersButNotTheirReports)
{
    const TMeasureTypeRec water = AMeterType(QStringLiteral("Merač SV"));
    const TMeasureRec meter = AMeter(Room1.RoomId, water.MeasureTypeId, QStringLiteral("SV-1"));
    AReading(meter.MeasureId, EncodeDate(2010, 12, 31), 1, rtInitial);
    Open();
    IsLockedYear = true;
    // Both kinds of row are tried, since the actions depend on what is selected as well as on the
    // year.
    for (TNodeKind kind : {nkRoom, nkMeter}) {
        SCOPED_TRACE(kind);
        SelectRow(kind, kind == nkRoom ? Room1.RoomId : meter.MeasureId);
        // The flag is set behind the tab's back, so the controls have to be told to look at it
        // again.
        Tab->UpdateControls();
        // These five actions change the meters. Preview and Print, checked below, just read them
        // and stay enabled.
        for (QAction *action :
             {Tab->actnNew, Tab->actnEdit, Tab->actnDelete, Tab->actnMeasuresWizz, Tab->actnDeleteAllByType})
            EXPECT_FALSE(action->isEnabled()) << action->objectName().toStdString();
        EXPECT_FALSE(Tab->tbtnFunctions->isEnabled());
        EXPECT_FALSE(Tab->grpbxMeasure->isEnabled());
        EXPECT_TRUE(Tab->actnPreview->isEnabled());
        EXPECT_TRUE(Tab->actnPrint->isEnabled());
    }
    // The loop ended on the meter's row, so unlocking has a meter whose group and whose type's
    // deletion can be enabled again.
    IsLockedYear = false;
    Tab->UpdateControls();
    EXPECT_TRUE(Tab->grpbxMeasure->isEnabled());
    EXPECT_TRUE(Tab->actnDeleteAllByType->isEnabled());
}

// CurrentRoomId is the variable shared between the tabs of the panel: a tab takes its room from it
// when it opens and puts its own room there when it is left.
TEST_F(MeasuresTab, TheHousePanelShowsTheTabAndCarriesTheRoom)
{
    const TMeasureTypeRec water = AMeterType(QStringLiteral("Merač SV"));
    const TMeasureRec meter = AMeter(Room2.RoomId, water.MeasureTypeId, QStringLiteral("SV-1"));
    TfrmFocPnl panel;
    panel.show();
    ASSERT_EQ(panel.pgcPages->PageCount(), 3);
    EXPECT_EQ(panel.pgcPages->Page(2)->objectName(), QStringLiteral("tabshtMeasures"));
    // Set before the page is changed, because the meters tab reads it when it is activated and
    // selects that room.
    CurrentRoomId = Room2.RoomId;
    panel.pgcPages->SetActivePageIndex(2);
    ASSERT_EQ(panel.ActiveTab(), panel.frmMeasures);
    EXPECT_EQ(panel.frmMeasures->SelectedKey, (TNodeData{nkRoom, Room2.RoomId, 1}));
    // A meter is selected now, not the room itself, so leaving the tab has to find the room the
    // meter is in.
    panel.frmMeasures->vst->Select(panel.frmMeasures->vst->FindNode(nkMeter, meter.MeasureId));
    // Reset to -1, so the room found after Deactivate can have been written by that call alone.
    CurrentRoomId = -1;
    panel.frmMeasures->Deactivate();
    EXPECT_EQ(CurrentRoomId, Room2.RoomId);
}

} // namespace
