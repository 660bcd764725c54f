#pragma once
// The database of the pairing tests: the book entry tests' house, where
// Novák (variable symbol 12345) pays 1 300 a month (teplo 1 000, výťah 200,
// fond opráv 100) and Kováčová (777) 50 (teplo 40, fond opráv 10); the
// unassigned bank entries, receivables and liabilities a test adds; the run
// of the pairing in one unit of work.

#include "bookkeeping/pairing/VoucherPairing.h"
#include "db/tables/Liabilities.h"
#include "db/tables/Owners.h"
#include "tests/bookkeeping/BookEntryFixture.h"

class TPairingTest : public TBookEntryTest {
protected:
    TOwnerRec Novak, Kovacova;
    int32_t NextVoucherNr = 10001;

    void SetUp() override
    {
        TBookEntryTest::SetUp();
        Novak = WithSymbol(Owners.Flat, QStringLiteral("12345"));
        Kovacova = WithSymbol(Owners.Garage, QStringLiteral("777"));
        AddPlan(Novak.OwnerId, EncodeDate(2011, 1, 1),
                {{Heating.ServiceId, 1000}, {Lift.ServiceId, 200}, {Fund.ServiceId, 100}});
        AddPlan(Kovacova.OwnerId, EncodeDate(2011, 1, 1), {{Heating.ServiceId, 40}, {Fund.ServiceId, 10}});
        Reload();
    }

    static TOwnerRec WithSymbol(TOwnerRec owner, const QString &symbol)
    {
        owner.VarSymbol = symbol;
        UpdateOwner(TCommitted(), owner);
        return owner;
    }

    // An imported bank entry: unassigned, its symbols in the description.
    TBookEntryRec Unassigned(TDateTime date, double payment, const QString &text, bool isIncome = true,
                             int32_t bankAccountId = 0)
    {
        return AddEntry(bankAccountId ? bankAccountId : Bank.BankAccountId, isIncome, date, NextVoucherNr++,
                        fpUnassigned, payment, text);
    }

    // A receivable (of the owner, or of the partner when ownerId is -1) with
    // one per-service amount, unless lines are given (empty: none).
    TReceivableRec AReceivable(int32_t ownerId, const QString &invoiceNr, int32_t voucherNr, double payment,
                               bool isStatement = false, std::vector<std::pair<int32_t, double>> lines = {{-2, 0}})
    {
        TReceivableRec r;
        r.ReceivableId = -1;
        r.PartnerId = ownerId == -1 ? Partner.PartnerId : -1;
        r.OwnerId = ownerId;
        r.InvoiceNr = invoiceNr;
        r.VoucherNr = voucherNr;
        r.IssueDate = r.MaturityDate = EncodeDate(2011, 2, 1);
        r.FromPeriod = EncodeDate(2011, 1, 1);
        r.ToPeriod = EncodeDate(2011, 1, 31);
        r.Payment = payment;
        r.Description = QStringLiteral("Pohľadávka ") + invoiceNr;
        r.IsStatement = isStatement;
        r.ReminderId = r.PenaltyId = -1;
        if (lines.size() == 1 && lines.front().first == -2)
            lines = {{Heating.ServiceId, payment}};
        TCommitted tx;
        InsertReceivable(tx, r);
        for (const auto &[serviceId, amount] : lines)
            InsertReceivablePayment(tx, {r.ReceivableId, serviceId, amount});
        return r;
    }

    TLiabilityRec ALiability(const QString &invoiceNr, int32_t voucherNr, double payment)
    {
        TLiabilityRec l;
        l.LiabilityId = -1;
        l.PartnerId = Partner.PartnerId;
        l.InvoiceNr = invoiceNr;
        l.VoucherNr = voucherNr;
        l.IssueDate = l.MaturityDate = EncodeDate(2011, 2, 1);
        l.ServiceId = Lift.ServiceId;
        l.FromPeriod = EncodeDate(2011, 1, 1);
        l.ToPeriod = EncodeDate(2011, 1, 31);
        l.Payment = payment;
        l.Amount = NullAmount;
        l.Description = QStringLiteral("Oprava výťahu");
        return Stored(InsertLiability, l);
    }

    void AMaturityRule(TDateTime from, bool inMonth)
    {
        TAdvPlanMaturityRec rule;
        rule.FromDate = from;
        rule.MaturityDay = 15;
        rule.InMonth = inMonth;
        InsertAdvPlanMaturity(TCommitted(), rule);
    }

    // One run committed, as after Yes.
    TPairingCounts Pair(int tolerance = 0)
    {
        Reload();
        TPairingLists lists;
        lists.Services = &Lists.Services;
        lists.BankAccounts = &BankAccounts;
        lists.Read(DbSettings.Bookkeeping());
        TTransaction tx;
        tx.StartTransaction();
        const TPairingCounts counts = TVoucherPairing(tx, lists, Entries, {tolerance}).Run();
        tx.Commit();
        Reload();
        return counts;
    }

    // The journal: sequence number, purpose, owner, receivable, liability,
    // payment, by SequenceNr.
    static QStringList Journal()
    {
        return Rows(QStringLiteral("select SequenceNr, PurposeId, coalesce(OwnerId, -1), coalesce(ReceivableId, -1), "
                                   "coalesce(LiabilityId, -1), Payment "
                                   "from BookEntries order by SequenceNr"));
    }
    // The splits of the entry: service and amount, by service.
    static QStringList SplitOf(int32_t bookEntryId)
    {
        return Rows(QStringLiteral("select ServiceId, Payment from ServicePayments where BookEntryId = %1 "
                                   "order by ServiceId")
                        .arg(bookEntryId));
    }
};
