// Time to make a new database of each kind (the figure to hold: under 5 s).

#include "bench/support/BenchLimit.h"
#include "db/DbError.h"
#include "db/schema/NewDatabase.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>

// Makes four database files one after the other in a temporary directory, each timed once and
// compared on its own with the limit. The first failure prints its error and ends the run with
// exit code 1, leaving the remaining kinds untried.
constexpr double KNewDatabaseLimitMs = 5000;

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // Removes the directory with the files in it when main returns, also after a failure.
    QTemporaryDir dir;
    struct TKind {
        const char *Name;
        TBookkeeping Mode;
        TNewDbFixture Fixture;
    };
    const TKind kinds[] = {{"single entry", TBookkeeping::SingleEntry, TNewDbFixture::None},
                           {"double entry", TBookkeeping::DoubleEntry, TNewDbFixture::None},
                           {"fixture v3", TBookkeeping::SingleEntry, TNewDbFixture::V3},
                           {"fixture v10", TBookkeeping::DoubleEntry, TNewDbFixture::V10}};
    int n = 0;
    for (const TKind &k : kinds) {
        // The counter gives each kind its own file, Bench1.d26 to Bench4.d26.
        const QString file = dir.filePath(QStringLiteral("Bench%1.d26").arg(++n));
        QElapsedTimer timer;
        timer.start();
        try {
            MakeNewDatabase(file, k.Mode, k.Fixture);
        } catch (const TDbError &e) {
            std::printf("%-14s failed: %s\n", k.Name, qPrintable(e.Text()));
            return 1;
        }
        // Dividing by 1000.0 keeps the fraction: 1234 ms becomes 1.234 s.
        const double seconds = timer.elapsed() / 1000.0;
        std::printf("%-14s %6.2f s\n", k.Name, seconds);
        PrintAgainstLimit(qPrintable(QStringLiteral("new database, %1").arg(QLatin1String(k.Name))), seconds * 1000,
                          KNewDatabaseLimitMs);
    }
    return BenchExitCode();
}
