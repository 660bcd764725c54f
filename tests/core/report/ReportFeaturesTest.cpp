// The layout features of the report engine that long documents use: bands
// shrunk to a scale, a text flowing from one area into another, an outline
// of the printed bands, and cross tables with subtotals and totals.
#include "ReportTestHelpers.h"
#include "SampleReport.h"

#include "core/report/PreparedReport.h"
#include "core/report/ReportCrossTable.h"
#include "core/report/ReportDump.h"
#include "core/report/ReportFlowText.h"
#include "core/report/ReportFonts.h"
#include "core/report/ReportPreview.h"
#include "core/report/ReportScale.h"
#include "core/report/ReportSheet.h"
#include "tests/support/GoldenFile.h"

#include <QListWidget>
#include <gtest/gtest.h>

// Scaling acts on heights and vertical positions: at 0.7 the band goes from 10 to 7 and the text's
// top from 4 to 2.8, while the text's width and the picture's height stay. The references returned
// by the Add calls are read after more objects were added and after scaling, so the band must keep
// its objects in place.
TEST(ReportScale, ShrinksTheBandItsTextsAndLinesButFontsLess)
{
    TReportBand band(TBandKind::MasterData, "mdLines", 10);
    auto &text = band.AddText("MemoName", {5, 4, 40, 5}, "Správa domu");
    text.FontSize(10);
    auto &line = band.AddLine("Line", {0, 9, 100, 0});
    auto &picture = band.AddPicture("Stamp", {100, 2, 30, 20});
    ScaleBand(band, 0.7);
    EXPECT_DOUBLE_EQ(band.height, 7);
    EXPECT_DOUBLE_EQ(text.rect.top(), 4 * 0.7);
    EXPECT_DOUBLE_EQ(text.rect.height(), 5 * 0.7);
    EXPECT_DOUBLE_EQ(text.rect.width(), 40);
    EXPECT_EQ(text.font.pointSize(), 8); // 80 % of 10
    EXPECT_DOUBLE_EQ(line.rect.top(), 9 * 0.7);
    EXPECT_DOUBLE_EQ(picture.rect.height(), 20);

    // Fonts come out larger than plain scaling would make them: 9 at 0.9 would be 8.1 but stays 9,
    // and 12 at 0.75 would be 9 but becomes 10.
    const struct {
        double points, scale;
        int expected;
    } cases[] = {{10, 1.0, 10}, {10, 0.95, 10}, {9, 0.9, 9}, {9, 0.8, 8}, {12, 0.75, 10}};
    for (const auto &c : cases)
        EXPECT_EQ(ScaledFontSize(c.points, c.scale), c.expected) << c.points << " " << c.scale;
}

// Splits a text of 60 numbered words for a box 60 wide and 12 high, then tries the two ends: a
// text that fits whole and a box with no height.
TEST(ReportFlowText, WhatDoesNotFitFlowsOnBetweenWords)
{
    QFont font(ReportFontFamily);
    font.setPointSize(9);
    QString text;
    for (int i = 1; i <= 60; ++i)
        text += QStringLiteral("slovo%1 ").arg(i);
    text = text.trimmed();

    const TFlowSplit split = SplitFlowingText(text, font, 60, 12);
    ASSERT_FALSE(split.First.isEmpty());
    ASSERT_FALSE(split.Rest.isEmpty());
    // The blank at the break belongs to neither part, so one blank joins them back into the exact
    // text.
    EXPECT_EQ(split.First + QLatin1Char(' ') + split.Rest, text); // nothing lost, no word cut
    EXPECT_FALSE(ReportTextClipped(font, {60, 12}, split.First, true));
    EXPECT_LE(split.UsedHeight, 12.01);
    // One line of a 9 point font is well below 6 mm, so this needs at least two lines in the box.
    EXPECT_GT(split.UsedHeight, 6);

    const TFlowSplit all = SplitFlowingText(QStringLiteral("Krátka poznámka"), font, 60, 12);
    EXPECT_EQ(all.First, QStringLiteral("Krátka poznámka"));
    EXPECT_TRUE(all.Rest.isEmpty());
    // With no room the whole text comes back as the rest, so nothing is lost when an area is
    // already full.
    const TFlowSplit none = SplitFlowingText(text, font, 60, 0);
    EXPECT_TRUE(none.First.isEmpty());
    EXPECT_EQ(none.Rest, text);
}

// Each group spans two pages, so the three entries point to pages 0, 2 and 4, counted from 0.
// There is one entry for each group, though its header prints again on the group's second page.
TEST(ReportOutline, ListsTheBandsThatAskForItAndThePreviewShowsTheirPages)
{
    const auto records = SampleLines(3, 40);
    TSampleReport sample(records, 8, true);
    // Has to be set before Prepare(), which evaluates the expression for each header printed.
    sample.group->header->outlineText = "[Lines.Group]";
    const TPreparedReport out = sample.report.Prepare();
    ASSERT_EQ(out.outline.size(), 3u);
    const int pages[] = {0, 2, 4};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(out.outline[i].text, QStringLiteral("Skupina %1").arg(QChar('A' + static_cast<int>(i))));
        EXPECT_EQ(out.outline[i].page, pages[i]);
    }

    TfrmReportPreview preview(out);
    // The preview is never shown, so isVisible() would be false in any case; isHidden() tells
    // whether the list itself was hidden.
    EXPECT_FALSE(preview.Outline()->isHidden());
    ASSERT_EQ(preview.Outline()->count(), 3);
    preview.Outline()->setCurrentRow(2);
    EXPECT_EQ(preview.PageIndex(), 4);

    TSampleReport plain(records, 8, true);
    TfrmReportPreview without(plain.report.Prepare());
    EXPECT_TRUE(without.Outline()->isHidden());
}

namespace {

// Rows and columns both have two levels, a group and an item in it. The data includes an explicit
// zero and a key that comes twice, whose amounts add up: 10 + 1 = 11.
TCrossTableData SmallCross()
{
    TCrossTableData data;
    data.Add({"Vchod A", "1 - Novák"}, {"Bývanie", "Voda"}, 10);
    data.Add({"Vchod A", "1 - Novák"}, {"Bývanie", "Teplo"}, 20.5);
    data.Add({"Vchod A", "2 - Kováč"}, {"Bývanie", "Voda"}, 0);
    data.Add({"Vchod A", "2 - Kováč"}, {"Fond opráv", "Fond"}, 7.25);
    data.Add({"Vchod B", "3 - Horváth"}, {"Bývanie", "Teplo"}, 4);
    data.Add({"Vchod A", "1 - Novák"}, {"Bývanie", "Voda"}, 1); // adds to its cell
    return data;
}

} // namespace

TEST(ReportCrossTable, SumsCellsIntoSubtotalsAndTotalsInBothDirections)
{
    TReport report("Krížová tabuľka");
    const TReportCrossTable table(report, "DBCross", SmallCross(), TCrossTableLook());
    QStringList rows, columns;
    for (const auto &line : table.RowLines())
        rows << line.title;
    for (const auto &line : table.ColumnLines())
        columns << line.title;
    // Items come first, then the subtotal under their group's name, and the grand total last;
    // columns follow the same order.
    EXPECT_EQ(rows, QStringList({"1 - Novák", "2 - Kováč", "Vchod A", "3 - Horváth", "Vchod B", "Spolu"}));
    EXPECT_EQ(columns, QStringList({"Voda", "Teplo", "Bývanie", "Fond", "Fond opráv", "Spolu"}));
    // Read in the order of the titles above. The column "Teplo" totals 20.5 + 4 = 24.5, and the
    // last corner is 38.75 + 4 = 42.75, the same by rows and by columns.
    const double expected[6][6] = {
        {11, 20.5, 31.5, 0, 0, 31.5}, {0, 0, 0, 7.25, 7.25, 7.25}, {11, 20.5, 31.5, 7.25, 7.25, 38.75},
        {0, 4, 4, 0, 0, 4},           {0, 4, 4, 0, 0, 4},          {11, 24.5, 35.5, 7.25, 7.25, 42.75},
    };
    for (size_t r = 0; r < 6; ++r)
        for (size_t c = 0; c < 6; ++c)
            EXPECT_DOUBLE_EQ(table.Value(r, c), expected[r][c]) << r << " " << c;
}

TEST(ReportCrossTable, PrintsFramedTotalsHidesItemZerosAndExportsNumbers)
{
    TReport report("Krížová tabuľka");
    // A fixed date, so that the golden dump cannot depend on the day of the run.
    report.printDate = QDate(2025, 3, 31);
    TCrossTableLook look;
    look.cornerTitle = "Vlastník";
    const TReportCrossTable table(report, "DBCross", SmallCross(), look);
    const TPreparedReport out = report.Prepare();
    ExpectMatchesGolden(DumpPreparedReport(out), "core/report/golden/cross-table.txt");
    ExpectMatchesGolden(DumpReportSheet(ReportSheetOf(out)), "core/report/golden/cross-table-cells.txt");
    const TPreparedItem *total = FindItem(out, "42,75 ");
    ASSERT_NE(total, nullptr);
    EXPECT_TRUE(total->frame.left && total->frame.top && total->frame.right && total->frame.bottom);
    EXPECT_DOUBLE_EQ(total->value.toDouble(), 42.75);
    // The three item rows hold 2 + 3 + 3 = 8 zeros, none of them printed.
    EXPECT_EQ(CountText(out, "0,00 "), 3); // only the zeros of the total row "Vchod B"
}

TEST(ReportCrossTable, ColumnsBeyondThePageContinueOnFurtherPagesWithRepeatedHeaders)
{
    TCrossTableData data;
    for (int r = 0; r < 80; ++r)
        for (int c = 0; c < 12; ++c)
            data.Add({"Vchod", QStringLiteral("Byt %1").arg(r + 1)}, {"Služby", QStringLiteral("S%1").arg(c + 1)}, 1);
    TReport report("Široká tabuľka");
    TCrossTableLook look;
    look.repeatHeaders = true;
    const TReportCrossTable table(report, "DBCross", data, look);
    // 12 columns, their subtotal and the total make 14. The rows of each part need two pages,
    // which gives the 4 pages below: the first part on pages 0 and 1, the second on 2 and 3.
    ASSERT_EQ(table.Parts().size(), 2u); // 14 columns, 7 across a page
    const TPreparedReport out = report.Prepare();
    ASSERT_EQ(out.PageCount(), 4);
    for (int p = 0; p < 4; ++p)
        EXPECT_EQ(PageTexts(out.pages[p]).count(p < 2 ? "S1" : "S8"), 1) << p;
    // The grand total, 80 rows x 12 columns of 1, stands in the last row of the last column and so
    // on the last page.
    EXPECT_EQ(PageOfText(out, "960,00 "), 3);
}
