/*
 * Asks for the month and settings of the inmates list or summary and prepares the report. One
 * class serves both: FSummary, fixed at construction, picks the captions, the stored settings and
 * the function that makes the lines.
 */
#include "house/InmateReportDialogs.h"

#include "core/base/Calendar.h"
#include "core/report/PreparedReport.h"
#include "core/report/ReportPeriod.h"
#include "core/state/DbSettings.h"
#include "core/state/OpenedDatabase.h"
#include "core/ui/DatePicker.h"
#include "core/ui/FormGrid.h"
#include "db/DBGlobal.h"
#include "house/InmateReportLines.h"
#include "house/InmateReports.h"

#include <QCheckBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>

// FLists holds references to the tab's vectors, so these must outlive the dialog and stay
// unchanged while a report is being prepared.
TInmateReportDlg::TInmateReportDlg(bool summary, TReportMode mode, const TInmateLists &lists, QWidget *parent)
    : TReportDialog(mode, summary ? QStringLiteral("Sumár užívateľov") : QStringLiteral("Zoznam užívateľov"),
                    summary ? QStringLiteral("InmateSum_EntryOnNewPage") : QStringLiteral("Inmate_EntryOnNewPage"),
                    summary ? DbSettings.InmateSum_EntryOnNewPage : DbSettings.Inmate_EntryOnNewPage, parent),
      FSummary(summary), FLists(lists)
{
    setObjectName(summary ? QStringLiteral("frxInmateSummary") : QStringLiteral("frxInmates"));
    TFormGrid grid(grpbxReport);
    dtFromPeriod = grid.Date("dtFromPeriod", QStringLiteral("Za obdobie"), QStringLiteral("MM / yyyy"), 0);
    dtPrintDate = grid.Date("dtPrintDate", QStringLiteral("Dátum tlače"), QStringLiteral("dd.MM.yyyy"), 1);
    // In the summary the pointer stays null, which PrepareReport tests before it uses the box.
    if (!summary) {
        chkbxRelationship = grid.Check("chkbxRelationship", QStringLiteral("Zobraziť aj vzťah k vlastníkovi"), 2, 0, 2);
        chkbxRelationship->setChecked(DbSettings.Inmate_Relationship);
    }
    grid.Layout()->setColumnStretch(1, 1);
    FinishLayout();

    SetUpReportMonth(dtFromPeriod);
    dtPrintDate->SetDate(TodayDate());
    // The tab's lists contain no owners, so they are read here, once; later changes to owners do
    // not show in a dialog already open.
    GetOwners(&Owners);
    dtFromPeriod->setFocus();
}

TPreparedReport TInmateReportDlg::PrepareReport()
{
    if (chkbxRelationship) {
        // Kept both in memory and in the database, so the next dialog opens with the same choice.
        // The summary skips this and leaves the list's setting alone.
        DbSettings.Inmate_Relationship = chkbxRelationship->isChecked();
        dmDBGlobal->SetSysBoolean(QStringLiteral("Inmate_Relationship"), DbSettings.Inmate_Relationship);
    }
    TInmateReportSettings settings;
    settings.Summary = FSummary;
    settings.Relationship = DbSettings.Inmate_Relationship;
    settings.EntryOnNewPage = chkbxEntryOnNewPage->isChecked();
    settings.AssociationName = CurrentDatabase.Name;
    // Any day picked counts as the first of its month, and that one day decides who is valid: with
    // the 17th of May chosen, the report day is the 1st, and an inmate from the 2nd is left out.
    settings.Period = StartOfMonth(dtFromPeriod->Date());
    settings.PrintDate = QDateFromDate(dtPrintDate->Date());
    const TInmateReportSource source{FLists.Entries, FLists.Rooms, Owners, FLists.Inmates, FLists.Persons};
    TInmatesReport layout(
        FSummary ? InmateSummaryLines(source, settings.Period) : InmateListLines(source, settings.Period), settings);
    return layout.report.Prepare();
}
