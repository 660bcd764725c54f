#pragma once
// The rules of one book entry as its dialog edits it, without widgets: the
// values of the form, which controls it offers, whether its contents may
// change, the checks of OK, the link to a liability or receivable, the
// split of an owner's payment into services and the save with the
// difference entry of a changed imported amount. The bookkeeping mode
// (TBookEntryMode) gives the purposes, the ordinary split row and the
// writers; the rest is the same for both modes.

#include "bookkeeping/bookentry/BookEntryLists.h"
#include "bookkeeping/bookentry/BookEntryMode.h"
#include "db/FixedRows.h"
#include "db/tables/BankAccounts.h"
#include "db/tables/BookEntries.h"
#include "services/AdvancePaymentSplit.h"
#include "services/PaymentSplitLines.h"
#include "services/StatementPaymentSplit.h"

#include <QString>
#include <vector>

class TTransaction;

// What the form of a book entry holds; the dialog keeps its controls and
// these values in step.
struct TBookEntryForm {
    TBookEntryRec Stored;              // as the caller handed it over; BookEntryId -1 for a new entry
    bool HasRenewalFund = false;       // a bank entry while a repair-fund account exists
    bool IsRenewalFundAccount = false; // the entry's own account is the repair-fund account
    bool PaymentToAllServices = false; // the repair-fund rule lifted for the split
    TDateTime EntryDate = NullDate;
    int32_t VoucherNr = 0;
    QString VoucherText;
    int32_t PurposeId = -1;
    int32_t ServiceId = -1;
    int32_t ServicePartId = -1; // -1 none selected
    int32_t OwnerId = -1;
    int32_t PartnerId = -1; // the selected partner; -1 none, or the single name of an owner or document
    TDateTime FromPeriod = NullDate;
    bool ToPeriodTicked = false;
    TDateTime ToPeriod = NullDate; // as the month picker holds it
    int32_t LinkedId = -1;         // the receivable of an income, the liability of an expense
    QString PaymentText;
    QString Description;
    TServicePaymentList Splits;           // the split of an owner's payment (purposes 2, 3)
    TServicePaymentList ReceivableSplits; // the per-service amounts of the linked receivable
    // The linked document's service has no purpose of the entry: which to
    // link in "Účtovné položky" (empty when one is offered).
    QString NoPurposeHint;
    // Double entry: the service is offered only for the purposes linked to one.
    bool ServiceByLinks = false;
    std::vector<int32_t> PurposesWithServices;

    bool IsNew() const { return Stored.BookEntryId == -1; }
    // A copy carries -(source id + 1): it is written as a new entry, with
    // the source's split read through that id.
    bool IsCopy() const { return Stored.BookEntryId < -1; }
    bool IsInserted() const { return Stored.BookEntryId < 0; }
    int32_t SourceId() const { return IsCopy() ? -(Stored.BookEntryId + 1) : Stored.BookEntryId; }
    bool IsIncome() const { return Stored.IsIncome; }
    bool IsCashDesk() const { return Stored.BankAccountId == baCashDesk; }
};

// The form of the record as the dialog opens it: a new entry or a copy
// numbered for its date, the stored split of an existing one or of the
// copy's source, the fund flags.
TBookEntryForm BookEntryFormOf(const TBookEntryRec &entry, const TBookEntryLists &lists,
                               const std::vector<TBankAccountRec> &bankAccounts,
                               const std::vector<TBookEntryRec> &bookEntries);
// A new entry's number (and its text) for the form's date.
void RenumberNewEntry(TBookEntryForm &form, const std::vector<TBankAccountRec> &bankAccounts,
                      const std::vector<TBookEntryRec> &bookEntries);

// Which controls the form offers for its purpose, owner and link.
struct TBookEntryControls {
    bool ServiceVisible = true;
    bool ServiceEnabled = true;
    bool OwnerVisible = false;
    bool PeriodVisible = true;
    bool ToPeriodVisible = false;
    bool LinkEnabled = true;
    bool PaymentsEnabled = false; // the split by hand
    bool PartnerEnabled = true;
    bool DocumentLinked = false;
};
TBookEntryControls BookEntryControlsOf(const TBookEntryForm &form);

// The contents (all but the date, partner and part) may be changed: a new
// entry or a copy; any entry in the first year; no entry dated before the year; an
// unpaired entry whose period lies in the year; a paired one not locked.
bool CanEditContents(const TBookEntryRec &stored);

// The description stays as stored when the purpose, service or owner
// changes: that of a stored entry still unassigned (purpose 1, a line of a
// bank statement with the payer, symbols and note of the bank).
bool KeepsStoredDescription(const TBookEntryRec &stored);

// The outcome of the checks of OK: passed, a field refused (shown as the
// field's invalid value), a refusal shown as it is, or a question whose Yes
// lets the checks go on.
enum class TBookEntryField {
    None,
    EntryDate,
    VoucherNr,
    Purpose,
    Service,
    ServicePart,
    FromPeriod,
    ToPeriod,
    Owner,
    Payment,
    Description,
    LiabOrReceiv
};
struct TBookEntryCheck {
    enum TKind { Passed, FieldRefused, Refused, Question } Kind = Passed;
    TBookEntryField Field = TBookEntryField::None;
    QString Text;
};
// periodConfirmed: the question about a period in a closed year was answered Yes.
TBookEntryCheck CheckBookEntry(const TBookEntryForm &form, const TBookEntryLists &lists, bool periodConfirmed);

// The receivable the income pays, when it is in the lists.
const TReceivableRec *LinkedReceivable(const TBookEntryForm &form, const TBookEntryLists &lists);
// The calculators of the two splits with the form's inputs.
TAdvancePaymentSplit AdvanceSplitOf(const TBookEntryForm &form, const TBookEntryLists &lists);
TStatementPaymentSplit StatementSplitOf(const TBookEntryForm &form, const TBookEntryLists &lists,
                                        const std::vector<TBookEntryRec> &bookEntries,
                                        const TReceivableRec &receivable);

// The amount a split proposes for the payment box.
struct TSplitAmount {
    enum TKind { Unchanged, Cleared, Amount } Kind = Unchanged;
    double Value = NullAmount; // NullAmount: a month of the period has no advance plan
};
// Splits an owner's advance payment (purpose 2, period in the year) or the
// payment of the linked statement receivable (purpose 3) into form.Splits;
// with autoAmount the amount is what is still open, else the typed amount
// (or the stored one). Reads in tx when it is active.
TSplitAmount SplitBookEntryPayment(TBookEntryForm &form, const TBookEntryLists &lists,
                                   const std::vector<TBookEntryRec> &bookEntries, bool autoAmount, TTransaction *tx);

// What linking a document put into the form, for the combos.
struct TLinkedChoices {
    TChoices Purposes;
    TChoices Services; // the document's service alone
};
// Links the receivable (of an income) or the liability (of an expense), or
// removes the link (nullptr): purposes narrowed to the document, its owner,
// period, open amount (with the entry's own payment when it paid the same
// document before) and text; without a purpose linked to the document's
// service the form's NoPurposeHint names the service.
TLinkedChoices LinkReceivable(TBookEntryForm &form, const TBookEntryLists &lists, const TBookEntryMode &mode,
                              const TReceivableRec *receivable);
TLinkedChoices LinkLiability(TBookEntryForm &form, const TBookEntryLists &lists, const TBookEntryMode &mode,
                             const TLiabilityRec *liability);
// Why a document of the service offers no purpose: the service is linked to
// no purpose of the entry's direction in "Účtovné položky".
QString NoPurposeOfServiceText(const QString &serviceName, bool income);
// What is still to pay of a document, in the currency of the entry date.
double OpenDocumentAmount(double payment, double paidAmount, TDateTime issueDate, const TBookEntryRec &stored,
                          bool linkedBefore, TDateTime entryDate);

// The record the form saves (the contents only when canEdit).
TBookEntryRec EntryOfForm(const TBookEntryForm &form, const TBookEntryLists &lists, bool canEdit);
// The split rows the save writes: the owner's payment split again (its
// lines of zero left out), nothing for transfers, else the mode's row.
TServicePaymentList SaveSplitRows(TBookEntryForm &form, const TBookEntryLists &lists, const TBookEntryMode &mode,
                                  const TBookEntryRec &entry, const std::vector<TBookEntryRec> &bookEntries);
// A row of the split found no service the account may take.
bool HasSplitWithoutService(const TServicePaymentList &rows);
extern const char *const KSplitWithoutServiceText;

// An imported unassigned entry whose amount changed leaves the difference
// in a new unassigned entry right after it.
bool NeedsDifferenceEntry(const TBookEntryRec &stored, const TBookEntryRec &entry);
QString DifferenceEntryText(const TBookEntryRec &stored, const TBookEntryRec &entry);

// Writes the entry and its split rows in tx, with the difference entry
// when `difference`, the shift of that day's later entries and the
// renumbering of the journal; the new InternalDigits is stored with it.
// Nothing is committed here; a database error propagates as TDbError.
void WriteBookEntry(TTransaction &tx, const TBookEntryMode &mode, TBookEntryRec &entry, const TServicePaymentList &rows,
                    const TBookEntryRec &stored, bool difference, const std::vector<TBankAccountRec> &bankAccounts);
