#pragma once
// Receivables: invoices and other claims the association issues to a
// partner or an owner (among them the underpayments of statements, the fees
// of reminders and the penalties of penalty notices), and their splits into
// services. Single entry keeps them in Receivables and ReceivablePayments,
// double entry in DReceivables (with the voucher type and the item of the
// voucher) and DReceivablePayments.

#include "db/Nulls.h"

#include <QString>
#include <cstdint>
#include <vector>

class TTransaction;
struct TServicePaymentRec;

struct TReceivableRec {
    int32_t ReceivableId = 0;
    int32_t VoucherTypeId = 0; // double entry: vtIssuedInvoice or vtOtherReceivable; 0 in single entry
    int32_t PartnerId = 0;     // the debtor when a partner; -1 otherwise
    int32_t OwnerId = 0;       // the debtor when an owner; -1 otherwise
    QString InvoiceNr;         // 15, the variable symbol
    int32_t VoucherNr = 0;     // document number
    TDateTime IssueDate = 0;
    TDateTime MaturityDate = 0;
    int32_t PurposeId = 0; // double entry: the item of the voucher; 0 in single entry
    TDateTime FromPeriod = 0;
    TDateTime ToPeriod = 0;     // 0 none (one month)
    double Payment = 0;         // the amount claimed
    QString Description;        // 40
    bool IsStatement = false;   // arises from an owner's statement: split into services
    bool IsPenalizable = false; // late payment is penalized
    bool IsPenaltyStop = false; // penalization stopped
    int32_t ReminderId = 0;     // the reminder whose fee this is; -1 otherwise
    int32_t PenaltyId = 0;      // the penalty notice whose penalty this is; -1 otherwise
    double PaidAmount = 0;      // no column: the sum of the entries paying it, kept by the screens
};

using TReceivableList = std::vector<TReceivableRec>;

// By VoucherNr, then id.
void GetReceivables(TReceivableList *list);
void GetReceivablesTx(TTransaction *tx, TReceivableList *list);
// By VoucherTypeId, VoucherNr, then id.
void GetDReceivables(TReceivableList *list);
void GetDReceivablesTx(TTransaction *tx, TReceivableList *list);
void InsertReceivable(TTransaction *tx, TReceivableRec &receivable);
void InsertDReceivable(TTransaction *tx, TReceivableRec &receivable);
void UpdateReceivable(TTransaction *tx, const TReceivableRec &receivable);
void UpdateDReceivable(TTransaction *tx, const TReceivableRec &receivable);

// These follow the open database's bookkeeping mode.
void DeleteReceivable(TTransaction *tx, const TReceivableRec &receivable);
void UpdateReceivableVoucherNr(TTransaction *tx, int32_t receivableId, int32_t voucherNr);
void UpdateReceivablePenalizable(TTransaction *tx, int32_t receivableId, bool isPenalizable);
void UpdateReceivablePenaltyStop(TTransaction *tx, int32_t receivableId, bool isPenaltyStop);
void UpdateReceivableReminder(TTransaction *tx, int32_t receivableId, int32_t reminderId);

// The splits of one receivable (DocumentId is the ReceivableId), in no order.
void GetReceivablePayments(int32_t receivableId, std::vector<TServicePaymentRec> *list);
// Every receivable's, by receivable and service (a run over many receivables).
void GetAllReceivablePayments(std::vector<TServicePaymentRec> *list);
void InsertReceivablePayment(TTransaction *tx, const TServicePaymentRec &split);
// Every split of the receivable.
void DeleteReceivablePayments(TTransaction *tx, const TReceivableRec &receivable);
