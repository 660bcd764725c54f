#pragma once
// TdlgReceivable "Pohľadávka" edits one receivable of either bookkeeping
// mode (the double-entry form, named dlgDReceivable, adds the accounting
// item and takes its services from the item's links): the debtor (an owner
// or a partner), invoice number, document number, dates, service, period,
// amount with its breakdown for a statement receivable, and description. On
// OK it checks the form, stores the receivable with its per-service rows in
// one unit of work and, for an existing receivable, rewrites the entries
// that pay it in a second one. Its rules are ReceivableRules.

#include "receivables/receivables/ReceivableRules.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;
class TClickLabel;
class TDatePicker;
class TEditAlign;

class TdlgReceivable : public QDialog {
    Q_OBJECT
public:
    TdlgReceivable(const TDocumentKind &kind, QWidget *parent = nullptr);

    // The record to show (ReceivableId -1 new, below -1 a copy); after OK the
    // stored record with its id.
    TReceivableRec Receivable;
    TReceivableLists Lists;

    QRadioButton *rbOwner, *rbPartner;
    QComboBox *cboxOwner, *cboxPartner;
    QPushButton *btnPartners;
    QLabel *lbInvoiceNr, *lbVoucherNr, *lbIssueDate, *lbMaturityDate, *lbPurpose, *lbService, *lbPeriod, *lbPayment,
        *lbDescription;
    QLabel *lbPurposesHint = nullptr; // double entry: where items are made, while the list has none of the user's
    QLineEdit *edInvoiceNr, *edVoucherNr, *edDescription;
    TEditAlign *edPayment;
    TDatePicker *dtIssueDate, *dtMaturityDate, *dtFrom, *dtTo;
    QCheckBox *chbxTo;
    QWidget *pnlPeriod;
    QComboBox *cboxPurpose, *cboxService;
    TClickLabel *lbCurrency, *lbSecondCurrency;
    QPushButton *btnBreakdown, *btnOK, *btnCancel;

    void btnOKClick();
    void btnBreakdownClick();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TReceivableForm ReadForm() const;
    // The period, and whether its end can be ticked.
    void ShowPeriod(const TReceivableForm &form);
    void FillServiceCombo(const TReceivableForm &form);
    void FillPurposeCombo(const TReceivableForm &form);
    void ShowNumber(const TReceivableForm &form);

    void FormShow();
    void FillForm(); // the record shown, under the loading flag
    void ServiceRefresh();
    void CounterpartyRefresh();
    void PeriodCheck();
    void OnToTicked(bool ticked);
    void OnOwnerChanged();
    void OnPartnerChanged();
    void OnIssueDateChanged();
    void OnInvoiceNrEdited();
    void OnPurposeChanged();
    void OnDescriptionEdited();
    void OpenPartners();
    void OpenCalculator();
    void Refuse(const TRefusal &refusal);
    bool Save();
    void Propagate(const TReceivableRec &saved, int32_t serviceId);

    const TDocumentKind &FKind;
    TServicePaymentList FRows;
    bool FLoading = false;
    bool FDescriptionTyped = false;
    bool FShown = false;
};

// Shows the dialog for the tab's record: true after OK, with the stored
// record (its new id after an insert) in rec.
bool EditReceivable(QWidget *parent, const TDocumentKind &kind, TReceivableRec &rec, const TReceivableLists &lists);
