// Backing up a database file of about 100 MB (an archive written and tested
// as the backup dialog does) against "zip -6" of the same file.
//
//   bench_backup [database file]   (without one, a database is made and filled)

#include "bench/support/BenchLimit.h"
#include "bench/support/RowsDatabase.h"
#include "core/rules/backup/Backup.h"
#include "core/state/Installation.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

// Gives the shortest run in seconds, so costs that only some runs bear, such as a file not yet in
// the system's cache, weigh less. An exception to remember: with no runs it gives the starting
// 1e9.
double BestOf(int runs, const std::function<void()> &work)
{
    double best = 1e9;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        best = std::min(best, timer.nsecsElapsed() / 1e9);
    }
    return best;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const TInstallation installation(dir.path());
    QString database = dir.filePath(QStringLiteral("Bench.d12"));
    // A file given on the command line may have any size; the limit below is relative to zip on
    // the same file, so the verdict still makes sense.
    if (argc > 1) {
        database = QString::fromLocal8Bit(argv[1]);
    } else {
        std::printf("making a database of 100 MB...\n");
        MakeRowsDatabase(database, 100LL * 1024 * 1024);
    }
    const qint64 size = QFileInfo(database).size();

    const QString archive = dir.filePath(QStringLiteral("Bench  (05.02.2012_17.32.08)-u.z12"));
    TBackup backup(installation);
    const double ours = BestOf(3, [&] {
        // A failed run ends the program at once, since its short time would otherwise be taken as
        // the best.
        if (!backup.WriteArchive(database, archive)) {
            std::fprintf(stderr, "backup failed: %s\n", qPrintable(backup.Message().Text));
            std::exit(1);
        }
    });
    const qint64 ourSize = QFileInfo(archive).size();

    const QString zipped = dir.filePath(QStringLiteral("bench.zip"));
    const double zip = BestOf(3, [&] {
        // zip updates an archive that already exists, so the old one goes first and every run
        // packs from nothing.
        QFile::remove(zipped);
        QProcess process;
        process.start(QStringLiteral("zip"),
                      {QStringLiteral("-6"), QStringLiteral("-q"), QStringLiteral("-j"), zipped, database});
        // The wait has no time limit, and it also gives false when zip could not be started.
        if (!process.waitForFinished(-1) || process.exitCode() != 0) {
            std::fprintf(stderr, "zip failed\n");
            std::exit(1);
        }
    });
    const qint64 zipSize = QFileInfo(zipped).size();

    std::printf("database file:          %.1f MB\n", size / 1048576.0);
    std::printf("backup (write + test):  %.3f s, archive %.1f MB\n", ours, ourSize / 1048576.0);
    std::printf("zip -6:                 %.3f s, archive %.1f MB\n", zip, zipSize / 1048576.0);
    std::printf("ratio:                  %.2f (target under 2)\n", ours / zip);
    // Seconds become milliseconds here: zip at 4 s sets a limit of 8000 ms.
    PrintAgainstLimit("backup of 100 MB, against twice zip -6", ours * 1000, 2 * zip * 1000);
    return BenchExitCode();
}
