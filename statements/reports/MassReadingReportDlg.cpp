#include "statements/reports/MassReadingReportDlg.h"

#include "core/state/DbSettings.h"
#include "core/state/OpenedDatabase.h"
#include "core/state/OpenedYear.h"
#include "core/ui/ComboHelpers.h"
#include "core/ui/DatePicker.h"
#include "core/ui/FormGrid.h"
#include "core/ui/MessageBox.h"
#include "platform/report/PreparedReport.h"
#include "platform/report/ReportPeriod.h"
#include "statements/reports/MassReadingReport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

TfrxMassReading::TfrxMassReading(TReportMode mode, const TMassReadingReportSource &source, int32_t measureTypeId,
                                 QWidget *parent)
    : TReportDialog(mode, QStringLiteral("Sumár nameraných spotrieb"), QStringLiteral("MassRead_EntryOnNewPage"),
                    DbSettings.MassRead_EntryOnNewPage, parent),
      FSource(source)
{
    setObjectName(QStringLiteral("frxMassReading"));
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
    // The whole opened year at the start.
    dtFromPeriod->SetDate(YearStart);
    chkbxToPeriod->setChecked(true);
    dtToPeriod->setVisible(true);
    dtToPeriod->SetDate(EncodeDate(YearOf(YearStart), 12, 28));
    FillMeasureTypeComboOfCategory2(cboxMeasureType, measureTypeId, FSource.MeasureTypes);
    dtFromPeriod->setFocus();
}

bool TfrxMassReading::ReadyToReport()
{
    const TDateRange period = FPeriod->Range();
    std::vector<TMeasurementRec> readings;
    const int32_t typeId = ComboSelectedId(cboxMeasureType);
    GetMeasurementsOfType(typeId, &readings);
    TMassReadingReportResult built = BuildMassReadingReport(FSource, typeId, period.From, period.To, readings);
    if (built.Refusal) {
        ShowMessage(
            {QStringLiteral("Upozornenie"), *built.Refusal, TMsgIcon::Warning, TMsgButtons::OK, TMsgResult::OK, this});
        return false;
    }
    FData = std::move(built.Data);
    return true;
}

TPreparedReport TfrxMassReading::PrepareReport()
{
    TMassReadingReport report(FData, CurrentDatabase.Name, FPeriod->Text(), chkbxEntryOnNewPage->isChecked());
    return report.Prepare();
}
