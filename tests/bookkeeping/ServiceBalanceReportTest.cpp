// The printed service balances (both views), a detailed report, and the
// purpose balance against reference files; the tags of the clickable
// objects; PDF and spreadsheet export.

#include "ServiceBalanceFixture.h"
#include "bookkeeping/reports/PurposeBalanceReport.h"
#include "bookkeeping/reports/ServiceEconomyReport.h"
#include "core/base/Calendar.h"
#include "core/report/PreparedReport.h"
#include "core/report/ReportDump.h"
#include "core/report/ReportSheet.h"
#include "tests/support/GoldenFile.h"
#include "tests/support/OpenedYearScope.h"
#include "tests/support/PdfText.h"
#include "tests/support/ReportPagePicture.h"
#include "tests/support/Screenshot.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace SbFixture;

namespace {
// The range includes both ends, and EndOfMonth finds the last day whatever the month's length:
// SrMonths(3, 4) runs from 1 March to 30 April 2008. The year is fixed, so the journal's entry of
// January 2009 stays outside the periods built here.
TDateRange SrMonths(int fromMonth, int toMonth)
{
    return {Day(2008, fromMonth, 1), EndOfMonth(Day(2008, toMonth, 1))};
}

// The flag only words the period; it selects no entries. Where the sums take a view flag as well,
// both must get the same value, or the heading would name one view above the figures of the other.
TServiceReportHeader SrHeader(const TDateRange &period, bool dateView)
{
    return {QStringLiteral("SVB Lipová"), ServiceReportPeriodText(period, dateView)};
}

// The tags of the printed items with their texts.
QStringList SrTagged(const TPreparedReport &report)
{
    QStringList tagged;
    // Reads the first page alone and keeps the order of the prepared items, so the expected list
    // below checks the order of the rows too.
    for (const TPreparedItem &item : report.pages.at(0).items)
        if (!item.tag.isEmpty())
            tagged << item.text + QLatin1Char('=') + item.tag;
    return tagged;
}
} // namespace

TEST(ServiceBalanceReport, BothViewsMatchTheReference)
{
    const TOpenedYear opened(2008);
    const TJournal j = Journal2008();
    const struct {
        bool DateView;
        const char *File, *Screenshot;
    } views[] = {{true, "bookkeeping/golden/service-balance-date.txt", "service-balance-date.png"},
                 {false, "bookkeeping/golden/service-balance-period.txt", "service-balance-period.png"}};
    for (const auto &v : views) {
        // The advance paid on 15 March for April falls into March to April by either date. Both
        // views therefore add up the same amounts here (heating 100 + 40 - 60 = 80), and the two
        // reference files can differ only in how a view is printed.
        const TDateRange period = SrMonths(3, 4);
        const auto rows =
            BuildServiceBalanceRows(j.Groups, j.Services, j.Parts,
                                    SumServices(DbSettings.Bookkeeping(), j.Entries, j.Splits, period, v.DateView));
        // The printing date is passed in because the dump is compared with a stored file; today's
        // date would make it differ from one day to the next.
        const TPreparedReport report =
            PrepareServiceBalance(rows, v.DateView, SrHeader(period, v.DateView), QDate(2008, 5, 2));
        ExpectMatchesGolden(DumpPreparedReport(report), QString::fromLatin1(v.File));
        SaveScreenshot(ReportPagePicture(report.pages.at(0)), v.Screenshot);
        // The cells are made from the prepared report, not from the rows, so a change of the page
        // layout can show up in this file too.
        if (!v.DateView)
            ExpectMatchesGolden(DumpReportSheet(ReportSheetOf(report)),
                                "bookkeeping/golden/service-balance-period-cells.txt");
    }
}

TEST(ServiceBalanceReport, NamesAndDifferencesAreTaggedWithTheirServiceAndPart)
{
    const TOpenedYear opened(2008);
    const TJournal j = Journal2008();
    const TDateRange period = SrMonths(4, 4);
    const auto rows = BuildServiceBalanceRows(
        j.Groups, j.Services, j.Parts, SumServices(DbSettings.Bookkeeping(), j.Entries, j.Splits, period, false));
    const TPreparedReport report = PrepareServiceBalance(rows, false, SrHeader(period, false), QDate(2008, 5, 2));
    // Each row gives two tagged items, its name and its difference. April by period takes in the
    // advance paid in March: the lift has 50 + 20 - 12 = 58, of which 70 belongs to no part and
    // -12 to the cabin. The engine room's 30 was spent in March, so its row stays with 0,00. The
    // fixture adds services and parts out of order; the rows follow their Sequence.
    EXPECT_EQ(SrTagged(report), (QStringList{
                                    "Teplo=service:1:-1",
                                    "80,00=service:1:-1",
                                    "Výťah=service:2:-1",
                                    "58,00=service:2:-1",
                                    "(Nečlenené)=service:2:0",
                                    "70,00=service:2:0",
                                    "Strojovňa=service:2:11",
                                    "0,00=service:2:11",
                                    "Kabína=service:2:12",
                                    "-12,00=service:2:12",
                                    "Fond opráv=service:3:-1",
                                    "200,00=service:3:-1",
                                }));
    // The last number tells the row's kind: -1 is the whole service, 0 the remainder that belongs
    // to no part, and a positive number the part's id. A tag with a malformed number or another
    // prefix must give no target instead of a service 0.
    const struct {
        const char *Tag;
        bool Valid;
        int32_t ServiceId, PartId;
    } tags[] = {{"service:2:-1", true, 2, -1},
                {"service:2:0", true, 2, 0},
                {"service:2:12", true, 2, 12},
                {"service:x:1", false, 0, 0},
                {"other", false, 0, 0}};
    for (const auto &t : tags) {
        const auto target = ServiceOfBalanceTag(QString::fromLatin1(t.Tag));
        ASSERT_EQ(target.has_value(), t.Valid) << t.Tag;
        // ASSERT_EQ above lets an expected empty result through, so the target may be read only
        // when there is one.
        if (target) {
            EXPECT_EQ(target->ServiceId, t.ServiceId) << t.Tag;
            EXPECT_EQ(target->ServicePartId, t.PartId) << t.Tag;
        }
    }
}

TEST(ServiceEconomyReport, WholeServiceAndPartMatchTheReference)
{
    const TOpenedYear opened(2008);
    const TJournal j = Journal2008();
    // The heating has no internal voucher in April, while the lift's remainder consists of one,
    // the 20 of 20 April. The two cases thus cover the report with and without the "ID:" line.
    const struct {
        int32_t ServiceId, PartId;
        bool DateView;
        const char *File;
    } cases[] = {{KHeat, -1, true, "bookkeeping/golden/service-economy-date.txt"},
                 {KLift, 0, false, "bookkeeping/golden/service-economy-part.txt"}};
    for (const auto &c : cases) {
        const TDateRange period = SrMonths(4, 4);
        // Sources() hands out pointers to the journal's own lists, so the journal has to outlive
        // the call.
        const TServiceEconomy economy =
            BuildServiceEconomy({c.ServiceId, c.PartId, period, c.DateView}, j.Sources(), j.Entries);
        const TPreparedReport report = PrepareServiceEconomy(economy, SrHeader(period, c.DateView), QDate(2008, 5, 2));
        ExpectMatchesGolden(DumpPreparedReport(report), QString::fromLatin1(c.File));
        const QString dump = DumpPreparedReport(report);
        // A part prints no advances, settlements or balances.
        const bool whole = c.PartId == -1;
        EXPECT_EQ(dump.contains(QStringLiteral("\"Zálohy\"")), whole) << c.File;
        EXPECT_EQ(dump.contains(QStringLiteral("\"Začiatočný zostatok k 01.04.2008\"")), whole) << c.File;
        // The internal voucher's mark and "ID:" line only where one is listed.
        EXPECT_EQ(dump.contains(QStringLiteral("\"ID:\"")), !whole) << c.File;
        if (whole) {
            SaveScreenshot(ReportPagePicture(report.pages.at(0)), "service-economy.png");
            const QString text = PdfTextOf(report);
            for (const char *expected :
                 {"Teplo", "Príjmy a výdavky položkovite", "Konečný zostatok k 30.04.2008", "CELKOM", "Dňa 2.5.2008"})
                EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
        } else {
            SaveScreenshot(ReportPagePicture(report.pages.at(0)), "service-economy-part.png");
        }
    }
}

TEST(ServiceEconomyReport, ADateViewWithoutInitialBalancePrintsNoBalances)
{
    const TOpenedYear opened(2008);
    const TJournal j = Journal2008();
    const TDateRange period = SrMonths(4, 4);
    // The lift's InitialBalance is NullAmount, and the date view has nothing to open with. The
    // advances heading still prints although April by date has none: the lift's 50 was paid in
    // March.
    const TPreparedReport report = PrepareServiceEconomy(
        BuildServiceEconomy({KLift, -1, period, true}, j.Sources(), j.Entries), SrHeader(period, true));
    const QString dump = DumpPreparedReport(report);
    EXPECT_TRUE(dump.contains(QStringLiteral("\"Zálohy\"")));
    EXPECT_FALSE(dump.contains(QStringLiteral("Začiatočný zostatok")));
    EXPECT_FALSE(dump.contains(QStringLiteral("Konečný zostatok")));
}

TEST(PurposeBalanceReport, MatchesTheReferenceAndExports)
{
    TJournal j = Journal2008();
    // An empty split list adds nothing to Payment, so the amount is set through the reference that
    // Add returns. It points into Entries and must be used at once, as the next Add may move the
    // vector.
    j.Add(KBank, true, 1, Day(2008, 4, 3), NullDate, {}).Payment = 7;
    j.Add(KBank, true, 4, Day(2008, 4, 2), NullDate, {}).Payment = 500;
    std::vector<TAccountGroupRec> groups = {{1, QStringLiteral("Nezaradené"), false, false, 1},
                                            {6, QStringLiteral("Príjmy z nájmu"), false, true, 6},
                                            {7, QStringLiteral("Opravy a údržba"), false, false, 7}};
    // No entry is booked to 30 or 32. The journal's advances and settlements carry purposes 2 and
    // 3 and reach these two rows through their splits to the heating, service 1.
    std::vector<TPurposeRec> purposes = {{1, 1, 0, QStringLiteral("Nezaradené"), false, false, -1, 1},
                                         {30, 6, 0, QStringLiteral("Zálohy"), true, false, 1, 1},
                                         {32, 6, 0, QStringLiteral("Vyúčtovanie"), false, true, 1, 2},
                                         {KRent, 6, 0, QStringLiteral("Nájom"), false, false, -1, 3},
                                         {KRepairs, 7, 0, QStringLiteral("Opravy"), false, false, -1, 1}};
    const TDateRange period = SrMonths(3, 4);
    const TPurposeBalance balance = BuildPurposeBalance(groups, purposes, j.Services, j.Entries, j.Splits, period);
    const TPreparedReport report = PreparePurposeBalance(balance, SrHeader(period, true), QDate(2008, 5, 2));
    ExpectMatchesGolden(DumpPreparedReport(report), "bookkeeping/golden/purpose-balance.txt");
    ExpectMatchesGolden(DumpReportSheet(ReportSheetOf(report)), "bookkeeping/golden/purpose-balance-cells.txt");
    SaveScreenshot(ReportPagePicture(report.pages.at(0)), "purpose-balance.png");
    const QString dump = DumpPreparedReport(report);
    EXPECT_TRUE(dump.contains(
        QStringLiteral("\"P a V - nezaúčtované\" font=\"Liberation Sans\" 9pt bold align=left color=#f43100")))
        << dump.toStdString();
    // The PDF text is searched for whole labels, including the bracketed additions that the names
    // in the lists above do not contain.
    const QString text = PdfTextOf(report);
    for (const char *expected : {"Priebežné položky", "P a V - nezaúčtované", "Zálohy - (Zálohy od vlastníkov)",
                                 "Vyúčtovanie - (Vyúčtovania)", "CELKOM"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
}

// A supplier's refund booked to an expense purpose prints in no cell, so it
// is in no total either: the totals are the sums of the printed cells.
TEST(PurposeBalanceReport, TheTotalsAreTheSumsOfThePrintedCells)
{
    TJournal j = Journal2008();
    j.Add(KBank, true, KRepairs, Day(2008, 4, 12), NullDate, {}).Payment = 5; // the refund
    const std::vector<TAccountGroupRec> groups = {{6, QStringLiteral("Príjmy z nájmu"), false, true, 6},
                                                  {7, QStringLiteral("Opravy a údržba"), false, false, 7}};
    const std::vector<TPurposeRec> purposes = {{KRent, 6, 0, QStringLiteral("Nájom"), false, false, -1, 1},
                                               {KRepairs, 7, 0, QStringLiteral("Opravy"), false, false, -1, 1}};
    const TDateRange period = SrMonths(3, 4);
    // Neither list mentions advances or settlements, so the journal's entries of purposes 2 and 3
    // have no row here and must stay out of the totals as well.
    const TPurposeBalance balance = BuildPurposeBalance(groups, purposes, j.Services, j.Entries, j.Splits, period);
    const TPreparedReport report = PreparePurposeBalance(balance, SrHeader(period, true), QDate(2008, 5, 2));
    const std::vector<TPreparedItem> &items = report.pages.at(0).items;
    const auto total = std::find_if(items.begin(), items.end(),
                                    [](const TPreparedItem &i) { return i.text == QStringLiteral("CELKOM"); });
    // Also covers a missing "CELKOM": find_if then returns end(), the distance is 0, and the test
    // stops before the three items after it are read.
    ASSERT_GE(items.end() - total, 4);
    // Income: the rent's 20; expense: the repairs' 102.
    EXPECT_EQ((total + 1)->text, QStringLiteral("20,00"));
    // Repairs of 30 + 12 + 60 in March and April. Had the refund been set off against them, this
    // would be 97,00; counted as income it would make the cell before it 25,00.
    EXPECT_EQ((total + 2)->text, QStringLiteral("102,00"));
    EXPECT_EQ((total + 3)->text, QStringLiteral("-82,00"));
    // Compares whole texts, so an amount that merely ends in 5,00 would not fail here.
    for (const TPreparedItem &item : items)
        EXPECT_NE(item.text, QStringLiteral("5,00"));
}
