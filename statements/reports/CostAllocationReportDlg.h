#pragma once
// TfrxCostAllocations: the dialog of the report "Rozúčtovanie nákladov"
// over the cost rows of the last cost allocation; its one choice is the
// print date ("Dátum tlače", today at the start).

#include "core/report/ReportDialog.h"
#include "db/tables/Costs.h"
#include "statements/reports/CostAllocationReportRows.h"

class QLabel;
class TDatePicker;

class TfrxCostAllocations : public TReportDialog {
    Q_OBJECT
public:
    // costs: the cost allocation tab's rows with their allocation sums; read
    // when the report is prepared, not kept.
    TfrxCostAllocations(TReportMode mode, const TCostList &costs, QWidget *parent = nullptr);

    QLabel *lbPrintDate;
    TDatePicker *dtPrintDate;

protected:
    TPreparedReport PrepareReport() override;

private:
    const TCostList &FCosts;
    std::vector<TCostAllocationReportRow> FRows; // of the last report prepared
};
