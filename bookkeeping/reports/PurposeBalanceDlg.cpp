/*
 * Asks for a period and prepares the purposes' income and expense report for it. The constructor
 * sorts its own copy of the entries once; each preparation then reads the groups and purposes
 * anew, builds the balance over the chosen period and hands it to the layout.
 */
#include "bookkeeping/reports/PurposeBalanceDlg.h"

#include "bookkeeping/reports/PurposeBalanceReport.h"
#include "core/report/PreparedReport.h"
#include "core/report/ReportPeriod.h"
#include "core/state/OpenedDatabase.h"
#include "core/ui/DatePicker.h"
#include "core/ui/FormGrid.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <algorithm>

// Entries is dereferenced here and copied, while Services and Splits stay pointers used at each
// preparation, so those lists must live as long as the dialog.
TfrxPurposeBalance::TfrxPurposeBalance(TReportMode mode, const TServiceReportSources &sources, QWidget *parent)
    : TReportDialog(mode, QStringLiteral("Príjmy a výdavky účtovných položiek"), parent), FSources(sources),
      FEntriesById(*sources.Entries)
{
    setObjectName(QStringLiteral("frxPurposeBalance"));
    // Sorting the copy leaves the order of the caller's list alone; entries with equal ids keep
    // their relative order.
    std::stable_sort(FEntriesById.begin(), FEntriesById.end(),
                     [](const TBookEntryRec &a, const TBookEntryRec &b) { return a.BookEntryId < b.BookEntryId; });
    TFormGrid grid(grpbxReport);
    FPeriod = new TReportPeriod(grid, 0, this, *this, TPeriodCaption::Accounting);
    grid.Layout()->setColumnStretch(3, 1);
    FinishLayout();
    FPeriod->SetWholeOpenedYear();
    dtFromPeriod->SetMinDate(EncodeDate(1900, 1, 1));
    dtFromPeriod->setFocus();
}

TPreparedReport TfrxPurposeBalance::PrepareReport()
{
    std::vector<TAccountGroupRec> groups;
    GetAccountGroups(&groups);
    std::vector<TPurposeRec> purposes;
    GetPurposes(&purposes);
    const TDateRange period = FPeriod->Range();
    const TPurposeBalance balance =
        BuildPurposeBalance(groups, purposes, *FSources.Services, FEntriesById, *FSources.Splits, period);
    return PreparePurposeBalance(balance, {CurrentDatabase.Name, ServiceReportPeriodText(period, true)});
}

void ShowPurposeBalanceReport(TReportMode mode, const TServiceReportSources &sources, QWidget *parent)
{
    // exec returns only when the dialog is closed, so the caller's lists need to last just for
    // this call.
    TfrxPurposeBalance dialog(mode, sources, parent);
    dialog.exec();
}
