#pragma once
// TfrxAdvances: the dialog of "Podrobný sumár predpisov záloh": the period
// (a first month and, ticked, a last month of its year), the view by owners
// or by services, and the column titles on every page.

#include "core/report/ReportDialog.h"
#include "core/report/ReportPeriod.h"
#include "services/reports/AdvancesReportRows.h"

class QCheckBox;
class QLabel;
class QRadioButton;
class TDatePicker;

class TfrxAdvances : public TReportDialog, public TReportPeriodWidgets {
    Q_OBJECT
public:
    explicit TfrxAdvances(TReportMode mode, QWidget *parent = nullptr);

    QLabel *lbView;
    QCheckBox *chkbxRepeatHeaders;
    QRadioButton *rbtnByOwners, *rbtnByServices;
    // The name of the cross table of the last report prepared.
    const QString &TableName() const { return FTableName; }

protected:
    TPreparedReport PrepareReport() override;

private:
    TReportPeriod *FPeriod;
    std::vector<TAdvancesCell> FCells;
    QString FTableName;
};
