// Backing up a database file of about 100 MB (an archive written and tested
// as the backup dialog does) against "zip -6" of the same file.
//
//   bench_backup [database file]   (without one, a database is made and filled)

#include "bench/support/BenchLimit.h"
#include "core/rules/backup/Backup.h"
#include "core/state/Installation.h"
#include "db/CreateDatabase.h"
#include "db/DBGlobal.h"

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

// A database of the given size: one table of owners' rows with texts,
// numbers and dates, as the agendas fill them.
void MakeDatabase(const QString &path, qint64 size)
{
    CreateDatabaseFile(path);
    TdmDBGlobal dm;
    dm.SetDatabaseName(path);
    if (!dm.Connect()) {
        std::fprintf(stderr, "cannot connect: %s\n", qPrintable(dm.LastConnectError()));
        std::exit(1);
    }
    dm.ExecSQL(QStringLiteral("create table Rows_ (RowId integer not null primary key, OwnerId integer, "
                              "Amount numeric(10,2), Name varchar(30) character set WIN1250, "
                              "Note varchar(60) character set WIN1250, FromDate date)"));
    int first = 0;
    while (QFileInfo(path).size() < size) {
        dm.ExecSQL(QStringLiteral("execute block as declare i integer = %1; begin while (i < %2) do begin "
                                  "insert into Rows_ values (:i, mod(:i, 300), :i * 1.25, 'Vlastník č. ' || :i, "
                                  "iif(mod(:i, 3) = 0, null, 'Poznámka k riadku ' || (:i * 7919)), "
                                  "dateadd(mod(:i, 365) day to date '2012-01-01')); i = i + 1; end end")
                       .arg(first)
                       .arg(first + 100000));
        first += 100000;
    }
    dm.Disconnect();
}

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
    if (argc > 1) {
        database = QString::fromLocal8Bit(argv[1]);
    } else {
        std::printf("making a database of 100 MB...\n");
        MakeDatabase(database, 100LL * 1024 * 1024);
    }
    const qint64 size = QFileInfo(database).size();

    const QString archive = dir.filePath(QStringLiteral("Bench  (05.02.2012_17.32.08)-u.z12"));
    TBackup backup(installation);
    const double ours = BestOf(3, [&] {
        if (!backup.WriteArchive(database, archive)) {
            std::fprintf(stderr, "backup failed: %s\n", qPrintable(backup.Message().Text));
            std::exit(1);
        }
    });
    const qint64 ourSize = QFileInfo(archive).size();

    const QString zipped = dir.filePath(QStringLiteral("bench.zip"));
    const double zip = BestOf(3, [&] {
        QFile::remove(zipped);
        QProcess process;
        process.start(QStringLiteral("zip"),
                      {QStringLiteral("-6"), QStringLiteral("-q"), QStringLiteral("-j"), zipped, database});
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
    PrintAgainstLimit("backup of 100 MB, against twice zip -6", ours * 1000, 2 * zip * 1000);
    return BenchExitCode();
}
