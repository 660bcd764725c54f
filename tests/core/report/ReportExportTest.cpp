/*
 * Exports a prepared sample report to PDF, to a printer and to a spreadsheet, then reads the
 * results back with pdftotext, libzip and a regular expression to compare them with the records
 * that went in. The fixture prepares a six-page report in a fresh temporary folder before each of
 * its tests; one test apart from it paints a chart into an image. The later tests turn to the file
 * system: exports that fail midway, meet a folder or a symbolic link, or replace an older file.
 * They compare the returned text, the target's bytes and mode, and the folder's full listing,
 * hidden entries included.
 */
#include "FullDisk.h"
#include "PlantedLink.h"
#include "ReportTestHelpers.h"
#include "SampleReport.h"
#include "SmallMount.h"

#include "core/report/PreparedReport.h"
#include "core/report/ReportPainter.h"
#include "core/report/ReportXlsx.h"
#include "platform/files/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <zip.h>

namespace {

// The text of a PDF file by pdftotext, pages separated by form feeds.
QString PdfText(const QString &fileName)
{
    // Needs the pdftotext program on the path. The checks here are EXPECT, as an ASSERT cannot be
    // used in a function that returns a value; after a failure the caller still gets whatever text
    // was printed, perhaps none.
    QProcess process;
    process.start("pdftotext", {"-layout", fileName, "-"});
    EXPECT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// One file of a zip archive (an xlsx is one).
QByteArray ZipEntry(const QString &archive, const char *entry)
{
    // Returns an empty array when the archive does not open, the entry is absent or reading fails,
    // so a caller sees a missing entry as empty content and must check for that where it matters.
    int error = 0;
    zip_t *zip = zip_open(archive.toUtf8().constData(), ZIP_RDONLY, &error);
    if (!zip)
        return {};
    QByteArray data;
    zip_stat_t stat;
    if (zip_stat(zip, entry, 0, &stat) == 0) {
        if (zip_file_t *file = zip_fopen(zip, entry, 0)) {
            // The buffer takes the uncompressed size from the entry's record and is then cut to
            // the bytes really read; zip_fread gives -1 on an error, which becomes a size of 0.
            data.resize(static_cast<qsizetype>(stat.size));
            const auto read = zip_fread(file, data.data(), stat.size);
            data.resize(read < 0 ? 0 : static_cast<qsizetype>(read));
            zip_fclose(file);
        }
    }
    zip_close(zip);
    return data;
}

// A cell as the sheet's XML holds it. The value is the raw text of its v element: the figure
// itself for a number, but only an index into the shared strings for a shared text.
struct TXmlSheetCell {
    int row;
    QString column;
    bool number;
    QString value;
};

// Reads cells by pattern, not with an XML parser. `<c r="B12" s="3"><v>370.86</v></c>` gives row
// 12, column B, a number, 370.86. A cell with a t attribute, such as t="s", counts as no number. A
// self-closed cell does not match and is left out, and so is one with a formula before its value.
std::vector<TXmlSheetCell> SheetCells(const QByteArray &xml)
{
    std::vector<TXmlSheetCell> cells;
    static const QRegularExpression cell("<c r=\"([A-Z]+)(\\d+)\"([^>]*)>(?:<v>([^<]*)</v>)?</c>");
    auto it = cell.globalMatch(QString::fromUtf8(xml));
    while (it.hasNext()) {
        const auto m = it.next();
        cells.push_back({m.captured(2).toInt(), m.captured(1), !m.captured(3).contains("t=\""), m.captured(4)});
    }
    return cells;
}

} // namespace

// Each test gets its own fixture and so its own empty folder, which the tests that list the whole
// folder depend on. The report prepared in SetUp has 3 groups of 40 rows on 6 pages.
class ReportExport : public testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here keeps the test's body from running, so no test writes to a folder
        // that could not be made.
        ASSERT_TRUE(dir.isValid());
        out = sample.report.Prepare();
    }
    QTemporaryDir dir;
    // Must stay declared before the sample, whose initializer reads it: members are initialized in
    // the order of their declaration.
    std::vector<TSampleLineRec> records = SampleLines(3, 40);
    TSampleReport sample{records, 8, true};
    TPreparedReport out;
};

TEST_F(ReportExport, PdfHoldsEveryRowOnTheRightNumberOfPages)
{
    const QString file = dir.filePath("zostava.pdf");
    ASSERT_EQ(ExportReportPdf(out, file), QString());
    const QString text = PdfText(file);
    // pdftotext ends each page with a form feed, the last one too, so the split leaves an empty
    // part after the sixth page, which has to go before the pages are counted.
    QStringList pages = text.split('\f');
    if (pages.last().trimmed().isEmpty())
        pages.removeLast();
    ASSERT_EQ(pages.size(), 6);
    for (int p = 0; p < pages.size(); ++p) {
        EXPECT_TRUE(pages[p].contains(QString("Strana %1 / 6").arg(p + 1))) << p;
        EXPECT_TRUE(pages[p].contains("Názov položky")) << p;
    }
    // The count finds substrings, so this also needs sample names of which none is a part of
    // another. Exactly one hit proves that no row is lost or printed twice at a page break.
    for (const TSampleLineRec &line : records) {
        EXPECT_EQ(text.count(line.name), 1) << line.name.toStdString();
    }
    // Each group takes two pages, so the footer of the first group with its sum is on the second
    // page, and the grand total is on the sixth.
    EXPECT_TRUE(pages[1].contains("Spolu Skupina A"));
    EXPECT_TRUE(pages[1].contains(QString("870,00 €")));
    EXPECT_TRUE(pages[5].contains("CELKOM"));
}

TEST_F(ReportExport, PrinterGetsEveryPageInTheReportsOrientation)
{
    // SetUp has already prepared the report upright; the orientation counts only for a new
    // Prepare(), so the result is replaced.
    sample.report.page.landscape = true;
    out = sample.report.Prepare();
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("tlac.pdf"));
    ASSERT_TRUE(PrintReport(out, printer));
    // The printer was never told an orientation here and starts as portrait, so landscape can only
    // have come from the report through PrintReport.
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
    const QStringList pages = PdfText(dir.filePath("tlac.pdf")).split('\f', Qt::SkipEmptyParts);
    EXPECT_EQ(pages.filter("Strana").size(), out.PageCount());
    EXPECT_GT(out.PageCount(), 6); // a landscape page holds fewer rows

    // A range of pages chosen in the print dialog.
    printer.setOutputFileName(dir.filePath("strany.pdf"));
    // The same printer is used again under a new file name. The range is counted from 1 and
    // includes both ends: 2 to 3 gives two pages, and the first still prints its number in the
    // whole report and the report's full page count, not those of the range.
    printer.setPrintRange(QPrinter::PageRange);
    printer.setFromTo(2, 3);
    ASSERT_TRUE(PrintReport(out, printer));
    const QStringList range = PdfText(dir.filePath("strany.pdf")).split('\f', Qt::SkipEmptyParts);
    ASSERT_EQ(range.filter("Strana").size(), 2);
    EXPECT_TRUE(range[0].contains(QString("Strana 2 / %1").arg(out.PageCount())));
}

TEST_F(ReportExport, SpreadsheetHasOneRowPerPrintedLineAndNumbersAsNumbers)
{
    const QString file = dir.filePath("zostava.xlsx");
    ASSERT_EQ(ExportReportXlsx(out, file), QString());
    const auto cells = SheetCells(ZipEntry(file, "xl/worksheets/sheet1.xml"));
    const QString shared = QString::fromUtf8(ZipEntry(file, "xl/sharedStrings.xml"));
    // An entry that could not be read gives no cells; stopping here tells that case from a wrong
    // set of numbers.
    ASSERT_FALSE(cells.empty());

    std::vector<double> numbers;
    std::set<int> rows;
    for (const TXmlSheetCell &c : cells) {
        rows.insert(c.row);
        if (c.number)
            numbers.push_back(c.value.toDouble());
    }
    // Every amount, the three group sums and the total, each once, as numbers.
    std::vector<double> expected;
    for (const TSampleLineRec &line : records)
        expected.push_back(line.amount);
    for (double sum : {870.0, 4870.0, 8870.0, 14610.0})
        expected.push_back(sum);
    // Both lists are sorted, so the comparison does not depend on the order of cells in the sheet.
    // There must be 120 amounts and 4 sums, 124 in all; an amount written as text would be
    // missing, and an empty cell taken for a number would add a 0.
    std::sort(expected.begin(), expected.end());
    std::sort(numbers.begin(), numbers.end());
    ASSERT_EQ(numbers.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(numbers[i], expected[i], 1e-9);
    // Texts are looked up in the shared strings, as the cells hold only indexes to them.
    for (const TSampleLineRec &line : records)
        EXPECT_TRUE(shared.contains(line.name)) << line.name.toStdString();

    // Lines: per page the title, column header, group header, its rows, the
    // page footer; after each group its footer (one line: sum line and text
    // share it) and at the end the summary.
    int lines = 0;
    for (const TPreparedPage &page : out.pages) {
        std::set<long> tops;
        // Texts of one page whose tops agree when rounded to a tenth of a unit count as one line:
        // 12.32 and 12.34 both give 123. Empty texts and items of other kinds are left out, as
        // they make no line of their own.
        for (const TPreparedItem &item : page.items)
            if (item.kind == TObjectKind::Text && !item.text.isEmpty())
                tops.insert(std::lround(item.rect.top() * 10));
        lines += static_cast<int>(tops.size());
    }
    EXPECT_EQ(static_cast<int>(rows.size()), lines);
    // 24 lines that repeat on the 6 pages, 120 rows, 3 group footers and 1 summary make 148.
    EXPECT_EQ(lines, 6 * 4 + 120 + 3 + 1);
}

TEST_F(ReportExport, ATitleOfTwoLinesWrapsInItsCell)
{
    // The title of one line is the counter-check: wrapping must be absent from its styles, so an
    // export that wrapped every cell would fail too.
    for (const bool twoLines : {false, true}) {
        SCOPED_TRACE(twoLines);
        TReport report("Stĺpce");
        auto &band = report.AddBand(TBandKind::ReportTitle, "Title", 20);
        band.AddText("MemoTitle", {0, 0, 20, 10}, twoLines ? "Koeficient\nmerača" : "Koeficient merača").Bold();
        const QString file = dir.filePath(twoLines ? "dva.xlsx" : "jeden.xlsx");
        ASSERT_EQ(ExportReportXlsx(report.Prepare(), file), QString());
        EXPECT_EQ(QString::fromUtf8(ZipEntry(file, "xl/styles.xml")).contains("wrapText=\"1\""), twoLines);
    }
}

// The chart is checked twice: first as data in the prepared page, then as painted pixels, where
// only the series' colour and its place are judged, not the exact drawing.
TEST(ReportChart, DrawsBarsOrALineIntoItsRectangle)
{
    for (const auto kind : {TChartData::TKind::Bar, TChartData::TKind::Line}) {
        TReport report("Graf");
        TUserDataset data(
            "D", [] { return 1; }, [](int, const QString &) { return QVariant(); });
        auto &md = report.AddMasterData("md", 60, data);
        auto &chart = md.AddChart("Chart1", {0, 0, 80, 60});
        chart.data.kind = kind;
        chart.data.title = "Studená voda";
        chart.data.footer = "m3";
        chart.data.categories = {"2023", "2024", "2025", "2026"};
        chart.data.values = {10, 40, 25, 30};
        const TPreparedReport out = report.Prepare();
        ASSERT_EQ(out.pages[0].items.size(), 1u);
        ASSERT_TRUE(out.pages[0].items[0].chart);
        EXPECT_EQ(out.pages[0].items[0].chart->values.size(), 4u);

        // An A4 page of 210 x 297 mm at 4 pixels per millimetre, 840 x 1188 pixels. The same 4 is
        // given to PaintReportPage, and the two must change together.
        QImage image(210 * 4, 297 * 4, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        PaintReportPage(painter, out.pages[0], 4);
        // Painting has to be finished before the pixels are read.
        painter.end();
        int coloured = 0, outside = 0;
        for (int y = 0; y < image.height(); y += 2)
            for (int x = 0; x < image.width(); x += 2) {
                const QColor c = image.pixelColor(x, y);
                // White, black and greys have equal red and blue, so text and axes in them are not
                // counted. The rectangle is the chart's 80 x 60 mm box at 4 pixels per millimetre,
                // 320 x 240, starting 10 mm from the page's corner.
                if (c.blue() > c.red() + 60) // the series' blue
                    (QRect(40, 40, 320, 240).contains(x, y) ? coloured : outside)++;
            }
        // Only every second pixel in each direction is looked at, a quarter of them. Filled bars
        // cover far more than a thin line, hence the two limits.
        EXPECT_GT(coloured, kind == TChartData::TKind::Bar ? 500 : 50);
        EXPECT_EQ(outside, 0);
    }
}

// A full disk: the file that was there stays, no part of the new one is left.
TEST_F(ReportExport, FullDiskKeepsTheOlderFileAndLeavesNoPart)
{
    const QString folder = dir.filePath("full");
    ASSERT_TRUE(QDir().mkdir(folder));
    const TSmallMount mount(folder, "size=8k");
    if (!mount.Mounted())
        GTEST_SKIP() << "no small file system can be mounted here (the injected failures below still check it)";
    // 1200 rows instead of 120, so that either export is larger than the 8 KB file system.
    records = SampleLines(3, 400);
    // The report itself is a temporary that is gone after this statement; only the prepared pages
    // are used from here on.
    const TPreparedReport big = TSampleReport{records, 8, true}.report.Prepare();
    for (const char *name : {"zostava.pdf", "zostava.xlsx"}) {
        SCOPED_TRACE(name);
        const QString target = QDir(folder).filePath(name);
        WriteBytes(target, "old");
        const QString error =
            QString(name).endsWith("pdf") ? ExportReportPdf(big, target) : ExportReportXlsx(big, target);
        EXPECT_EQ(error, QStringLiteral("Na disku nie je dostatok miesta. Pôvodný súbor zostal nezmenený."));
        EXPECT_EQ(ReadBytes(target), QByteArray("old"));
        // Hidden entries are listed as well, so a temporary file left under a dotted name would be
        // found.
        EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{name});
        // Frees the space and the folder for the next format, whose listing must show its own file
        // alone.
        QFile::remove(target);
    }
}

// The disk fills up on the way (an injected failure): the file that was
// there stays, the temporary one goes, and the text says so.
TEST_F(ReportExport, FailedWriteKeepsTheOlderFileAndSaysSo)
{
    for (const char *name : {"zostava.pdf", "zostava.xlsx"}) {
        SCOPED_TRACE(name);
        const QString target = dir.filePath(name);
        for (const bool replacing : {false, true}) {
            QFile::remove(target);
            if (replacing)
                WriteBytes(target, "old");
            const QString error = QString(name).endsWith("pdf") ? ExportReportPdf(out, target, FullDiskFault())
                                                                : ExportReportXlsx(out, target, FullDiskFault());
            // The sentence about the original file is expected only when there was one to keep.
            EXPECT_EQ(error, QStringLiteral("Na disku nie je dostatok miesta.") +
                                 (replacing ? QStringLiteral(" Pôvodný súbor zostal nezmenený.") : QString()));
            EXPECT_EQ(ReadBytes(target), replacing ? QByteArray("old") : QByteArray());
            // Empty bytes alone could also mean an empty file left at the target; the listing
            // shows that there is none.
            EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                      replacing ? QStringList{name} : QStringList());
        }
        QFile::remove(target);
    }
}

// A folder chosen as the export's file: refused as a folder, with no word
// of an original file; the folder stays as it was.
TEST_F(ReportExport, AFolderAsTheTargetIsRefusedAsAFolder)
{
    for (const char *name : {"zostava.pdf", "zostava.xlsx"}) {
        SCOPED_TRACE(name);
        const QString target = dir.filePath(name);
        ASSERT_TRUE(QDir().mkdir(target));
        const QString error =
            QString(name).endsWith("pdf") ? ExportReportPdf(out, target) : ExportReportXlsx(out, target);
        EXPECT_EQ(error, QStringLiteral("Pod týmto názvom je adresár, nie súbor."));
        EXPECT_TRUE(QFileInfo(target).isDir());
        EXPECT_TRUE(QDir(target).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System));
        // Lists files only, since the target itself is a folder: nothing may be left beside it.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
        ASSERT_TRUE(QDir(target).removeRecursively());
    }
}

// A symbolic link planted beside the target under the name a temporary
// file could have is neither written through nor put in place of the
// export, a new one or one that replaces a file.
TEST_F(ReportExport, APlantedLinkIsNeitherWrittenThroughNorPutInPlace)
{
    for (const char *name : {"zostava.pdf", "zostava.xlsx"}) {
        const bool pdf = QString(name).endsWith("pdf");
        const QString target = dir.filePath(name);
        for (const bool replacing : {false, true}) {
            SCOPED_TRACE(std::string(name) + (replacing ? ", replacing" : ", new"));
            if (replacing)
                WriteBytes(target, "old");
            // Planted after the old file is written and before the export, anew in each round.
            const TPlantedLink planted(target);
            ASSERT_EQ(pdf ? ExportReportPdf(out, target) : ExportReportXlsx(out, target), QString());
            const QByteArray written = ReadBytes(target);
            // The first bytes show that the export itself stands at the target: a PDF starts with
            // %PDF, a zip archive, and so an xlsx, with PK.
            EXPECT_TRUE(pdf ? written.startsWith("%PDF") : written.startsWith("PK")) << written.left(8).toStdString();
            planted.ExpectUntouched();
            QFile::remove(target);
        }
    }
}

// A symbolic link to another file put in place of an export's temporary
// file before its rename: the export is refused (its size is not taken
// through the link), the file the link leads to stays as it was, and so
// does the file that was there.
TEST_F(ReportExport, ATemporaryFileSwappedForALinkIsRefused)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir("archiv"));
    const QString elsewhere = dir.filePath("archiv/cudzi.txt");
    const QFileDevice::Permissions mode = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
    for (const char *name : {"zostava.pdf", "zostava.xlsx"}) {
        const bool pdf = QString(name).endsWith("pdf");
        const QString target = dir.filePath(name);
        for (const bool replacing : {false, true}) {
            SCOPED_TRACE(std::string(name) + (replacing ? ", replacing" : ", new"));
            WriteBytes(elsewhere, "another user's file");
            ASSERT_TRUE(QFile::setPermissions(elsewhere, mode));
            if (replacing)
                WriteBytes(target, "old");
            // The fault hook is called with the temporary file's name. It swaps that file for a
            // link and returns 0, so no write error is reported and the refusal has to come from
            // the export's own check of the file.
            const TWriteFault linked = [&](const QString &temporary) {
                EXPECT_TRUE(QFile::remove(temporary) && QFile::link(elsewhere, temporary));
                return 0;
            };
            EXPECT_EQ(pdf ? ExportReportPdf(out, target, linked) : ExportReportXlsx(out, target, linked),
                      QStringLiteral("Počas zápisu nastala chyba.") +
                          (replacing ? QStringLiteral(" Pôvodný súbor zostal nezmenený.") : QString()));
            EXPECT_FALSE(QFileInfo(target).isSymLink());
            EXPECT_EQ(ReadBytes(target), replacing ? QByteArray("old") : QByteArray());
            EXPECT_EQ(ReadBytes(elsewhere), QByteArray("another user's file"));
            // A change of mode made through the link would land on this file, so its mode is
            // compared besides its bytes.
            EXPECT_EQ(FileModeOf(elsewhere), mode);
            EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                      replacing ? QStringList({"archiv", name}) : QStringList{"archiv"});
            QFile::remove(target);
        }
    }
}

// A whole PDF ends with its trailer.
TEST_F(ReportExport, PdfIsWrittenWhole)
{
    const QString file = dir.filePath("zostava.pdf");
    WriteBytes(file, "old");
    ASSERT_EQ(ExportReportPdf(out, file), QString());
    // Trimmed because a line end may follow the marker.
    EXPECT_TRUE(ReadBytes(file).trimmed().endsWith("%%EOF"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{"zostava.pdf"});
}

// An export over a symbolic link writes the file it points to and leaves
// the link a link; an export over a file keeps the file's mode.
TEST_F(ReportExport, OverALinkWritesItsFileAndKeepsTheMode)
{
    // Read and write for the owner, read for the group: 0640. It differs from the usual 0644 of a
    // new file and from 0600, so a replacement that did not take over the mode would show.
    const QFileDevice::Permissions mode = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
    ASSERT_TRUE(QDir(dir.path()).mkdir("archiv"));
    for (const char *name : {"zostava.pdf", "zostava.xlsx"}) {
        SCOPED_TRACE(name);
        const bool pdf = QString(name).endsWith("pdf");
        const auto exportTo = [&](const QString &file) {
            return pdf ? ExportReportPdf(out, file) : ExportReportXlsx(out, file);
        };
        const QString file = dir.filePath(QStringLiteral("archiv/") + name);
        const QString link = dir.filePath(name);
        WriteBytes(file, "old");
        ASSERT_TRUE(QFile::setPermissions(file, mode));
        // The link's path is relative and is resolved from the link's own folder, not from the
        // current one; symLinkTarget() below gives it back as an absolute path.
        ASSERT_TRUE(QFile::link(QStringLiteral("archiv/") + name, link));
        ASSERT_EQ(exportTo(link), QString());
        EXPECT_TRUE(QFileInfo(link).isSymLink());
        EXPECT_EQ(QFileInfo(link).symLinkTarget(), file);
        const QByteArray written = ReadBytes(file);
        EXPECT_TRUE(pdf ? written.startsWith("%PDF") : written.startsWith("PK")) << written.left(8).toStdString();
        EXPECT_EQ(FileModeOf(file), mode);
        EXPECT_EQ(QDir(dir.filePath("archiv")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                  QStringList{name});

        // Removes the link, not the file behind it. Without this the next write would go through
        // the link, and the case of a plain file would not be tested.
        QFile::remove(link);
        WriteBytes(link, "old");
        ASSERT_TRUE(QFile::setPermissions(link, mode));
        ASSERT_EQ(exportTo(link), QString());
        EXPECT_NE(ReadBytes(link), QByteArray("old"));
        EXPECT_EQ(FileModeOf(link), mode);
        QFile::remove(file);
    }
}
