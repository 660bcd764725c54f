// What documents of several pages per record ask of the engine: a group of
// bands (a page's sections) scaled together, the room left on the page for
// a band placed by its code, and a chart's values printed above its bars.
#include "ReportTestHelpers.h"

#include "platform/report/PreparedReport.h"
#include "platform/report/Report.h"
#include "platform/report/ReportPainter.h"
#include "platform/report/ReportScale.h"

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

// The values stand above the bars: their labels add dark pixels above
// the bars' tops that a chart without values lacks.
TEST(ReportPageGroup, ChartPrintsItsValuesAboveTheBars)
{
    int dark[2] = {0, 0};
    for (const bool values : {false, true}) {
        TReportChart chart("Chart1", {0, 0, 60, 50});
        chart.data.categories = {"2008", "2009", "2010", "2011"};
        chart.data.values = {120, 80, 100, 60};
        chart.data.showValues = values;
        TPreparedPage page;
        TPreparedItem item;
        item.kind = TObjectKind::Chart;
        item.rect = chart.rect;
        item.chart = std::make_shared<TChartData>(chart.data);
        page.items.push_back(item);
        QImage image(60 * 8, 50 * 8, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        PaintReportPage(painter, page, 8);
        painter.end();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qGray(image.pixel(x, y)) < 80)
                    ++dark[values];
    }
    EXPECT_GT(dark[1], dark[0] + 50);
}
