#pragma once
// The liabilities tab of either bookkeeping mode: TfrmLiabilities (single
// entry) and TfrmDLiabilities (double entry). It lists the liabilities
// with what the book entries paid of each, filters them by type, partner
// and service, shows the totals, sorts by a clicked column and opens the
// liability dialog for New, Copy and Edit; all editing happens there.

#include "core/ui/Tab.h"
#include "db/tables/Accounts.h"
#include "db/tables/BookEntries.h"
#include "db/tables/Liabilities.h"
#include "db/tables/Partners.h"
#include "db/tables/Services.h"
#include "platform/report/ReportDialog.h"
#include "receivables/liabilities/LiabilityList.h"
#include "receivables/liabilities/LiabilityMode.h"

#include <set>

class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QToolButton;
class TListHeader;

class TLiabilitiesTab : public TfrmTab {
    Q_OBJECT
public:
    TLiabilitiesTab(const TLiabilityMode &mode, QWidget *parent = nullptr);

    const TLiabilityMode &Mode;
    TTreeList *vst;
    TListHeader *Header;
    QComboBox *cboxEntryType, *cboxPartner, *cboxService;
    QPushButton *btnCancelFilter, *btnPartners;
    QPushButton *btnNewInvoice = nullptr, *btnNewOther = nullptr; // double entry
    QAction *actnCopy, *actnPreview, *actnPrint, *actnSortByDate;
    QAction *actnNewInvoice = nullptr, *actnNewOther = nullptr; // double entry
    QMenu *popupNew = nullptr;                                  // double entry: the two kinds of a new liability
    QToolButton *tbtnFunctions;
    QLabel *lbTitle, *lbTotal, *lbPaid, *lbUnpaid;
    QWidget *pnlFilter;

    std::vector<TPartnerRec> Partners;
    std::vector<TServiceRec> Services;
    std::vector<TBookEntryRec> PaymentEntries;
    std::vector<TAccountPlanRec> AccountPlans; // double entry: the posting hint
    TLiabilityList LiabilityList;
    TLiabilityRec Liability; // the edit record
    TLiabilityTotals Totals;
    // Off in the picker, which hosts the tab without its re-sorting.
    bool SortByDateAllowed = true;
    // The day the overdue filter compares with (today).
    TDateTime Today;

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
    void NewLiability(int32_t voucherTypeId);
    void CopyLiability();
    void EditLiability();
    void SortByDate();
    void CancelFilter();
    // The book of liabilities of the listed filters, previewed or printed.
    void OpenReport(TReportMode mode);
    // The width of the list left by the other columns (and 21 pixels): 40 %
    // to the partner, the rest to the description.
    void FitColumns(int width);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void OpenDialog();
    void FillPartnerFilter();
    void UpdateFilterLook();
    TLiabilityFilter Filter() const;
    void CellLook(const TNodeData &data, int column, TCellLook &look) const;
    int FSortColumn = 0;
    std::set<int> FLineBelow; // list positions with a separator under their row
};

class TfrmLiabilities : public TLiabilitiesTab {
    Q_OBJECT
public:
    explicit TfrmLiabilities(QWidget *parent = nullptr) : TLiabilitiesTab(SingleEntryLiabilities(), parent) {}
};

class TfrmDLiabilities : public TLiabilitiesTab {
    Q_OBJECT
public:
    explicit TfrmDLiabilities(QWidget *parent = nullptr) : TLiabilitiesTab(DoubleEntryLiabilities(), parent) {}
};

// The tab of the open database's bookkeeping mode.
TLiabilitiesTab *NewLiabilitiesTab(bool isSingleEntry, QWidget *parent = nullptr);
