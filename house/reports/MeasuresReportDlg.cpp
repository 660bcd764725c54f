/*
 * Feeds the meter list report from its dialog: the chosen period and meter type become rows, and
 * the rows a prepared report. FSource holds references, so the lists have to live as long as the
 * dialog uses them.
 */
#include "house/reports/MeasuresReportDlg.h"

#include "core/report/PreparedReport.h"
#include "core/report/ReportPeriod.h"
#include "core/state/DbSettings.h"
#include "core/state/OpenedDatabase.h"
#include "core/ui/ComboHelpers.h"
#include "house/reports/MeasuresReport.h"

#include <QComboBox>

TfrxMeasures::TfrxMeasures(TReportMode mode, const TMeasuresReportSource &source, int32_t measureTypeId,
                           QWidget *parent)
    : TMeterReportDialog(mode, QStringLiteral("Zoznam meračov"), QStringLiteral("Measure_EntryOnNewPage"),
                         DbSettings.Measure_EntryOnNewPage, source.MeasureTypes, measureTypeId, parent),
      FSource(source)
{
    setObjectName(QStringLiteral("frxMeasures"));
}

TPreparedReport TfrxMeasures::PrepareReport()
{
    const TDateRange period = FPeriod->Range();
    // Stored in the member first because the layout refers to the rows instead of copying them.
    FData = BuildMeasureReport(FSource, ComboSelectedId(cboxMeasureType), period.From, period.To);
    TMeasuresReport report(FData, CurrentDatabase.Name, FPeriod->Text(), chkbxEntryOnNewPage->isChecked());
    return report.Prepare();
}
