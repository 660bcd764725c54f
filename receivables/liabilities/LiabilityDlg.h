#pragma once
// The liability dialog of either bookkeeping mode: TdlgLiability (single
// entry) and TdlgDLiability (double entry, a received invoice or another
// liability with its accounting item). It edits one liability of the tab,
// draws its document number, proposes its dates, period and description,
// checks it and stores it with the entries that pay it in one unit of work.

#include "db/tables/BookEntries.h"
#include "db/tables/Liabilities.h"
#include "db/tables/Partners.h"
#include "db/tables/Purposes.h"
#include "db/tables/Services.h"
#include "receivables/documents/DocumentKind.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TClickLabel;
class TDatePicker;
struct TRefusal;

class TLiabilityDlg : public QDialog {
    Q_OBJECT
public:
    // liabilities: the tab's list (numbers, the partner's other lines).
    TLiabilityDlg(const TDocumentKind &mode, const TLiabilityRec &liability, const TLiabilityList &liabilities,
                  QWidget *parent = nullptr);

    const TDocumentKind &Mode;
    // In: the tab's record; out after OK: the stored one (a new id after an insert).
    TLiabilityRec Liability;

    QComboBox *cboxPartner, *cboxPurpose = nullptr, *cboxService;
    QPushButton *btnPartners, *btnOK, *btnCancel;
    QLineEdit *edInvoiceNr, *edVoucherNr, *edAmount, *edPayment, *edDescription;
    TDatePicker *dtIssueDate, *dtMaturityDate, *dtFromPeriod, *dtToPeriod;
    QCheckBox *chbxToPeriod;
    QLabel *lbPartner, *lbInvoiceNr, *lbVoucherNr, *lbIssueDate, *lbMaturityDate,
        *lbPurpose = nullptr, *lbService, *lbFromPeriod, *lbAmount, *lbUnit, *lbPayment, *lbCurrency, *lbDescription;
    QLabel *lbPurposesHint = nullptr; // double entry: where items are made, while the list has none
    TClickLabel *lbPaymentDual, *lbCurrencyDual;

    bool Loading = false;
    bool InvoiceNrTyped = false;
    bool DescriptionTyped = false;

    void btnOKClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void BuildForm();
    void ShowLiability();
    void FillPartners();
    void FillServices();
    void PartnerOrDateChanged(bool dateChanged);
    void InvoiceNrChanged();
    void ServiceChanged();
    void PurposeChanged();
    void PeriodChanged();
    void DescriptionChanged();
    void btnPartnersClick();
    void ShowNumber();
    void DrawNumber();
    void UpdateUnit();
    void UpdateDescription();
    void UpdateToPeriod();
    void UpdateCurrency();
    QString Proposed() const;
    void Refuse(const TRefusal &refusal);

    const TLiabilityList &FLiabilities;
    std::vector<TPartnerRec> FPartners;
    std::vector<TServiceRec> FServices;
    std::vector<TPurposeRec> FPurposes;
    std::vector<TPurposeServiceRec> FLinks;
};

class TdlgLiability : public TLiabilityDlg {
    Q_OBJECT
public:
    TdlgLiability(const TLiabilityRec &liability, const TLiabilityList &liabilities, QWidget *parent = nullptr)
        : TLiabilityDlg(SingleEntryLiabilities(), liability, liabilities, parent)
    {
    }
};

class TdlgDLiability : public TLiabilityDlg {
    Q_OBJECT
public:
    TdlgDLiability(const TLiabilityRec &liability, const TLiabilityList &liabilities, QWidget *parent = nullptr)
        : TLiabilityDlg(DoubleEntryLiabilities(), liability, liabilities, parent)
    {
    }
};
