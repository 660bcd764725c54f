#pragma once
// TdlgDInitialBalances "Začiatočné zostatky účtov": the opening balances of
// the asset and liability accounts in double entry, with the opening
// balance account closing both sides. The edits are kept until OK writes
// them all in one unit of work (Cancel forgets them); while there are
// unsaved edits the dialog cannot be closed. In a locked year nothing is
// edited.

#include "bookkeeping/balances/AccountOpeningBalances.h"
#include "db/Transaction.h"

#include <QDialog>

class QAction;
class QLabel;
class QPushButton;
class TTreeList;

class TdlgDInitialBalances : public QDialog {
    Q_OBJECT
public:
    explicit TdlgDInitialBalances(QWidget *parent = nullptr);

    TAccountOpeningBalances Balances;
    TTransaction trans;

    TTreeList *vstAccounts;
    QLabel *lbAssets, *lbLiabilities, *lbDifference, *lbDifferenceCaption;
    QAction *actnEditAccount;
    QPushButton *btnOK, *btnCancel, *btnClose;

    void actnEditAccountExecute();
    void btnOKClick();
    void btnCancelClick();
    void UpdateControls();

    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void Reload();
    bool CanEdit() const;
};
