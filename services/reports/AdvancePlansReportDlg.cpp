/*
 * Asks for the month and options of the advance plans summary and prepares the report from them.
 * The constructor fills the controls from the opened year and DbSettings. Each preparation stores
 * the previous-plan choice, gathers the settings, loads the rows into FRows and runs a
 * TAdvancePlansReport over them.
 */
#include "services/reports/AdvancePlansReportDlg.h"

#include "core/base/AddressTexts.h"
#include "core/report/PreparedReport.h"
#include "core/report/ReportPeriod.h"
#include "core/state/DbSettings.h"
#include "core/state/OpenedDatabase.h"
#include "core/state/OpenedYear.h"
#include "core/ui/DatePicker.h"
#include "core/ui/FormGrid.h"
#include "db/DBGlobal.h"
#include "db/tables/Foc.h"
#include "services/reports/AdvancePlansReport.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

// The base dialog is given the name and the stored value of the entrance setting; the matching
// check box is read in PrepareReport.
TfrxAdvancePlans::TfrxAdvancePlans(TReportMode mode, QWidget *parent)
    : TReportDialog(mode, QStringLiteral("Sumár predpisov záloh"), QStringLiteral("AdvPlans_EntryOnNewPage"),
                    DbSettings.AdvPlans_EntryOnNewPage, parent)
{
    setObjectName(QStringLiteral("frxAdvancePlans"));
    TFormGrid grid(grpbxReport);
    dtFromPeriod = grid.Date("dtFromPeriod", QStringLiteral("Za obdobie"), QStringLiteral("MM / yyyy"), 0);
    lbFromPeriod = grid.LabelOf(dtFromPeriod);
    chkbxPrevAdvPlan = grid.Check("chkbxPrevAdvPlan", QStringLiteral("Zobraziť aj predchádzajúci predpis"), 1, 0, 3);
    grid.Layout()->setColumnStretch(2, 1);
    FinishLayout();
    SetUpReportMonth(dtFromPeriod);
    dtFromPeriod->SetDate(YearStart);
    chkbxPrevAdvPlan->setChecked(DbSettings.AdvPlans_PrevAdvPlan);
}

// The line breaks are reduced to a plain "\n" for the report's text.
QString TfrxAdvancePlans::FocAddressBlock()
{
    TFocRec foc;
    GetFoc(&foc);
    return AddressBlockWithIds(foc.Street, foc.StreetNr, foc.ZIP, foc.City, foc.ICO, foc.DIC)
        .replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

TPreparedReport TfrxAdvancePlans::PrepareReport()
{
    const bool previous = chkbxPrevAdvPlan->isChecked();
    // The choice is stored at each preparation, before the rows are loaded, and not when the
    // dialog closes.
    dmDBGlobal->SetSysBoolean(QStringLiteral("AdvPlans_PrevAdvPlan"), previous);
    DbSettings.AdvPlans_PrevAdvPlan = previous;
    TPlansSummarySettings settings;
    settings.FocName = CurrentDatabase.Name;
    settings.FocAddress = FocAddressBlock();
    settings.Month = dtFromPeriod->Date();
    settings.WithPrevious = previous;
    settings.EntryOnNewPage = chkbxEntryOnNewPage->isChecked();
    // The rows go into the member before the report is built, because the report reads them in
    // place. The report itself ends with this method and only its prepared result is returned.
    FRows = LoadPlansSummary(settings.Month, previous);
    TAdvancePlansReport report(FRows, settings);
    return report.Prepare();
}
