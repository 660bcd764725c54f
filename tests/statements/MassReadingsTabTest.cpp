// The mass readings tab as a user drives it: a new mass reading of the
// house's hot water meters typed line by line and saved, one reading
// changed, the refusals, and the mass reading deleted; the database after
// each step.

#include "MassReadingFixture.h"
#include "core/base/Calendar.h"
#include "core/base/MessageTexts.h"
#include "core/state/DbSettings.h"
#include "core/ui/DatePicker.h"
#include "db/Transaction.h"
#include "statements/ConsumptionsPnl.h"
#include "statements/MassReadings.h"
#include "statements/MeasurementDlg.h"
#include "tests/support/ModalDialog.h"
#include "tests/support/OpenedYearScope.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The end of TabJune 2011, the month of most mass readings here (a function:
// dates are not made before the program starts).
TDateTime TabJune()
{
    return EncodeDate(2011, 6, 30);
}

class MassReadingsTab : public TMassReadingTest {
protected:
    std::unique_ptr<TfrmMassReadings> Tab;

    void Open()
    {
        Tab = std::make_unique<TfrmMassReadings>();
        Tab->resize(1100, 640);
        Tab->show();
        QApplication::setActiveWindow(Tab.get());
        Tab->Activate();
    }
    // The grid's row of the meter's line (the first one of the meter).
    TTreeNode LineRow(int32_t measureId) const
    {
        for (TTreeNode node = Tab->vstMeasurements->First(); node != NoNode; node = Tab->vstMeasurements->Next(node)) {
            const TNodeData &data = Tab->vstMeasurements->Data(node);
            if (data.Kind == nkMeasurement && Tab->Lines[data.Index].MeasureId == measureId)
                return node;
        }
        ADD_FAILURE() << "no line of meter " << measureId;
        return NoNode;
    }
    // Types the reading of the meter's line in the dialog (estimated or not)
    // and presses OK; the messages the dialog showed are left in Messages.
    void TypeReading(int32_t measureId, const QString &text, bool estimated = false)
    {
        Tab->vstMeasurements->Select(LineRow(measureId));
        ASSERT_TRUE(Tab->actnEditMeasurement->isEnabled());
        OnNextModal([&](TdlgMeasurement *dlg) {
            EXPECT_EQ(dlg->grpbxMeasurement->title(), QStringLiteral("Merač TÚV"));
            dlg->edReading->setText(text);
            dlg->chkbxIsEstimated->setChecked(estimated);
            dlg->btnOK->click();
            if (dlg->isVisible())
                dlg->btnCancel->click();
        });
        Tab->actnEditMeasurement->trigger();
    }
    // The mass reading of TabJune stored with the reading 30 on every line.
    TMassReadingRec StoreJune() const
    {
        TMeterLines lines = LoadMeterLines(HotWater, NullId, TabJune(), Lists());
        for (TMeasurementRec &line : lines.Lines)
            line.Reading = 30;
        TMassReadingRec june{NullId, HotWater.MeasureTypeId, TabJune()};
        TTransaction tx;
        InTransaction(&tx, [&] { WriteMassReading(tx, june, lines.Lines); });
        return june;
    }
    QString Cell(int32_t measureId, int column) const { return Tab->vstMeasurements->Text(LineRow(measureId), column); }
};

TEST_F(MassReadingsTab, ANewMassReadingIsTypedSavedChangedAndDeleted)
{
    Open();
    const TTreeNode typeRow = Tab->vst->FindNode(nkMeasureType, HotWater.MeasureTypeId);
    ASSERT_NE(typeRow, NoNode);
    Tab->vst->Select(typeRow);
    EXPECT_FALSE(Tab->grpbxMassReading->isVisible());
    ASSERT_TRUE(Tab->actnNew->isEnabled());

    // New: the lines of December of the opened year; the user picks TabJune.
    Tab->actnNew->trigger();
    EXPECT_TRUE(Tab->Modified);
    EXPECT_EQ(Tab->lbMeasureType->text(), QStringLiteral("Merač TÚV  [m3]"));
    EXPECT_EQ(YearOf(Tab->dtReadingDate->Date()), 2011);
    Tab->dtReadingDate->SetDate(EncodeDate(2011, 6, 28));
    ASSERT_EQ(Tab->Lines.size(), 2u);
    EXPECT_EQ(Tab->Lines[0].ReadingDate, TabJune());
    EXPECT_FALSE(Tab->pnlInvalidInputData->isVisible());
    EXPECT_EQ(Cell(FlatMeter.MeasureId, 0), QStringLiteral("P - Byt 007"));
    EXPECT_EQ(Cell(FlatMeter.MeasureId, 1), QStringLiteral("Novák"));
    EXPECT_EQ(Cell(FlatMeter.MeasureId, 2), QStringLiteral("F-1"));
    EXPECT_EQ(Cell(FlatMeter.MeasureId, 3), QStringLiteral("10,00"));
    EXPECT_EQ(Cell(FlatMeter.MeasureId, 4), QStringLiteral("0,00"));
    EXPECT_EQ(Cell(FlatMeter.MeasureId, 5), QStringLiteral(" "));
    const TCellLook prevLook = Tab->vstMeasurements->Model()->LookOf(LineRow(FlatMeter.MeasureId), 3);
    EXPECT_EQ(prevLook.Background, QColor::fromRgb(0xE4FFE5));
    EXPECT_EQ(prevLook.Hint, QStringLiteral("Počiatočný stav ku koncu 12 / 2010"));
    const TCellLook readingLook = Tab->vstMeasurements->Model()->LookOf(LineRow(FlatMeter.MeasureId), 4);
    EXPECT_EQ(readingLook.Hint, QStringLiteral("Zadajte stav merača."));

    // Saving with a line still empty is refused; nothing is stored.
    Tab->btnOK->click();
    EXPECT_EQ(LastMessage().Text, QStringLiteral("Zadajte stav pre všetky merače.   "));
    EXPECT_EQ(LastMessage().Caption, QStringLiteral("Zápis zamietnutý"));
    EXPECT_TRUE(StoredMassReadings().empty());
    EXPECT_TRUE(Tab->Modified);

    // A reading below the previous one is refused by the dialog.
    Messages.clear();
    TypeReading(FlatMeter.MeasureId, QStringLiteral("9,99"));
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_TRUE(Messages[0].Text.contains(QStringLiteral("Zadajte číslo väčšie alebo rovné ako 10,00")));
    EXPECT_EQ(Tab->Lines[1].Reading, NullAmount);
    TypeReading(FlatMeter.MeasureId, QStringLiteral("14,255"), true);
    TypeReading(GarageMeter.MeasureId, QStringLiteral("20"));
    EXPECT_EQ(Cell(FlatMeter.MeasureId, 4), QStringLiteral("14,26"));
    EXPECT_EQ(Cell(FlatMeter.MeasureId, 5), QStringLiteral("4,26"));
    EXPECT_EQ(Tab->vstMeasurements->Model()->LookOf(LineRow(FlatMeter.MeasureId), 4).TextColor,
              QColor::fromRgb(0xDD6A1E));
    SaveScreenshot(*Tab, "mass-readings-tab.png");

    Tab->btnOK->click();
    EXPECT_FALSE(Tab->Modified);
    ASSERT_EQ(StoredMassReadings().size(), 1u);
    const TMassReadingRec june = StoredMassReadings()[0];
    EXPECT_EQ(june.ReadingDate, TabJune());
    EXPECT_EQ(june.MeasureTypeId, HotWater.MeasureTypeId);
    ASSERT_TRUE(StoredAt(FlatMeter.MeasureId, TabJune()));
    EXPECT_NEAR(StoredAt(FlatMeter.MeasureId, TabJune())->Reading, 14.26, 1e-9);
    EXPECT_TRUE(StoredAt(FlatMeter.MeasureId, TabJune())->IsEstimated);
    EXPECT_EQ(StoredAt(GarageMeter.MeasureId, TabJune())->Reading, 20);
    EXPECT_EQ(StoredAt(GarageMeter.MeasureId, TabJune())->MassReadingId, june.MassReadingId);
    const TTreeNode juneRow = Tab->vst->FindNode(nkMassReading, june.MassReadingId);
    ASSERT_NE(juneRow, NoNode);
    EXPECT_EQ(Tab->vst->Text(juneRow, 0), QStringLiteral("Odpočet - 06 / 2011"));
    EXPECT_EQ(Tab->vst->Selected(), juneRow);

    // One reading changed: Edit, the dialog, OK.
    ASSERT_TRUE(Tab->actnEdit->isEnabled());
    Tab->actnEdit->trigger();
    TypeReading(GarageMeter.MeasureId, QStringLiteral("23,5"));
    Tab->btnOK->click();
    EXPECT_FALSE(Tab->Modified);
    EXPECT_EQ(StoredAt(GarageMeter.MeasureId, TabJune())->Reading, 23.5);
    EXPECT_NEAR(StoredAt(FlatMeter.MeasureId, TabJune())->Reading, 14.26, 1e-9);
    EXPECT_EQ(StoredReadings().size(), 4u);

    // A second mass reading of the type in TabJune is refused on its date.
    Messages.clear();
    Tab->actnNew->trigger();
    Tab->dtReadingDate->SetDate(EncodeDate(2011, 6, 28));
    for (const int32_t meter : {FlatMeter.MeasureId, GarageMeter.MeasureId})
        TypeReading(meter, QStringLiteral("30"));
    Tab->btnOK->click();
    EXPECT_TRUE(LastMessage().Text.contains(QStringLiteral("Odpočet meračov k tomuto dňu už existuje.")));
    EXPECT_TRUE(Tab->Modified);
    EXPECT_EQ(StoredMassReadings().size(), 1u);
    Tab->btnCancel->click();

    // Deleted with its readings.
    Tab->vst->Select(Tab->vst->FindNode(nkMassReading, june.MassReadingId));
    Answer = TMsgResult::Yes;
    Messages.clear();
    Tab->actnDelete->trigger();
    EXPECT_TRUE(LastMessage().Text.startsWith(QStringLiteral("Naozaj chcete vymazať tento odpočet meračov?")));
    EXPECT_TRUE(StoredMassReadings().empty());
    EXPECT_FALSE(StoredAt(FlatMeter.MeasureId, TabJune()));
    EXPECT_FALSE(StoredAt(GarageMeter.MeasureId, TabJune()));
    EXPECT_EQ(Tab->vst->FindNode(nkMassReading, june.MassReadingId), NoNode);
}

// A new mass reading of July with one reading typed, moved onto June, which
// holds one already, is refused on "Vykonaný" at once, before the other
// reading is typed; nothing is stored. Back in July its empty line is told.
TEST_F(MassReadingsTab, AMonthThatHoldsAMassReadingIsRefusedBeforeTheMissingReadings)
{
    StoreJune();
    Open();
    Tab->vst->Select(Tab->vst->FindNode(nkMeasureType, HotWater.MeasureTypeId));
    Tab->actnNew->trigger();
    Tab->dtReadingDate->SetDate(EncodeDate(2011, 7, 28));
    TypeReading(FlatMeter.MeasureId, QStringLiteral("31"));
    Tab->dtReadingDate->SetDate(EncodeDate(2011, 6, 28));
    ASSERT_EQ(Cell(GarageMeter.MeasureId, 4), QStringLiteral("0,00")) << "the reading still to type";
    Messages.clear();
    Tab->btnOK->click();
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_EQ(Messages[0].Caption, QStringLiteral("Zápis zamietnutý"));
    EXPECT_EQ(Messages[0].Text, InvalidValueMessage(QStringLiteral("Vykonaný"),
                                                    QStringLiteral("Odpočet meračov k tomuto dňu už existuje.")));
    EXPECT_EQ(Tab->focusWidget(), Tab->dtReadingDate);
    EXPECT_TRUE(Tab->Modified);
    EXPECT_EQ(StoredMassReadings().size(), 1u);
    SaveScreenshot(*Tab, "mass-readings-month-taken.png");

    Tab->dtReadingDate->SetDate(EncodeDate(2011, 7, 28));
    Messages.clear();
    Tab->btnOK->click();
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_EQ(Messages[0].Text, QStringLiteral("Zadajte stav pre všetky merače.   "));
    EXPECT_EQ(StoredMassReadings().size(), 1u);
}

TEST_F(MassReadingsTab, AYearOpenedBeforeItBeginsProposesItsFirstMonth)
{
    // The file of 2027 opened on 16 December 2026 (a transition made early):
    // not "ku koncu 11/2026", a month of the closed year.
    const TFixedToday today(EncodeDate(2026, 12, 16));
    const TOpenedYear year(2027);
    Open();
    Tab->vst->Select(Tab->vst->FindNode(nkMeasureType, HotWater.MeasureTypeId));
    Tab->actnNew->trigger();
    EXPECT_EQ(Tab->MassReading.ReadingDate, EncodeDate(2027, 1, 31));
    EXPECT_EQ(Tab->dtReadingDate->text(), QStringLiteral("ku koncu 01 / 2027"));
}

// In January the end of last month: 31 December of the year before in the
// first year of a database, whose readings are entered there; in a later
// year, whose file holds them already, January.
TEST_F(MassReadingsTab, JanuaryProposesDecemberOnlyInTheFirstYear)
{
    const TFixedToday today(EncodeDate(2011, 1, 10));
    for (const bool firstYear : {true, false}) {
        SCOPED_TRACE(firstYear ? "first year" : "a later year");
        DbSettings.IsFirstYear = firstYear;
        Open();
        Tab->vst->Select(Tab->vst->FindNode(nkMeasureType, HotWater.MeasureTypeId));
        Tab->actnNew->trigger();
        EXPECT_EQ(Tab->MassReading.ReadingDate, firstYear ? EncodeDate(2010, 12, 31) : EncodeDate(2011, 1, 31));
        EXPECT_EQ(Tab->dtReadingDate->text(),
                  firstYear ? QStringLiteral("ku koncu 12 / 2010") : QStringLiteral("ku koncu 01 / 2011"));
        Tab->btnCancel->click();
    }
    DbSettings.IsFirstYear = true;
}

TEST_F(MassReadingsTab, TheMassReadingOfLastYearsEndIsNotDeleted)
{
    TMassReadingRec yearEnd{NullId, HotWater.MeasureTypeId, EncodeDate(2010, 12, 31)};
    {
        TTransaction tx;
        InTransaction(&tx, [&] { InsertMassReading(&tx, yearEnd); });
    }
    Open();
    Tab->vst->Select(Tab->vst->FindNode(nkMassReading, yearEnd.MassReadingId));
    Tab->actnDelete->trigger();
    EXPECT_EQ(LastMessage().Caption, QStringLiteral("Vymazanie zamietnuté"));
    EXPECT_EQ(LastMessage().Text, QStringLiteral("Tento odpočet meračov bude potrebný pri Rozúčtovaní nákladov.   "));
    EXPECT_EQ(StoredMassReadings().size(), 1u);
}

TEST_F(MassReadingsTab, MissingInputIsMarkedAndBlocksTyping)
{
    TMeasureRec noNumber = AMeter(House->Flat.RoomId, HotWater.MeasureTypeId, QString(), EncodeDate(2011, 3, 1));
    Open();
    Tab->vst->Select(Tab->vst->FindNode(nkMeasureType, HotWater.MeasureTypeId));
    Tab->actnNew->trigger();
    EXPECT_TRUE(Tab->HasMissingInput);
    EXPECT_TRUE(Tab->pnlInvalidInputData->isVisible());
    EXPECT_EQ(Cell(noNumber.MeasureId, 2), QStringLiteral("? ? ?"));
    EXPECT_EQ(Cell(noNumber.MeasureId, 3), QStringLiteral("? ? ?"));
    EXPECT_EQ(Cell(noNumber.MeasureId, 4), QStringLiteral(" "));
    EXPECT_EQ(Tab->vstMeasurements->Model()->LookOf(LineRow(noNumber.MeasureId), 2).Hint,
              QStringLiteral("Zadajte Výrobné číslo tohto merača v Meračoch."));
    Tab->vstMeasurements->Select(LineRow(FlatMeter.MeasureId));
    EXPECT_FALSE(Tab->actnEditMeasurement->isEnabled());
    Tab->btnOK->click();
    EXPECT_EQ(LastMessage().Text, QStringLiteral("Najprv opravte chýbajúce vstupné údaje:  \"? ? ?\"   "));
    EXPECT_TRUE(StoredMassReadings().empty());
    SaveScreenshot(*Tab, "mass-readings-missing-input.png");
}

TEST_F(MassReadingsTab, ALockedYearShowsTheMassReadingsAndChangesNothing)
{
    const TMassReadingRec june = StoreJune();
    IsLockedYear = true;
    Open();
    Tab->vst->Select(Tab->vst->FindNode(nkMassReading, june.MassReadingId));
    EXPECT_TRUE(Tab->grpbxMassReading->isVisible());
    EXPECT_FALSE(Tab->grpbxMassReading->isEnabled());
    EXPECT_EQ(Tab->Lines.size(), 2u);
    for (QAction *action : {Tab->actnNew, Tab->actnEdit, Tab->actnDelete, Tab->actnEditMeasurement})
        EXPECT_FALSE(action->isEnabled()) << action->text().toStdString();
}

TEST_F(MassReadingsTab, ThePanelHostsBothTabs)
{
    TfrmConsumptionsPnl panel;
    panel.resize(1100, 700);
    panel.show();
    panel.ShowModule();
    EXPECT_EQ(panel.ActiveTab(), panel.frmMassReadings);
    EXPECT_EQ(panel.Tabs().size(), 2u);
    EXPECT_EQ(panel.GetCaption(), QStringLiteral("Spotreby - Odpočty meračov"));
    SaveScreenshot(panel, "consumptions-panel.png");
}

} // namespace
