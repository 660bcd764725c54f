/*
 * Gathers the data for the printed chart of accounts and hands it to TAccountsReport. The accounts
 * come from the caller at construction; classes, framework chart and association are loaded anew
 * at each PrepareReport.
 */
#include "bookkeeping/reports/AccountsReportDlg.h"

#include "bookkeeping/reports/AccountsReport.h"
#include "core/base/AddressTexts.h"
#include "core/report/PreparedReport.h"
#include "core/state/OpenedDatabase.h"
#include "core/state/OpenedYear.h"
#include "db/tables/Foc.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QVBoxLayout>

// The list is copied into FAccounts, so later changes to the caller's vector do not reach the
// print.
TfrxAccounts::TfrxAccounts(TReportMode mode, const std::vector<TAccountRec> &accounts, QWidget *parent)
    : TReportDialog(mode, QStringLiteral("Účtový rozvrh"), parent), FAccounts(accounts)
{
    setObjectName(QStringLiteral("frxAccounts"));
    chkbxAccountClasses = new QCheckBox(QStringLiteral("Zobraziť aj účtové triedy a skupiny"), grpbxReport);
    chkbxAccountClasses->setObjectName(QStringLiteral("chkbxAccountClasses"));
    auto *layout = new QVBoxLayout(grpbxReport);
    layout->addWidget(chkbxAccountClasses);
    FinishLayout();
}

TPreparedReport TfrxAccounts::PrepareReport()
{
    std::vector<TAccountClassRec> classes;
    GetAccountClasses(&classes);
    std::vector<TAccountRec> chart;
    GetChartAccounts(&chart);
    const std::vector<TAccountReportRow> rows = BuildAccountReportRows(FAccounts, classes, chart);
    TFocRec foc;
    GetFoc(&foc);
    const TAccountsReportHeader header{
        CurrentDatabase.Name, AddressBlockWithIds(foc.Street, foc.StreetNr, foc.ZIP, foc.City, foc.ICO, foc.DIC),
        QDateFromDate(YearStart).year()};
    // The report reads rows in place. Declared earlier in this function, rows is destroyed after
    // the report and so stays valid throughout Prepare.
    TAccountsReport report(rows, header, chkbxAccountClasses->isChecked());
    return report.Prepare();
}
