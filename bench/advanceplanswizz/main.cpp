// Runs the advance plans wizard for April on the benchmark house of 1,000
// ownerships × 20 services (AdvanceBenchHouse.h): the snapshot of the
// inputs, the computation and check of every plan, the deletion of April's
// plans and the insertion of the plans with their lines, committed. Each
// round starts with April's plans in place, so the deletion has work to do.
// Prints the milliseconds of each round and the best.

#include "bench/support/AdvanceBenchHouse.h"
#include "bench/support/BenchDatabase.h"
#include "bench/support/BestOfRounds.h"
#include "core/state/OpenedDatabase.h"
#include "db/Transaction.h"
#include "services/AdvancePlansWizzRules.h"
#include "services/AdvanceSnapshot.h"
#include "tests/support/TestDatabase.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    TBenchDatabase db;
    AdvanceBench::BuildHouse();

    TAdvancePlansWizzInput input;
    input.Month = EncodeDate(2011, 4, 1);
    input.DeletePlans = true;
    input.Mode = amFromLastYear;
    input.IncreasePercent = 10;
    TAdvancePlansWizzLists lists;
    lists.Read();
    const qint64 best = BestOfRounds(
        3, "plans wizard, round", [] {},
        [&] {
            TAdvanceSnapshot snapshot;
            TTransaction tx;
            tx.StartTransaction();
            const TAdvancePlansWizzResult result = RunAdvancePlansWizz(tx, input, lists, snapshot);
            tx.Commit();
            return QStringLiteral("%1 plans%2")
                .arg(result.Created)
                .arg(result.Missing ? QStringLiteral(", stopped: ") + result.Missing->Text : QString());
        });
    std::printf("%s\n", best < 5000 ? "under 5 s" : "OVER 5 s");
    return 0;
}
