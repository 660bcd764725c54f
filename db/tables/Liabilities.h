#pragma once
// Liabilities: invoices and other debts the association owes a partner.
// Single entry keeps them in Liabilities, double entry in DLiabilities,
// which adds the voucher type and the item of the voucher.

#include "db/Nulls.h"

#include <QString>
#include <cstdint>
#include <vector>

class TTransaction;

struct TLiabilityRec {
    int32_t LiabilityId = 0;
    int32_t VoucherTypeId = 0; // double entry: vtReceivedInvoice or vtOtherLiability; 0 in single entry
    int32_t PartnerId = 0;     // the creditor; -1 none
    QString InvoiceNr;         // 15, the creditor's number, also the variable symbol
    int32_t VoucherNr = 0;     // the association's document number
    TDateTime IssueDate = 0;
    TDateTime MaturityDate = 0;
    int32_t PurposeId = 0;    // double entry: the item of the voucher (DPurposes); 0 in single entry
    int32_t ServiceId = 0;    // -1 none
    TDateTime FromPeriod = 0; // first month invoiced; 0 none
    TDateTime ToPeriod = 0;   // last month invoiced; 0 none
    double Payment = 0;       // the amount owed
    double Amount = 0;        // the consumption invoiced; NullAmount none
    QString Description;      // 40
    double PaidAmount = 0;    // no column: the sum of the entries paying it, kept by the screens
};

using TLiabilityList = std::vector<TLiabilityRec>;

// By VoucherNr, then id.
void GetLiabilities(TLiabilityList *list);
// By VoucherTypeId, VoucherNr, then id.
void GetDLiabilities(TLiabilityList *list);
void InsertLiability(TTransaction *tx, TLiabilityRec &liability);
void InsertDLiability(TTransaction *tx, TLiabilityRec &liability);
void UpdateLiability(TTransaction *tx, const TLiabilityRec &liability);
void UpdateDLiability(TTransaction *tx, const TLiabilityRec &liability);
// The table of the open database's bookkeeping mode.
void DeleteLiability(TTransaction *tx, const TLiabilityRec &liability);
void UpdateLiabilityVoucherNr(TTransaction *tx, int32_t liabilityId, int32_t voucherNr);
