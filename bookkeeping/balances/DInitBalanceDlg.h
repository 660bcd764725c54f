#pragma once
// TdlgDInitBalance "Začiatočný zostatok účtu": the opening balance of one
// asset or liability account, shown with its opening entry (the account
// against the opening balance account on the side of its type). The caller
// gives a copy of the account; after OK its InitialBalance holds the typed
// amount rounded to cents.

#include "bookkeeping/balances/InitBalanceDlg.h"
#include "db/tables/Accounts.h"

class QLineEdit;

class TdlgDInitBalance : public TdlgInitBalance {
    Q_OBJECT
public:
    explicit TdlgDInitBalance(const TAccountRec &account, QWidget *parent = nullptr);

    TAccountRec Account;
    QLabel *lbDebitAccId, *lbCreditAccId;
    QLineEdit *edDebitAccId, *edCreditAccId;

protected:
    void showEvent(QShowEvent *event) override;
    void Accepted(double amount) override { Account.InitialBalance = amount; }
    double ShownBalance() const override { return Account.InitialBalance; }
    QString ShownTitle() const override;
};
