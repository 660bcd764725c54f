#pragma once
// TfrmBookEntries: the money journal ("Peňažný denník"): every book entry
// of the cash desk, the bank accounts and the internal vouchers in journal
// order with the running balances, a receipt and a payment column per
// service, the balances of the chosen bank account and of the cash desk,
// and three filters. Entries are edited in the entry dialog (JournalHooks);
// the tab itself writes deletions, marks and moves. The columns and the
// readers come from the bookkeeping mode's map (JournalColumns).

#include "bookkeeping/journal/JournalRules.h"
#include "bookkeeping/reports/CashVoucherRows.h"
#include "bookkeeping/reports/MoneyBookRows.h"
#include "core/report/ReportDialog.h"
#include "core/rules/journal/PostingRules.h"
#include "core/ui/Tab.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QToolButton;
class TColumnGroupBand;
class TListHeader;

class TfrmBookEntries : public TfrmTab {
    Q_OBJECT
public:
    explicit TfrmBookEntries(TBookkeeping mode = TBookkeeping::SingleEntry, QWidget *parent = nullptr);

    TTreeList *vst;
    TListHeader *Header;
    TColumnGroupBand *PaintBox;
    QWidget *pnlFilter;
    QComboBox *cboxEntryType, *cboxOwner, *cboxService;
    QPushButton *btnFilterOff;
    QPushButton *btnCashIncome, *btnCashExpense, *btnBankIncome, *btnBankExpense;
    QPushButton *btnInternalIncome, *btnInternalExpense, *btnBankAccounts, *btnPurposes;
    QGroupBox *grpbxBankAccount;
    QComboBox *cboxBankAccount;
    QLabel *lbAccountName, *lbBankName, *pnlBankBalanceTitle, *pnlBankBalance, *pnlCashBalance;
    QToolButton *tbtnFunctions;
    QAction *actnBankIncome, *actnBankExpense, *actnCashIncome, *actnCashExpense;
    QAction *actnInternalIncome, *actnInternalExpense, *actnMark, *actnMoveUp, *actnMoveDown;
    QAction *actnResortByDate, *actnAdvancePayments, *actnPenalization;
    QAction *actnImportBank, *actnPairVouchers;
    // Double entry: "Účtový rozvrh..." (nullptr in single entry).
    QAction *actnAccounts = nullptr;
    // The initial balances of the money and services; of the accounts in double entry.
    QAction *actnInitialBalance, *actnDInitialBalance;
    // "Náhľad" and "Tlač" drop down the reports of the journal.
    QAction *actnPreview, *actnPrint, *actnCashBookFrx, *actnBankBookFrx, *actnInternalBookFrx, *actnBookEntriesFrx;
    QAction *actnOwnerBalanceFrx;
    // Double entry only (nullptr in single entry).
    QAction *actnJournalFrx = nullptr, *actnLedgerFrx = nullptr, *actnAccountMovementsFrx = nullptr;
    QAction *actnBalanceSheetFrx = nullptr, *actnProfitAndLossFrx = nullptr;
    QAction *actnCashVoucherFrx, *actnInternalVoucherFrx;
    // The service balances by period and by date; the purposes (single entry only).
    QAction *actnServiceBalancePeriodFrx, *actnServiceBalanceDateFrx, *actnPurposeBalanceFrx;
    QToolButton *tbtnPreview, *tbtnPrint;
    QMenu *popupPreview, *popupPrint;
    QMenu *popupNew, *popupFunctions, *popupVst;

    // The lists of the last Activate and Reload.
    TServiceList Services;
    TServicePartList ServiceParts;
    std::vector<TBankAccountRec> BankAccounts;
    std::vector<TBookEntryRec> BookEntries;
    std::vector<TServicePaymentRec> Splits;
    TAccountBalances Balances;
    // Double entry: the posting rules, read on Activate and after the purposes.
    TAccountPlanList AccountPlans;
    // The selected entry or the defaults of a new one.
    TBookEntryRec Entry;

    TBookkeeping Mode() const { return FMode; }
    const std::vector<TJournalColumn> &Columns() const { return FColumns; }
    int SortColumn() const { return FSortColumn; }
    void SortBy(int column);
    TJournalFilter Filter() const;
    // The texts of the filter items chosen (not on their "all" item).
    QStringList FilterItems() const;
    // The entry of a tree row; nullptr for none.
    const TBookEntryRec *EntryOf(TTreeNode node) const;

    void Activate() override;
    void Deactivate() override;
    void Reload(int SelectId) override;
    void LoadRecord() override;
    void NewRecord() override;
    void ShowRecord() override {}
    bool SaveRecord() override;
    void DeleteRecord() override;
    bool ConfirmDelete() override;
    void UpdateControls() override;

    // The panel's dual-view switch: the cells and balances again.
    void RefreshTotals();
    void ExecutePenalization();
    void ShowBalances();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void BuildActions();
    void BuildList();
    void BuildBottom();
    void LayOut();
    void RebuildColumns();
    void FitDescriptionColumn();
    void FillBankAccountCombo(int32_t id);
    void RefreshFilterLooks();
    void EntryTypeChanged();
    void OwnerChanged();
    void ServiceChanged();
    void BankAccountChanged();
    void FilterOff();
    void NewEntry(int32_t bankAccountId, bool income);
    void OpenEntryDialog();
    void ToggleMark();
    void MoveEntry(bool up);
    void ResortByDate();
    void OpenAdvancePayments();
    void ImportBank();
    void OpenPairVouchers();
    void OpenBankAccounts();
    void OpenInitialBalances(bool accounts);
    void OpenMoneyJournalReport(TReportMode mode);
    void OpenMoneyBookReport(TMoneyBook book, TReportMode mode);
    void OpenPurposes();
    void OpenCashVoucherReport(TVoucherKind kind, TReportMode mode);
    void OpenServiceBalanceReport(bool dateView, TReportMode mode);
    void OpenPurposeBalanceReport(TReportMode mode);
    void CellLook(const TNodeData &data, int column, TCellLook &look) const;
    bool IsYearBoundaryBelow(int entryIndex) const;

    TBookkeeping FMode;
    TJournalReaders FReaders;
    std::vector<TJournalColumn> FColumns;
    TSplitIndex FSplitIndex;
    std::vector<int> FRowPosition; // by entry index: the row shown, -1 when filtered out
    std::vector<int> FShown;       // entry indexes in row order
    int FSortColumn = 0;
    bool FFilling = false;
};
