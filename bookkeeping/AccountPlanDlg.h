#pragma once
// TdlgAccountPlan "Predkontácia": one posting rule of a double-entry
// purpose, its debit ("MD") and credit ("Dal") account; the side of a
// purpose's first plan that its voucher type fixes is shown read-only.
// "..." picks an account from the chart of accounts.

#include "db/tables/Accounts.h"

#include <QDialog>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;

class TdlgAccountPlan : public QDialog {
    Q_OBJECT
public:
    TdlgAccountPlan(const TAccountPlanRec &plan, bool firstPlan, int32_t voucherTypeId, QWidget *parent = nullptr);

    QLineEdit *edName, *edDebitAccId, *edCreditAccId;
    QLabel *lbName, *lbDebitAccId, *lbCreditAccId;
    QPushButton *btnDebitAccounts, *btnCreditAccounts, *btnOK, *btnCancel;

    TAccountPlanRec Plan; // after OK: the name and the accounts
    std::vector<TAccountRec> Accounts;

    void btnOKClick();
    // "...": the chart in choose mode with the typed number preselected.
    void PickAccount(QLineEdit *edit);

private:
    const bool FFirstPlan;
    const int32_t FVoucherTypeId;
};
