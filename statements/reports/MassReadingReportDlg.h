#pragma once
// TfrxMassReading: the dialog of the report "Sumár nameraných spotrieb":
// the period (a first and a last month of one year, the opened year at the
// start), the meter type and whether each entrance starts a new page. A
// missing reading refuses the report with a warning and the dialog stays.

#include "platform/report/ReportDialog.h"
#include "statements/reports/MassReadingReportRows.h"

class QCheckBox;
class QComboBox;
class QLabel;
class TDatePicker;
class TReportPeriod;

class TfrxMassReading : public TReportDialog {
    Q_OBJECT
public:
    // The lists are the mass readings tab's; they are read, not kept.
    // measureTypeId is the type chosen first (the first type when it is none).
    TfrxMassReading(TReportMode mode, const TMassReadingReportSource &source, int32_t measureTypeId,
                    QWidget *parent = nullptr);

    QLabel *lbFromPeriod, *lbMeasureType;
    TDatePicker *dtFromPeriod, *dtToPeriod;
    QCheckBox *chkbxToPeriod;
    QComboBox *cboxMeasureType;

protected:
    bool ReadyToReport() override;
    TPreparedReport PrepareReport() override;

private:
    TReportPeriod *FPeriod;
    TMassReadingReportSource FSource;
    TMassReadingReportData FData; // the rows of the last report prepared
};
