#pragma once
// The open database of the liabilities' tests, of either bookkeeping mode:
// partners, services, liabilities and the book entries that pay them,
// each written by a builder in a unit of work of its own; and the mode
// alone, without a database, for the rules of the list.

#include "core/state/DbSettings.h"
#include "db/tables/BookEntries.h"
#include "db/tables/Liabilities.h"
#include "db/tables/Partners.h"
#include "receivables/liabilities/LiabilityList.h"
#include "tests/support/AgendaFixture.h"
#include "tests/support/ServiceRows.h"
#include "tests/support/SmallHouse.h"

// The rules of the liabilities of the mode over records made by the tests.
class TLiabilityRulesTest : public TAgendaRulesTest {
public:
    const TDocumentKind &Mode() const { return LiabilityKindOf(DbSettings.Bookkeeping()); }
};

class TDLiabilityRulesTest : public TLiabilityRulesTest {
protected:
    TTestDatabase::Schema DbSchema() const override { return TTestDatabase::Schema::DoubleEntry; }
};

class TLiabilityTest : public TAgendaTest {
public:
    const TDocumentKind &Mode() const { return LiabilityKindOf(DbSettings.Bookkeeping()); }

    int32_t StorePartner(const QString &name)
    {
        TPartnerRec partner;
        partner.PartnerId = -1;
        partner.Name = name;
        InsertPartner(TCommitted(), partner);
        return partner.PartnerId;
    }

    // A liability of the partner issued that day; in double entry a
    // received invoice.
    static TLiabilityRec ALiability(int32_t partnerId, int32_t voucherNr, TDateTime issueDate, double payment,
                                    int32_t serviceId = -1)
    {
        TLiabilityRec l;
        l.LiabilityId = -1;
        l.VoucherTypeId = DbSettings.IsSingleEntry ? 0 : 7;
        l.PartnerId = partnerId;
        l.InvoiceNr = QString::number(voucherNr);
        l.VoucherNr = voucherNr;
        l.IssueDate = issueDate;
        l.MaturityDate = issueDate + 14;
        l.PurposeId = -1;
        l.ServiceId = serviceId;
        l.FromPeriod = EncodeDate(YearOf(issueDate), MonthOf(issueDate), 1);
        l.ToPeriod = NullDate;
        l.Payment = payment;
        l.Amount = NullAmount;
        l.Description = QStringLiteral("Faktúra");
        l.PaidAmount = NullAmount;
        return l;
    }
    TLiabilityRec StoreLiabilityRec(TLiabilityRec l)
    {
        TCommitted tx;
        InsertLiabilityOfKind(tx, l, Mode());
        return l;
    }

    // The liabilities of the table of the mode.
    TLiabilityList Stored() const
    {
        TLiabilityList list;
        ReadLiabilitiesOfKind(list, Mode());
        return list;
    }

    // A bank payment of the liability with one split of the service (none
    // for -1).
    static TBookEntryRec StorePayment(int32_t liabilityId, TDateTime date, double payment, int32_t serviceId,
                                      int32_t purposeId = 1)
    {
        TBookEntryRec e;
        e.BookEntryId = -1;
        e.BankAccountId = 0;
        e.VoucherTypeId = DbSettings.IsSingleEntry ? 0 : 4;
        e.EntryDate = date;
        e.VoucherNr = 1;
        e.PurposeId = purposeId;
        e.PartnerId = -1;
        e.OwnerId = -1;
        e.LiabilityId = liabilityId;
        e.ReceivableId = -1;
        e.Payment = payment;
        e.Description = QStringLiteral("Úhrada");
        TCommitted tx;
        if (DbSettings.IsSingleEntry)
            InsertBookEntry(tx, e);
        else
            InsertDBookEntry(tx, e);
        if (serviceId >= 0)
            InsertServicePayment(tx, {e.BookEntryId, serviceId, payment});
        return e;
    }
};

class TDLiabilityTest : public TLiabilityTest {
protected:
    TTestDatabase::Schema DbSchema() const override { return TTestDatabase::Schema::DoubleEntry; }
};
