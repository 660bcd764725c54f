// What trying database files in processes of their own costs the user.
// A year of a large house (3000 rooms with their owners) is tried as at a
// start that has not seen it, against attaching it in the program. The
// chooser lists twelve years of about 5 MB: the first listing tries them
// all; the second, in a new start that reads the verdicts kept by the
// first, tries only the year changed since. And the first listing of one
// year of about 93 MB, whose trial reads it whole.
//
//   bench_filetrial [runs]
//   bench_filetrial --listing FOLDER MEMORY   (a start's listing: its milliseconds on standard output)

#include "bench/support/BenchDatabase.h"
#include "bench/support/BenchLimit.h"
#include "bench/support/RowsDatabase.h"
#include "core/rules/DatabaseList.h"
#include "db/trial/DatabaseTrial.h"
#include "db/trial/TriedFiles.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr double KFileTrialLimitMs = KScreenLimitMs;        // a year opens within a second
constexpr double KFirstListingLimitMs = 2 * KScreenLimitMs; // twelve years never seen, within two
constexpr double KNextListingLimitMs = KScreenLimitMs;      // the next start's, within one
constexpr int KListedYears = 12;
constexpr qint64 KLargeYearBytes = qint64(93) << 20;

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

// A start of the program: it reads the verdicts kept in memory and lists
// the folder as the chooser does.
int RunListing(const QString &folder, const QString &memory)
{
    QElapsedTimer timer;
    timer.start();
    KeepTriedFilesIn(memory);
    std::vector<TDatabaseInfo> list;
    ListDatabases(folder, &list);
    const double ms = Elapsed(timer);
    for (const TDatabaseInfo &info : list)
        if (info.Damaged || !info.Cause.isEmpty()) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(DatabaseFileNameOf(info)), qPrintable(info.Cause));
            return 1;
        }
    std::printf("%.1f\n", ms);
    return 0;
}

// The listing of folder in a start of its own.
double ListingInAStart(const QString &folder, const QString &memory)
{
    QProcess start;
    start.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    start.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--listing"), folder, memory});
    if (!start.waitForFinished(600000) || start.exitCode() != 0) {
        std::fprintf(stderr, "the listing failed\n");
        std::exit(1);
    }
    return start.readAllStandardOutput().trimmed().toDouble();
}

// The file's time moved on: another state, which the verdicts kept do not
// know.
void Touch(const QString &file, int secondsAgo)
{
    QFile touched(file);
    if (touched.open(QIODevice::ReadWrite))
        touched.setFileTime(QDateTime::currentDateTime().addSecs(-secondsAgo), QFileDevice::FileModificationTime);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() == 4 && arguments[1] == QStringLiteral("--listing"))
        return RunListing(arguments[2], arguments[3]);
    const int runs = argc > 1 ? std::max(3, atoi(argv[1])) : 9;
    TBenchDatabase db;
    AddBenchOwnersOfOneEntrance(db, 3000, true);
    db.Dm().Disconnect();
    const QDir folder(db.Folder());
    std::printf("year: %lld KB\n", static_cast<long long>(QFile(db.Path()).size() / 1024));

    TFigures trials, attaches;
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
    std::printf("trial of a year in its own process: median %7.1f ms, worst %7.1f ms\n", trials.Median(),
                trials.Worst());
    PrintAgainstLimit("trial of a year, median", trials.Median(), KFileTrialLimitMs);
    std::printf("attach in the program after it:     median %7.1f ms, worst %7.1f ms\n", attaches.Median(),
                attaches.Worst());

    // Twelve years; each round starts from a memory that knows none of them.
    const QString listed = folder.filePath(QStringLiteral("listed"));
    QDir().mkpath(listed);
    for (int year = 10; year < 10 + KListedYears; ++year)
        QFile::copy(db.Path(), QDir(listed).filePath(QStringLiteral("Dom.d%1").arg(year)));
    TFigures firsts, nexts;
    for (int run = 0; run < std::max(3, runs / 3); ++run) {
        const QTemporaryDir home;
        const QString memory = home.path() + QStringLiteral("/habitra/tried-files");
        for (const QString &file : QDir(listed).entryList(QDir::Files))
            Touch(QDir(listed).filePath(file), run + 1);
        firsts.Ms.push_back(ListingInAStart(listed, memory));
        // The next start: one year was changed since (the year worked in).
        Touch(QDir(listed).filePath(QStringLiteral("Dom.d21")), 0);
        nexts.Ms.push_back(ListingInAStart(listed, memory));
    }
    std::printf("first listing of %d years:          median %7.1f ms, worst %7.1f ms\n", KListedYears, firsts.Median(),
                firsts.Worst());
    PrintAgainstLimit("first listing of 12 years, median", firsts.Median(), KFirstListingLimitMs);
    std::printf("next start's listing, one changed:  median %7.1f ms, worst %7.1f ms\n", nexts.Median(), nexts.Worst());
    PrintAgainstLimit("next start's listing of 12 years, median", nexts.Median(), KNextListingLimitMs);

    // One large year, never seen.
    const QString large = folder.filePath(QStringLiteral("large"));
    QDir().mkpath(large);
    const QString largeYear = QDir(large).filePath(QStringLiteral("Dom.d26"));
    MakeRowsDatabase(largeYear, KLargeYearBytes);
    const QTemporaryDir home;
    std::printf("first listing of one year of %lld MB: %7.1f ms\n",
                static_cast<long long>(QFileInfo(largeYear).size() >> 20),
                ListingInAStart(large, home.path() + QStringLiteral("/habitra/tried-files")));
    return BenchExitCode();
}
