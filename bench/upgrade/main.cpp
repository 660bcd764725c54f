// Time to upgrade the old fixtures to the current version through the
// working copy (the figure to hold: version 3 to 21 under 10 s).

#include "bench/support/BenchLimit.h"
#include "db/DBGlobal.h"
#include "db/DbError.h"
#include "db/schema/NewDatabase.h"
#include "db/upgrade/UpgradeDriver.h"
#include "db/upgrade/UpgradeSteps.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>

// Holds for each fixture by itself, not for their sum.
constexpr double KUpgradeLimitMs = 10000;

// Makes each fixture as a new file, times only its upgrade and turns the results into the exit
// code.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    TdmDBGlobal dm;
    // The global pointer leads to this local object, so it is cleared again before dm goes out of
    // scope.
    dmDBGlobal = &dm;
    struct TKind {
        const char *Name;
        TBookkeeping Mode;
        TNewDbFixture Fixture;
    };
    const TKind kinds[] = {{"fixture v3", TBookkeeping::SingleEntry, TNewDbFixture::V3},
                           {"fixture v10", TBookkeeping::DoubleEntry, TNewDbFixture::V10}};
    int n = 0;
    bool failed = false;
    for (const TKind &k : kinds) {
        const QString file = dir.filePath(QStringLiteral("Bench%1.d07").arg(++n));
        try {
            MakeNewDatabase(file, k.Mode, k.Fixture);
        } catch (const TDbError &e) {
            // Without its fixture there is nothing to time, so the run ends here.
            std::printf("%-12s not made: %s\n", k.Name, qPrintable(e.Text()));
            return 1;
        }
        dm.SetDatabaseName(file);
        QElapsedTimer timer;
        timer.start();
        const TUpgradeOutcome out = UpgradeDatabaseFile(dm, RequiredDbVersion);
        const double seconds = timer.elapsed() / 1000.0;
        if (!out.Ok()) {
            std::printf("%-12s failed at version %d after %.2f s: %s\n", k.Name, out.FailedVersion, seconds,
                        qPrintable(out.ErrorText));
            // A failed upgrade gets no limit line, as its time says nothing, but the next fixture
            // is still measured.
            failed = true;
            continue;
        }
        std::printf("%-12s %6.2f s\n", k.Name, seconds);
        // The limit is in milliseconds: 8.41 s is compared as 8410.
        PrintAgainstLimit(qPrintable(QStringLiteral("upgrade, %1").arg(QLatin1String(k.Name))), seconds * 1000,
                          KUpgradeLimitMs);
    }
    dmDBGlobal = nullptr;
    // A failed upgrade gives 1 even when the other figures were within their limit.
    return failed ? 1 : BenchExitCode();
}
