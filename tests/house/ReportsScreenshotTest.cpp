// Pictures of the two report dialogs, the meters wizard and the first page
// of each report of the fixture house, saved to be looked at
// (SaveScreenshot).

#include "ReportHouseFixture.h"
#include "core/report/PreparedReport.h"
#include "core/ui/SlovakLook.h"
#include "house/MeasuresWizz.h"
#include "house/reports/MeasuresReport.h"
#include "house/reports/MeasuresReportDlg.h"
#include "house/reports/RoomsReport.h"
#include "house/reports/RoomsReportDlg.h"
#include "tests/support/ReportPagePicture.h"
#include "tests/support/Screenshot.h"

#include <QApplication>

namespace {

// Takes both reports from the fixture's lists to a picture: the lists form a source, a build
// function turns source and period into rows, and the report object prepares pages from the rows.
// The dialogs and the wizard are shown without a modal loop, so the test runs on with nobody
// closing them. The test body states no expectation of its own.
class ReportsScreenshot : public TReportHouseTest {
protected:
    static void SaveWidget(QWidget &widget, const char *name)
    {
        widget.show();
        SaveScreenshot(widget, QString::fromLatin1(name));
    }

    static void SavePage(const TPreparedReport &report, const char *name)
    {
        // The prepared report must hold at least one page.
        SaveScreenshot(ReportPagePicture(report.pages[0]), QString::fromLatin1(name));
    }
};

TEST_F(ReportsScreenshot, DialogsAndReportPagesAreSavedAsPictures)
{
    ApplySlovakLook(*qobject_cast<QApplication *>(QCoreApplication::instance()));
    BuildHouse();
    const TRoomsReportSource rooms{Entries, Rooms, Owners, Persons, Types, Carriers, ParamValues};
    TfrxRooms roomsDialog(TReportMode::Preview, rooms);
    SaveWidget(roomsDialog, "rooms-report-dialog.png");
    const TMeasuresReportSource meters{Entries, Rooms, Owners, Persons, Types, Meters};
    TfrxMeasures metersDialog(TReportMode::Print, meters, Cold.MeasureTypeId);
    SaveWidget(metersDialog, "measures-report-dialog.png");
    TdlgMeasuresWizz wizard;
    SaveWidget(wizard, "measures-wizard.png");

    // March is the reported month: flat 2's second persons value is dated 15 March, flat 1's next
    // one 1 April, after it.
    const TRoomReportData roomRows = BuildRoomReport(
        rooms, EncodeDate(2011, 3, 1), {Area.MeasureTypeId, Persons_.MeasureTypeId, Radiators.MeasureTypeId});
    TRoomsReport roomsReport(roomRows, QStringLiteral("SVB Lipová"), EncodeDate(2011, 3, 1), false);
    SavePage(roomsReport.Prepare(), "rooms-report-page.png");
    // The period spans flat 1's change of meter, SV-101 up to 31 January and SV-102 from 1
    // February. The period text passed below is typed separately and has to be changed with these
    // dates.
    const TMeasureReportData meterRows =
        BuildMeasureReport(meters, Cold.MeasureTypeId, EncodeDate(2011, 1, 1), EncodeDate(2011, 3, 31));
    TMeasuresReport metersReport(meterRows, QStringLiteral("SVB Lipová"), QStringLiteral("01 - 03 / 2011"), false);
    SavePage(metersReport.Prepare(), "measures-report-page.png");
}

} // namespace
