// What trying a database file in a process of its own costs the user: a
// year of a large house (3000 rooms with their owners) is tried as at every
// start (a file this process has not yet seen), against attaching it in the
// program, which the opening does after the trial; and the chooser's
// listing of ten such years, whose trials run several at once.
//
//   bench_filetrial [runs]

#include "bench/support/BenchDatabase.h"
#include "bench/support/BenchLimit.h"
#include "core/rules/DatabaseList.h"
#include "db/trial/DatabaseTrial.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr double KFileTrialLimitMs = KScreenLimitMs;   // a year opens within a second
constexpr double KFileListingLimitMs = KScreenLimitMs; // the chooser shows within a second

struct TFigures {
    std::vector<double> Ms;
    double Median()
    {
        std::sort(Ms.begin(), Ms.end());
        return Ms[Ms.size() / 2];
    }
    double Worst() { return *std::max_element(Ms.begin(), Ms.end()); }
};

double Elapsed(const QElapsedTimer &timer)
{
    return timer.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(3, atoi(argv[1])) : 9;
    TBenchDatabase db;
    AddBenchOwnersOfOneEntrance(db, 3000, true);
    db.Dm().Disconnect();
    const QDir folder(db.Folder());
    std::printf("file: %lld KB\n", static_cast<long long>(QFile(db.Path()).size() / 1024));

    TFigures trials, attaches, listings;
    for (int run = 0; run < runs; ++run) {
        // A copy is a file the process has not seen: it is tried.
        const QString copy = folder.filePath(QStringLiteral("Dom%1.d11").arg(run));
        if (!QFile::copy(db.Path(), copy))
            return 1;
        QElapsedTimer timer;
        timer.start();
        const TDatabaseTrial trial = TryDatabaseFile(copy, {});
        trials.Ms.push_back(Elapsed(timer));
        if (trial.Found.Verdict != TFileVerdict::Good) {
            std::fprintf(stderr, "the trial failed: %s\n", qPrintable(trial.Found.Text()));
            return 1;
        }
        timer.restart();
        TDatabase attached(QStringLiteral("bench"));
        attached.SetDatabaseName(copy);
        if (!attached.Connect())
            return 1;
        attached.Disconnect();
        attaches.Ms.push_back(Elapsed(timer));
    }
    const QString listed = folder.filePath(QStringLiteral("listed"));
    QDir().mkpath(listed);
    for (int year = 10; year < 20; ++year)
        QFile::copy(db.Path(), QDir(listed).filePath(QStringLiteral("Dom.d%1").arg(year)));
    for (int run = 0; run < std::max(3, runs / 3); ++run) {
        // Touched: every file is new to the trials again.
        for (const QString &file : QDir(listed).entryList(QDir::Files)) {
            QFile touched(QDir(listed).filePath(file));
            if (touched.open(QIODevice::ReadWrite))
                touched.setFileTime(QDateTime::currentDateTime().addSecs(-run - 1), QFileDevice::FileModificationTime);
        }
        QElapsedTimer timer;
        timer.start();
        std::vector<TDatabaseInfo> list;
        ListDatabases(listed, &list);
        listings.Ms.push_back(Elapsed(timer));
    }
    std::printf("trial of a year in its own process: median %7.1f ms, worst %7.1f ms\n", trials.Median(),
                trials.Worst());
    PrintAgainstLimit("trial of a year, median", trials.Median(), KFileTrialLimitMs);
    std::printf("attach in the program after it:     median %7.1f ms, worst %7.1f ms\n", attaches.Median(),
                attaches.Worst());
    std::printf("the trial adds %.0f %% to the attach\n", 100.0 * trials.Median() / attaches.Median());
    std::printf("chooser's listing of 10 years:      median %7.1f ms, worst %7.1f ms\n", listings.Median(),
                listings.Worst());
    PrintAgainstLimit("chooser's listing of 10 years, median", listings.Median(), KFileListingLimitMs);
    return BenchExitCode();
}
