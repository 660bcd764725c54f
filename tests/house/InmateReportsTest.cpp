// The two inmates reports of a small house prepared as they are printed and
// exported, compared with their reference files.
#include "house/InmateReports.h"
#include "GoldenFile.h"
#include "InmateReportFixture.h"
#include "core/report/PreparedReport.h"
#include "core/report/ReportDump.h"
#include "core/report/ReportSheet.h"

#include <gtest/gtest.h>

namespace {

// Relationship and EntryOnNewPage keep the defaults of TInmateReportSettings unless a test changes
// them. Period is the day the tests using the house build their lines for; the two are passed
// separately and have to agree.
TInmateReportSettings Settings(bool summary)
{
    TInmateReportSettings settings;
    settings.Summary = summary;
    settings.AssociationName = QStringLiteral("SVB Lipová");
    settings.Period = TInmateReportHouse::ReportDay();
    settings.PrintDate = QDate(2011, 3, 15);
    return settings;
}

// The lines arrive already chosen by day, so only the layout depends on the settings here. The
// prepared report is returned by value and outlives the local report.
TPreparedReport Prepare(const std::vector<TInmateReportLine> &lines, const TInmateReportSettings &settings)
{
    TInmatesReport report(lines, settings);
    return report.report.Prepare();
}

// Counts items whose whole text is equal, so "60" does not match "160". The comparison adds 1 or
// 0.
int CountText(const TPreparedReport &report, const QString &text)
{
    int count = 0;
    for (const TPreparedPage &page : report.pages)
        for (const TPreparedItem &item : page.items)
            count += item.text == text;
    return count;
}

} // namespace

TEST(InmateReports, TheListPrintsAsItsReference)
{
    const TInmateReportHouse house;
    const TPreparedReport out = Prepare(InmateListLines(house.Source(), house.ReportDay()), Settings(false));
    // One prepared report is compared twice, as laid-out pages and as the cells of a sheet, so a
    // layout change may need both references updated.
    ExpectMatchesGolden(DumpPreparedReport(out), "house/golden/inmates-list.txt");
    ExpectMatchesGolden(DumpReportSheet(ReportSheetOf(out)), "house/golden/inmates-list-cells.txt");
}

TEST(InmateReports, TheSummaryPrintsAsItsReference)
{
    const TInmateReportHouse house;
    // Settings(true) has to go with InmateSummaryLines: nothing here derives the one from the
    // other.
    const TPreparedReport out = Prepare(InmateSummaryLines(house.Source(), house.ReportDay()), Settings(true));
    ExpectMatchesGolden(DumpPreparedReport(out), "house/golden/inmates-summary.txt");
    ExpectMatchesGolden(DumpReportSheet(ReportSheetOf(out)), "house/golden/inmates-summary-cells.txt");
}

TEST(InmateReports, TheSettingsHideTheRelationshipAndBreakPagesPerEntrance)
{
    const TInmateReportHouse house;
    const std::vector<TInmateReportLine> lines = InmateListLines(house.Source(), house.ReportDay());
    TInmateReportSettings settings = Settings(false);
    TPreparedReport out = Prepare(lines, settings);
    EXPECT_EQ(out.PageCount(), 1);
    // The trailing space belongs to the heading's text; without it nothing would match.
    EXPECT_EQ(CountText(out, QStringLiteral("Vzťah ")), 2);
    EXPECT_EQ(CountText(out, QStringLiteral("manželka")), 1);

    // The same lines are prepared again. They still hold the relationships, so their absence below
    // is the work of the settings alone.
    settings.Relationship = false;
    settings.EntryOnNewPage = true;
    out = Prepare(lines, settings);
    ASSERT_EQ(out.PageCount(), 2);
    EXPECT_EQ(CountText(out, QStringLiteral("Vzťah ")), 0);
    EXPECT_EQ(CountText(out, QStringLiteral("manželka")), 0);
    EXPECT_EQ(CountText(out, QStringLiteral("vlastník")), 0);
    // The page number is found once, on the second page, while the print date stands on both.
    EXPECT_EQ(CountText(out, QStringLiteral("Strana 2 / 2")), 1);
    EXPECT_EQ(CountText(out, QStringLiteral("Dňa 15.3.2011")), 2);
}

// A page that breaks inside an entrance ends with a line; the last page,
// after its entrance's "SPOLU", does not.
TEST(InmateReports, APageBreakingInsideAnEntranceEndsWithALine)
{
    TInmateReportLine line;
    line.EntryName = QStringLiteral("Lipová 12");
    line.InmateName = QStringLiteral("Užívateľ");
    std::vector<TInmateReportLine> lines;
    // Thirty rooms of two lines each give 60 lines, enough to run over to a second page within the
    // single entrance.
    for (int room = 1; room <= 30; ++room) {
        line.FloorRoom = QStringLiteral("P - Byt %1").arg(room);
        line.InmateCount = 2;
        lines.push_back(line);
        // The reused line becomes the second inmate of the room: no room text and no count, but
        // the same entrance.
        line.FloorRoom.clear();
        line.InmateCount = KNoInmateCount;
        lines.push_back(line);
    }
    const TPreparedReport out = Prepare(lines, Settings(false));
    ASSERT_EQ(out.PageCount(), 2);
    // Looks for a horizontal line wider than 180 that lies no more than 2 above the footer. On a
    // page 297 high, bottom would be 281 and the line's top has to be beyond 279.
    const auto lineAtFoot = [&](int page) {
        const double bottom = out.pageSize.height() - 10 - 6; // above the page footer
        for (const TPreparedItem &item : out.pages[page].items)
            if (item.kind == TObjectKind::Line && item.rect.height() == 0 && item.rect.width() > 180 &&
                item.rect.top() > bottom - 2)
                return true;
        return false;
    };
    EXPECT_TRUE(lineAtFoot(0));
    EXPECT_FALSE(lineAtFoot(1));
    // The total is 30 rooms × 2 = 60. A 120 would mean the counts were added twice.
    EXPECT_EQ(CountText(out, QStringLiteral("120")), 0);
    EXPECT_EQ(CountText(out, QStringLiteral("60")), 2); // "SPOLU" and "CELKOM"
}
