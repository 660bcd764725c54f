// Pictures of the inmates tab, of a report dialog and of the list's preview
// with a small house, saved to be looked at (SaveScreenshot): labels
// aligned, nothing cut off, the Slovak texts whole.
#include "InmateReportFixture.h"
#include "OwnerFixture.h"
#include "core/base/Calendar.h"
#include "core/report/PreparedReport.h"
#include "core/report/ReportPreview.h"
#include "core/ui/SlovakLook.h"
#include "house/InmateReportDialogs.h"
#include "house/InmateReports.h"
#include "house/InmateRules.h"
#include "house/Inmates.h"
#include "house/OwnerRules.h"
#include "tests/support/Screenshot.h"

#include <QApplication>
#include <QGroupBox>

namespace {

// Writes an owner and two inmates of one flat to the database, then opens three windows in turn
// and saves a picture of each. The inmates tab reads the committed rows. The report dialog is
// built from the lists that tab has loaded, so it has to come after the tab's Activate. The
// preview is independent of both and prints a list from its own sample house. Apart from the
// visible inmate group, what the pictures show is left to the eye.
class InmatesScreenshot : public TOwnerTest {};

TEST_F(InmatesScreenshot, TabDialogAndPreviewAreSavedAsPictures)
{
    ApplySlovakLook(*qobject_cast<QApplication *>(QCoreApplication::instance()));
    TOwnerEdit owner;
    owner.Person = APerson(QStringLiteral("Novák"), QStringLiteral("Ján"), QStringLiteral("Ing."));
    owner.Owner = NewOwnership(Flat, EncodeDate(2012, 12, 1), TodayDate());
    TInmateEdit wife{APerson(QStringLiteral("Nováková"), QStringLiteral("Eva")),
                     NewInmate(Flat.RoomId, EncodeDate(2012, 12, 1), TodayDate())};
    wife.Inmate.Relationship = QStringLiteral("manželka");
    wife.Person.Mobile = QStringLiteral("0905 123 456");
    TInmateEdit son{APerson(QStringLiteral("Novák"), QStringLiteral("Peter")),
                    NewInmate(Flat.RoomId, EncodeDate(2012, 12, 1), TodayDate())};
    son.Inmate.Relationship = QStringLiteral("syn");
    // The son gets an end date and the wife is given none here, so the tree can show both kinds of
    // row.
    son.Inmate.ToDate = EncodeDate(2011, 8, 31);
    {
        TTransaction tx;
        tx.StartTransaction();
        WriteOwner(tx, owner);
        WriteInmate(tx, wife);
        WriteInmate(tx, son);
        tx.Commit();
    }
    TfrmInmates tab;
    tab.resize(1000, 600);
    tab.show();
    tab.Activate();
    // The id in wife is the one WriteInmate stored, so the write has to come before this lookup.
    tab.vst->Select(tab.vst->FindNode(nkInmate, wife.Inmate.InmateId));
    QCoreApplication::processEvents();
    SaveScreenshot(tab, QStringLiteral("inmates-tab.png"));
    EXPECT_TRUE(tab.grpbxInmate->isVisible());

    TfrxInmates dialog(TReportMode::Preview, {tab.Entries, tab.Rooms, tab.Inmates, tab.Persons});
    dialog.show();
    // Pending layout and paint events run before the picture is taken.
    QCoreApplication::processEvents();
    SaveScreenshot(dialog, QStringLiteral("inmates-report-dialog.png"));

    const TInmateReportHouse house;
    TInmateReportSettings settings;
    settings.AssociationName = QStringLiteral("SVB Lipová");
    settings.Period = house.ReportDay();
    settings.PrintDate = QDate(2011, 3, 15);
    // The lines come from house.Source(), not from the rows written above.
    TInmatesReport report(InmateListLines(house.Source(), house.ReportDay()), settings);
    TfrmReportPreview preview(report.report.Prepare());
    preview.resize(900, 700);
    preview.show();
    QCoreApplication::processEvents();
    SaveScreenshot(preview, QStringLiteral("inmates-report-preview.png"));
}

} // namespace
