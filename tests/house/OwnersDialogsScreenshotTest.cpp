// Pictures of the owners import, the owners report's dialog and setup, and
// the first page of the list and of the attendance list of the fixture
// house, saved to be looked at (SaveScreenshot).

#include "OwnersReportFixture.h"
#include "core/report/PreparedReport.h"
#include "core/ui/SlovakLook.h"
#include "house/ImportOwnersCsvDlg.h"
#include "house/reports/OwnersReport.h"
#include "house/reports/OwnersReportDlg.h"
#include "house/reports/OwnersSetupDlg.h"
#include "tests/support/ReportPagePicture.h"
#include "tests/support/Screenshot.h"

#include <QApplication>
#include <QLineEdit>

namespace {

// Shows the owners dialogs and draws report pages to save them as pictures. The single test builds
// the fixture house, passes each dialog through SaveWidget and the first page of two report kinds
// through SavePage. The Slovak look is applied before the dialogs are created, and the house is
// stored before the rows are read.
class OwnersDialogsScreenshot : public TOwnersReportTest {
protected:
    static void SaveWidget(QWidget &widget, const char *name)
    {
        widget.show();
        SaveScreenshot(widget, QString::fromLatin1(name));
    }

    static void SavePage(const TPreparedReport &report, const char *name)
    {
        SaveScreenshot(ReportPagePicture(report.pages[0]), QString::fromLatin1(name));
    }
};

TEST_F(OwnersDialogsScreenshot, DialogsAndReportPagesAreSavedAsPictures)
{
    // The cast gives null for an application without widgets, so the test has to run under a
    // QApplication.
    ApplySlovakLook(*qobject_cast<QApplication *>(QCoreApplication::instance()));
    BuildHouse();
    TdlgImportOwnersCSV import;
    import.edFileName->setText(QStringLiteral("/home/vybor/Dokumenty/vlastníci 2011.csv"));
    SaveWidget(import, "owners-import-dialog.png");
    TfrxOwners report(TReportMode::Preview);
    SaveWidget(report, "owners-report-dialog.png");
    // Kind 2 has its introductory text and signature ticked by default, so the picture shows those
    // boxes in use.
    TdlgOwnersSetup setup(2);
    SaveWidget(setup, "owners-setup-dialog.png");

    const std::vector<TOwnersReportRow> rows = OwnersReportRows(EncodeDate(2011, 1, 1), EncodeDate(2011, 12, 31));
    for (int kind : {1, 2}) {
        TOwnersReportSettings settings;
        settings.Kind = OwnersReportKind(kind);
        settings.FocName = QStringLiteral("SVB Lipová");
        settings.PeriodText = QStringLiteral("01 - 12 / 2011");
        // A fixed day keeps the printed date the same in each run.
        settings.PrintDate = QDate(2011, 12, 31);
        TOwnersReport owners(rows, settings);
        SavePage(owners.Prepare(), kind == 1 ? "owners-list-page.png" : "owners-attendance-page.png");
    }
}

} // namespace
