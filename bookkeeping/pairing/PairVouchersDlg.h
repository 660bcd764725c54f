#pragma once
// TdlgPairVouchers: pairs the unassigned bank entries of the journal with
// the owners' advances, the receivables and the liabilities (by the variable
// symbol and the amount, an owner's advance also within an allowed
// difference) and, after the user agreed to the counts, stores the whole
// run at once. One dialog serves both bookkeeping modes.
//
// The caller sets ServiceList, BankAccountList and BookEntryList and shows
// it modally; after OK BookEntryList holds the journal as stored
// (PairVouchers does all of it).

#include "db/tables/BankAccounts.h"
#include "db/tables/BookEntries.h"
#include "db/tables/Services.h"

#include <QDialog>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

class TdlgPairVouchers : public QDialog {
    Q_OBJECT
public:
    explicit TdlgPairVouchers(QWidget *parent = nullptr);

    const TServiceList *ServiceList = nullptr;
    const std::vector<TBankAccountRec> *BankAccountList = nullptr;
    std::vector<TBookEntryRec> *BookEntryList = nullptr;

private:
    void UpdateDiffControls();
    void PairClicked();
    // One run: stored after Yes and the dialog closed; else rolled back.
    void RunPairing();
    void SaveDiffSetting();
    void SetRunning(bool running);

    QGroupBox *grpbxAdvancePlan;
    QComboBox *cboxAdvancePlan;
    QCheckBox *chkbxAdvPlanDiff;
    QLineEdit *edAdvPlanDiff;
    QLabel *lbCurrency;
    QGroupBox *grpbxLiabReceiv;
    QComboBox *cboxLiabReceiv;
    QProgressBar *progressBar;
    QPushButton *btnPair;
    QPushButton *btnClose;
};

// Shows the dialog over the journal's lists; true after a stored pairing
// (bookEntries then read again).
bool PairVouchers(QWidget *parent, const TServiceList &services, const std::vector<TBankAccountRec> &bankAccounts,
                  std::vector<TBookEntryRec> &bookEntries);
