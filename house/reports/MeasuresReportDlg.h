#pragma once
// TfrxMeasures: the dialog of the report "Zoznam meračov": the period (one
// month, or a first and a last month of one year), the meter type and
// whether each entrance starts a new page.

#include "core/report/MeterReportDialog.h"
#include "house/reports/MeasuresReportRows.h"

class TfrxMeasures : public TMeterReportDialog {
    Q_OBJECT
public:
    // The lists are the meters tab's; they are read, not kept. measureTypeId
    // is the type chosen first (the first type when it is none).
    TfrxMeasures(TReportMode mode, const TMeasuresReportSource &source, int32_t measureTypeId,
                 QWidget *parent = nullptr);

protected:
    TPreparedReport PrepareReport() override;

private:
    TMeasuresReportSource FSource;
    TMeasureReportData FData; // the rows of the last report prepared
};
