// The advance summaries: "Sumár predpisov záloh" (the plans of a month
// beside the month before) and "Podrobný sumár predpisov záloh" (what each
// ownership is prescribed for each service over a period, as a cross table).
#include "AdvanceFixture.h"
#include "ReportTexts.h"

#include "core/report/PreparedReport.h"
#include "core/report/ReportDump.h"
#include "core/report/ReportSheet.h"
#include "core/state/DbSettings.h"
#include "core/ui/DatePicker.h"
#include "services/reports/AdvancePlansReport.h"
#include "services/reports/AdvancePlansReportDlg.h"
#include "services/reports/AdvancesReport.h"
#include "services/reports/AdvancesReportDlg.h"
#include "tests/support/GoldenFile.h"
#include "tests/support/ReportPagePicture.h"
#include "tests/support/Screenshot.h"
#include "tests/support/ShownReports.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

// Flat 1 has plans on both sides of the change to the euro, and flat 2 has two ownerships, the
// former one with a real plan and the present one with an incomplete plan. The tests take their
// expected sums from these few plans, so a change to any of them moves the expected numbers and
// the golden files.
class AdvanceSummaries : public TAdvanceTest {
protected:
    TOwnerRec Former; // the flat 2 before its owner, until November 2008

    void SetUp() override
    {
        // Must run first: the rows below are tied to Owner2 and its room.
        TAdvanceTest::SetUp();
        {
            TTransaction tx;
            tx.StartTransaction();
            Former = AddOwner(tx, Owner2.RoomId, QStringLiteral("Bývalý"));
            // AddOwner takes no dates, so they are set on the returned record and written by
            // UpdateOwner.
            Former.FromDate = EncodeDate(2008, 1, 1);
            Former.ToDate = EncodeDate(2008, 11, 30);
            UpdateOwner(&tx, Former);
            // A plan with NullAmount as its total and no service lines.
            TAdvancePlanRec incomplete{-1, Owner2.OwnerId, EncodeDate(2008, 1, 1), NullAmount};
            InsertAdvancePlan(&tx, incomplete);
            tx.Commit();
        }
        // AddPlan is not given the transaction, so it is called only after the block above has
        // committed.
        AddPlan(Former, EncodeDate(2008, 2, 1), {{Heating, 10, 50, 500}});
        AddPlan(Owner1, EncodeDate(2008, 2, 1), {{Management, 100, 0.5, 50}, {Heating, 10, 64.5, 645}});
        // The totals the tests rely on: 355 + 645 = 1000 Sk for December, then 11.80 + 21.39 =
        // 33.19 € for January.
        AddPlan(Owner1, EncodeDate(2008, 12, 1), {{Management, 710, 0.5, 355}, {Heating, 10, 64.5, 645}});
        AddPlan(Owner1, EncodeDate(2009, 1, 1), {{Management, 23.6, 0.5, 11.8}, {Heating, 0.331, 64.5, 21.39}});
    }
};

TEST_F(AdvanceSummaries, PlansOfAMonthBesideTheMonthBeforeInTheOpenedYearsCurrency)
{
    const auto rows = LoadPlansSummary(EncodeDate(2009, 1, 1), true);
    ASSERT_EQ(rows.size(), 1u); // the incomplete plan counts 0; the former owner ended in November
    const TPlansSummaryRow &row = rows[0];
    EXPECT_EQ(row.FullName, QStringLiteral("Kováč"));
    EXPECT_EQ(row.FloorRoom, QStringLiteral("P - Byt 1"));
    EXPECT_DOUBLE_EQ(row.PrevEstAdvance, 1000);
    EXPECT_DOUBLE_EQ(row.EstAdvance, 33.19);
    // The subtraction is done in crowns, 999.88 - 1000 = -0.12, not on the stored numbers, which
    // would give 33.19 - 1000. The value must also be rounded: the plain difference of the two
    // doubles misses -0.12 by more than EXPECT_DOUBLE_EQ allows.
    EXPECT_DOUBLE_EQ(row.Difference, -0.12); // 33,19 € are 999,88 Sk
    // Each amount is repeated in the other currency: the crowns of December in euros, the euros of
    // January in crowns.
    EXPECT_EQ(row.PrevEstAdvanceDual, QStringLiteral("(33,19 €)    "));
    EXPECT_EQ(row.EstAdvanceDual, QStringLiteral("(999,88 Sk)"));

    const auto without = LoadPlansSummary(EncodeDate(2009, 1, 1), false);
    ASSERT_EQ(without.size(), 1u);
    // Without the month before, the earlier amount stays 0 although a December plan exists.
    EXPECT_DOUBLE_EQ(without[0].PrevEstAdvance, 0);

    const auto november = LoadPlansSummary(EncodeDate(2008, 11, 1), false);
    // The plans of February still hold in November, since neither ownership has a newer one by
    // then: 695 for Kováč and 500 for Bývalý.
    ASSERT_EQ(november.size(), 2u);
    EXPECT_EQ(november[1].FullName, QStringLiteral("Bývalý"));
    EXPECT_DOUBLE_EQ(november[1].EstAdvance, 500);
    EXPECT_TRUE(LoadPlansSummary(EncodeDate(2008, 1, 1), true).empty()); // only the incomplete plan
}

TEST_F(AdvanceSummaries, PlansSummaryReportAndItsDialog)
{
    const auto rows = LoadPlansSummary(EncodeDate(2009, 1, 1), true);
    TPlansSummarySettings settings;
    settings.FocName = QStringLiteral("SVB Lipová");
    settings.FocAddress = QStringLiteral("Lipová 12\n811 01  Bratislava\nIČO: 12345678\nDIČ: ");
    settings.Month = EncodeDate(2009, 1, 1);
    settings.WithPrevious = true;
    TAdvancePlansReport report(rows, settings);
    // A fixed print date, set before Prepare, keeps the output the same on whatever day the test
    // runs.
    report.Report.printDate = QDate(2009, 1, 20);
    const TPreparedReport out = report.Prepare();
    ExpectMatchesGolden(DumpPreparedReport(out), QStringLiteral("services/golden/advance-plans-summary.txt"));
    ExpectMatchesGolden(DumpReportSheet(ReportSheetOf(out)),
                        QStringLiteral("services/golden/advance-plans-summary-cells.txt"));
    SaveScreenshot(ReportPagePicture(out.pages[0]), QStringLiteral("advance-plans-summary.png"));
    const TReportSheet sheet = ReportSheetOf(out);
    // The exact comparison is meant: the cell must carry the rounded difference as a number, not
    // as text.
    EXPECT_TRUE(std::any_of(sheet.cells.begin(), sheet.cells.end(),
                            [](const TSheetCell &c) { return c.isNumber && c.number == -0.12; }));

    CurrentDatabase.Name = QStringLiteral("SVB Lipová");
    // Set before the dialog is built, because its box takes its first state from this setting.
    DbSettings.AdvPlans_PrevAdvPlan = false;
    TShownReports shown;
    TfrxAdvancePlans dialog(TReportMode::Preview);
    EXPECT_EQ(dialog.dtFromPeriod->Date(), EncodeDate(2008, 1, 1));
    EXPECT_FALSE(dialog.chkbxPrevAdvPlan->isChecked());
    // In November 2008 the former owner still has his plan, so his name in the preview shows that
    // the dialog's month reached the report. He would be absent in January 2009.
    dialog.dtFromPeriod->SetDate(EncodeDate(2008, 11, 1));
    dialog.chkbxPrevAdvPlan->setChecked(true);
    dialog.show();
    SaveScreenshot(dialog, QStringLiteral("frxAdvancePlans.png"));
    dialog.btnPreview->click();
    ASSERT_EQ(shown.Previewed.size(), 1u);
    const QStringList texts = ReportTexts(shown.Previewed[0]);
    EXPECT_TRUE(texts.contains(QStringLiteral("Bývalý")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Predch. predpis ")));
    EXPECT_TRUE(DbSettings.AdvPlans_PrevAdvPlan);
    // The default passed here is false, so the check fails if the click did not store the setting.
    EXPECT_TRUE(Db->Dm().GetSysBoolean(QStringLiteral("AdvPlans_PrevAdvPlan"), false));
}

TEST_F(AdvanceSummaries, PrescribedSumsCountTheMonthsOfEachPlan)
{
    // January to March 2008: the flat 1's plan starts in February.
    const auto cells = LoadAdvancesCells(EncodeDate(2008, 1, 1), EncodeDate(2008, 3, 31));
    std::map<std::pair<QString, QString>, double> sums;
    // Reading a missing pair from the map also gives 0, so the zeros expected below mean something
    // only together with the count of 15 cells.
    for (const TAdvancesCell &cell : cells)
        sums[{cell.Owner, cell.Service}] = cell.Sum;
    EXPECT_EQ(cells.size(), 3u * 5u); // three ownerships, every service with advances
    // Two months of the February plan, as January has none: 2 x 50 = 100. Heating follows the same
    // way, 2 x 645 = 1290, and 2 x 500 = 1000 for the former owner.
    EXPECT_DOUBLE_EQ((sums[{"1 Kováč", "Správa domu"}]), 100);
    EXPECT_DOUBLE_EQ((sums[{"1 Kováč", "Kúrenie"}]), 1290);
    EXPECT_DOUBLE_EQ((sums[{"1 Kováč", "Teplá voda"}]), 0); // not in the plans
    EXPECT_DOUBLE_EQ((sums[{"2 Bývalý", "Kúrenie"}]), 1000);
    EXPECT_DOUBLE_EQ((sums[{"2 Horváth", "Kúrenie"}]), 0);     // the incomplete plan has no lines
    EXPECT_DOUBLE_EQ((sums[{"2 Horváth", "Správa domu"}]), 0); // a service the room does not take

    // In 2009 a crown plan of December no longer counts.
    TAdvancesPlans plans;
    // Fills only the plans. Their lines are added further down, before SumPrescribed needs them.
    GetAdvancePlans(&plans.Plans);
    TOwnerOfPeriodRec owner;
    owner.OwnerId = Owner1.OwnerId;
    owner.FromDate = Owner1.FromDate;
    EXPECT_EQ(PlanAtDate(plans.Plans, Owner1.OwnerId, EncodeDate(2009, 1, 1))->FromDate, EncodeDate(2009, 1, 1));
    // Only the plans from before 2009, so that the December plan is the newest one and would be
    // found for February 2009 if crown plans carried over.
    TAdvancesPlans december;
    for (const TAdvancePlanRec &plan : plans.Plans)
        if (plan.FromDate < EncodeDate(2009, 1, 1))
            december.Plans.push_back(plan);
    EXPECT_EQ(PlanAtDate(december.Plans, Owner1.OwnerId, EncodeDate(2009, 2, 1)), nullptr);
    EXPECT_NE(PlanAtDate(december.Plans, Owner1.OwnerId, EncodeDate(2008, 12, 15)), nullptr);
    // An ownership from the 15th counts from the 15th of each month.
    owner.FromDate = EncodeDate(2008, 1, 15);
    TServiceAdvanceList lines;
    GetAllServiceAdvances(&lines);
    // The lines of all plans come in one list and are grouped by plan id, the way SumPrescribed
    // looks for them.
    for (const TServiceAdvanceRec &line : lines)
        plans.Lines[line.AdvancePlanId].push_back(line);
    // The days that count are 15 January (no plan yet), 15 February and 15 March, so 2 x 50 = 100.
    // With the period ending on 14 March the last one drops out and 50 remains.
    EXPECT_DOUBLE_EQ(SumPrescribed(owner, Management, plans, EncodeDate(2008, 1, 1), EncodeDate(2008, 3, 31)), 100);
    EXPECT_DOUBLE_EQ(SumPrescribed(owner, Management, plans, EncodeDate(2008, 1, 1), EncodeDate(2008, 3, 14)), 50);
}

// The detailed summary lists the owners of a room by their last names in
// Slovak order, whoever owns the room now; the rooms keep their order by
// floor and number (the basement's G1 first).
TEST_F(AdvanceSummaries, DetailedSummaryListsARoomsOwnersByLastName)
{
    std::vector<TRoomRec> rooms;
    GetRooms(&rooms);
    ASSERT_FALSE(rooms.empty());
    {
        TTransaction tx;
        tx.StartTransaction();
        // The fifth value is the floor: -1 puts G1 below the other rooms, which have 0.
        TRoomRec basement{-1, rooms[0].EntryId, 0, QStringLiteral("G1"), -1, EncodeDate(2007, 1, 1)};
        InsertRoom(&tx, basement);
        // Relies on InsertRoom having put the new room's id into the record, which was created
        // with -1.
        AddOwner(tx, basement.RoomId, QStringLiteral("Zeman"));
        // Adds a room and a chain of ownerships without gaps or overlaps. Each pair gives a name
        // and the last day, and the next owner starts the day after: Kučera ends on 15 March, so
        // Varga starts on 16 March. NullDate leaves the last ownership open.
        const auto owners = [&](const QString &number, const std::vector<std::pair<const char *, TDateTime>> &names) {
            TRoomRec room{-1, basement.EntryId, 0, number, 0, EncodeDate(2007, 1, 1)};
            InsertRoom(&tx, room);
            TDateTime from = EncodeDate(2007, 1, 1);
            for (const auto &[name, to] : names) { // the one owning the room now last
                TOwnerRec owner = AddOwner(tx, room.RoomId, QString::fromUtf8(name));
                owner.FromDate = from;
                owner.ToDate = to;
                UpdateOwner(&tx, owner);
                from = to + 1;
            }
        };
        owners(QStringLiteral("3"), {{"Kučera", EncodeDate(2008, 3, 15)}, {"Varga", NullDate}});
        // The present owner comes first by name here but last in room 3, so an order by date or by
        // present ownership would fail in one of the two rooms.
        owners(QStringLiteral("4"), {{"Varga", EncodeDate(2008, 3, 15)}, {"Adamec", NullDate}});
        // All three own the room at some time between January and March, so each gets a title.
        // Čierny must stand between Cibula and Dudek, while a comparison by character codes would
        // put Č after D.
        owners(QStringLiteral("5"),
               {{"Dudek", EncodeDate(2008, 1, 31)}, {"Čierny", EncodeDate(2008, 2, 29)}, {"Cibula", NullDate}});
        tx.Commit();
    }
    const std::string expected =
        "G1 Zeman, 1 Kováč, 2 Bývalý, 2 Horváth, 3 Kučera, 3 Varga, 4 Adamec, 4 Varga, 5 Cibula, 5 Čierny, 5 Dudek";
    const auto cells = LoadAdvancesCells(EncodeDate(2008, 1, 1), EncodeDate(2008, 3, 31));
    // Joins the inner keys, the room and owner titles, in the order of the table. A plain string
    // makes a failed comparison easy to read.
    const auto titles = [](const std::vector<TCrossKey> &keys) {
        QStringList inner;
        for (const TCrossKey &key : keys)
            inner << key.inner;
        return inner.join(QStringLiteral(", ")).toStdString();
    };
    // The flag turns the table: with true the owners are the rows, with false the columns. The
    // order has to be the same in both.
    EXPECT_EQ(titles(AdvancesCrossData(cells, true).Rows()), expected) << "the rows by owners";
    EXPECT_EQ(titles(AdvancesCrossData(cells, false).Columns()), expected) << "the columns by services";
}

TEST_F(AdvanceSummaries, DetailedSummaryPrintsTheCrossTableOfTheChosenView)
{
    const auto cells = LoadAdvancesCells(EncodeDate(2008, 1, 1), EncodeDate(2008, 3, 31));
    TAdvancesSettings settings;
    settings.FocName = QStringLiteral("SVB Lipová");
    settings.FocAddress = QStringLiteral("Lipová 12\n811 01  Bratislava\nIČO: 12345678\nDIČ: ");
    settings.PeriodText = QStringLiteral("Za obdobie:  01 - 03 / 2008");
    // The start of the period decides the currency of the table: 2008 gives the Sk variant here,
    // and the dialog below, moved to 2009, gives the Eur one.
    settings.From = EncodeDate(2008, 1, 1);
    TAdvancesReport report(cells, settings);
    EXPECT_EQ(report.TableName(), QStringLiteral("DBCrossByOwnersSk"));
    report.Report.printDate = QDate(2008, 4, 2);
    const TPreparedReport out = report.Prepare();
    ExpectMatchesGolden(DumpPreparedReport(out), QStringLiteral("services/golden/advances-summary.txt"));
    ExpectMatchesGolden(DumpReportSheet(ReportSheetOf(out)),
                        QStringLiteral("services/golden/advances-summary-cells.txt"));
    SaveScreenshot(ReportPagePicture(out.pages[0]), QStringLiteral("advances-summary.png"));
    // The grand total, 100 + 1290 + 1000 = 2390, accepted with or without a no-break space between
    // the thousands.
    EXPECT_TRUE(ReportTexts(out).contains(QStringLiteral("2\u00a0390 ")) ||
                ReportTexts(out).contains(QStringLiteral("2390 ")));

    CurrentDatabase.Name = QStringLiteral("SVB Lipová");
    // Set before the dialog is built, which picks its radio button from it. The test then chooses
    // the other view, so that the click has a change to save.
    DbSettings.Advance_ByOwner = true;
    TShownReports shown;
    TfrxAdvances dialog(TReportMode::Print);
    EXPECT_TRUE(dialog.rbtnByOwners->isChecked());
    EXPECT_TRUE(dialog.chkbxToPeriod->isChecked());
    EXPECT_TRUE(dialog.dtToPeriod->isVisibleTo(&dialog)); // the ticked box shows its month
    EXPECT_EQ(dialog.dtToPeriod->Date(), EncodeDate(2008, 12, 28));
    dialog.dtFromPeriod->SetDate(EncodeDate(2009, 1, 1));
    dialog.rbtnByServices->setChecked(true);
    dialog.show();
    SaveScreenshot(dialog, QStringLiteral("frxAdvances.png"));
    dialog.btnPrint->click();
    ASSERT_EQ(shown.Printed.size(), 1u);
    EXPECT_EQ(dialog.TableName(), QStringLiteral("DBCrossByServicesEur"));
    EXPECT_FALSE(DbSettings.Advance_ByOwner);
    // The default is true this time, so a setting that was not stored would fail the check.
    EXPECT_FALSE(Db->Dm().GetSysBoolean(QStringLiteral("Advance_ByOwner"), true));
    // The click changed this shared setting, and it lives on after the test, so it is put back.
    DbSettings.Advance_ByOwner = true;
}

// The repair fund's group over its one service and amounts of millions: the
// group's title stands whole above its column, every amount whole on one line.
TEST_F(AdvanceSummaries, DetailedSummaryHoldsTheRepairFundsTitleAndAmountsOfMillions)
{
    // An ordinary amount and one of tens of millions go through the same checks, so the columns
    // must suit both. The cells are made by hand and do not depend on the plans of the fixture.
    for (const double amount : {1250.0, 98765432.1}) {
        SCOPED_TRACE(amount);
        std::vector<TAdvancesCell> cells;
        for (const char *owner : {"1 Kováč", "2 Horváth"}) {
            cells.push_back({QStringLiteral("Lipová 12"), QString::fromUtf8(owner),
                             QStringLiteral("Služby spojené s bývaním"), QStringLiteral("Kúrenie"), amount});
            // The minus sign makes the text of the amount longer still. It also brings each
            // owner's two services to a sum of 0, while a column adds up to twice the amount,
            // 197530864.2 in the second pass.
            cells.push_back({QStringLiteral("Lipová 12"), QString::fromUtf8(owner),
                             QStringLiteral("Fond opráv a údržby"), QStringLiteral("Fond opráv"), -amount});
        }
        TAdvancesSettings settings;
        settings.FocName = QStringLiteral("SVB Lipová");
        settings.PeriodText = QStringLiteral("Za obdobie:  01 - 12 / 2009");
        settings.From = EncodeDate(2009, 1, 1);
        TAdvancesReport report(cells, settings);
        const TPreparedReport out = report.Prepare();
        SaveScreenshot(ReportPagePicture(out.pages[0]), QStringLiteral("advances-summary-repair-fund.png"));
        // Joined into one string, so that a failure names the texts that were cut or broken.
        EXPECT_EQ(TextsNotWhole(out).join(u'\n'), QString());
        EXPECT_TRUE(ReportTexts(out).contains(QStringLiteral("Fond opráv a údržby")));
    }
}
