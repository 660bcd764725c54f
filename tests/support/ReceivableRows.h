#pragma once
// An owner's receivable of either bookkeeping mode as the penalization's
// tests store it: penalizable, for the month of its issue, without a
// partner, reminder or penalty; in double entry of the voucher type 10.

#include "db/Bookkeeping.h"
#include "db/Nulls.h"
#include "db/Transaction.h"
#include "db/tables/Receivables.h"

#include <QString>

inline TReceivableRec AnOwnersReceivable(TBookkeeping mode, int32_t ownerId, int32_t voucherNr,
                                         const QString &invoiceNr, TDateTime issue, TDateTime maturity, double payment,
                                         int32_t doubleEntryPurposeId = NullId)
{
    const bool single = mode == TBookkeeping::SingleEntry;
    TReceivableRec r;
    r.ReceivableId = NullId;
    r.VoucherTypeId = single ? 0 : 10;
    r.PurposeId = single ? 0 : doubleEntryPurposeId;
    r.PartnerId = NullId;
    r.OwnerId = ownerId;
    r.InvoiceNr = invoiceNr;
    r.VoucherNr = voucherNr;
    r.IssueDate = issue;
    r.MaturityDate = maturity;
    r.FromPeriod = EncodeDate(YearOf(issue), MonthOf(issue), 1);
    r.Payment = payment;
    r.Description = QStringLiteral("Vyúčtovanie");
    r.IsPenalizable = true;
    r.ReminderId = r.PenaltyId = NullId;
    return r;
}

// Stores the receivable in the table of its mode.
inline void InsertReceivableOfMode(TTransaction *tx, TBookkeeping mode, TReceivableRec &receivable)
{
    if (mode == TBookkeeping::SingleEntry)
        InsertReceivable(tx, receivable);
    else
        InsertDReceivable(tx, receivable);
}
