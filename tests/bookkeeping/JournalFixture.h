#pragma once
// A database of the money journal's tests: entries and bank accounts
// stored one by one, the journal numbered as the tab reads it, and the
// stored numbers of each entry.

#include "bookkeeping/journal/JournalWriters.h"
#include "db/Transaction.h"
#include "tests/support/AgendaFixture.h"

#include <map>

class TJournalTest : public TAgendaTest {
protected:
    // A cash (0), internal (-2) or bank entry of purpose 3 dated date.
    int32_t Add(int32_t account, bool income, TDateTime date, double payment = 10,
                const QString &description = QString())
    {
        TBookEntryRec e;
        e.BookEntryId = NullId;
        e.BankAccountId = account;
        e.IsIncome = income;
        e.EntryDate = date;
        e.PurposeId = 3;
        e.PartnerId = e.OwnerId = e.LiabilityId = e.ReceivableId = NullId;
        e.FromPeriod = date;
        e.Payment = payment;
        e.Description = description;
        InsertBookEntry(TCommitted(), e);
        return e.BookEntryId;
    }
    int32_t AddBankAccount(const QString &name, const QString &tag, double initialBalance)
    {
        TBankAccountRec a;
        a.BankAccountId = NullId;
        a.AccountName = name;
        a.AccountTag = tag;
        a.AccountNr = QStringLiteral("1234567890");
        a.BankCode = QStringLiteral("0900");
        a.BankName = QStringLiteral("SLSP");
        a.City = QStringLiteral("Žilina");
        a.InitialBalance = initialBalance;
        a.Frequency = 30;
        a.AccountId = NullId;
        a.Sequence = 1;
        InsertBankAccount(TCommitted(), a);
        return a.BankAccountId;
    }
    std::vector<TBookEntryRec> Stored() const
    {
        std::vector<TBookEntryRec> entries;
        GetBookEntries(&entries);
        return entries;
    }
    std::vector<TBankAccountRec> Accounts() const
    {
        std::vector<TBankAccountRec> accounts;
        GetBankAccounts(&accounts);
        return accounts;
    }
    // The journal as the tab reads it: numbered by year and position, the
    // cash and internal vouchers numbered.
    void Renumber()
    {
        std::vector<TBookEntryRec> entries;
        TTransaction tx;
        ASSERT_TRUE(ReadJournalEntries(&tx, JournalReaders(TBookkeeping::SingleEntry), Accounts(), entries).Done);
    }
    // id -> {SequenceNr, VoucherNr}
    std::map<int32_t, std::pair<int32_t, int32_t>> Numbers() const
    {
        std::map<int32_t, std::pair<int32_t, int32_t>> numbers;
        for (const TBookEntryRec &e : Stored())
            numbers[e.BookEntryId] = {e.SequenceNr, e.VoucherNr};
        return numbers;
    }
};
