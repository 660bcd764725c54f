#pragma once
// TdlgAdvPlanMaturity "Splatnosť predpisov záloh": the rules of the day by
// which the owners' monthly advances fall due, each from a month on, oldest
// first; shown in a modal dialog with "Zavrieť" (ShowAdvPlanMaturities).
// Each OK stores its rule at once.

#include "core/ui/RecordForm.h"
#include "core/ui/Tab.h"
#include "db/tables/AdvancePlans.h"

class QComboBox;
class QGroupBox;
class QLabel;
class TDatePicker;

class TdlgAdvPlanMaturity : public TfrmTab {
    Q_OBJECT
public:
    explicit TdlgAdvPlanMaturity(QWidget *parent = nullptr);

    TTreeList *vst;
    QGroupBox *grpbxAdvPlanMaturity;
    QLabel *lbFromDate, *lbMaturityDay;
    TDatePicker *dtFromDate;
    TDatePicker *dtMaturityDay; // the day as a day of January, so that 1 to 31 can be picked
    QComboBox *cboxInMonth;     // "v mesiaci" (1), "mesiac vopred" (0)

    TAdvPlanMaturityList Rules;
    TAdvPlanMaturityRec Rule;

    void Activate() override;
    void Reload(int SelectId) override;
    void LoadRecord() override;
    void NewRecord() override;
    void ShowRecord() override;
    void FocusForNew() override;
    void FocusForEdit() override;
    bool SaveRecord() override;
    void DeleteRecord() override;
    void UpdateControls() override;

private:
    TRecordForm<TAdvPlanMaturityRec> FForm{this};
};

// Shows the due-date rules modally.
void ShowAdvPlanMaturities(QWidget *parent);
