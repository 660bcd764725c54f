// The readings of one meter as a user sees and edits them.

#include "house/MeasurementsDlg.h"
#include "MeterFixture.h"
#include "core/base/AmountFormat.h"
#include "core/base/Calendar.h"
#include "core/ui/DatePicker.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Shows the readings of one water meter and changes them through the dialog, comparing rows,
// controls and stored readings. SetUp writes a type, a meter and three readings before Open builds
// the dialog from that type and meter, so each test starts from the same three. Initial and mass
// readings can just be looked at; the control reading can be edited and deleted. Months are typed,
// but a reading is stored on the last day of its month, and both the order of the rows and the
// indexes into ReadingsOf follow that date.
class ReadingsDialog : public TMeterTest {
protected:
    TMeasureTypeRec Water;
    TMeasureRec Meter;
    // Kept as written to the database: their ids find the rows in the tree.
    TMeasurementRec Initial, Mass, Control;
    std::unique_ptr<TdlgMeasurements> Dlg;

    void SetUp() override
    {
        // The base class goes first, because the room below is added to its Entry.
        TMeterTest::SetUp();
        const TRoomRec room = ARoom(Entry.EntryId, QStringLiteral("1"), 1);
        Water = AMeterType(QStringLiteral("Merač SV"), QStringLiteral("m3"), 2);
        Meter = AMeter(room.RoomId, Water.MeasureTypeId, QStringLiteral("SV-77"), EncodeDate(2011, 3, 1));
        // The meter starts on 1 March 2011 and its initial reading lies on the day before, the end
        // of February.
        Initial = AReading(Meter.MeasureId, EncodeDate(2011, 2, 28), 100, rtInitial);
        // Written before the April reading although it is later, so the dialog cannot get the
        // right order from the order of writing. The final true marks it as an estimate.
        Control = AReading(Meter.MeasureId, EncodeDate(2011, 6, 30), 123.45, rtControl, true);
        Mass = AReading(Meter.MeasureId, EncodeDate(2011, 4, 30), 110.5, rtMassReading);
    }

    void Open()
    {
        Dlg = std::make_unique<TdlgMeasurements>(Water, Meter);
        Dlg->resize(420, 460);
        Dlg->show();
        QApplication::setActiveWindow(Dlg.get());
        Dlg->Activate();
    }

    void Select(const TMeasurementRec &reading)
    {
        Dlg->vst->Select(Dlg->vst->FindNode(nkMeasurement, reading.MeasurementId));
    }

    // The list changes with the selected reading, so call this after Select.
    QStringList OfferedKinds() const
    {
        QStringList kinds;
        for (int i = 0; i < Dlg->cboxReadingType->count(); ++i)
            kinds << Dlg->cboxReadingType->itemText(i);
        return kinds;
    }
};

TEST_F(ReadingsDialog, ListsEveryReadingByDateAndEditsOnlyThoseEnteredByHand)
{
    Open();
    EXPECT_EQ(Dlg->grpbxMeasurement->title(), QStringLiteral("Merač SV"));
    EXPECT_EQ(Dlg->lbProductionNr->text(), QStringLiteral("SV-77"));
    EXPECT_EQ(Dlg->lbMeasuringUnit->text(), QStringLiteral("m3"));
    ASSERT_EQ(Dlg->vst->NodeCount(), 3);
    QStringList rows;
    for (TTreeNode node = Dlg->vst->First(); node != NoNode; node = Dlg->vst->Next(node))
        rows << Dlg->vst->Text(node, 0) + QStringLiteral(" | ") + Dlg->vst->Text(node, 1);
    // Both columns are joined into one text for each row. The dates 28 February, 30 April and 30
    // June appear as months, and the values have the type's 2 decimals and its unit.
    EXPECT_EQ(rows, (QStringList{QStringLiteral("PS ku koncu 02 / 2011 | ") + FormatAmountF(2, 100) + " m3",
                                 QStringLiteral("HO ku koncu 04 / 2011 | ") + FormatAmountF(2, 110.5) + " m3",
                                 QStringLiteral("KO ku koncu 06 / 2011 | ") + FormatAmountF(2, 123.45) + " m3"}));
    const TTreeNode control = Dlg->vst->FindNode(nkMeasurement, Control.MeasurementId);
    EXPECT_EQ(Dlg->vst->Model()->LookOf(control, 1).TextColor, QColor(0xDD, 0x6A, 0x1E)); // an estimate
    // Only the value is coloured; an invalid colour means the column has none of its own.
    EXPECT_FALSE(Dlg->vst->Model()->LookOf(control, 0).TextColor.isValid());

    for (const TMeasurementRec &reading : {Initial, Mass}) {
        SCOPED_TRACE(reading.ReadingType);
        Select(reading);
        Dlg->vst->setFocus();
        EXPECT_FALSE(Dlg->actnEdit->isEnabled());
        EXPECT_FALSE(Dlg->actnDelete->isEnabled());
        // For a reading that cannot be edited all five kinds are in the list, so that its own kind
        // can be shown, though it cannot be chosen by hand.
        EXPECT_EQ(OfferedKinds().size(), 5);
        EXPECT_FALSE(Dlg->grpbxMeasurement->isEnabled());
    }
    // The mass reading was the last one selected in the loop.
    EXPECT_EQ(Dlg->cboxReadingType->currentText(), QStringLiteral("Hromadný odpočet"));

    // A control reading: its kind, value and estimate change; the value is
    // rounded to the type's decimals.
    Select(Control);
    Dlg->vst->setFocus();
    EXPECT_TRUE(Dlg->actnDelete->isEnabled());
    ASSERT_TRUE(Dlg->actnEdit->isEnabled());
    // Only the kinds a user may enter are offered here, in this order: index 0 is the change of
    // owner and 1 the control reading. The tests below choose by these indexes.
    EXPECT_EQ(OfferedKinds(), (QStringList{QStringLiteral("Zmena vlastníka"), QStringLiteral("Kontrolný odpočet")}));
    EXPECT_TRUE(Dlg->chkbxIsEstimated->isChecked());
    Dlg->actnEdit->trigger();
    EXPECT_TRUE(Dlg->grpbxMeasurement->isEnabled());
    Dlg->cboxReadingType->setCurrentIndex(0);
    // Typed with 4 decimals, while the type has 2: 124.2351 is stored as 124.24.
    Dlg->edReading->setText(FormatAmountF(4, 124.2351));
    Dlg->chkbxIsEstimated->setChecked(false);
    Dlg->btnOK->click();
    ASSERT_FALSE(Dlg->Modified);
    // By date the readings are February, April and June, so the edited one is at index 2.
    const TMeasurementRec changed = ReadingsOf(Meter.MeasureId)[2];
    EXPECT_EQ(changed.ReadingType, rtOwnerChange);
    EXPECT_DOUBLE_EQ(changed.Reading, 124.24);
    EXPECT_FALSE(changed.IsEstimated);
    EXPECT_EQ(changed.ReadingDate, EncodeDate(2011, 6, 30));
    EXPECT_EQ(changed.MassReadingId, NullId);
    // No longer an estimate, so the value loses its colour.
    EXPECT_FALSE(Dlg->vst->Model()->LookOf(Dlg->vst->Selected(), 1).TextColor.isValid());
    EXPECT_EQ(Dlg->vst->Text(Dlg->vst->Selected(), 0), QStringLiteral("ZV ku koncu 06 / 2011"));

    // Deleting it asks with both columns.
    Messages.clear();
    // The focus goes back to the tree before Delete, as OK was the last thing pressed.
    Dlg->vst->setFocus();
    Dlg->actnDelete->trigger();
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_TRUE(Messages[0].Text.contains(QStringLiteral("Naozaj chcete vymazať tento stav merača?")));
    EXPECT_TRUE(Messages[0].Text.contains(QStringLiteral("ZV ku koncu 06 / 2011")));
    EXPECT_TRUE(Messages[0].Text.contains(FormatAmountF(2, 124.24) + " m3"));
    EXPECT_EQ(ReadingsOf(Meter.MeasureId).size(), 2u);
    EXPECT_EQ(Dlg->vst->NodeCount(), 2);
}

TEST_F(ReadingsDialog, NewReadingsAreCheckedBeforeTheyAreStored)
{
    Open();
    const struct {
        const char *What;
        // Index 0 is the change of owner and 1 the control reading, as listed for readings entered
        // by hand.
        int Kind; // index in the list; -1 none
        TDateTime Month;
        QString Typed;
        // Caption is the label of the refused box, which the message shows between < and >; Reason
        // is the explanation that goes with it.
        const char *Caption, *Reason;
    } cases[] = {
        {"no kind", -1, EncodeDate(2011, 5, 1), QStringLiteral("5"), "Odpočet", "Zadajte nejaký údaj."},
        {"negative", 1, EncodeDate(2011, 5, 1), QStringLiteral("-5"), "Stav", "Zadajte kladné číslo alebo nulu."},
        {"empty", 1, EncodeDate(2011, 5, 1), QString(), "Stav", "Zadajte kladné číslo alebo nulu."},
        {"before the first month", 0, EncodeDate(2011, 2, 1), QStringLiteral("5"), "Vykonaný",
         "Zadajte obdobie od 03/2011"},
        {"the month of a mass reading", 1, EncodeDate(2011, 4, 1), QStringLiteral("5"), "Vykonaný",
         "Odpočet vykonaný v rovnakom čase už existuje."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.What);
        Messages.clear();
        // Each round starts a fresh reading, and the other boxes get valid input, so the one
        // message belongs to the fault being tried. In the case without a kind, for example, May
        // and 5 would both pass.
        Dlg->actnNew->trigger();
        Dlg->cboxReadingType->setCurrentIndex(c.Kind);
        Dlg->dtReadingDate->SetDate(c.Month);
        Dlg->edReading->setText(c.Typed);
        Dlg->btnOK->click();
        ASSERT_EQ(Messages.size(), 1u);
        EXPECT_EQ(Messages[0].Caption, QStringLiteral("Zápis zamietnutý"));
        EXPECT_TRUE(Messages[0].Text.contains(QStringLiteral("<") + QString::fromUtf8(c.Caption) + QStringLiteral(">")))
            << Messages[0].Text.toStdString();
        EXPECT_TRUE(Messages[0].Text.contains(QString::fromUtf8(c.Reason))) << Messages[0].Text.toStdString();
        EXPECT_TRUE(Dlg->Modified);
        // The three readings from SetUp; the refused one must not be among them.
        EXPECT_EQ(ReadingsOf(Meter.MeasureId).size(), 3u);
        Dlg->btnCancel->click();
    }
    // A zero in the meter's first month is taken, dated at the month's end.
    Dlg->actnNew->trigger();
    // No kind is proposed, so the user has to choose one; this is what the first case above leaves
    // undone.
    EXPECT_EQ(Dlg->cboxReadingType->currentIndex(), -1);
    Dlg->cboxReadingType->setCurrentIndex(0);
    Dlg->dtReadingDate->SetDate(EncodeDate(2011, 3, 1));
    Dlg->edReading->setText(QStringLiteral("0"));
    Dlg->btnOK->click();
    const std::vector<TMeasurementRec> readings = ReadingsOf(Meter.MeasureId);
    ASSERT_EQ(readings.size(), 4u);
    // 1 March was set and 31 March is stored. That puts it at index 1, between 28 February and 30
    // April.
    EXPECT_EQ(readings[1].ReadingDate, EncodeDate(2011, 3, 31));
    EXPECT_EQ(readings[1].ReadingType, rtOwnerChange);
    EXPECT_EQ(readings[1].Reading, 0);
}

// A reading proposed for a day before the meter's first month (the end of
// last month) is one its own check refuses: the meter's first month is
// proposed instead, and OK takes it.
TEST_F(ReadingsDialog, ANewReadingProposesAMonthOkTakes)
{
    // Must be in place before New works out its date. On 10 February the end of last month is 31
    // January 2011, which is before the meter's start on 1 March.
    const TFixedToday today(EncodeDate(2011, 2, 10));
    Open();
    Dlg->actnNew->trigger();
    // March is the first month the check accepts, so it is proposed instead of January.
    EXPECT_EQ(Dlg->dtReadingDate->text(), QStringLiteral("ku koncu 03 / 2011"));
    Dlg->cboxReadingType->setCurrentIndex(1);
    Dlg->edReading->setText(QStringLiteral("101"));
    // The proposed month was left as it was, so OK without a message shows that the proposal
    // passes the dialog's own check.
    Dlg->btnOK->click();
    EXPECT_TRUE(Messages.empty());
    EXPECT_FALSE(Dlg->Modified);
    const std::vector<TMeasurementRec> readings = ReadingsOf(Meter.MeasureId);
    ASSERT_EQ(readings.size(), 4u);
    EXPECT_EQ(readings[1].ReadingDate, EncodeDate(2011, 3, 31));
    EXPECT_EQ(readings[1].ReadingType, rtControl);
}

} // namespace
