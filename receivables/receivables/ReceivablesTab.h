#pragma once
// The receivables tab of either bookkeeping mode: TfrmReceivables (single
// entry) and TfrmDReceivables (double entry). It lists the receivables
// with what the book entries paid of each, filters them by type, partner
// and owner, shows the totals, sorts by a clicked column, opens the
// receivable dialog for New, Copy and Edit, deletes, excludes a receivable
// from penalization and sorts the receivables by date.

#include "core/ui/Tab.h"
#include "db/tables/Accounts.h"
#include "platform/report/ReportDialog.h"
#include "receivables/receivables/ReceivableList.h"

#include <set>

class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QToolButton;
class TListHeader;

class TReceivablesTab : public TfrmTab {
    Q_OBJECT
public:
    TReceivablesTab(TReceivableMode mode, QWidget *parent = nullptr);

    const TReceivableMode Mode;
    const TReceivableColumns &Columns;
    TTreeList *vst;
    TListHeader *Header;
    QComboBox *cboxEntryType, *cboxPartner, *cboxOwner;
    QPushButton *btnCancelFilter, *btnPartners;
    QPushButton *btnNewInvoice = nullptr, *btnNewOther = nullptr; // double entry
    QAction *actnCopy, *actnPreview, *actnPrint, *actnPenalizable, *actnResortByDate, *actnPenalization;
    QAction *actnNewInvoiceOut = nullptr, *actnNewReceivable = nullptr; // double entry
    QMenu *popupNew = nullptr;                                          // double entry
    QToolButton *tbtnFunctions;
    QLabel *lbTitle, *lbTotal, *lbPaid, *lbUnpaid;
    QWidget *pnlFilter;

    TReceivableLists Lists;                    // Lists.Receivables is the tab's list, in list order
    std::vector<TAccountPlanRec> AccountPlans; // double entry: the posting hint
    TReceivableRec Receivable;                 // the edit record
    TDocumentTotals Totals;
    TDateTime Today;
    bool ResortAllowed = true; // the picker offers no re-sort

    const TReceivableList &ReceivableList() const { return Lists.Receivables; }

    void Activate() override;
    void Reload(int SelectId) override;
    void LoadRecord() override;
    void NewRecord() override;
    void ShowRecord() override {}
    bool SaveRecord() override;
    void DeleteRecord() override;
    void UpdateControls() override;
    bool ConfirmDelete() override;

    void RefreshTotals();
    void SortBy(int column);
    void NewReceivable(int32_t voucherTypeId);
    void CopyReceivable();
    void EditReceivableRow();
    void TogglePenalizable();
    void ResortByDate();
    void ExecutePenalization();
    void OpenReport(TReportMode mode);
    void CancelFilter();
    void FitColumns(int width);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void OpenDialog();
    // The rows of the filter in the sort order; read: the receivables and
    // their payments read again first.
    void FillRows(int SelectId, bool read);
    void FillPartnerFilter();
    void UpdateFilterLook();
    void FilterChosen(QComboBox *combo);
    TReceivableFilter Filter() const;
    const TReceivableRec *Selected() const;
    void CellLook(const TNodeData &data, int column, TCellLook &look) const;
    int FSortColumn = 0;
    std::set<int> FLineBelow;
};

class TfrmReceivables : public TReceivablesTab {
    Q_OBJECT
public:
    explicit TfrmReceivables(QWidget *parent = nullptr) : TReceivablesTab(TReceivableMode::SingleEntry, parent) {}
};

class TfrmDReceivables : public TReceivablesTab {
    Q_OBJECT
public:
    explicit TfrmDReceivables(QWidget *parent = nullptr) : TReceivablesTab(TReceivableMode::DoubleEntry, parent) {}
};

// The tab of the open database's bookkeeping mode.
TReceivablesTab *NewReceivablesTab(bool isSingleEntry, QWidget *parent = nullptr);
