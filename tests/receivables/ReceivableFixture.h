#pragma once
// The receivables of the year 2011 in either bookkeeping mode: their
// settings without a database (TReceivableRulesTest), or a database with
// the small house's two ownerships, a partner, three services (Teplo of
// group 1, Fond opráv of group 2, Správa of group 3) and helpers that store
// receivables and the entries that pay them, for the receivable dialogs'
// tests (TReceivableFixture).

#include "db/FixedRows.h"
#include "db/tables/Accounts.h"
#include "db/tables/Purposes.h"
#include "receivables/receivables/ReceivableRules.h"

#include "db/Transaction.h"
#include "tests/support/AgendaFixture.h"
#include "tests/support/CoreFixtures.h"
#include "tests/support/Dates.h"
#include "tests/support/QueryRows.h"
#include "tests/support/ServiceRows.h"

#include "db/SqlQuery.h"

#include <QSqlRecord>
#include <QStringList>

// The settings of the receivables of Kind's mode over TBase, a fixture with
// a database (TAgendaTest) or without one (TAgendaRulesTest).
template <class TBase> class TReceivableModeTest : public TBase {
protected:
    const TDocumentKind *Kind = &SingleEntryReceivables();
    TOwnerRec Novak, Kovacova; // stored where there is a database

    bool Double() const { return Kind == &DoubleEntryReceivables(); }
    TTestDatabase::Schema DbSchema() const override
    {
        return Double() ? TTestDatabase::Schema::DoubleEntry : TTestDatabase::Schema::SingleEntry;
    }

    void SetUp() override
    {
        TBase::SetUp();
        DbSettings.IsFirstYear = false;
        DbSettings.ReceivDigits = 2;
    }
    void TearDown() override
    {
        DbSettings.IsFirstYear = true;
        TBase::TearDown();
    }

    TReceivableRec OwnerReceivable(int32_t voucherNr, TDateTime issue, double amount, bool statement) const
    {
        TReceivableRec r;
        r.ReceivableId = -1;
        r.VoucherTypeId = Double() ? 10 : 0;
        r.PartnerId = -1;
        r.OwnerId = Novak.OwnerId;
        r.InvoiceNr = QStringLiteral("1001");
        r.VoucherNr = voucherNr;
        r.IssueDate = issue;
        r.MaturityDate = issue + 14;
        r.PurposeId = Double() ? (statement ? fpStatementReceivable : 1) : 0;
        r.FromPeriod = statement ? D(YearOf(issue) - 1, 1, 1) : D(YearOf(issue), MonthOf(issue), 1);
        r.ToPeriod = statement ? D(YearOf(issue) - 1, 12, 31) : NullDate;
        r.Payment = amount;
        r.Description = statement ? QStringLiteral("Nedoplatok 2010") : QStringLiteral("Správa");
        r.IsStatement = statement;
        r.IsPenalizable = true;
        r.ReminderId = -1;
        r.PenaltyId = -1;
        return r;
    }
};

class TReceivableFixture : public TReceivableModeTest<TAgendaTest> {
protected:
    TServiceRec Heat, Fund, Admin;
    TPartnerRec Partner;

    void SetUp() override
    {
        TReceivableModeTest::SetUp();
        const TSmallHouse house;
        const auto owners = house.AddOwners();
        Novak = owners.Flat;
        Kovacova = owners.Garage;
        Heat = AService(1, QStringLiteral("Teplo"), 1);
        Fund = AService(2, QStringLiteral("Fond opráv"), 1);
        Admin = AService(3, QStringLiteral("Správa"), 1);
        Partner.PartnerId = -1;
        Partner.Name = QStringLiteral("Teplárne, a.s.");
        InsertPartner(TCommitted(), Partner);
    }

    TReceivableLists Lists() const { return LoadReceivableLists(*Kind); }

    // In double entry, a stored item of the issued invoices for the
    // administration service; -1 in single entry, which has no items.
    int32_t StoreInvoiceItem()
    {
        if (!Double())
            return -1;
        TPurposeRec item;
        item.PurposeId = -1;
        item.VoucherTypeId = vtIssuedInvoice;
        item.Name = QStringLiteral("Fakturácia správy");
        item.Sequence = 1;
        InsertDPurpose(TCommitted(), item);
        TPurposeServiceRec link{-1, item.PurposeId, Admin.ServiceId, -1};
        InsertPurposeService(TCommitted(), link);
        return item.PurposeId;
    }

    // A stored receivable with its rows (service, amount).
    TReceivableRec StoreReceivable(TReceivableRec rec, const TServicePaymentList &rows)
    {
        TCommitted tx;
        WriteReceivable(tx, *Kind, rec, rows);
        return rec;
    }
    // An income entry of the cash desk (0) or a bank account paying the receivable.
    TBookEntryRec PayingEntry(int32_t receivableId, int32_t bankAccountId, TDateTime date, double amount,
                              const TServicePaymentList &splits = {})
    {
        TBookEntryRec e;
        e.BankAccountId = bankAccountId;
        e.VoucherTypeId = Double() ? (bankAccountId > 0 ? 1 : 3) : 0;
        e.IsIncome = true;
        e.EntryDate = date;
        e.VoucherNr = 1;
        e.PurposeId = 1;
        e.PartnerId = -1;
        e.OwnerId = -1;
        e.FromPeriod = D(2011, 1, 1);
        e.LiabilityId = -1;
        e.ReceivableId = receivableId;
        e.Payment = amount;
        e.Description = QStringLiteral("platba");
        TCommitted tx;
        if (Double())
            InsertDBookEntry(tx, e);
        else
            InsertBookEntry(tx, e);
        for (TServicePaymentRec s : splits) {
            s.DocumentId = e.BookEntryId;
            InsertServicePayment(tx, s);
        }
        return e;
    }

    // A query's rows: the columns joined by "|" (NULL empty), the rows by ";".
    static QString Rows(const QString &sql)
    {
        return QueryRows(sql,
                         [](TSqlQuery &q, int i) { return q.IsNull(i) ? QString() : q.Value(i).toString().trimmed(); })
            .join(QLatin1Char(';'));
    }
    QString Table(const char *single) const
    {
        return Double() ? QStringLiteral("D") + QString::fromUtf8(single) : QString::fromUtf8(single);
    }
};

// The fixture run once per bookkeeping mode: TBase is TReceivableFixture,
// or the mode's settings alone for the rules that read no database.
template <class TBase>
class TReceivableKindOf : public TBase, public ::testing::WithParamInterface<const TDocumentKind *> {
protected:
    void SetUp() override
    {
        this->Kind = this->GetParam();
        TBase::SetUp();
    }
};
using TReceivableKindTest = TReceivableKindOf<TReceivableFixture>;
using TReceivableKindRulesTest = TReceivableKindOf<TReceivableModeTest<TAgendaRulesTest>>;

inline std::string ReceivableKindName(const ::testing::TestParamInfo<const TDocumentKind *> &info)
{
    return info.param == &SingleEntryReceivables() ? "SingleEntry" : "DoubleEntry";
}
