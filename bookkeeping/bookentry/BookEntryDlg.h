#pragma once
// TdlgBookEntry: the modal editor of one book entry of the cash desk, a
// bank account or the internal vouchers: its date and computed number, its
// purpose with the service and part or the paying owner, the period, the
// liability or receivable it pays, the amount with its split into services
// and the second currency of the changeover years, the description and the
// partner. It checks and saves the entry in a unit of work of its own. One
// dialog serves both bookkeeping modes; the mode gives its purposes and
// writers.
//
// The caller fills Entry, BookEntries, BankAccounts, HostWidth and
// HostHeight, shows it and after OK takes Entry back (EditBookEntry does
// all of it).

#include "bookkeeping/bookentry/BookEntryLists.h"
#include "bookkeeping/bookentry/BookEntryMode.h"
#include "bookkeeping/bookentry/BookEntryRules.h"
#include "db/tables/BankAccounts.h"
#include "db/tables/BookEntries.h"

#include <QDialog>
#include <vector>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TClickLabel;
class TDatePicker;
class TEditAlign;

class TdlgBookEntry : public QDialog {
    Q_OBJECT
public:
    explicit TdlgBookEntry(const TBookEntryMode &mode, QWidget *parent = nullptr);

    TBookEntryRec Entry;                               // in: the record or a new one; out: the saved one
    std::vector<TBookEntryRec> *BookEntries = nullptr; // the caller's journal; re-read after a difference entry
    const std::vector<TBankAccountRec> *BankAccounts = nullptr;
    int HostWidth = 0, HostHeight = 0; // handed to the pickers

    QWidget *pnlEntryDate, *pnlPurpose, *pnlPayment;
    QWidget *pnlLiabReceivData1, *pnlLiabReceivData2, *pnlLiabReceivData3, *pnlPartner;
    QLabel *lbEntryDate, *lbVoucherNr, *lbPurpose, *lbService, *lbOwner, *lbServicePart, *lbFromPeriod;
    QLabel *lbPayment, *lbCurrency, *lbDescription;
    QLabel *lbPurposesHint; // where items are made, while the list offers none of the user's
    TClickLabel *lbPaymentDual, *lbCurrencyDual;
    TDatePicker *dtEntryDate, *dtFromPeriod, *dtToPeriod;
    TEditAlign *edVoucherNr, *edPayment;
    QLineEdit *edDescription;
    QComboBox *cboxPurpose, *cboxService, *cboxOwner, *cboxServicePart, *cboxPartner;
    QFrame *shpLine1, *shpLine2;
    QCheckBox *chkbxToPeriod;
    QGroupBox *grpbxPartner;
    QPushButton *btnLiabOrReceiv, *btnPayments, *btnPartners, *btnOK, *btnCancel;

    // The handlers, as the user's actions reach them.
    void FormShow();
    void btnOKClick();
    void btnPaymentsClick();
    void btnLiabOrReceivClick();
    void btnPartnersClick();
    void lbPaymentDualClick();
    void cboxPurposeChange();
    void cboxServiceChange();
    void cboxServicePartChange();
    void cboxOwnerChange();
    void edPaymentChange();
    void edDescriptionChange();
    void dtEntryDateChange();
    void dtFromPeriodChange();
    void chkbxToPeriodClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void BuildForm();
    void ConnectHandlers();
    bool IsNewEntry() const { return Entry.BookEntryId == -1; }
    bool CanEditContents() const { return ::CanEditContents(Entry); }
    void ReadForm();
    void UpdateControls();
    void FillPurposes(const TChoices &purposes, int32_t selectId, bool fallbackToFirst);
    void FillServices(const TChoices &services, int32_t selectId);
    void RefreshServices();
    void RefreshServiceParts();
    void SetDefaultFromPeriod();
    void UpdateToPeriod();
    void UpdateAdvanceDescription();
    void FillPartners();
    void SplitPayment(bool autoAmount);
    void UpdateCurrency();
    void Refuse(QWidget *focus, QLabel *label, const QString &reason);
    QWidget *FocusOf(TBookEntryField field, QLabel **label);
    bool Save();

    const TBookEntryMode &FMode;
    TBookEntryLists FLists;
    TBookEntryForm FForm;
    bool FShown = false;
    bool Loading = false;
    bool PaymentTyped = false;
    bool DescriptionTyped = false;
};

// What the journal hands over to edit an entry; Entry holds the saved
// record after OK.
struct TBookEntryContext {
    TBookEntryRec Entry;
    std::vector<TBookEntryRec> *BookEntries = nullptr;
    const std::vector<TBankAccountRec> *BankAccounts = nullptr;
    int HostWidth = 0;
    int HostHeight = 0;
};

// Shows the single-entry dialog for the context; true after a committed
// save (the context then holds the saved entry).
bool EditBookEntry(QWidget *parent, TBookEntryContext &context);
// The same in the given bookkeeping mode.
bool EditBookEntryOfMode(QWidget *parent, const TBookEntryMode &mode, TBookEntryContext &context);
