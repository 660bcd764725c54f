// Lays out a report of about 500 pages (grouped rows with five formatted
// columns, group sums, page header and footer) and prints the time taken.
// Usage: bench_report [rows] [file.pdf]   (the PDF is written when named)

#include "bench/support/BenchLimit.h"
#include "core/report/PreparedReport.h"
#include "core/report/Report.h"
#include "core/report/ReportPainter.h"

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>

namespace {

// Fills a list of made-up payments in memory, describes the page bands to a TReport and times
// Prepare, which turns rows into pages. The rows reach the layout through the dataset R: its
// getters supply the fields that the texts name in brackets, and Total is computed there from
// quantity and price. Bands, group and sum are all set up before the clock starts, so only the
// layout is measured. The PDF export works on the prepared pages and has its own time.
struct TRowRec {
    int group;
    QString name;
    QDate date;
    double quantity, price;
};

} // namespace

int main(int argc, char **argv)
{
    // Must come before QApplication, which picks its platform plugin when constructed. A platform
    // already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Text that is not a number gives 0 rows.
    const int count = argc > 1 ? QString(argv[1]).toInt() : 25000;
    std::vector<TRowRec> rows;
    rows.reserve(count);
    // Integer division puts 120 neighbouring rows into each group, so the rows are already in
    // group order. The default 25,000 rows make 209 groups, the last with 40 rows. Row 125 is in
    // group 1 with quantity 8 * 1.5 = 12 and price 10 + 6 = 16, so its total is 192.
    for (int i = 0; i < count; ++i)
        rows.push_back({i / 120, QString("Vlastník %1, byt č. %2").arg(i).arg(i % 97),
                        QDate(2026, 1, 1).addDays(i % 365), (i % 13) * 1.5, 10.0 + (i % 7)});

    TReport report("Benchmark");
    TRecordDataset<TRowRec> data("R", rows,
                                 {{"Group", [](const TRowRec &r) { return QVariant(r.group); }},
                                  {"Name", [](const TRowRec &r) { return QVariant(r.name); }},
                                  {"Date", [](const TRowRec &r) { return QVariant(r.date); }},
                                  {"Quantity", [](const TRowRec &r) { return QVariant(r.quantity); }},
                                  {"Price", [](const TRowRec &r) { return QVariant(r.price); }},
                                  {"Total", [](const TRowRec &r) { return QVariant(r.quantity * r.price); }}});
    auto &header = report.AddBand(TBandKind::PageHeader, "PageHeader", 12);
    header.AddGradient("Gradient1", {0, 0, 190, 9}, QColor(190, 210, 250), QColor(30, 60, 150));
    header.AddText("MemoTitle", {0, 0, 190, 9}, "Prehľad platieb").Bold().FontSize(13).Align(Qt::AlignCenter);
    auto &columns = report.AddBand(TBandKind::ColumnHeader, "ColumnHeader", 6);
    const char *titles[] = {"Názov", "Dátum", "Množstvo", "Cena", "Spolu"};
    // Each left edge is the previous one plus its width, and the last column ends at 155 + 35 =
    // 190, the width of the title. Change both arrays together; header, rows and sum share them.
    const double lefts[] = {0, 80, 105, 130, 155};
    const double widths[] = {80, 25, 25, 25, 35};
    for (int c = 0; c < 5; ++c)
        columns.AddText(QString("MemoCol%1").arg(c), {lefts[c], 0, widths[c], 6}, titles[c]).Bold().Framed();
    auto &md = report.AddMasterData("mdRows", 5, data);
    md.AddText("MemoName", {lefts[0], 0, widths[0], 5}, "[R.Name]");
    md.AddText("MemoDate", {lefts[1], 0, widths[1], 5}, "[R.Date]").DateFormat("dd.mm.yyyy");
    md.AddText("MemoQuantity", {lefts[2], 0, widths[2], 5}, "[R.Quantity]").Format("%2.2f").Align(Qt::AlignRight);
    md.AddText("MemoPrice", {lefts[3], 0, widths[3], 5}, "[R.Price]").Format("%2.2n").Align(Qt::AlignRight);
    md.AddText("MemoTotal", {lefts[4], 0, widths[4], 5}, "[R.Total]").Format("%2.2n €").Align(Qt::AlignRight);
    auto &group = report.AddGroup(md, "grphdrGroup", 7, "Group", "grpftrGroup", 7);
    // The 120 rows of a full group, each 5 high, take 600 in height, so a group can run over a
    // page end and needs its heading again there.
    group.header->reprintOnNewPage = true;
    group.header->AddText("MemoGroup", {0, 0, 190, 7}, "Skupina [R.Group]").Bold().Fill(QColor(230, 236, 250));
    group.footer->AddText("MemoSum", {lefts[4], 0, widths[4], 7}, "[SumTotal]").Format("%2.2n €").Bold();
    // The group footer refers to this sum by name, so the two strings must match.
    report.AddSum("SumTotal", md, "Total", &group);
    auto &footer = report.AddBand(TBandKind::PageFooter, "PageFooter", 6);
    footer.AddText("MemoPage", {100, 0, 90, 6}, "Strana [PAGE#] / [TOTALPAGES#]").Align(Qt::AlignRight);

    QElapsedTimer timer;
    timer.start();
    const TPreparedReport out = report.Prepare();
    const double seconds = timer.nsecsElapsed() / 1e9;
    std::printf("rows %d, pages %d, layout %.3f s\n", count, out.PageCount(), seconds);
    PrintAgainstLimit("layout of the report", seconds * 1000, KReportLimitMs);
    if (argc > 2) {
        timer.restart();
        // An empty string from the export means success.
        const bool written = ExportReportPdf(out, QString::fromLocal8Bit(argv[2])).isEmpty();
        std::printf("pdf %s in %.3f s\n", written ? "written" : "FAILED", timer.nsecsElapsed() / 1e9);
    }
    return BenchExitCode();
}
