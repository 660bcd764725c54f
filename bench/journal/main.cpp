// Opens the money journal of 20,000 entries with 20 services: cash, bank
// and internal entries spread over the year, each split into two services.
// A round activates the tab (the lists read, the service columns rebuilt)
// and reloads it with the running balances, then lets the list paint.
// Run with QT_QPA_PLATFORM=offscreen; prints the milliseconds of each round
// and the best (limit 300 ms).

#include "bench/support/BenchDatabase.h"
#include "bench/support/BenchHouse.h"
#include "bench/support/BestOfRounds.h"
#include "bookkeeping/journal/BookEntriesTab.h"
#include "core/state/OpenedDatabase.h"
#include "core/state/OpenedYear.h"
#include "db/FixedRows.h"
#include "db/tables/BankAccounts.h"
#include "db/tables/BookEntries.h"
#include "tests/support/BankAccountRows.h"
#include "tests/support/TestDatabase.h"

#include <QApplication>

namespace {

constexpr int KEntries = 20000;
constexpr int KServices = 20;

} // namespace

// The journal keeps to its own limit, stricter than a screen's second.
constexpr double KJournalLimitMs = 300;

int main(int argc, char **argv)
{
    UseOffscreenPlatform();
    QApplication app(argc, argv);
    TBenchDatabase db(TTestDatabase::Schema::SingleEntry, 2011, BenchAssociationName());
    {
        TTransaction tx;
        tx.StartTransaction();
        tx.KeepStatementsPrepared(true);
        std::vector<int32_t> services;
        for (int s = 1; s <= KServices; ++s)
            services.push_back(AddBenchService(tx, BenchService(1, QStringLiteral("Služba %1").arg(s), s)));
        TBankAccountRec bank = NewBankAccount(QStringLiteral("1234567890"), QStringLiteral("0900"),
                                              QStringLiteral("Bežný účet"), QStringLiteral("BU"));
        bank.InitialBalance = 5000;
        bank.AccountId = -1;
        InsertBankAccount(&tx, bank);
        LastBankAccountId = bank.BankAccountId;
        const int32_t accounts[] = {bank.BankAccountId, 0, -2};
        for (int i = 0; i < KEntries; ++i) {
            TBookEntryRec e;
            e.BookEntryId = -1;
            e.BankAccountId = accounts[i % 3];
            e.IsIncome = i % 4 != 0;
            e.EntryDate = EncodeDate(2011, 1 + (i * 12) / KEntries, 1 + i % 28);
            e.PurposeId = fpStatementPayment;
            e.PartnerId = e.OwnerId = e.LiabilityId = e.ReceivableId = -1;
            e.FromPeriod = e.EntryDate;
            e.Payment = 10 + i % 90;
            e.Description = QStringLiteral("Doklad %1").arg(i + 1);
            InsertBookEntry(&tx, e);
            // Numbered as the journal numbers them (the year's two digits first).
            UpdateBookEntryNumbers(&tx, e.BookEntryId, 110000 + i + 1, 0);
            for (int k = 0; k < 2; ++k)
                InsertServicePayment(&tx, {e.BookEntryId, services[(i + k * 7) % KServices], e.Payment / 2});
        }
        tx.Commit();
    }
    TfrmBookEntries tab;
    tab.pnlForm->resize(1200, 700);
    tab.pnlForm->show();
    QApplication::processEvents();
    BestOfRounds(
        5, "opening", KJournalLimitMs, [] { QApplication::processEvents(); },
        [&] {
            tab.Activate();
            QApplication::processEvents(); // the list lays out and paints
            return QStringLiteral("%1 rows, %2 columns, cash balance %3")
                .arg(tab.vst->NodeCount())
                .arg(tab.Columns().size())
                .arg(FindBalance(tab.Balances, 0) ? FindBalance(tab.Balances, 0)->Balance : 0.0);
        });
    return BenchExitCode();
}
