#pragma once
// TdlgInterestRates "Úrokové sadzby": the reference rates and the rates of
// default interest by the day from which they hold, newest first; shown in
// a modal dialog with "Zavrieť" (ShowInterestRates). Each OK stores its rate
// at once; the rates every database starts with are neither edited nor
// deleted.

#include "core/ui/RecordForm.h"
#include "core/ui/Tab.h"
#include "db/tables/InterestRates.h"

#include <vector>

class QGroupBox;
class QLabel;
class QLineEdit;
class TDatePicker;

class TdlgInterestRates : public TfrmTab {
    Q_OBJECT
public:
    explicit TdlgInterestRates(QWidget *parent = nullptr);

    TTreeList *vst;
    QGroupBox *grpbxInterestRate;
    QLabel *lbFromDate, *lbBaseRate, *lbBaseRatePercent, *lbInterestRate, *lbInterestRatePercent;
    TDatePicker *dtFromDate;
    QLineEdit *edBaseRate, *edInterestRate;

    std::vector<TInterestRateRec> Rates;
    TInterestRateRec Rate;
    // A rate was stored or deleted since the dialog was made.
    bool RatesChanged = false;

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
    const TInterestRateRec *SelectedRate() const;
    TRecordForm<TInterestRateRec> FForm{this};
};

// Shows the interest rates modally; true when a rate was stored or deleted.
bool ShowInterestRates(QWidget *parent);
