// Pictures of the owners import, the owners report's dialog and setup, and
// the first page of the list and of the attendance list of the fixture
// house, saved to the build folder to be looked at.

#include "OwnersReportFixture.h"
#include "core/ui/SlovakLook.h"
#include "house/ImportOwnersCsvDlg.h"
#include "house/reports/OwnersReport.h"
#include "house/reports/OwnersReportDlg.h"
#include "house/reports/OwnersSetupDlg.h"
#include "platform/report/PreparedReport.h"
#include "platform/report/ReportPainter.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPainter>

namespace {

class OwnersDialogsScreenshot : public TOwnersReportTest {
protected:
    static QString PicturePath(const char *name)
    {
        return QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromLatin1(name));
    }

    static void SavePage(const TPreparedReport &report, const char *name)
    {
        QImage image(210 * 5, 297 * 5, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        PaintReportPage(painter, report.pages[0], 5);
        painter.end();
        ASSERT_TRUE(image.save(PicturePath(name)));
    }

    static void SaveWidget(QWidget &widget, const char *name)
    {
        widget.show();
        QCoreApplication::processEvents();
        ASSERT_TRUE(widget.grab().save(PicturePath(name)));
    }
};

TEST_F(OwnersDialogsScreenshot, DialogsAndReportPagesAreSavedAsPictures)
{
    ApplySlovakLook(*qobject_cast<QApplication *>(QCoreApplication::instance()));
    BuildHouse();
    TdlgImportOwnersCSV import;
    import.edFileName->setText(QStringLiteral("/home/vybor/Dokumenty/vlastníci 2011.csv"));
    SaveWidget(import, "owners-import-dialog.png");
    TfrxOwners report(TReportMode::Preview);
    SaveWidget(report, "owners-report-dialog.png");
    TdlgOwnersSetup setup(2);
    SaveWidget(setup, "owners-setup-dialog.png");

    const std::vector<TOwnersReportRow> rows = OwnersReportRows(EncodeDate(2011, 1, 1), EncodeDate(2011, 12, 31));
    for (int kind : {1, 2}) {
        TOwnersReportSettings settings;
        settings.Kind = OwnersReportKind(kind);
        settings.FocName = QStringLiteral("SVB Lipová");
        settings.PeriodText = QStringLiteral("01 - 12 / 2011");
        settings.PrintDate = QDate(2011, 12, 31);
        TOwnersReport owners(rows, settings);
        SavePage(owners.Prepare(), kind == 1 ? "owners-list-page.png" : "owners-attendance-page.png");
    }
}

} // namespace
