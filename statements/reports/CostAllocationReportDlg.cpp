/*
 * Asks for the print date and turns the caller's cost rows into a prepared report. Each
 * preparation fetches services, service groups and measure types again, builds the rows into FRows
 * and then lays the report out over them. The costs are held by reference, so their list must
 * outlive the dialog.
 */
#include "statements/reports/CostAllocationReportDlg.h"

#include "core/base/Calendar.h"
#include "core/report/PreparedReport.h"
#include "core/rules/CurrencyTexts.h"
#include "core/state/OpenedDatabase.h"
#include "core/state/OpenedYear.h"
#include "core/ui/DatePicker.h"
#include "core/ui/FormGrid.h"
#include "statements/reports/CostAllocationReport.h"

#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

TfrxCostAllocations::TfrxCostAllocations(TReportMode mode, const TCostList &costs, QWidget *parent)
    : TReportDialog(mode, QStringLiteral("Rozúčtovanie nákladov"), parent), FCosts(costs)
{
    setObjectName(QStringLiteral("frxCostAllocations"));
    TFormGrid grid(grpbxReport);
    dtPrintDate = grid.Date("dtPrintDate", QStringLiteral("Dátum tlače"), QStringLiteral("dd.MM.yyyy"), 0);
    lbPrintDate = grid.LabelOf(dtPrintDate);
    grid.Layout()->setColumnStretch(2, 1);
    FinishLayout();
    dtPrintDate->SetDate(TodayDate());
    dtPrintDate->setFocus();
}

TPreparedReport TfrxCostAllocations::PrepareReport()
{
    std::vector<TServiceRec> services;
    GetServices(&services);
    std::vector<TServiceGroupRec> groups;
    GetServiceGroups(&groups);
    std::vector<TMeasureTypeRec> types;
    GetMeasureTypes(&types);
    const QString currency = GetCurrencySymbol();
    // FRows must be filled before the report is constructed, because the report reads the rows in
    // place instead of taking its own copy.
    FRows = BuildCostAllocationReport({FCosts, services, groups, types}, currency);
    TCostAllocationReport report(FRows, CurrentDatabase.Name, YearOf(YearStart), currency,
                                 QDateFromDate(dtPrintDate->Date()));
    return report.Prepare();
}
