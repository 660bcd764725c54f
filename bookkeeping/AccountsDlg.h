#pragma once
// TdlgAccounts "Účtový rozvrh": the association's analytic accounts (double
// entry). Protected accounts are shown and never edited; a new number is
// refused in the ranges the program and the bank accounts use; renumbering
// asks first and carries the number into every reference. In choose mode
// "Vybrať" gives the selected account back.

#include "core/ui/Tab.h"
#include "db/tables/Accounts.h"

#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TdlgAccounts : public TfrmTab {
    Q_OBJECT
public:
    explicit TdlgAccounts(QWidget *parent = nullptr);

    TTreeList *vst;
    QGroupBox *grpbxAccount;
    QLabel *lbAccountId, *lbName, *lbAccountType, *lbIsTaxable;
    QLineEdit *edAccountId, *edName, *edTransferAccId;
    QPushButton *btnChartAccounts;
    QComboBox *cboxAccountType, *cboxIsTaxable;
    QCheckBox *chkbxTransferAccId;
    QPushButton *btnChoose; // "Vybrať", shown in choose mode

    // In: the account to select on showing (the first at least this
    // number); out, in choose mode: the chosen account. -1 none.
    int32_t SelectedAccountId = -1;
    bool ChooseMode = false;
    std::vector<TAccountRec> Accounts;
    TAccountRec Account;
    int32_t OldAccountId = -1;

    void Activate() override;
    void Reload(int SelectId) override;
    void LoadRecord() override;
    void NewRecord() override;
    void ShowRecord() override;
    bool SaveRecord() override;
    void DeleteRecord() override;
    void UpdateControls() override;

    // Offers the types of the typed number, keeping the chosen one when it
    // is still offered; shows the activity for costs and revenues.
    void RefillTypes();
    void Choose();
    // Takes an account of the framework chart into the editor.
    void TakeFromChart(const TAccountRec &chartAccount);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString CellText(const TNodeData &data, int column) const;
};

// Shows the chart of accounts modally; in choose mode with selectedAccountId
// preselected, giving the chosen account (-1 when cancelled).
int32_t ShowAccounts(QWidget *parent, bool chooseMode, int32_t selectedAccountId);
