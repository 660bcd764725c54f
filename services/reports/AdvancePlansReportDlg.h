#pragma once
// TfrxAdvancePlans: the dialog of "Sumár predpisov záloh": the month, the
// previous month's plans beside it, and a new page for each entrance.

#include "core/report/ReportDialog.h"
#include "services/reports/AdvancePlansReportRows.h"

class QCheckBox;
class QLabel;
class TDatePicker;

class TfrxAdvancePlans : public TReportDialog {
    Q_OBJECT
public:
    explicit TfrxAdvancePlans(TReportMode mode, QWidget *parent = nullptr);

    QLabel *lbFromPeriod;
    TDatePicker *dtFromPeriod;
    QCheckBox *chkbxPrevAdvPlan;

    // The association's address block of the summaries' headers.
    static QString FocAddressBlock();

protected:
    TPreparedReport PrepareReport() override;

private:
    std::vector<TPlansSummaryRow> FRows; // of the last report prepared
};
