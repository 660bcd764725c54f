// Pairs 2,000 unassigned bank entries of March against 1,000 ownerships
// with January's plan of 10 services and 500 open receivables of owners:
// 1,000 entries pay an advance, 500 a receivable, 500 find nothing. Reads
// the lists and pairs every entry in one unit of work up to the point where
// the user is asked (then rolled back). Prints the milliseconds of the best
// and the median of 3 runs.

#include "bench/support/BenchDatabase.h"
#include "bench/support/BenchLimit.h"
#include "bookkeeping/bookentry/BookEntryLists.h"
#include "bookkeeping/pairing/VoucherPairing.h"
#include "core/state/DbSettings.h"
#include "core/state/OpenedDatabase.h"
#include "core/state/OpenedYear.h"
#include "db/FixedRows.h"
#include "db/Transaction.h"
#include "db/tables/AdvancePlans.h"
#include "db/tables/BankAccounts.h"
#include "db/tables/BookEntries.h"
#include "db/tables/Receivables.h"
#include "db/tables/Services.h"
#include "tests/support/BankAccountRows.h"
#include "tests/support/TestDatabase.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// The house is written once in a committed transaction, and each timed round then reads the
// pairing lists and runs TVoucherPairing over the same 2,000 entries. Amounts and VS numbers keep
// the three kinds of entry apart: advances start at 105, receivables lie between 20 and 28, and
// the rest pay 7. Every round has its own transaction and ends in a rollback, so the next one
// starts from unassigned entries again. The sizes in the printed lines are fixed text and have to
// be changed together with these constants.
constexpr int KServices = 10;
constexpr int KOwners = 1000;
constexpr int KReceivables = 500;
constexpr int KUnmatched = 500;

// Rows go in by dependence: the bank account before the entries that name it, each plan before its
// lines, each receivable before its payment, because the later rows take the id from the record
// just inserted.
int32_t FillHouse(TTestDatabase &db)
{
    for (int s = 1; s <= KServices; ++s)
        db.Exec(QStringLiteral("insert into Services (ServiceId, ServiceGroupId, Name, IsAllocable, FromDate, "
                               "Sequence) values (%1, %2, 'Služba %1', 1, '1.1.2000', %1)")
                    .arg(s)
                    .arg(s <= 8 ? 1 : 2));
    AddBenchOwnersOfOneEntrance(db, KOwners, true);
    TBankAccountRec bank = NewBankAccount(QStringLiteral("123456"), QStringLiteral("0900"),
                                          QStringLiteral("Bežný účet"), QStringLiteral("BU"));
    TTransaction tx;
    tx.StartTransaction();
    InsertBankAccount(&tx, bank);
    for (int o = 1; o <= KOwners; ++o) {
        TAdvancePlanRec plan;
        plan.OwnerId = o;
        plan.FromDate = EncodeDate(2011, 1, 1);
        plan.Payment = 0;
        // The plan row holds the sum of its lines and each line holds the plan's id, so the lines
        // wait here until the sum is known and the plan is inserted.
        std::vector<TServiceAdvanceRec> lines;
        for (int s = 1; s <= KServices; ++s) {
            TServiceAdvanceRec line;
            line.ServiceId = s;
            // For owner 1 this runs from 6.5 for service 1 to 15.5 for service 10, 110 in all.
            // Over all owners the sum is 105 + 5 * (o % 50), so from 105 to 350.
            line.Price = line.Payment = 5.0 + s + (o % 50) * 0.5;
            line.EstimatedAmount = 1;
            plan.Payment += line.Payment;
            lines.push_back(line);
        }
        InsertAdvancePlan(&tx, plan);
        for (TServiceAdvanceRec &line : lines) {
            line.AdvancePlanId = plan.AdvancePlanId;
            InsertServiceAdvance(&tx, line);
        }
    }
    for (int r = 1; r <= KReceivables; ++r) {
        TReceivableRec rec;
        rec.ReceivableId = -1;
        rec.PartnerId = -1;
        rec.OwnerId = r;
        // Numbers 900001 to 900500, repeated as the VS number of the entries that pay these
        // receivables.
        rec.InvoiceNr = QString::number(900000 + r);
        rec.VoucherNr = 110000 + r;
        rec.IssueDate = rec.MaturityDate = EncodeDate(2011, 2, 1);
        rec.FromPeriod = EncodeDate(2011, 1, 1);
        rec.ToPeriod = EncodeDate(2011, 1, 31);
        rec.Payment = 20 + r % 9;
        rec.Description = QStringLiteral("Poplatok");
        rec.ReminderId = rec.PenaltyId = -1;
        InsertReceivable(&tx, rec);
        InsertReceivablePayment(&tx, {rec.ReceivableId, 1, rec.Payment});
    }
    // Leaves the entry without owner, partner or receivable, so only its text, amount and dates
    // tell what it pays. The lambda reads the id from bank when called, so the account must be
    // inserted by then.
    auto addEntry = [&](int day, double payment, const QString &text) {
        TBookEntryRec e;
        e.BookEntryId = -1;
        e.BankAccountId = bank.BankAccountId;
        e.IsIncome = true;
        e.EntryDate = EncodeDate(2011, 3, day);
        e.VoucherNr = 30001;
        e.PurposeId = fpUnassigned;
        e.PartnerId = e.OwnerId = e.LiabilityId = e.ReceivableId = -1;
        e.FromPeriod = EncodeDate(2011, 3, 1);
        e.Payment = payment;
        e.Description = text;
        InsertBookEntry(&tx, e);
    };
    for (int o = 1; o <= KOwners; ++o) {
        // The same sum as the plan's Payment. All its terms are multiples of 0.5, which a double
        // holds exactly, so the two amounts are equal to the last bit.
        double payment = 0;
        for (int s = 1; s <= KServices; ++s)
            payment += 5.0 + s + (o % 50) * 0.5;
        // The owner's number is padded to ten digits: owner 7 pays with VS:0000000007 on 8 March.
        // The remainder by 28 spreads the entries over days 1 to 28.
        addEntry(1 + o % 28, payment, QStringLiteral("HORVATH  VS:%1  ŠS:").arg(o, 10, 10, QLatin1Char('0')));
    }
    // Amount and number both repeat those of the receivable: r = 10 pays 21 with VS:900010.
    for (int r = 1; r <= KReceivables; ++r)
        addEntry(1 + r % 28, 20 + r % 9, QStringLiteral("VS:%1").arg(900000 + r));
    // 7 is no plan's sum and no receivable's amount, and 700001 to 700500 are no invoice numbers.
    for (int u = 1; u <= KUnmatched; ++u)
        addEntry(1 + u % 28, 7, QStringLiteral("VS:%1").arg(700000 + u));
    tx.Commit();
    return bank.BankAccountId;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    TBenchDatabase db;
    FillHouse(db);
    TServiceList services;
    GetServices(&services);
    std::vector<TBankAccountRec> bankAccounts;
    GetBankAccounts(&bankAccounts);
    std::vector<double> times;
    TPairingCounts counts;
    for (int round = 0; round < 3; ++round) {
        // Read again for each round and before the timer starts, so loading the entries isn't part
        // of the measured time.
        std::vector<TBookEntryRec> entries;
        GetBookEntries(&entries);
        QElapsedTimer timer;
        timer.start();
        TPairingLists lists;
        lists.Services = &services;
        lists.BankAccounts = &bankAccounts;
        lists.Read(DbSettings.Bookkeeping());
        TTransaction tx;
        tx.StartTransaction();
        tx.KeepStatementsPrepared(true);
        counts = TVoucherPairing(tx, lists, entries, {10}).Run();
        times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        // Undone after the time is taken; without it the second round would meet entries that are
        // already paired.
        tx.Rollback();
    }
    // Sorted, the first time is the best and, of three, the one at index 1 is the median.
    std::sort(times.begin(), times.end());
    std::printf("2000 entries, 1000 ownerships, 500 receivables: best %.0f ms, median %.0f ms "
                "(paired %d: %d advances, %d receivables; not paired %d)\n",
                times.front(), times[times.size() / 2], counts.Paired, counts.Advances, counts.Receivables(),
                counts.NotPaired);
    PrintAgainstLimit("pairing of 2000 entries, best", times.front(), KYearRunLimitMs);
    return BenchExitCode();
}
