// The report "Zoznam meračov": its rows from the meters tab's lists, the
// prepared report of the fixture house against its reference files, its
// PDF, and the dialog.

#include "house/reports/MeasuresReport.h"
#include "ReportHouseFixture.h"
#include "core/report/PreparedReport.h"
#include "core/report/ReportDump.h"
#include "core/report/ReportSheet.h"
#include "core/state/DbSettings.h"
#include "core/ui/DatePicker.h"
#include "db/DBGlobal.h"
#include "house/Measures.h"
#include "house/MeterRules.h"
#include "house/reports/MeasuresReportDlg.h"
#include "tests/support/GoldenFile.h"
#include "tests/support/ModalDialog.h"
#include "tests/support/PdfText.h"
#include "tests/support/ShownReports.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

namespace {

// The report's source and rows over either fixture of the house.
template <class THouse> class TMeasuresReportOf : public THouse {
protected:
    // The members come through this-> because the base is a template parameter: plain names would
    // not be looked up in it. The braces fill the source by position, so the order of the six
    // lists matters.
    TMeasuresReportSource Source() const
    {
        return {this->Entries, this->Rooms, this->Owners, this->Persons, this->Types, this->Meters};
    }

    // Builds the rows of the cold-water type alone, so the expected lists below name no meter of
    // another type. Both days go to the report as given.
    TMeasureReportData Rows(TDateTime from, TDateTime to) const
    {
        return BuildMeasureReport(Source(), this->Cold.MeasureTypeId, from, to);
    }

    // Keeps the order of the rows, so comparing the result checks which meters were chosen and
    // their order at once.
    static QStringList Numbers(const TMeasureReportData &data)
    {
        QStringList numbers;
        for (const TMeasureReportRow &row : data.Rows)
            numbers << row.ProductionNr;
        return numbers;
    }
};

// The rows and the prints only read the house: it is written once.
using MeasuresReportRows = TMeasuresReportOf<TReportHouseReadTest>;

// The dialog remembers its choice: the house is written for each test.
class MeasuresReport : public TMeasuresReportOf<TReportHouseTest> {
protected:
    // The base's SetUp has to run first: BuildHouse writes into what it prepares.
    void SetUp() override
    {
        TReportHouseTest::SetUp();
        BuildHouse();
    }
};

// The rule for one meter is checked first on a record made by hand, then on the rows of the house,
// and last on a report that has no rows.
TEST_F(MeasuresReportRows, MetersInUseInSomePartOfThePeriod)
{
    TMeasureRec meter = NewMeter(1, EncodeDate(2011, 1, 1));
    // The meter ends on 31 January and the second period starts on 1 February, one day later, so
    // they share no day.
    meter.ToDate = EncodeDate(2011, 1, 31);
    const TDateTime jan1 = EncodeDate(2011, 1, 1), jan31 = EncodeDate(2011, 1, 31);
    const TDateTime feb1 = EncodeDate(2011, 2, 1), feb28 = EncodeDate(2011, 2, 28);
    EXPECT_TRUE(IsMeterInPeriod(meter, jan1, jan31));
    EXPECT_FALSE(IsMeterInPeriod(meter, feb1, feb28));
    // With NullDate the meter has no end. It starts one day after 28 February, so February misses
    // it, while a period running on to 31 March reaches it.
    meter.FromDate = EncodeDate(2011, 3, 1);
    meter.ToDate = NullDate;
    EXPECT_FALSE(IsMeterInPeriod(meter, feb1, feb28));
    EXPECT_TRUE(IsMeterInPeriod(meter, feb1, EncodeDate(2011, 3, 31)));

    // January: the replaced meter, not its successor; February the other way.
    EXPECT_EQ(Numbers(Rows(jan1, jan31)), (QStringList{"SV-101", "SV-201", "SV-301", "SV-401", "SV-501"}));
    EXPECT_EQ(Numbers(Rows(feb1, feb28)), (QStringList{"SV-102", "SV-201", "SV-301", "SV-401", "SV-501"}));
    // No meter of the type in use: no rows, the page header only.
    const TMeasureReportData none = Rows(EncodeDate(2010, 6, 1), EncodeDate(2010, 6, 30));
    // The empty data still goes through the report: preparing it must give a page and not fail for
    // lack of rows.
    EXPECT_TRUE(none.Rows.empty());
    TMeasuresReport report(none, QStringLiteral("SVB Lipová"), QStringLiteral("06 / 2010"), false);
    const TPreparedReport out = report.Prepare();
    // ASSERT, since pages[0] is read next and must exist.
    ASSERT_EQ(out.PageCount(), 1);
    QStringList texts;
    for (const TPreparedItem &item : out.pages[0].items)
        texts << item.text;
    // The list is compared whole and in order, with the first item's empty text, so one more item
    // on the page would fail the test even if it had no text.
    EXPECT_EQ(texts, (QStringList{"", "Zoznam meračov", "SVB Lipová", "Za obdobie:  06 / 2010", "Strana 1 / 1",
                                  "Merač SV  [m3]"}));
    // January has rows for the cold-water type, as shown above, so here it is the type and not the
    // period that leaves the report empty.
    EXPECT_TRUE(BuildMeasureReport(Source(), Types.back().MeasureTypeId, jan1, jan31).Rows.empty());
}

// The owner prints once for the meters of one room and for two rooms of one
// person; lines part the owners, over the whole width where the room
// changes; each entrance starts with its first owner under its header.
TEST_F(MeasuresReportRows, OwnersPrintOnceAndLinesPartThem)
{
    // The three months take in both SV-101 and its successor SV-102, which gives six rows where a
    // single month gave five.
    const TMeasureReportData data = Rows(EncodeDate(2011, 1, 1), EncodeDate(2011, 3, 31));
    QStringList lines;
    // Each row becomes one readable text, so a failure shows the whole table. The texts go into
    // one arg() call, which fills the places in a single pass and does not search the inserted
    // values for further marks.
    for (const TMeasureReportRow &row : data.Rows)
        lines << QStringLiteral("%1 | %2 | %3 | %4%5")
                     .arg(row.Room, row.Owner, row.ProductionNr, row.LineOverOwner ? QStringLiteral("line") : QString(),
                          row.LineOverRoom ? QStringLiteral(" wide") : QString());
    // SV-102 has no owner text because it follows SV-101 in the same room, and SV-301 has none
    // because Kováč also owns the room before it. SV-401 has a new owner but no line: it is the
    // first row of the second entrance.
    EXPECT_EQ(lines, (QStringList{
                         "P - Byt 1 | Nováková | SV-101 | ",
                         "P - Byt 1 |  | SV-102 | ",
                         "1 - Byt 2 | Kováč | SV-201 | line wide",
                         "1 - Byt 3 |  | SV-301 | ",
                         "P - Byt 1 | Tóth | SV-401 | ",
                         "2 - Byt 5 | Bieliková | SV-501 | line wide",
                     }));
    EXPECT_TRUE(data.HasScaleCoeff);
    EXPECT_TRUE(data.HasPositionCoeff);
    // Row 2 is SV-201 and row 3 is SV-301. They hold the coefficients for which the two flags
    // above are set.
    EXPECT_DOUBLE_EQ(data.Rows[2].ScaleCoeff, 1.025);
    EXPECT_EQ(data.Rows[2].PositionCoeff, 1);
    EXPECT_DOUBLE_EQ(data.Rows[3].PositionCoeff, 0.85);
    EXPECT_DOUBLE_EQ(data.Rows[0].InitialReading, 10.125);
    EXPECT_DOUBLE_EQ(data.Rows[0].FinalReading, 12.5);
    // SV-102 has no final reading. NullAmount is a marker for that and is compared exactly, not as
    // a measured number.
    EXPECT_EQ(data.Rows[1].FinalReading, NullAmount);
    // SV-501 ends inside the period, on 28 February, and is still listed.
    EXPECT_EQ(data.Rows[5].ToDate, EncodeDate(2011, 2, 28));

    // Without the meters that have them, no coefficient column.
    std::vector<TMeasureRec> plain;
    // A meter with either coefficient is left out, so both flags have to turn false together.
    for (const TMeasureRec &meter : Meters)
        if (meter.ScaleCoeff == NullAmount && meter.PositionCoeff == NullAmount)
            plain.push_back(meter);
    // The same source as Source() gives, with the reduced list in the place of the fixture's
    // meters.
    const TMeasureReportData none =
        BuildMeasureReport({Entries, Rooms, Owners, Persons, Types, plain}, Cold.MeasureTypeId, EncodeDate(2011, 1, 1),
                           EncodeDate(2011, 1, 31));
    EXPECT_FALSE(none.HasScaleCoeff);
    EXPECT_FALSE(none.HasPositionCoeff);
    TMeasuresReport report(none, QStringLiteral("SVB Lipová"), QStringLiteral("01 / 2011"), false);
    const TPreparedReport out = report.Prepare();
    // The column headings are looked for among the first page's items by how their text begins.
    for (const TPreparedItem &item : out.pages[0].items)
        EXPECT_FALSE(item.text.startsWith(QStringLiteral("Koeficient"))) << item.text.toStdString();
}

// The fixture house's cold-water meters from January to March.
TEST_F(MeasuresReportRows, PrintsAsItsReferenceAndItsPdfHoldsEveryMeterOnce)
{
    const TMeasureReportData data = Rows(EncodeDate(2011, 1, 1), EncodeDate(2011, 3, 31));
    TMeasuresReport report(data, QStringLiteral("SVB Lipová"), QStringLiteral("01 - 03 / 2011"), false);
    // The print date is fixed before Prepare, so the reference files do not depend on the day the
    // test runs.
    report.Report.printDate = QDate(2011, 3, 31);
    const TPreparedReport out = report.Prepare();
    // Two references are kept: one of the prepared pages and one of the sheet cells made from the
    // same pages.
    ExpectMatchesGolden(DumpPreparedReport(out), QStringLiteral("house/golden/measures-report.txt"));
    ExpectMatchesGolden(DumpReportSheet(ReportSheetOf(out)), QStringLiteral("house/golden/measures-report-cells.txt"));

    const QString text = PdfTextOf(out);
    // A count of one shows that a meter is neither lost nor repeated. It counts parts of words
    // too, which works because no number here is contained in another.
    for (const TMeasureReportRow &row : data.Rows)
        EXPECT_EQ(text.count(row.ProductionNr), 1) << row.ProductionNr.toStdString();
    // Kováč has two rooms in this list, yet the name is printed once.
    EXPECT_EQ(text.count(QStringLiteral("Kováč")), 1);
    EXPECT_EQ(text.count(QStringLiteral("P - Byt 1")), 2); // once in each entrance
    EXPECT_TRUE(text.contains(QStringLiteral("31.01.2011")));
    EXPECT_TRUE(text.contains(QStringLiteral("1,025")));
    EXPECT_TRUE(text.contains(QStringLiteral("0,85")));
    // simplified() turns each run of white space into one space. The report's own text has two
    // spaces after the colon, so the expected text here is written with one.
    EXPECT_TRUE(text.simplified().contains(QStringLiteral("Za obdobie: 01 - 03 / 2011"))) << text.toStdString();
    EXPECT_TRUE(text.simplified().contains(QStringLiteral("Merač SV [m3]")));
}

// Follows one choice all the way: from the dialog to the previewed report, to the settings in
// memory, to the database and into the next dialog.
TEST_F(MeasuresReport, TheDialogsPeriodTypeAndRememberedChoice)
{
    // Declared before the dialog, so that it is in place when Preview is clicked. The report is
    // read from it after the dialog is gone.
    TShownReports shown;
    // Starts from false, so the true found below can come only from the box ticked in the dialog.
    DbSettings.Measure_EntryOnNewPage = false;
    {
        // No type is given (-1), and the dialog shows Merač SV by itself.
        TfrxMeasures dialog(TReportMode::Preview, Source(), -1);
        dialog.show();
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Náhľad"));
        EXPECT_TRUE(dialog.btnPreview->isDefault());
        EXPECT_EQ(dialog.cboxMeasureType->currentText(), QStringLiteral("Merač SV"));
        EXPECT_FALSE(dialog.chkbxToPeriod->isChecked());
        EXPECT_EQ(dialog.chkbxToPeriod->text(), QStringLiteral("viac mesiacov"));
        EXPECT_FALSE(dialog.dtToPeriod->isVisible());

        // December: one month only.
        dialog.dtFromPeriod->SetDate(EncodeDate(2011, 12, 1));
        EXPECT_FALSE(dialog.chkbxToPeriod->isEnabled());
        // click() does nothing on a disabled box, as with a user's mouse. setChecked() would tick
        // it all the same.
        dialog.chkbxToPeriod->click();
        EXPECT_FALSE(dialog.chkbxToPeriod->isChecked());

        // January: ticking offers December, shown with January's year.
        dialog.dtFromPeriod->SetDate(EncodeDate(2011, 1, 1));
        ASSERT_TRUE(dialog.chkbxToPeriod->isEnabled());
        dialog.chkbxToPeriod->click();
        EXPECT_TRUE(dialog.chkbxToPeriod->isChecked());
        EXPECT_TRUE(dialog.dtToPeriod->isVisible());
        // The picker holds the 28th, a day that every month has. The year in its display format is
        // plain text put there from the first month's date.
        EXPECT_EQ(dialog.dtToPeriod->Date(), EncodeDate(2011, 12, 28));
        EXPECT_EQ(dialog.dtToPeriod->displayFormat(), QStringLiteral("'až' MM / 2011"));
        dialog.dtToPeriod->SetDate(EncodeDate(2011, 3, 28));
        dialog.chkbxEntryOnNewPage->setChecked(true);
        dialog.btnPreview->click();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    ASSERT_EQ(shown.Previewed.size(), 1u);
    EXPECT_EQ(shown.Previewed[0].name, QStringLiteral("Zoznam meračov"));
    EXPECT_EQ(shown.Previewed[0].PageCount(), 2); // each entrance on its page
    QStringList texts;
    for (const TPreparedPage &page : shown.Previewed[0].pages)
        for (const TPreparedItem &item : page.items)
            texts << item.text;
    // SV-102 is not in use in January, so finding it shows that the second month of the dialog
    // reached the rows and not just the heading.
    EXPECT_TRUE(texts.contains(QStringLiteral("Za obdobie:  01 - 03 / 2011")));
    EXPECT_TRUE(texts.contains(QStringLiteral("SV-102")));
    EXPECT_TRUE(DbSettings.Measure_EntryOnNewPage);
    // Read into a fresh record, because DbSettings in memory would be true even if nothing had
    // been stored.
    TDbSettings reopened;
    LoadDbSettings(*dmDBGlobal, reopened, true);
    EXPECT_TRUE(reopened.Measure_EntryOnNewPage);

    // This dialog is never shown: its title, default button, type and ticked box are set by the
    // time it is constructed.
    TfrxMeasures again(TReportMode::Print, Source(), Types.back().MeasureTypeId);
    EXPECT_EQ(again.windowTitle(), QStringLiteral("Tlač"));
    EXPECT_TRUE(again.btnPrint->isDefault());
    EXPECT_TRUE(again.chkbxEntryOnNewPage->isChecked());
    EXPECT_EQ(again.cboxMeasureType->currentText(), QStringLiteral("Merač TÚV"));
}

// The meters tab's Preview and Print open the dialog with the current meter's type.
TEST_F(MeasuresReport, TheMetersTabOpensTheReportWithTheCurrentType)
{
    TfrmMeasures tab;
    tab.show();
    tab.Activate();
    // The house has cold-water meters, so the search finds one and the iterator can be followed.
    const auto cold = std::find_if(Meters.begin(), Meters.end(),
                                   [&](const TMeasureRec &m) { return m.MeasureTypeId == Cold.MeasureTypeId; });
    tab.vst->Select(tab.vst->FindNode(nkMeter, cold->MeasureId));
    // The flag is a plain variable that the tab does not watch, so UpdateControls has to follow.
    // The reports must stay available in a locked year.
    IsLockedYear = true;
    tab.UpdateControls();
    for (QAction *action : {tab.actnPreview, tab.actnPrint}) {
        SCOPED_TRACE(action->objectName().toStdString());
        EXPECT_TRUE(action->isEnabled());
        QString caption, type;
        // Set up before trigger(), which does not return until the dialog is closed. The handler
        // notes what the dialog shows and rejects it, so nothing is printed. The texts it fills by
        // reference are still alive then.
        OnNextModal([&](TfrxMeasures *report) {
            caption = report->windowTitle();
            type = report->cboxMeasureType->currentText();
            report->reject();
        });
        action->trigger();
        // If no dialog had opened, both texts would still be empty and the comparisons would fail.
        EXPECT_EQ(caption, action == tab.actnPreview ? QStringLiteral("Náhľad") : QStringLiteral("Tlač"));
        EXPECT_EQ(type, QStringLiteral("Merač SV"));
    }
}

} // namespace
