#pragma once
// TfrxMassReading: the dialog of the report "Sumár nameraných spotrieb":
// the period (a first and a last month of one year, the opened year at the
// start), the meter type and whether each entrance starts a new page. A
// missing reading refuses the report with a warning and the dialog stays.

#include "core/report/MeterReportDialog.h"
#include "statements/reports/MassReadingReportRows.h"

class TfrxMassReading : public TMeterReportDialog {
    Q_OBJECT
public:
    // The lists are the mass readings tab's; they are read, not kept.
    // measureTypeId is the type chosen first (the first type when it is none).
    TfrxMassReading(TReportMode mode, const TMassReadingReportSource &source, int32_t measureTypeId,
                    QWidget *parent = nullptr);

protected:
    bool ReadyToReport() override;
    TPreparedReport PrepareReport() override;

private:
    TMassReadingReportSource FSource;
    TMassReadingReportData FData; // the rows of the last report prepared
};
