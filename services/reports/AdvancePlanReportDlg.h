#pragma once
// TfrxAdvancePlan: the dialog of the printed advance plan "Predpis
// mesačných záloh": the plan selected in the advance plans tab or every
// plan that begins in a chosen month, the print date, and the look
// ("Nastavenia..."). In the preview a click on the title opens the title
// dialog, on the coloured band or the association's name the colour dialog;
// the preview is then prepared again.

#include "core/report/ReportDialog.h"
#include "db/Nulls.h"
#include "services/reports/AdvancePlanReport.h"

class QComboBox;
class QLabel;
class QRadioButton;
class TDatePicker;

class TfrxAdvancePlan : public TReportDialog {
    Q_OBJECT
public:
    // planId: the plan selected in the tab (-1: none); planDate its FromDate.
    TfrxAdvancePlan(TReportMode mode, int32_t planId, TDateTime planDate, QWidget *parent = nullptr);

    QRadioButton *rbtnSelected, *rbtnAll;
    QComboBox *cboxFromDate; // the months of the plans, "od MM / yyyy"
    QLabel *lbFromDate, *lbPrintDate;
    TDatePicker *dtPrintDate;
    QPushButton *btnSetup;

    // The month chosen in the combo; NullDate when none.
    TDateTime ChosenMonth() const;
    // The date that decides currency and decimals: the selected plan's
    // month, or the month chosen.
    TDateTime ReportDate() const;
    // The report as it is prepared now (for the tests and the benchmark).
    TPreparedReport Prepared();
    bool PreviewClicked(const QString &tag) override;

    // The look of the plans from the settings and the association's data.
    static TPlanPrintLook LookFromSettings(TDateTime reportDate, const QDate &printDate);

protected:
    TPreparedReport PrepareReport() override;

private:
    void rbtnAllClick();
    void btnSetupClick();
    void UpdateControls();
    int32_t FPlanId;
    TDateTime FPlanDate;
    std::vector<TPlanPrint> FPlans; // of the last report prepared
};
