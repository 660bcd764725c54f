#pragma once
// The partners and the paying bank entries of the documents benchmarks
// (liabilities, receivables): what both fill alike.

#include "db/FixedRows.h"
#include "db/Nulls.h"
#include "db/Transaction.h"
#include "db/tables/BookEntries.h"
#include "db/tables/Partners.h"

#include <QString>
#include <vector>

// count partners named prefix + their number; gives their ids in order.
inline std::vector<int32_t> AddBenchPartners(TTransaction *tx, int count, const QString &prefix)
{
    std::vector<int32_t> ids;
    for (int p = 0; p < count; ++p) {
        TPartnerRec partner;
        partner.PartnerId = -1;
        partner.Name = prefix + QString::number(p);
        InsertPartner(tx, partner);
        ids.push_back(partner.PartnerId);
    }
    return ids;
}

// A cash entry of the partner that pays a document; the caller links it to
// the liability or the receivable.
inline TBookEntryRec BenchPayment(TDateTime date, int32_t voucherNr, int32_t partnerId, double payment)
{
    TBookEntryRec e;
    e.BookEntryId = -1;
    e.BankAccountId = 0;
    e.EntryDate = date;
    e.VoucherNr = voucherNr;
    e.PurposeId = fpUnassigned;
    e.PartnerId = partnerId;
    e.OwnerId = -1;
    e.LiabilityId = -1;
    e.ReceivableId = -1;
    e.Payment = payment;
    e.Description = QStringLiteral("Úhrada");
    return e;
}
