// What documents of several pages per record ask of the engine: a group of
// bands (a page's sections) scaled together, the room left on the page for
// a band placed by its code, and a chart's values printed above its bars, a zero too.
#include "ReportTestHelpers.h"

#include "core/report/PreparedReport.h"
#include "core/report/Report.h"
#include "core/report/ReportPainter.h"
#include "core/report/ReportScale.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

TUserDataset Rows(const QString &name, int count)
{
    return TUserDataset(
        name, [count] { return count; }, [](int row, const QString &) { return QVariant(row + 1); });
}

} // namespace

TEST(ReportPageGroup, ScalesTheNamedBandsTheirObjectsAndFonts)
{
    TUserDataset data = Rows("D", 1);
    for (const int percent : {80, 100}) {
        SCOPED_TRACE(percent);
        TReport report("Skupina");
        auto &inGroup = report.AddMasterData("mdCosts", 20, data);
        auto &text = inGroup.AddText("MemoCost", {10, 10, 40, 5}, "[D.X]");
        text.FontSize(10);
        auto &chart = inGroup.AddChart("Chart1", {60, 5, 40, 15});
        auto &outside = report.AddDetailData(inGroup, "mdOther", 20, data);
        auto &other = outside.AddText("MemoOther", {10, 10, 40, 5}, "[D.X] pod");
        other.FontSize(10);

        ScaleBands(report, {"mdCosts", "ftrNowhere"}, percent);
        const double f = percent / 100.0;
        EXPECT_DOUBLE_EQ(inGroup.height, 20 * f);
        EXPECT_DOUBLE_EQ(text.rect.top(), 10 * f);
        EXPECT_DOUBLE_EQ(text.rect.height(), 5 * f);
        EXPECT_EQ(text.font.pointSize(), percent == 80 ? 9 : 10); // fonts at 90 %
        EXPECT_DOUBLE_EQ(chart.rect.top(), 5 * f);
        EXPECT_DOUBLE_EQ(chart.rect.height(), 15 * f);
        EXPECT_DOUBLE_EQ(chart.rect.width(), 40);
        EXPECT_DOUBLE_EQ(outside.height, 20);
        EXPECT_EQ(other.font.pointSize(), 10);
        // The laid out page shows the scaled band.
        const TPreparedReport out = report.Prepare();
        const TPreparedItem *second = FindItem(out, "1 pod");
        ASSERT_NE(second, nullptr);
        EXPECT_NEAR(second->rect.top(), report.page.topMargin + 20 * f + 10, 1e-9);
    }
}

// Rows of 50 mm see the room shrink by their height; a last band made as
// high as the room left ends at the foot of the page without a new page.
TEST(ReportPageGroup, CodeOfABandSeesTheRoomLeftOnThePage)
{
    TUserDataset data = Rows("D", 3);
    TReport report("Miesto");
    auto &md = report.AddMasterData("md", 50, data);
    md.AddText("MemoRow", {0, 0, 40, 5}, "[D.X]");
    std::vector<double> seen;
    md.beforePrint = [&](TReportBand &) { seen.push_back(report.freeSpace); };
    auto &summary = report.AddBand(TBandKind::Summary, "ReportSummary1", 10);
    summary.AddText("MemoStamp", {0, 0, 40, 5}, "Pečiatka");
    double room = 0;
    summary.beforePrint = [&](TReportBand &band) {
        room = report.freeSpace;
        band.height = room;
        band.FindAs<TReportText>("MemoStamp")->rect.moveTop(room - 5);
    };
    const TPreparedReport out = report.Prepare();
    const double page = 297 - report.page.topMargin - report.page.bottomMargin;
    EXPECT_EQ(seen, (std::vector<double>{page, page - 50, page - 100}));
    EXPECT_DOUBLE_EQ(room, page - 150);
    ASSERT_EQ(out.PageCount(), 1);
    const TPreparedItem *stamp = FindItem(out, "Pečiatka");
    ASSERT_NE(stamp, nullptr);
    EXPECT_NEAR(stamp->rect.bottom(), 297 - report.page.bottomMargin, 1e-9);
}

namespace {

// The dark pixels of a chart of four years painted on a page at 8 pixels a
// millimetre, within the part of it given in fractions of its width and height.
int DarkPixels(const std::vector<double> &values, bool showValues, const QRectF &part = {0, 0, 1, 1})
{
    TChartData data;
    data.categories = {"2008", "2009", "2010", "2011"};
    data.values = values;
    data.showValues = showValues;
    TPreparedPage page;
    TPreparedItem item;
    item.kind = TObjectKind::Chart;
    item.rect = {0, 0, 60, 50};
    item.chart = std::make_shared<TChartData>(data);
    page.items.push_back(item);
    QImage image(60 * 8, 50 * 8, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintReportPage(painter, page, 8);
    painter.end();
    int dark = 0;
    for (int y = int(part.top() * image.height()); y < int(part.bottom() * image.height()); ++y)
        for (int x = int(part.left() * image.width()); x < int(part.right() * image.width()); ++x)
            if (qGray(image.pixel(x, y)) < 80)
                ++dark;
    return dark;
}

} // namespace

// The values stand above the bars: their labels add dark pixels above
// the bars' tops that a chart without values lacks.
TEST(ReportPageGroup, ChartPrintsItsValuesAboveTheBars)
{
    const std::vector<double> values = {120, 80, 100, 60};
    EXPECT_GT(DarkPixels(values, true), DarkPixels(values, false) + 50);
}

// A year of no consumption shows its 0 above the flat bar, as the other
// years show theirs (the dark pixels of the year's column, its category
// label included, beside those of the chart without values).
TEST(ReportPageGroup, AChartShowsAZeroAboveItsBar)
{
    const std::vector<double> values = {8, 0, 13, 10};
    const QRectF secondYear(0.27, 0, 0.21, 1);
    EXPECT_GT(DarkPixels(values, true, secondYear), DarkPixels(values, false, secondYear) + 15);
    const QRectF thirdYear(0.52, 0, 0.21, 1);
    EXPECT_GT(DarkPixels(values, true, thirdYear), DarkPixels(values, false, thirdYear) + 15);
}
