#pragma once
// The money journal of a year of the benchmarks: entries spread over the
// year and taken in turn by a bank account "Bežný účet", the cash desk and
// the internal vouchers, every fourth an expense, each split into two of
// the services "Služba 1" … and numbered as the journal numbers them (the
// year's two digits first). Stored in one unit of work in the opened test
// database of 2011.

#include "bench/support/BenchDatabase.h"
#include "bench/support/BenchHouse.h"
#include "bookkeeping/journal/BookEntriesTab.h"
#include "core/state/OpenedDatabase.h"
#include "db/FixedRows.h"
#include "db/Transaction.h"
#include "db/tables/BankAccounts.h"
#include "db/tables/BookEntries.h"
#include "tests/support/BankAccountRows.h"

#include <vector>

// Gives the number of entries stored.
inline int AddBenchJournalYear(int entries, int serviceCount)
{
    TTransaction tx;
    tx.StartTransaction();
    tx.KeepStatementsPrepared(true);
    std::vector<int32_t> services;
    for (int s = 1; s <= serviceCount; ++s)
        services.push_back(AddBenchService(tx, BenchService(1, QStringLiteral("Služba %1").arg(s), s)));
    TBankAccountRec bank = NewBankAccount(QStringLiteral("1234567890"), QStringLiteral("0900"),
                                          QStringLiteral("Bežný účet"), QStringLiteral("BU"));
    bank.InitialBalance = 5000;
    bank.AccountId = -1;
    InsertBankAccount(&tx, bank);
    LastBankAccountId = bank.BankAccountId;
    const int32_t accounts[] = {bank.BankAccountId, 0, -2};
    for (int i = 0; i < entries; ++i) {
        TBookEntryRec e;
        e.BookEntryId = -1;
        e.BankAccountId = accounts[i % 3];
        e.IsIncome = i % 4 != 0;
        e.EntryDate = EncodeDate(2011, 1 + (i * 12) / entries, 1 + i % 28);
        e.PurposeId = fpStatementPayment;
        e.PartnerId = e.OwnerId = e.LiabilityId = e.ReceivableId = -1;
        e.FromPeriod = e.EntryDate;
        e.Payment = 10 + i % 90;
        e.Description = QStringLiteral("Doklad %1").arg(i + 1);
        InsertBookEntry(&tx, e);
        UpdateBookEntryNumbers(&tx, e.BookEntryId, 110000 + i + 1, 0);
        for (int k = 0; k < 2; ++k)
            InsertServicePayment(&tx, {e.BookEntryId, services[(i + k * 7) % serviceCount], e.Payment / 2});
    }
    tx.Commit();
    return entries;
}

// The single-entry database of 2011 of the association "SVB Lipová" with
// the year's journal, and the journal tab made over it (not yet opened).
class TJournalBenchYear : public TBenchDatabase {
public:
    explicit TJournalBenchYear(int entries = 20000, int serviceCount = 20)
        : TBenchDatabase(Schema::SingleEntry, 2011, BenchAssociationName()),
          Entries(AddBenchJournalYear(entries, serviceCount))
    {
    }

    const int Entries; // stored before the tab is made
    TfrmBookEntries Tab;
};
