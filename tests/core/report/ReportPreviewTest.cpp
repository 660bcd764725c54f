/*
 * Drives the preview window through its actions, hooks and mouse clicks and checks the page shown,
 * the zoom, the status text and the exported files. Each test prepares the fixture's sample report
 * anew and hands the result to a preview, so what a test changes in the report has to be set
 * before Prepare. Exports run through replaceable hooks for the file dialog, for opening the
 * finished file and for a fault on the way, which keeps the tests free of dialogs and outside
 * programs. Tests that measure or click wait until the window is exposed, as sizes and positions
 * count only then.
 */
#include "ReportTestHelpers.h"
#include "SampleReport.h"

#include "core/report/ReportPageView.h"
#include "core/report/ReportPreview.h"
#include "core/ui/SlovakLook.h"
#include "tests/support/BusyMachineWait.h"
#include "tests/support/CaughtMessages.h"
#include "tests/support/FullDisk.h"
#include "tests/support/ScreenSize.h"
#include "tests/support/Screenshot.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>
#include <memory>

namespace {

// ASSERT_NE needs a function returning void and leaves only this helper: after a wrong action name
// the calling test fails but runs on.
void Trigger(QWidget &form, const char *action)
{
    auto *a = form.findChild<QAction *>(action);
    ASSERT_NE(a, nullptr) << action;
    a->trigger();
}

} // namespace

// Every test gets its own records and report, so a changed tag or outline does not reach the next
// one. The order of the two members matters: sample is built from records.
class ReportPreview : public testing::Test {
protected:
    std::vector<TSampleLineRec> records = SampleLines(3, 40);
    TSampleReport sample{records, 8, true};
};

TEST_F(ReportPreview, OpensPagesZoomsFindsAndExports)
{
    // Six pages come from 3 groups of 40 rows: of 297 mm, margins take 20, page header, column
    // header and page footer 22 and the group header 8. The 247 mm left hold 30 rows of 8 mm, so
    // each group fills one page and puts 10 rows and its sum on a second.
    TfrmReportPreview preview(sample.report.Prepare());
    preview.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&preview, KBusyMachineWaitMs));
    EXPECT_EQ(preview.findChild<QLabel *>("lbPageCount")->text(), " / 6");
    EXPECT_EQ(preview.PageIndex(), 0);
    EXPECT_FALSE(preview.findChild<QAction *>("actnPriorPage")->isEnabled());

    Trigger(preview, "actnNextPage");
    EXPECT_EQ(preview.PageIndex(), 1);
    Trigger(preview, "actnLastPage");
    EXPECT_EQ(preview.PageIndex(), 5);
    EXPECT_FALSE(preview.findChild<QAction *>("actnNextPage")->isEnabled());
    // The page box counts from 1, PageIndex from 0: 3 typed gives index 2.
    preview.findChild<QSpinBox *>("edPage")->setValue(3);
    EXPECT_EQ(preview.PageIndex(), 2);
    Trigger(preview, "actnFirstPage");
    EXPECT_EQ(preview.PageIndex(), 0);

    const int width = preview.PageView()->width();
    Trigger(preview, "actnZoomIn");
    EXPECT_GT(preview.PageView()->width(), width);
    Trigger(preview, "actnZoomOut");
    // The first step out undoes the step in, the second goes below the starting width.
    Trigger(preview, "actnZoomOut");
    EXPECT_LT(preview.PageView()->width(), width);

    // Find goes on from the last hit; a text that is not there says so.
    EXPECT_TRUE(preview.FindText("položka b-05"));
    // The search ignores case: "položka b-05" finds "Položka B-05" on the first page of group B,
    // index 2.
    EXPECT_EQ(preview.PageIndex(), 2);
    EXPECT_TRUE(preview.FindText("Spolu Skupina"));
    // Group sums stand at indexes 1, 3 and 5. The search goes on from the hit at index 2, so it
    // meets those of B and C, and the next call fails instead of wrapping round to A.
    EXPECT_EQ(preview.PageIndex(), 3);
    EXPECT_TRUE(preview.FindText("Spolu Skupina"));
    EXPECT_EQ(preview.PageIndex(), 5);
    EXPECT_FALSE(preview.FindText("Spolu Skupina"));
    EXPECT_FALSE(preview.FindText("nič také"));
    EXPECT_TRUE(preview.findChild<QLabel *>("lbStatus")->text().contains("nič také"));

    QTemporaryDir dir;
    for (const QString name : {"a.pdf", "a.xlsx"}) {
        const QString file = dir.filePath(name);
        // An export returns the text of its error, an empty one meaning success.
        EXPECT_EQ(name.endsWith("pdf") ? preview.ExportPdf(file) : preview.ExportXlsx(file), QString());
        EXPECT_GT(QFileInfo(file).size(), 1000);
    }
    EXPECT_EQ(preview.ExportPdf(dir.filePath("b.pdf")), QString()); // after export the preview still works
    // A missing folder is reported, not created.
    EXPECT_EQ(preview.ExportXlsx(dir.filePath("missing/folder/c.xlsx")), QStringLiteral("Adresár neexistuje."));
    EXPECT_TRUE(preview.DefaultFileName(".xlsx").endsWith("/Zoznam položiek.xlsx"));
}

// Both exports write the file the user named, say where it went and open it.
TEST_F(ReportPreview, ExportsSayWhereTheirFileWentAndOpenIt)
{
    TfrmReportPreview preview(sample.report.Prepare());
    QTemporaryDir dir;
    QString asked;
    std::vector<QUrl> opened;
    // Stands in for opening the file on the desktop and keeps the address asked for; true reports
    // it as opened.
    preview.OpenExportedFile = [&](const QUrl &url) {
        opened.push_back(url);
        return true;
    };
    const QLabel *status = preview.findChild<QLabel *>("lbStatus");
    for (const char *action : {"actnExportPdf", "actnExportXlsx"}) {
        SCOPED_TRACE(action);
        const QString file = dir.filePath(QString(action) + (QString(action).endsWith("Pdf") ? ".pdf" : ".xlsx"));
        // Holds this pass's file by reference, so the hook has to be set anew in each pass. It
        // notes the name proposed but answers with another, which shows that the export goes to
        // the name chosen.
        preview.AskExportFile = [&](const QString &, const QString &proposed, const QString &) {
            asked = proposed;
            return file;
        };
        opened.clear();
        Trigger(preview, action);
        EXPECT_TRUE(asked.endsWith(QString(action).endsWith("Pdf") ? "/Zoznam položiek.pdf" : "/Zoznam položiek.xlsx"));
        EXPECT_GT(QFileInfo(file).size(), 1000);
        EXPECT_EQ(status->text(), "Zostava je uložená v súbore " + QDir::toNativeSeparators(file));
        EXPECT_EQ(opened, std::vector<QUrl>{QUrl::fromLocalFile(file)});
    }
    // A cancelled file dialog writes and says nothing.
    preview.AskExportFile = [](const QString &, const QString &, const QString &) { return QString(); };
    // Drops the address left by the last export, otherwise the check for an empty list would fail.
    opened.clear();
    const QString before = status->text();
    Trigger(preview, "actnExportPdf");
    EXPECT_EQ(status->text(), before);
    EXPECT_TRUE(opened.empty());
}

// A failed export (the disk filled up on the way) leaves the file that was
// there, no part of the new one, says why and opens nothing.
TEST_F(ReportPreview, AFailedExportKeepsTheOldFileAndOpensNothing)
{
    TfrmReportPreview preview(sample.report.Prepare());
    const TCaughtMessages caught;
    QTemporaryDir dir;
    std::vector<QUrl> opened;
    preview.OpenExportedFile = [&](const QUrl &url) {
        opened.push_back(url);
        return true;
    };
    // Set once and used by both exports below.
    preview.ExportFault = FullDiskFault();
    const QLabel *status = preview.findChild<QLabel *>("lbStatus");
    const QString before = status->text();
    for (const char *action : {"actnExportPdf", "actnExportXlsx"}) {
        SCOPED_TRACE(action);
        const QString file = dir.filePath(QString(action) + (QString(action).endsWith("Pdf") ? ".pdf" : ".xlsx"));
        // Three known bytes under the very name the export is to write, so that any change to the
        // old file shows.
        WriteBytes(file, "old");
        preview.AskExportFile = [&](const QString &, const QString &, const QString &) { return file; };
        Trigger(preview, action);
        ASSERT_FALSE(caught.Messages.empty());
        // The message names the file, so in the second pass the one left from the first could not
        // satisfy this check.
        EXPECT_EQ(caught.Messages.back().Text, "Súbor " + QDir::toNativeSeparators(file) +
                                                   " sa nepodarilo zapísať.   \r\n\nNa disku nie je dostatok "
                                                   "miesta. Pôvodný súbor zostal nezmenený.");
        EXPECT_EQ(ReadBytes(file), QByteArray("old"));
    }
    // Hidden files are listed too, so a temporary file left behind under a dotted name would also
    // be noticed. The names come sorted, Pdf before Xlsx.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"actnExportPdf.pdf", "actnExportXlsx.xlsx"}));
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(status->text(), before);
}

// The window fits a laptop's screen of 1366 x 768 with a task bar of 40
// pixels and the window's title bar; a picture of it is saved to be looked at.
TEST_F(ReportPreview, FitsASmallScreen)
{
    // Applied before the preview is built, as the look has a part in the size hints measured
    // below.
    ApplySlovakLook(*qobject_cast<QApplication *>(QCoreApplication::instance()));
    // Leaves 1366 x 698 for the window's contents.
    const QSize laptop(1366, 768 - 40 - 30);
    TfrmReportPreview preview(sample.report.Prepare());
    // The size the constructor chose is held against the screen the test runs on, the sizes
    // further down against fixed ones.
    const QRect screen = preview.screen()->availableGeometry();
    EXPECT_LE(preview.width(), screen.width());
    EXPECT_LE(preview.height(), screen.height());
    for (const QSize available : {QSize(1366, 728), QSize(1024, 600), QSize(1920, 1040)}) {
        // InitialSize is given the area without the task bar and has to leave 30 pixels for the
        // title bar itself: of 728 at most 698 may be used.
        const QSize size = TfrmReportPreview::InitialSize(available);
        EXPECT_LE(size.width(), available.width());
        EXPECT_LE(size.height(), available.height() - 30);
        // Keeps the window from opening needlessly small: at least 900 pixels wide, or 80 % of a
        // narrow screen, so 819 of 1024.
        EXPECT_GE(size.width(), std::min(900, available.width() * 8 / 10));
    }
    // A layout does not let its window shrink below this hint, so a larger one would push the
    // window off the laptop's screen whatever size is asked for.
    EXPECT_LE(preview.minimumSizeHint().width(), laptop.width());
    EXPECT_LE(preview.minimumSizeHint().height(), laptop.height());
    EXPECT_LE(preview.sizeHint().width(), laptop.width());
    EXPECT_LE(preview.sizeHint().height(), laptop.height());

    preview.resize(TfrmReportPreview::InitialSize(QSize(1366, 728)));
    preview.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&preview, KBusyMachineWaitMs));
    // Every tool of the bar shows, none behind its extension button.
    EXPECT_LE(preview.findChild<QToolBar *>("tlbrPreview")->sizeHint().width(), preview.width());
    SaveScreenshot(preview, QStringLiteral("report-preview.png"));
}

// Without an icon theme the tools show drawn pictures, and the bar still
// fits the window on a laptop's screen.
TEST_F(ReportPreview, ToolsShowAsPicturesWithoutAnIconTheme)
{
    ApplySlovakLook(*qobject_cast<QApplication *>(QCoreApplication::instance()));
    const QString theme = QIcon::themeName(), fallback = QIcon::fallbackThemeName();
    const QStringList paths = QIcon::themeSearchPaths();
    // A theme's icon is looked up when it is first drawn: the machine's
    // theme comes back only after the checks.
    const std::shared_ptr<void> restore(nullptr, [&](void *) {
        // The deleter runs although the pointer is null, and also when an ASSERT leaves the test
        // early. As restore is declared before the preview, the theme returns only after the
        // window is gone.
        QIcon::setThemeSearchPaths(paths);
        QIcon::setThemeName(theme);
        QIcon::setFallbackThemeName(fallback);
    });
    QIcon::setThemeSearchPaths({});
    // Neither the theme nor its fallback exists, so an icon has to bring its own picture. Both are
    // set before the preview creates its actions.
    QIcon::setThemeName(QStringLiteral("no-such-theme"));
    QIcon::setFallbackThemeName(QStringLiteral("no-such-theme"));
    TfrmReportPreview preview(sample.report.Prepare());
    preview.resize(TfrmReportPreview::InitialSize(QSize(1366, 728)));
    preview.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&preview, KBusyMachineWaitMs));
    for (const char *name : {"actnZoomIn", "actnZoomOut", "actnZoomWhole", "actnFirstPage", "actnPriorPage",
                             "actnNextPage", "actnLastPage", "actnFind"})
        EXPECT_FALSE(preview.findChild<QAction *>(name)->icon().pixmap(QSize(16, 16)).isNull()) << name;
    EXPECT_LE(preview.findChild<QToolBar *>("tlbrPreview")->sizeHint().width(), preview.width());
    SaveScreenshot(preview, QStringLiteral("report-preview-without-icon-theme.png"));
}

// A page wider than the view (beside the outline, on a laptop) opens fitted
// to its width; one that fits stays at 100 %.
TEST_F(ReportPreview, APageWiderThanTheViewOpensFittedToItsWidth)
{
    const TScreenSize laptop(QSize(1366, 768));
    TPreparedReport prepared = sample.report.Prepare();
    // The entry gives the preview an outline, which takes its width from the pages. The report
    // prepared for the second window below goes without one.
    prepared.outline.push_back({QStringLiteral("Skupina A"), 0, 20});
    TfrmReportPreview narrow(prepared);
    narrow.resize(TfrmReportPreview::InitialSize(QSize(1366, 728)));
    narrow.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&narrow, KBusyMachineWaitMs));
    // Lets layout work still queued after the exposure finish before the zoom is read.
    QCoreApplication::processEvents();
    const auto *pages = narrow.findChild<QScrollArea *>("sbxPages");
    EXPECT_LT(narrow.Zoom(), 1.0);
    EXPECT_GT(narrow.Zoom(), 0.7);
    EXPECT_LE(narrow.PageView()->width(), pages->viewport()->width());
    // A maximum of 0 means there is nothing to scroll sideways.
    EXPECT_EQ(pages->horizontalScrollBar()->maximum(), 0);
    SaveScreenshot(narrow, QStringLiteral("report-preview-fitted.png"));

    TfrmReportPreview wide(sample.report.Prepare());
    wide.resize(1300, 700);
    wide.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&wide, KBusyMachineWaitMs));
    // Exact comparison is meant: a page that fits keeps the zoom of 1 untouched.
    EXPECT_EQ(wide.Zoom(), 1.0);
}

// Follows a tag from the report to the click: Prepare fills in the tag's expression for each
// printed header, the view finds the object under the mouse, and ObjectClicked carries the
// finished text to a handler that builds a report of that group alone.
TEST_F(ReportPreview, ClickOnATaggedObjectOpensAnotherPreview)
{
    sample.group->header->Find("MemoGroup")->tag = "[Lines.Group]";
    TfrmReportPreview preview(sample.report.Prepare());
    preview.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&preview, KBusyMachineWaitMs));

    std::unique_ptr<TfrmReportPreview> opened;
    std::vector<TSampleLineRec> detail;
    QObject::connect(&preview, &TfrmReportPreview::ObjectClicked, [&](const QString &tag) {
        detail.clear();
        for (const auto &r : records)
            if (r.group == tag)
                detail.push_back(r);
        // The smaller report lives only until the handler returns, while its preview stays open: a
        // prepared report has to stand by itself, without the report and data it came from.
        TSampleReport sub(detail, 5, false);
        opened = std::make_unique<TfrmReportPreview>(sub.report.Prepare());
        opened->show();
    });
    // The view takes clicks for the page it shows, so page 3 has to be in front before the
    // header's position is used.
    Trigger(preview, "actnNextPage");
    Trigger(preview, "actnNextPage"); // page 3 starts group B
    const TPreparedItem *header = nullptr;
    for (const TPreparedItem &item : preview.Report().pages[2].items)
        if (item.text == "Skupina B")
            header = &item;
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->tag, "Skupina B");
    TReportPageView *view = preview.PageView();
    // Item rectangles are in millimetres of the page, mouse positions in pixels of the view. The
    // header's centre lies 30 mm down: 10 of margin, 10 and 6 of the bands above and half of its
    // own 8.
    const QPointF at = header->rect.center() * view->PixelsPerMm();
    QTest::mouseClick(view, Qt::LeftButton, {}, at.toPoint());
    ASSERT_TRUE(opened);
    EXPECT_TRUE(opened->isVisible());
    EXPECT_EQ(CountText(opened->Report(), "Položka B-40"), 1);
    EXPECT_EQ(CountText(opened->Report(), "Položka A-01"), 0);

    // A click beside any tagged object does nothing.
    opened.reset();
    // Two pixels from the corner is within the page's margin of 10 mm, where no band prints. The
    // reset above makes a preview opened by mistake visible to the check.
    QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_FALSE(opened);
}
