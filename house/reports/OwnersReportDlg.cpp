/*
 * Runs the dialog of the owners report, from choosing a kind, a period and a print date to the
 * prepared pages. The title box carries the kind's number as the id of its items, and the setup
 * dialog and the report are both given that number. The titles come from the stored settings, so
 * the box is filled again after the setup dialog has been accepted.
 */
#include "house/reports/OwnersReportDlg.h"

#include "core/base/Calendar.h"
#include "core/report/PreparedReport.h"
#include "core/report/ReportPeriod.h"
#include "core/state/DbSettings.h"
#include "core/state/OpenedDatabase.h"
#include "core/ui/ComboHelpers.h"
#include "core/ui/DatePicker.h"
#include "core/ui/FormGrid.h"
#include "house/reports/OwnersReport.h"
#include "house/reports/OwnersSetupDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

TfrxOwners::TfrxOwners(TReportMode mode, QWidget *parent)
    : TReportDialog(mode, QStringLiteral("Zoznam vlastníkov"), QStringLiteral("Owner_EntryOnNewPage"),
                    DbSettings.Owner_EntryOnNewPage, parent)
{
    setObjectName(QStringLiteral("frxOwners"));
    TFormGrid grid(grpbxReport);
    cboxTitle = grid.Combo("cboxTitle", QStringLiteral("Názov zostavy"), 0, 0, 3);
    lbTitle = grid.LabelOf(cboxTitle);
    btnSetup = grid.Button("btnSetup", QStringLiteral("Nastavenia..."), 0, 4);
    // Enter pressed in another field of the dialog should not open the setup.
    btnSetup->setAutoDefault(false);
    FPeriod = new TReportPeriod(grid, 1, this, *this);
    dtPrintDate = grid.Date("dtPrintDate", QStringLiteral("Dátum tlače"), QStringLiteral("dd.MM.yyyy"), 2);
    lbPrintDate = grid.LabelOf(dtPrintDate);
    dtPrintDate->SetDate(TodayDate());
    grid.Layout()->setColumnStretch(3, 1);
    FinishLayout();
    FillTitles(1);
    connect(btnSetup, &QPushButton::clicked, this, &TfrxOwners::btnSetupClick);
}

void TfrxOwners::showEvent(QShowEvent *event)
{
    TReportDialog::showEvent(event);
    // A spontaneous event comes from the window system, as when a minimized window returns; the
    // focus then stays where the user left it.
    if (!event->spontaneous())
        cboxTitle->setFocus();
}

void TfrxOwners::FillTitles(int kind)
{
    cboxTitle->clear();
    for (int k = 1; k <= KOwnersReportKinds; ++k)
        ComboAddItem(cboxTitle, OwnersReportKind(k).Title, k);
    ComboSelectId(cboxTitle, kind, true);
}

int TfrxOwners::SelectedKind() const
{
    const int kind = ComboSelectedId(cboxTitle);
    // Falls back to 1 when no valid kind is selected, which keeps the number inside the range
    // OwnersReportKind accepts.
    return kind >= 1 && kind <= KOwnersReportKinds ? kind : 1;
}

void TfrxOwners::btnSetupClick()
{
    // Read before the refill, as clearing the box drops its selection.
    const int kind = SelectedKind();
    TdlgOwnersSetup setup(kind, this);
    if (setup.exec() == QDialog::Accepted)
        FillTitles(kind);
}

TPreparedReport TfrxOwners::PrepareReport()
{
    const TDateRange period = FPeriod->Range();
    // Kept in a member, since the report refers to the rows; settings is read only while the
    // report is constructed and can be local.
    FRows = OwnersReportRows(period.From, period.To);
    TOwnersReportSettings settings;
    settings.Kind = OwnersReportKind(SelectedKind());
    settings.Kind.Title = cboxTitle->currentText();
    settings.FocName = CurrentDatabase.Name;
    settings.PeriodText = FPeriod->Text();
    settings.PrintDate = QDateFromDate(dtPrintDate->Date());
    settings.EntryOnNewPage = chkbxEntryOnNewPage->isChecked();
    TOwnersReport report(FRows, settings);
    return report.Prepare();
}
