/*
 * Lets the user choose the period and the view, then turns the choice into a prepared report. The
 * constructor builds the widgets and fills them from DbSettings; PrepareReport stores the choice
 * again, loads the cells of the period and hands them with the texts to TAdvancesReport. The cells
 * and the table's name stay in the dialog after the report object is gone.
 */
#include "services/reports/AdvancesReportDlg.h"

#include "core/base/Calendar.h"
#include "core/report/ReportPeriod.h"
#include "core/state/DbSettings.h"
#include "core/state/OpenedDatabase.h"
#include "core/ui/DatePicker.h"
#include "core/ui/FormGrid.h"
#include "db/DBGlobal.h"
#include "services/reports/AdvancePlansReportDlg.h"
#include "services/reports/AdvancesReport.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

TfrxAdvances::TfrxAdvances(TReportMode mode, QWidget *parent)
    : TReportDialog(mode, QStringLiteral("Podrobný sumár predpisov záloh"), parent)
{
    setObjectName(QStringLiteral("frxAdvances"));
    TFormGrid grid(grpbxReport);
    FPeriod = new TReportPeriod(grid, 0, this, *this);
    lbView = new QLabel(QStringLiteral("Prehľad"), grpbxReport);
    lbView->setObjectName(QStringLiteral("lbView"));
    grid.Place(lbView, 1, 0);
    rbtnByOwners = new QRadioButton(QStringLiteral("Podľa vlastníkov"), grpbxReport);
    rbtnByOwners->setObjectName(QStringLiteral("rbtnByOwners"));
    grid.Place(rbtnByOwners, 1, 1);
    rbtnByServices = new QRadioButton(QStringLiteral("Podľa služieb"), grpbxReport);
    rbtnByServices->setObjectName(QStringLiteral("rbtnByServices"));
    grid.Place(rbtnByServices, 2, 1);
    chkbxRepeatHeaders =
        grid.Check("chkbxRepeatHeaders", QStringLiteral("Opakovať záhlavia na každej strane"), 3, 0, 4);
    grid.Layout()->setColumnStretch(3, 1);
    FinishLayout();

    // The starting values come last, once the widgets they are set on exist.
    FPeriod->SetWholeOpenedYear();
    (DbSettings.Advance_ByOwner ? rbtnByOwners : rbtnByServices)->setChecked(true);
    chkbxRepeatHeaders->setChecked(DbSettings.Advance_RepeatHeaders);
}

TPreparedReport TfrxAdvances::PrepareReport()
{
    const bool byOwners = rbtnByOwners->isChecked();
    const bool repeat = chkbxRepeatHeaders->isChecked();
    // Both choices are written through dmDBGlobal and to DbSettings, which the constructor reads,
    // so the next dialog of the same run opens with them.
    dmDBGlobal->SetSysBoolean(QStringLiteral("Advance_ByOwner"), byOwners);
    dmDBGlobal->SetSysBoolean(QStringLiteral("Advance_RepeatHeaders"), repeat);
    DbSettings.Advance_ByOwner = byOwners;
    DbSettings.Advance_RepeatHeaders = repeat;
    const TDateRange period = FPeriod->Range();
    FCells = LoadAdvancesCells(period.From, period.To);
    TAdvancesSettings settings;
    settings.FocName = CurrentDatabase.Name;
    settings.FocAddress = TfrxAdvancePlans::FocAddressBlock();
    settings.PeriodText = QStringLiteral("Za obdobie:  ") + FPeriod->Text();
    settings.From = period.From;
    settings.ByOwners = byOwners;
    settings.RepeatHeaders = repeat;
    TAdvancesReport report(FCells, settings);
    // Copied because report is local and ends with this call, while TableName() is asked of the
    // dialog later.
    FTableName = report.TableName();
    return report.Prepare();
}
