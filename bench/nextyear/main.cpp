// The transition to the next year of the house of 1,000 flats (10
// entrances of 100) with a year of entries: every owner's 12 monthly
// advances, each split into three services, the repair fund with an
// initial balance, and every owner's statement with a difference (arrears
// and overpayments in turn), which the transition carries as statement
// receivables. The year is closed first (untimed); each round makes
// the next year's file anew. Prints the milliseconds of each round.

#include "bench/support/BenchDatabase.h"
#include "bench/support/BenchHouse.h"
#include "bench/support/BestOfRounds.h"
#include "core/base/Rounding.h"
#include "core/state/DbSettings.h"
#include "db/tables/BookEntries.h"
#include "db/tables/Statements.h"
#include "statements/closing/YearClosing.h"
#include "statements/nextyear/NextYearRun.h"

#include <QCoreApplication>
#include <QFile>

namespace {

constexpr int KNextYearBenchEntrances = 10;
constexpr int KNextYearBenchFlats = 100;

void AddBenchYear()
{
    TTransaction tx;
    tx.StartTransaction();
    tx.KeepStatementsPrepared(true);
    TServiceRec fund = BenchService(2, QStringLiteral("Fond opráv"), 1);
    fund.InitialBalance = 250000;
    const int32_t services[3] = {AddBenchService(tx, BenchService(1, QStringLiteral("Výťah"), 1)),
                                 AddBenchService(tx, BenchService(1, QStringLiteral("Voda"), 2)),
                                 AddBenchService(tx, fund)};
    const double prices[3] = {8.5, 21.3, 40};
    AddBenchRooms(tx, KNextYearBenchEntrances, KNextYearBenchFlats, [&](int, int, const TRoomRec &room) {
        const TOwnerRec owner = AddBenchOwner(tx, room, QStringLiteral("Horváth"));
        for (int month = 1; month <= 12; ++month) {
            const TBookEntryRec e = AddBenchAdvancePayment(tx, owner.OwnerId, EncodeDate(2011, month, 15), 1,
                                                           prices[0] + prices[1] + prices[2]);
            for (int s = 0; s < 3; ++s)
                InsertServicePayment(&tx, {e.BookEntryId, services[s], prices[s]});
        }
        const double costs[3] = {prices[0] * 12 + 4.31, prices[1] * 12 - 9.17 * (owner.OwnerId % 3), prices[2] * 12};
        TStatementRec statement;
        statement.OwnerId = owner.OwnerId;
        statement.Difference = -(costs[0] + costs[1] + costs[2] - 12 * (prices[0] + prices[1] + prices[2]));
        statement.Difference = RoundAmount(0, statement.Difference);
        InsertStatement(&tx, statement);
        for (int s = 0; s < 3; ++s)
            InsertServiceStatement(&tx, {statement.StatementId, services[s], prices[s] * 12, 0, costs[s]});
    });
    tx.Commit();
    DbSettings.CostDiffServiceId = services[2];
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    TBenchDatabase db(TTestDatabase::Schema::SingleEntry, 2011);
    AddBenchYear();
    TServiceList services;
    GetServices(&services);
    if (!RunYearClosing(DbSettings.Bookkeeping(), services).Committed)
        return 1;
    db.Dm().SetSysBoolean(QStringLiteral("IsClosedYear"), true);
    const QString next = OpenedNextYearTarget().Path;
    BestOfRounds(
        3, "next year", KYearRunLimitMs, [&] { QFile::remove(next); },
        [&] {
            const TNextYearResult result = RunNextYear(DbSettings.Bookkeeping());
            return result.Done ? QStringLiteral("%1 bytes, %2 statement receivables")
                                     .arg(QFile(result.Path).size())
                                     .arg(result.StatementReceivables)
                               : result.ErrorText;
        });
    return BenchExitCode();
}
