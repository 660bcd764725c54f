#include "house/reports/MeasuresReportDlg.h"

#include "core/state/DbSettings.h"
#include "core/state/OpenedDatabase.h"
#include "core/ui/ComboHelpers.h"
#include "core/ui/DatePicker.h"
#include "core/ui/FormGrid.h"
#include "house/reports/MeasuresReport.h"
#include "platform/report/PreparedReport.h"
#include "platform/report/ReportPeriod.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

TfrxMeasures::TfrxMeasures(TReportMode mode, const TMeasuresReportSource &source, int32_t measureTypeId,
                           QWidget *parent)
    : TReportDialog(mode, QStringLiteral("Zoznam meračov"), QStringLiteral("Measure_EntryOnNewPage"),
                    DbSettings.Measure_EntryOnNewPage, parent),
      FSource(source)
{
    setObjectName(QStringLiteral("frxMeasures"));
    TFormGrid grid(grpbxReport);
    FPeriod = new TReportPeriod(grid, 0, this);
    lbFromPeriod = FPeriod->lbFromPeriod;
    dtFromPeriod = FPeriod->dtFromPeriod;
    chkbxToPeriod = FPeriod->chkbxToPeriod;
    dtToPeriod = FPeriod->dtToPeriod;
    cboxMeasureType = grid.Combo("cboxMeasureType", QStringLiteral("Typ merača"), 1, 0, 3);
    lbMeasureType = grid.LabelOf(cboxMeasureType);
    grid.Layout()->setColumnStretch(4, 1);
    FinishLayout();
    FillMeasureTypeComboOfCategory2(cboxMeasureType, measureTypeId, FSource.MeasureTypes);
    dtFromPeriod->setFocus();
}

TPreparedReport TfrxMeasures::PrepareReport()
{
    const TDateRange period = FPeriod->Range();
    FData = BuildMeasureReport(FSource, ComboSelectedId(cboxMeasureType), period.From, period.To);
    TMeasuresReport report(FData, CurrentDatabase.Name, FPeriod->Text(), chkbxEntryOnNewPage->isChecked());
    return report.Prepare();
}
