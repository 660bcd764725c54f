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

// The wizard of a month over the large house, as this benchmark held it.
constexpr double KWizardLimitMs = 5000;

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
    BestOfRounds(
        3, "plans wizard, round", KWizardLimitMs, [] {},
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
    return BenchExitCode();
}
