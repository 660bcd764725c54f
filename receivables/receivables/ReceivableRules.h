#pragma once
// The rules of a receivable as its dialog edits it, for both bookkeeping
// modes: what the form proposes (numbers, the prefill of a new receivable by
// an earlier one of the same day, the period of a statement receivable and
// its description), the period check of the two month pickers, the checks on
// OK in their order, the writer of the receivable with its per-service rows,
// and the rewrite of the book entries that pay an edited receivable. No
// widgets; the writers take the caller's unit of work.
//
// A statement receivable ("Vyúčtovanie") is, in single entry, the service
// choice 0 and, in double entry, the accounting item fpStatementReceivable;
// its amount is the total of its breakdown by services.

#include "core/base/FieldRef.h"
#include "db/tables/BookEntries.h"
#include "db/tables/Owners.h"
#include "db/tables/Partners.h"
#include "db/tables/Persons.h"
#include "db/tables/Purposes.h"
#include "db/tables/Receivables.h"
#include "db/tables/Rooms.h"
#include "db/tables/Services.h"
#include "receivables/documents/DocumentKind.h"
#include "services/PaymentSplitLines.h"

#include <QString>
#include <vector>

class TTransaction;

// The statement choice of the service combo (single entry); in double entry
// statement receivables are booked to fpStatementReceivable.
inline constexpr int32_t KStatementServiceId = 0;
inline const QString KStatementItemName = QStringLiteral("Vyúčtovanie");

// What the dialog reads from the receivables tab and from the database.
struct TReceivableLists {
    TReceivableList Receivables;               // the tab's, in its order (numbering and prefill)
    std::vector<TBookEntryRec> PaymentEntries; // the entries that pay receivables, by entry date
    std::vector<TPartnerRec> Partners;
    std::vector<TRoomRec> Rooms;
    std::vector<TOwnerRec> Owners;
    std::vector<TPersonRec> Persons;
    TServiceList Services;                        // by group, then sequence
    std::vector<TPurposeRec> Purposes;            // double entry: the accounting items
    std::vector<TPurposeServiceRec> PurposeLinks; // double entry: the services of an item
};

// Reads every list of the kind from the database (the tab hands in its own).
TReceivableLists LoadReceivableLists(const TDocumentKind &kind);

// What the form shows, as values.
struct TReceivableForm {
    const TDocumentKind *Kind = &SingleEntryReceivables();
    int32_t ReceivableId = -1;
    int32_t VoucherTypeId = 0;
    bool IsOwner = true; // "Vlastník" chosen, else "Partner"
    int32_t PartnerId = -1;
    int32_t OwnerId = -1;
    QString InvoiceNr;
    int32_t VoucherNr = 0;
    TDateTime IssueDate = NullDate;
    TDateTime MaturityDate = NullDate;
    int32_t PurposeId = -1; // double entry: the accounting item; -1 none
    int32_t ServiceId = -1; // -1 none; single entry 0 the statement
    bool ServiceEnabled = true;
    TDateTime FromMonth = NullDate; // first day of the month
    bool HasToMonth = false;
    TDateTime ToMonth = NullDate; // the 28th of the month while HasToMonth
    QString AmountText;
    QString Description;
    TServicePaymentList Rows; // the per-service rows
};

// Fields that no member names: the statement year (focus on the issue date,
// caption of the period) and the breakdown (focus on its button, caption of
// the amount).
inline constexpr char KReceivableStatementYearField[] = "ReceivableStatementYear";
inline constexpr char KReceivableBreakdownField[] = "ReceivableBreakdown";

bool IsStatementChoice(const TReceivableForm &form);
// The form of a stored or new record, its rows and the kind.
TReceivableForm FormOfReceivable(const TDocumentKind &kind, const TReceivableRec &rec, const TServicePaymentList &rows);

// An item of the service or accounting-item combo.
struct TReceivableItem {
    int32_t Id = -1;
    QString Name;
};
using TReceivableItems = std::vector<TReceivableItem>;

// Whether an owner's receivable may be a statement: an existing or copied
// one, or any one in the first year.
bool OffersStatement(const TReceivableForm &form);
// Single entry: the services of groups 2 and 3 by name, then "Vyúčtovanie"
// (0) when offered. Double entry: the services linked to the chosen item.
TReceivableItems ServiceItems(const TReceivableForm &form, const TReceivableLists &lists);
// Double entry: the items of the receivable's voucher type other than 1 by
// name, then "Vyúčtovanie" (6) for type 10 when offered.
TReceivableItems AccountingItems(const TReceivableForm &form, const TReceivableLists &lists);

// The document number of the form by the mode's numbering (may widen
// ReceivDigits); an owner's receivable never shares a number.
int32_t NextReceivableNumber(const TReceivableForm &form, const TReceivableLists &lists);
// The shown number: "VF11-01", in double entry "VF" or "PH" by the type.
QString ReceivableFormNumberText(const TReceivableForm &form);

// A new or copied receivable takes from the first receivable of the tab with
// the same partner (owner) and issue date its invoice number (partners
// only), maturity, number and period; without one it gets an empty invoice
// number (partners), a maturity 14 days on, a new number and the month a
// new document is for (ProposedDocumentMonth: the month before the issue
// month, as a liability's).
void PrefillReceivable(TReceivableForm &form, const TReceivableLists &lists);

// The statement choice fixes the period (the whole year before the issue
// date's) and proposes the description; another choice sets the month a new
// document is for (ProposedDocumentMonth) for a new or copied receivable.
// descriptionTyped keeps a typed description of an ordinary receivable.
void ApplyServiceChoice(TReceivableForm &form, const TReceivableLists &lists, bool descriptionTyped);
// The name of the chosen service, or the statement title of the amount and
// the period's year.
QString ProposedReceivableDescription(const TReceivableForm &form, const TReceivableLists &lists);

// Whether the period's end can be ticked: the from month is not December.
bool ReceivablePeriodCanEnd(const TReceivableForm &form);
// The to month inside the from month's year and after the from month; the
// box cleared when nothing is left. Gives ReceivablePeriodCanEnd.
bool CheckReceivablePeriod(TReceivableForm &form);
// The box ticked: December for a January from month, else the next month.
void TickReceivableToMonth(TReceivableForm &form);

// The checks on OK in their order; the first refusal.
TCheckResult CheckReceivable(const TReceivableForm &form, const TReceivableLists &lists);

// The record the form stores: the fields of the form over rec.
TReceivableRec ReceivableOfForm(const TReceivableForm &form, const TReceivableRec &rec);
// The rows the receivable stores: the statement's non-zero rows, else one
// row of the chosen service with the whole amount (amounts to the cent).
TServicePaymentList StoredReceivableRows(const TReceivableForm &form, const TReceivableRec &rec);
// Inserts or updates the receivable (a new id into rec) and replaces its rows.
void WriteReceivable(TTransaction *tx, const TDocumentKind &kind, TReceivableRec &rec, const TServicePaymentList &rows);

// What the rewrite of the paying entries did.
enum class TPropagation { Done, Unplaceable };
inline const QString KUnplaceablePaymentText =
    QStringLiteral("Skontrolujte si všetky úhrady tejto pohľadávky na bankovom účte:    \r\n\n"
                   "Suma sa nedá automaticky rozčleniť do služieb,\r\npatriacich k tomuto bankovému účtu.   ");

// Rewrites every entry that pays the saved receivable (read again by its id)
// with its counterparty, period, description and purpose, and its service
// split: a statement's payments distributed over its balances in entry
// order, each over what the earlier ones left. A payment that cannot be
// placed is found before anything is written: nothing is, and Unplaceable
// comes back. serviceId is the receivable's chosen service.
TPropagation PropagateToBookEntries(TTransaction *tx, const TDocumentKind &kind, const TReceivableRec &rec,
                                    int32_t serviceId, const TReceivableLists &lists);
