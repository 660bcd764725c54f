#include "GoldenFile.h"
#include "SampleReport.h"

#include "core/report/PreparedReport.h"
#include "core/report/ReportDump.h"
#include "core/report/ReportSheet.h"
#include "tests/support/WholeAmounts.h"

#include <QDate>
#include <gtest/gtest.h>
#include <vector>

// The sample report over three groups of twelve lines: the second page
// starts inside the last group, with its header printed again.
class ReportGolden : public testing::Test {
protected:
    void SetUp() override
    {
        sample.report.printDate = QDate(2025, 3, 31);
        out = sample.report.Prepare();
    }
    std::vector<TSampleLineRec> records = SampleLines(3, 12); // the report's dataset refers to them
    TSampleReport sample{records, 8, false};
    TPreparedReport out;
};

TEST_F(ReportGolden, SampleReportPrintsAsItsReference)
{
    ExpectMatchesGolden(DumpPreparedReport(out), "core/report/golden/sample-report.txt");
}

TEST_F(ReportGolden, SampleReportExportsTheReferenceCells)
{
    ExpectMatchesGolden(DumpReportSheet(ReportSheetOf(out)), "core/report/golden/sample-report-cells.txt");
}

// One object of every kind with what the dump tells of it: colours, frames,
// fills, a tag, texts needing escapes, a picture and a chart.
TEST(ReportDump, ShowsEveryKindOfObject)
{
    TReport report("Druhy \"objektov\"");
    report.page.landscape = true;
    TUserDataset data(
        "D", [] { return 1; }, [](int, const QString &) { return QVariant(-1234.5); });
    auto &band = report.AddMasterData("md", 80, data);
    auto &text = band.AddText("MemoText", {0, 0, 60, 12}, "Prvý riadok\n\"druhý\"\ttab \\ koniec");
    text.Framed(0.5).Fill(QColor(255, 255, 200)).Align(Qt::AlignHCenter | Qt::AlignTop).FontSize(10.5);
    text.font.setItalic(true);
    text.color = Qt::darkRed;
    text.wordWrap = false;
    text.tag = "Room:12";
    auto &amount = band.AddText("MemoAmount", {60, 0, 40, 6}, "[D.Value]").Format("%2.2n €");
    amount.frame.bottom = true;
    amount.frame.color = Qt::blue;
    band.AddText("MemoRaw", {100, 0, 40, 6}, "[D.Value]").expressions = false;
    auto &line = band.AddLine("Line", {0, 13, 140, 0});
    line.width = 0.4;
    line.color = Qt::gray;
    auto &shape = band.AddShape("Shape", {0, 14, 30, 10});
    shape.fill = QColor(0, 0, 0, 64);
    shape.frame.left = shape.frame.right = true;
    band.AddShape("Empty", {30, 14, 30, 10});
    band.AddGradient("Gradient", {60, 14, 80, 10}, Qt::white, Qt::black);
    band.AddPicture("Logo", {0, 25, 30, 20}).image = QImage(120, 80, QImage::Format_RGB32);
    band.AddPicture("Stamp", {30, 25, 30, 20});
    auto &chart = band.AddChart("Chart", {60, 25, 80, 50}).data;
    chart.title = "Studená voda";
    chart.footer = "m3";
    chart.categories = {"2024", "2025"};
    chart.values = {10.5, 12};
    ExpectMatchesGolden(DumpPreparedReport(report.Prepare()), "core/report/golden/object-kinds.txt");
}

// A text that does not fit its object is marked, so that a reference file
// with a cut text fails the test that compares with it.
TEST(ReportDump, MarksATextThatItsObjectCutsOff)
{
    const struct {
        const char *Case;
        QRectF Rect;
        QString Text;
        bool WordWrap;
        bool Clipped;
    } cases[] = {
        {"fits", {0, 0, 30, 5}, "01.01.2011", false, false},
        {"a line too wide", {0, 0, 12, 5}, "01.01.2011", false, true},
        {"a word too wide to wrap", {0, 0, 12, 10}, "Koeficientmerača", true, true},
        {"wrapped into its height", {0, 0, 20, 12}, "Koeficient merača", true, false},
        {"wrapped below its height", {0, 0, 20, 4}, "Koeficient merača polohy", true, true},
        {"each line fits", {0, 0, 20, 12}, "Koeficient\nmerača", false, false},
        {"one line of several too wide", {0, 0, 12, 12}, "Koeficient\nmerača", false, true},
        {"empty", {0, 0, 1, 1}, "", false, false},
    };
    const TCutTextsAllowed cut;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Case);
        TReport report("Orezanie");
        auto &band = report.AddBand(TBandKind::ReportTitle, "Title", 20);
        band.AddText("MemoText", c.Rect, c.Text).wordWrap = c.WordWrap;
        const QStringList lines = DumpPreparedReport(report.Prepare()).split('\n', Qt::SkipEmptyParts);
        ASSERT_EQ(lines.size(), 2);
        EXPECT_EQ(lines[1].endsWith(" CLIPPED"), c.Clipped) << lines[1].toStdString();
    }
}

// A column is as wide as its cells need when something stands to their
// right: a title of two lines by its longer line (bold a tenth more), a
// number always; a text with nothing to its right spills over.
TEST(ReportSheet, ColumnsHoldTheirTitlesAndNumbers)
{
    const TCutTextsAllowed cut; // columns narrower than their texts
    TReport report("Stĺpce");
    auto &band = report.AddBand(TBandKind::ReportTitle, "Title", 20);
    band.AddText("MemoTitleA", {0, 0, 6, 10}, "Koeficient\nmerača").Bold();
    band.AddText("MemoTitleB", {6, 0, 6, 10}, "Poč. stav");
    band.AddText("MemoLast", {12, 0, 6, 10}, "Text bez suseda na konci riadka");
    band.AddText("MemoNumber", {6, 10, 6, 5}, "[Value]").Format("%2.3f");
    report.SetVariable("Value", 123456.75);
    const TReportSheet sheet = ReportSheetOf(report.Prepare());
    ASSERT_EQ(sheet.columnWidths.size(), 3u);
    EXPECT_EQ(sheet.columnWidths[0], 12); // "Koeficient" bold: 11 characters and a margin
    EXPECT_EQ(sheet.columnWidths[1], 11); // "123456,750" below "Poč. stav", and a margin
    EXPECT_EQ(sheet.columnWidths[2], 15); // the last column's own width: the long text spills
}
