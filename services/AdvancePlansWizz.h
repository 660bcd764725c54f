#pragma once
// TdlgAdvancePlansWizz "Pomocník na vytvorenie predpisov": the advance plans
// of one month for every ownership of the house, computed and written in one
// unit of work after the user agrees. The caller reloads its plans after OK.

#include "db/Nulls.h"
#include "services/AdvancePlansWizzRules.h"

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class TDatePicker;

class TdlgAdvancePlansWizz : public QDialog {
    Q_OBJECT
public:
    // month: the month offered first; NullDate: the month after today's
    // (the opened year's first month when that lies past the picker's limit).
    explicit TdlgAdvancePlansWizz(QWidget *parent = nullptr, TDateTime month = NullDate);

    TDatePicker *dtFromDate;
    QCheckBox *chkbxDeleteAdvancePlans;
    QRadioButton *rbtnPrevAdvPlanAmount, *rbtnLastYearAmount, *rbtnEmptyAmount;
    QCheckBox *chkbxIncreaseAmount;
    QSpinBox *udIncreaseAmount;
    QLineEdit *edIncreaseAmount;
    QGroupBox *pnlIndivPrice;
    QRadioButton *rbtnEmptyIndivPrice, *rbtnPrevAdvPlanIndivPrice;
    QPushButton *btnOK, *btnCancel;

    // What the controls ask for.
    TAdvancePlansWizzInput Input() const;
    void btnOKClick();

private:
    void UpdateWizardControls();

    TAdvancePlansWizzLists FLists;
};
