#pragma once
// TdlgBankAccounts "Bankové účty": the association's bank accounts, one
// form for both bookkeeping modes; in double entry each account also shows
// its analytic account (221xxx), created, renumbered and deleted with it.
// The cash desk and the internal vouchers are never listed.

#include "core/ui/RecordForm.h"
#include "core/ui/Tab.h"
#include "db/Bookkeeping.h"
#include "db/tables/BankAccounts.h"

#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;

class TdlgBankAccounts : public TfrmTab {
    Q_OBJECT
public:
    // The mode of the open database decides the tables.
    explicit TdlgBankAccounts(QWidget *parent = nullptr);

    TTreeList *vst;
    QAction *actnMoveUp;
    QAction *actnMoveDown;
    QGroupBox *grpbxBankAccount;
    QLabel *lbAccountName, *lbAccountTag, *lbAccountNr, *lbBankCode, *lbBankName, *lbCity, *lbInitialBalance,
        *lbCurrency, *lbFrequency, *lbAccountId;
    QLineEdit *edAccountName, *edAccountTag, *edAccountNr, *edBankCode, *edBankName, *edCity, *edInitialBalance,
        *edAccountId;
    QComboBox *cboxFrequency;
    QCheckBox *chkbxIsRenewalFund;

    TBookkeeping Mode;
    std::vector<TBankAccountRec> BankAccounts; // the listed accounts, by Sequence
    TBankAccountRec BankAccount;               // the edited one
    int32_t OldAccountId = -1;                 // its analytic account when loaded

    void Activate() override;
    void Reload(int SelectId) override;
    void LoadRecord() override;
    void NewRecord() override;
    void ShowRecord() override;
    bool SaveRecord() override;
    void DeleteRecord() override;
    void UpdateControls() override;

    void MoveAccount(bool up);

private:
    TRecordForm<TBankAccountRec> FForm{this};
};

// Shows the dialog modally (the journal tabs reread their accounts after).
void ShowBankAccounts(QWidget *parent);
