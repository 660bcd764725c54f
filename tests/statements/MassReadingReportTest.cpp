// The report "Sumár nameraných spotrieb": its rows from the stored
// readings, the refusal of a missing reading, the prepared report against
// its reference files, its PDF, the dialog and the mass readings tab's menu.

#include "statements/reports/MassReadingReport.h"
#include "MassReadingFixture.h"
#include "core/report/PreparedReport.h"
#include "core/report/ReportDump.h"
#include "core/report/ReportSheet.h"
#include "core/report/ReportXlsx.h"
#include "core/state/DbSettings.h"
#include "core/ui/DatePicker.h"
#include "db/DBGlobal.h"
#include "statements/MassReadings.h"
#include "statements/reports/MassReadingReportDlg.h"
#include "tests/support/GoldenFile.h"
#include "tests/support/ModalDialog.h"
#include "tests/support/PdfText.h"
#include "tests/support/ReportPagePicture.h"
#include "tests/support/ShownReports.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

// The small house with the garage sold at the end of June, a second
// entrance whose flat's meter reads 0,714 of the water, and the readings
// of the year's end.
class MassReadingReport : public TMassReadingTest {
protected:
    TEntryRec Second;
    TRoomRec SecondFlat;
    TMeasureRec SecondMeter;
    // These lists and L are what the report is built from. A test may change them in memory
    // without touching the database, as the mid-month test does with the owners.
    std::vector<TEntryRec> Entries;
    std::vector<TPersonRec> Persons;
    std::vector<TMeasureTypeRec> Types;
    TMassReadingLists L;

    void SetUp() override
    {
        // The base comes first, since the rows below need its house, owners, meter type and
        // meters.
        TMassReadingTest::SetUp();
        // The seller ends on 30 June and the buyer begins on 1 July, so the garage has an owner on
        // every day of the year.
        Owners.Garage.ToDate = EncodeDate(2011, 6, 30);
        UpdateOwner(TCommitted(), Owners.Garage);
        AnOwnerNamed(House->Garage.RoomId, QStringLiteral("Bieliková"), EncodeDate(2011, 7, 1));
        Second = AnEntry(QStringLiteral("Lipová 14"));
        SecondFlat = ARoom(Second.EntryId, QStringLiteral("1"), 1);
        AnOwnerNamed(SecondFlat.RoomId, QStringLiteral("Horák"));
        SecondMeter = AMeter(SecondFlat.RoomId, HotWater.MeasureTypeId, QStringLiteral("H-1"));
        SecondMeter.ScaleCoeff = 0.714;
        UpdateMeasure(TCommitted(), SecondMeter);
        AReading(SecondMeter.MeasureId, EncodeDate(2010, 12, 31), 100, rtInitial);
        // The reading of the changeover day closes the seller's line and opens the buyer's: 24 -
        // 20 = 4, then 30 - 24 = 6.
        AReading(GarageMeter.MeasureId, EncodeDate(2011, 6, 30), 24, rtOwnerChange);
        const TDateTime yearEnd = EncodeDate(2011, 12, 31);
        AReading(FlatMeter.MeasureId, yearEnd, 35.5, rtMassReading);
        AReading(GarageMeter.MeasureId, yearEnd, 30, rtMassReading);
        AReading(SecondMeter.MeasureId, yearEnd, 114, rtMassReading);
        // Must stay last, or the lists would lack the second entrance and the changed owners.
        Reread();
    }

    void Reread()
    {
        GetEntries(&Entries);
        GetPersons(&Persons);
        GetMeasureTypes(&Types);
        L = Lists();
    }

    TMassReadingReportSource Source() const { return {Entries, L.Rooms, L.Owners, Persons, Types, L.Meters}; }

    // Readings are fetched from the database at each call while the other lists come from memory.
    // A reading added by a test therefore counts at once, but a changed owner or meter only after
    // Reread or a change in L.
    TMassReadingReportResult Build(TDateTime from, TDateTime to) const
    {
        std::vector<TMeasurementRec> readings;
        GetMeasurementsOfType(HotWater.MeasureTypeId, &readings);
        return BuildMassReadingReport(Source(), HotWater.MeasureTypeId, from, to, readings);
    }
};

TEST_F(MassReadingReport, LinesOfTheYearWithOwnerChangeCoefficientsAndTotals)
{
    const TMassReadingReportResult built = Build(EncodeDate(2011, 1, 1), EncodeDate(2011, 12, 31));
    // The text after the assertion is evaluated only when it fails, that is when there is a
    // refusal to dereference.
    ASSERT_FALSE(built.Refusal) << built.Refusal->toStdString();
    QStringList lines;
    for (const TMassReadingReportRow &r : built.Data.Rows)
        lines << QStringLiteral("%1 | %2 | %3 | %4 | %5 | %6 | %7 | %8 | %9%10")
                     .arg(r.Entry, r.Room, r.Owner, r.ProductionNr, r.Period, r.LastReading, r.Reading)
                     .arg(r.CoeffConsum, 0, 'f', 3)
                     .arg(r.SumConsumption, r.LineOverRoom    ? QStringLiteral(" | wide line")
                                            : r.LineOverOwner ? QStringLiteral(" | line")
                                                              : QString());
    // The lines start from the readings of 31 December 2010, the day before the period. Only the
    // garage, whose owner changes, prints its months. H-1 used 114 - 100 = 14, times 0.714 gives
    // 9.996, shown as 10,00. A line mark belongs to the row under the line: thin before the next
    // owner of a room, wide before the next room, none on the first row of an entrance.
    EXPECT_EQ(lines, (QStringList{
                         "Lipová 12 | S - Garáž 1 | Kováčová | G-1 | 01-06/2011 | 20,00 | 24,00 | 4.000 | 4,00",
                         "Lipová 12 | S - Garáž 1 | Bieliková | G-1 | 07-12/2011 | 24,00 | 30,00 | 6.000 | 6,00 | line",
                         "Lipová 12 | P - Byt 007 | Novák | F-1 |  | 10,00 | 35,50 | 25.500 | 25,50 | wide line",
                         "Lipová 14 | 1 - Byt 1 | Horák | H-1 |  | 100,00 | 114,00 | 9.996 | 10,00",
                     }))
        << lines.join('\n').toStdString();
    EXPECT_TRUE(built.Data.HasCoefficients);
    EXPECT_DOUBLE_EQ(built.Data.Rows[3].ScaleCoeff, 0.714);
    EXPECT_EQ(built.Data.Rows[3].PositionCoeff, 1);
    // Consumption stays the plain difference of the readings; the coefficient goes only into the
    // adjusted value.
    EXPECT_DOUBLE_EQ(built.Data.Rows[3].Consumption, 14);
}

// The garage sold on 15 March, read that day: the seller's line to March,
// the buyer's from March, the month of the day after the reading.
TEST_F(MassReadingReport, AMidMonthChangeoverPrintsTheMonthOfTheDayAfterTheStartReading)
{
    AReading(GarageMeter.MeasureId, EncodeDate(2011, 3, 15), 22, rtOwnerChange);
    // The owners' dates are moved only in the list in memory. A Reread between here and Build
    // would bring back June and July from the database.
    for (TOwnerRec &o : L.Owners) {
        if (o.RoomId != House->Garage.RoomId)
            continue;
        if (o.OwnerId == Owners.Garage.OwnerId)
            o.ToDate = EncodeDate(2011, 3, 15);
        else
            o.FromDate = EncodeDate(2011, 3, 16);
    }
    const TMassReadingReportResult built = Build(EncodeDate(2011, 1, 1), EncodeDate(2011, 12, 31));
    ASSERT_FALSE(built.Refusal) << built.Refusal->toStdString();
    ASSERT_GE(built.Data.Rows.size(), 2u);
    EXPECT_EQ(built.Data.Rows[0].Period, QStringLiteral("01-03/2011"));
    EXPECT_EQ(built.Data.Rows[0].Reading, QStringLiteral("22,00"));
    EXPECT_EQ(built.Data.Rows[1].Period, QStringLiteral("03-12/2011"));
    // The reading of 24 from 30 June now lies inside the buyer's months and starts no line; the
    // buyer begins with the 22 of the changeover.
    EXPECT_EQ(built.Data.Rows[1].LastReading, QStringLiteral("22,00"));
}

// A missing reading at either end of a line refuses the report, naming the
// month, the room and the type.
TEST_F(MassReadingReport, AMissingReadingRefusesTheReport)
{
    // The start is looked up at the end of the month before the period: from 1 August that is 07 /
    // 2011. In the first case the start of 31 December 2010 is there, but March has no reading at
    // its end.
    const struct {
        TDateTime From, To;
        QString Month;
    } cases[] = {
        {EncodeDate(2011, 1, 1), EncodeDate(2011, 3, 31), QStringLiteral("03 / 2011")},  // no reading at the end
        {EncodeDate(2011, 8, 1), EncodeDate(2011, 12, 31), QStringLiteral("07 / 2011")}, // none at the start
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Month.toStdString());
        const TMassReadingReportResult built = Build(c.From, c.To);
        // Fatal, because the refusal is dereferenced next.
        ASSERT_TRUE(built.Refusal);
        EXPECT_EQ(*built.Refusal, QStringLiteral("Zostavu nie je možné vytvoriť.\n\nChýbajúci stav merača ku koncu ") +
                                      c.Month + QStringLiteral(":    \n\n    Garáž 1 - Merač TÚV"));
        EXPECT_TRUE(built.Data.Rows.empty());
    }
}

TEST_F(MassReadingReport, PrintsAsItsReferenceWithCoefficientsOnlyWhereUsed)
{
    const TMassReadingReportResult built = Build(EncodeDate(2011, 1, 1), EncodeDate(2011, 12, 31));
    TMassReadingReport report(built.Data, QStringLiteral("SVB Lipová"), QStringLiteral("01 - 12 / 2011"), false);
    // A fixed print date keeps the printed page the same on every day the test runs, as the
    // comparison with the reference files needs.
    report.Report.printDate = QDate(2012, 1, 15);
    const TPreparedReport out = report.Prepare();
    ExpectMatchesGolden(DumpPreparedReport(out), QStringLiteral("statements/golden/mass-reading-report.txt"));
    ExpectMatchesGolden(DumpReportSheet(ReportSheetOf(out)),
                        QStringLiteral("statements/golden/mass-reading-report-cells.txt"));
    SaveScreenshot(ReportPagePicture(out.pages[0]), QStringLiteral("mass-reading-report.png"));

    // Runs of white space become single spaces, so the texts sought below do not depend on the
    // gaps between columns.
    const QString text = PdfTextOf(out).simplified();
    // Only H-1 has a coefficient other than 1, so just one is printed; the next check makes sure
    // that a coefficient of 1 is left out.
    EXPECT_EQ(text.count(QStringLiteral("x 0,714")), 1) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("x 1,")));
    // The adjusted 9,996 with the type's decimals; the entrances' totals add
    // the adjusted consumptions: 35,50 and 10,00; the house 45,50.
    EXPECT_TRUE(text.contains(QStringLiteral("14,00 x 0,714 10,00 10,00"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("SPOLU 35,50 m3"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("SPOLU 10,00 m3")));
    EXPECT_TRUE(text.contains(QStringLiteral("SPOLU 45,50 m3")));
    EXPECT_TRUE(text.contains(QStringLiteral("Za obdobie: 01 - 12 / 2011")));

    // The preview's spreadsheet export writes the cells above.
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("sumar.xlsx"));
    ASSERT_EQ(ExportReportXlsx(out, file), QString());
    EXPECT_GT(QFileInfo(file).size(), 0);
}

TEST_F(MassReadingReport, TheDialogRefusesAMissingReadingAndKeepsItsChoice)
{
    // Has to exist before the dialog's button is clicked, as it collects the previews that the
    // checks look at.
    TShownReports shown;
    // Starts as false so that a true found later can only have come from the dialog.
    DbSettings.MassRead_EntryOnNewPage = false;
    TfrxMassReading dialog(TReportMode::Preview, Source(), -1);
    dialog.show();
    SaveScreenshot(dialog, QStringLiteral("mass-reading-dialog.png"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Náhľad"));
    EXPECT_TRUE(dialog.btnPreview->isDefault());
    EXPECT_EQ(dialog.cboxMeasureType->currentText(), QStringLiteral("Merač TÚV"));
    EXPECT_TRUE(dialog.chkbxToPeriod->isChecked());
    EXPECT_EQ(dialog.dtFromPeriod->Date(), EncodeDate(2011, 1, 1));
    // The picker stands on the 28th, yet the accepted run below finds the readings of 31 December:
    // the month counts, not the day.
    EXPECT_EQ(dialog.dtToPeriod->Date(), EncodeDate(2011, 12, 28));

    // March alone: no reading at its start, a warning and the dialog stays.
    dialog.dtFromPeriod->SetDate(EncodeDate(2011, 3, 1));
    // click() is used because setChecked() would not emit clicked. Without the end month the
    // period is March alone, whose start is the end of 02 / 2011, the month named in the warning.
    dialog.chkbxToPeriod->click();
    ASSERT_FALSE(dialog.chkbxToPeriod->isChecked());
    dialog.chkbxEntryOnNewPage->setChecked(true);
    dialog.btnPreview->click();
    EXPECT_TRUE(shown.Previewed.empty());
    EXPECT_EQ(LastMessage().Caption, QStringLiteral("Upozornenie"));
    EXPECT_EQ(LastMessage().Icon, TMsgIcon::Warning);
    EXPECT_TRUE(LastMessage().Text.contains(QStringLiteral("ku koncu 02 / 2011")));
    EXPECT_TRUE(dialog.isVisible());
    // The box was ticked before the refused attempt, but the setting is taken over only when the
    // report goes through.
    EXPECT_FALSE(DbSettings.MassRead_EntryOnNewPage);

    // The whole year, each entrance on its own page.
    dialog.dtFromPeriod->SetDate(EncodeDate(2011, 1, 1));
    dialog.chkbxToPeriod->click();
    ASSERT_TRUE(dialog.chkbxToPeriod->isChecked());
    dialog.btnPreview->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    ASSERT_EQ(shown.Previewed.size(), 1u);
    EXPECT_EQ(shown.Previewed[0].name, QStringLiteral("Sumár nameraných spotrieb"));
    // One page for each of the two entrances.
    EXPECT_EQ(shown.Previewed[0].PageCount(), 2);
    EXPECT_TRUE(DbSettings.MassRead_EntryOnNewPage);
    // Loaded into a separate object, so the check shows that the choice reached the database and
    // not just the settings in memory.
    TDbSettings reopened;
    LoadDbSettings(*dmDBGlobal, reopened, true);
    EXPECT_TRUE(reopened.MassRead_EntryOnNewPage);
}

// The tab's Preview and Print drop down the report, which opens with the
// selected row's type.
TEST_F(MassReadingReport, TheMassReadingsTabOpensItWithTheSelectedType)
{
    // With a second type the check means something: a dialog that ignored the selection could
    // otherwise show the right type by chance.
    AMeterType(QStringLiteral("Merač SV"));
    TfrmMassReadings tab;
    tab.show();
    tab.Activate();
    const auto type = std::find_if(tab.MeasureTypes.begin(), tab.MeasureTypes.end(),
                                   [&](const TMeasureTypeRec &t) { return t.MeasureTypeId == HotWater.MeasureTypeId; });
    ASSERT_NE(type, tab.MeasureTypes.end());
    // The tree finds a type's node by its position in MeasureTypes, hence the index taken from the
    // iterator, which the assertion above has shown to be valid.
    tab.vst->Select(tab.vst->FindNode(nkMeasureType, static_cast<int32_t>(type - tab.MeasureTypes.begin())));
    ASSERT_TRUE(tab.actnMassReadingFrx->isEnabled());
    for (const char *menuName : {"popupPreview", "popupPrint"}) {
        SCOPED_TRACE(menuName);
        auto *menu = tab.findChild<QMenu *>(QString::fromLatin1(menuName));
        ASSERT_NE(menu, nullptr);
        EXPECT_TRUE(menu->actions().contains(tab.actnMassReadingFrx));
        // Both menus hold the same action, and the dialog's caption follows the menu that is open.
        // It must therefore be shown before the trigger; popup() returns at once, where exec()
        // would wait.
        menu->popup(QPoint(0, 0));
        QString caption, typeName;
        // Set up before the trigger, which opens the dialog modally; the handler notes the caption
        // and type and rejects the dialog so that the test can go on.
        OnNextModal([&](TfrxMassReading *report) {
            caption = report->windowTitle();
            typeName = report->cboxMeasureType->currentText();
            report->reject();
        });
        tab.actnMassReadingFrx->trigger();
        // Closed before the next pass, so that only that pass's menu is open when the action is
        // triggered again.
        menu->hide();
        EXPECT_EQ(caption, QString::fromLatin1(menuName) == QStringLiteral("popupPreview") ? QStringLiteral("Náhľad")
                                                                                           : QStringLiteral("Tlač"));
        EXPECT_EQ(typeName, QStringLiteral("Merač TÚV"));
    }
}

} // namespace
