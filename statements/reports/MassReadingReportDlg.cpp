/*
 * Lets the user choose a period and a meter type, checks that the readings are complete and
 * prepares the report. ReadyToReport builds the rows and stores them in FData; PrepareReport only
 * lays them out, so it relies on a successful ReadyToReport for the same choices. FSource holds
 * references, so the lists behind it must outlive the dialog.
 */
#include "statements/reports/MassReadingReportDlg.h"

#include "core/report/PreparedReport.h"
#include "core/report/ReportPeriod.h"
#include "core/state/DbSettings.h"
#include "core/state/OpenedDatabase.h"
#include "core/ui/ComboHelpers.h"
#include "core/ui/MessageBox.h"
#include "statements/reports/MassReadingReport.h"

#include <QComboBox>

TfrxMassReading::TfrxMassReading(TReportMode mode, const TMassReadingReportSource &source, int32_t measureTypeId,
                                 QWidget *parent)
    : TMeterReportDialog(mode, QStringLiteral("Sumár nameraných spotrieb"), QStringLiteral("MassRead_EntryOnNewPage"),
                         DbSettings.MassRead_EntryOnNewPage, source.MeasureTypes, measureTypeId, parent),
      FSource(source)
{
    setObjectName(QStringLiteral("frxMassReading"));
    FPeriod->SetWholeOpenedYear();
}

bool TfrxMassReading::ReadyToReport()
{
    const TDateRange period = FPeriod->Range();
    std::vector<TMeasurementRec> readings;
    const int32_t typeId = ComboSelectedId(cboxMeasureType);
    GetMeasurementsOfType(typeId, &readings);
    TMassReadingReportResult built = BuildMassReadingReport(FSource, typeId, period.From, period.To, readings);
    // Returning before FData is assigned leaves the rows of the last successful build untouched.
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
    // The period text is read from the control again, so it matches the rows only if the period
    // has not changed since they were built.
    TMassReadingReport report(FData, CurrentDatabase.Name, FPeriod->Text(), chkbxEntryOnNewPage->isChecked());
    return report.Prepare();
}
