#pragma once
// TdlgInitialBalances "Začiatočné zostatky": the money of the association
// (bank accounts, cash desk, money in transit) beside the service groups
// and services the money belongs to, with both sides' totals and their
// difference. Each balance typed is written at once (in double entry the
// money on the analytic accounts of the bank accounts); the caller's list
// of services gets the new balances. In a locked year nothing is edited.

#include "bookkeeping/balances/ServiceOpeningBalances.h"
#include "db/Transaction.h"

#include <QDialog>

class QAction;
class QLabel;
class QPushButton;
class TTreeList;

class TdlgInitialBalances : public QDialog {
    Q_OBJECT
public:
    TdlgInitialBalances(TBookkeeping mode, TServiceList *serviceList, QWidget *parent = nullptr);

    TServiceOpeningBalances Balances;
    TTransaction trans;

    TTreeList *vstBankAccounts, *vstServices;
    QLabel *lbMoneyTotal, *lbServicesTotal, *lbDifference, *lbDifferenceCaption;
    QAction *actnEditBankInitBalance, *actnEditServiceInitBalance;
    QPushButton *btnClose;

    void actnEditBankInitBalanceExecute();
    void actnEditServiceInitBalanceExecute();
    // What the click with Shift, Ctrl and Alt shows.
    void ShowYearBalances();
    void UpdateActions();

protected:
    void showEvent(QShowEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void FillTrees();
    void ShowChecks();
    void RefreshTotals();
    bool CanEditMoney() const;
    bool CanEditServices() const;
    // The small editor on title and balance; false on Cancel.
    bool EditAmount(const QString &title, double &amount);
    void EditService(int index);
    void ServiceCheckClicked(int node, Qt::CheckState state);
    // A refused write is shown; the trees and totals show what is stored.
    void Written(const std::optional<TDbError> &error);
};
