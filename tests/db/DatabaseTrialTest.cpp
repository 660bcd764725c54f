// A database file is tried in a process of its own before this process's
// engine attaches it: the damages that once hung the program's start (its
// attach never returned), took gigabytes of memory or crashed it are told
// as damaged within the trial's limits, in Slovak; this process goes on,
// the good file beside them is read and opened, and a file once told
// damaged is refused at once until it changes.

#include "db/trial/DatabaseTrial.h"
#include "DamagedDatabases.h"
#include "TestDatabase.h"
#include "db/trial/DatabaseHeader.h"
#include "db/trial/DatabaseProbe.h"
#include "db/trial/DatabaseTrialReport.h"
#include "db/trial/TriedFiles.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <atomic>
#include <gtest/gtest.h>
#include <pthread.h>
#include <sched.h>
#include <thread>
#include <vector>

namespace {

// A database with its association's name, closed: its bytes.
QByteArray GoodDatabaseBytes(TTestDatabase &db)
{
    db.Exec({"create table SysData (KeyName varchar(40), Data varchar(40))",
             "insert into SysData (KeyName, Data) values ('DbVersion', '21')",
             "create table Foc (FocId integer not null primary key, Name varchar(40))",
             "insert into Foc (FocId, Name) values (1, 'Spoločenstvo Dom')"});
    db.Dm().Disconnect();
    return ReadFileBytes(db.Path());
}

} // namespace

TEST(DatabaseTrial, DamagesThatStoppedTheProgramAreToldDamagedWithinTheLimits)
{
    TTestDatabase db(QStringLiteral("Dom.d12"));
    const QByteArray good = GoodDatabaseBytes(db);
    const std::vector<TDamagedDatabase> damages = StoppingDamages(good);
    QStringList files;
    for (size_t i = 0; i < damages.size(); ++i) {
        files << QDir(db.Folder()).filePath(QStringLiteral("Blok%1.d11").arg(i));
        ASSERT_TRUE(WriteFileBytes(files.back(), damages[i].Of(good)));
    }
    // A copy of the good file is no file this process made: it is tried too.
    const QString goodCopy = QDir(db.Folder()).filePath(QStringLiteral("Dom.d11"));
    ASSERT_TRUE(WriteFileBytes(goodCopy, good));
    files << goodCopy;

    const TTrialLimits limits;
    QElapsedTimer clock;
    clock.start();
    const std::vector<TDatabaseTrial> trials = TryDatabaseFiles(files, {}, limits);
    // Four at once, each within its limits and the reaping of a killed one:
    // on an idle machine within its limit of work or waiting, on a busy one
    // at the latest within its limit in all.
    EXPECT_LT(clock.elapsed(), 2 * (limits.WallMilliseconds + 3000));
    for (size_t i = 0; i < damages.size(); ++i) {
        SCOPED_TRACE(damages[i].What.toStdString());
        EXPECT_EQ(trials[i].Outcome, TDatabaseTrial::Damaged) << trials[i].Text.toStdString();
        EXPECT_TRUE(trials[i].Text.startsWith(DatabaseDamageText(files[qsizetype(i)], QString())))
            << trials[i].Text.toStdString();
        // Told damaged, the file is refused at once, with the same words.
        TDatabase probe(QStringLiteral("trial"));
        probe.SetDatabaseName(files[qsizetype(i)]);
        QElapsedTimer refused;
        refused.start();
        EXPECT_FALSE(probe.Connect());
        EXPECT_LT(refused.elapsed(), 1000);
        EXPECT_EQ(probe.LastError(), trials[i].Text);
    }
    ASSERT_EQ(trials.back().Outcome, TDatabaseTrial::Good) << trials.back().Text.toStdString();
    EXPECT_EQ(trials.back().DbVersion, QStringLiteral("21"));
    EXPECT_EQ(trials.back().AssociationName, QStringLiteral("Spoločenstvo Dom"));
    EXPECT_TRUE(IsTriedDatabaseFile(goodCopy));
    TDatabase opened(QStringLiteral("trial"));
    opened.SetDatabaseName(goodCopy);
    EXPECT_TRUE(opened.Connect()) << opened.LastError().toStdString();
    opened.Disconnect();
}

// Which of the causes say what. A hang and a crash are the trial program's
// own, made by limits too small for any file; the good file is then tried
// again once it changed.
TEST(DatabaseTrial, AHangAndACrashAreToldByTheirLimitAndTheFileIsTriedAgainOnceChanged)
{
    TTestDatabase db(QStringLiteral("Dom.d12"));
    const QByteArray good = GoodDatabaseBytes(db);
    const QString file = QDir(db.Folder()).filePath(QStringLiteral("Dom.d11"));
    ASSERT_TRUE(WriteFileBytes(file, good));
    const struct {
        const char *What;
        TTrialLimits Limits;
        QString Damage;
    } cases[] = {
        {"no time", {.Milliseconds = 1}, QStringLiteral("skúšobné otvorenie súboru neskončilo do 1 sekundy.")},
        {"no memory",
         {.MemoryBytes = qint64(16) << 20},
         QStringLiteral("pri skúšobnom otvorení súboru databázový stroj zlyhal alebo mu nestačila pamäť (16 MB).")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.What);
        const TDatabaseTrial trial = TryDatabaseFile(file, {}, c.Limits);
        EXPECT_EQ(trial.Outcome, TDatabaseTrial::Damaged);
        EXPECT_EQ(trial.Text, DatabaseDamageText(file, c.Damage));
        EXPECT_FALSE(IsTriedDatabaseFile(file));
        ASSERT_TRUE(WriteFileBytes(file, good)); // changed: no longer known damaged
    }
    const TDatabaseTrial trial = TryDatabaseFile(file, {});
    EXPECT_EQ(trial.Outcome, TDatabaseTrial::Good) << trial.Text.toStdString();
    // A file that is not there is the engine's to tell.
    EXPECT_EQ(TryDatabaseFile(file + QStringLiteral("x"), {}).Outcome, TDatabaseTrial::Refused);
}

namespace {

// Runs work in a thread, and every process it starts, on one processor
// that 64 busy loops beside it share until the given time passed: a trial
// started there waits mostly for the processor, not for the file, and
// takes some sixty times its work.
template <typename TWork> void RunStarvedFor(int milliseconds, TWork work)
{
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(0, &one);
    std::atomic<bool> stop = false;
    std::vector<std::thread> busy;
    for (int i = 0; i < 64; ++i)
        busy.emplace_back([&] {
            ::pthread_setaffinity_np(::pthread_self(), sizeof one, &one);
            QElapsedTimer clock;
            clock.start();
            while (!stop && clock.elapsed() < milliseconds) {
            }
        });
    std::thread starved([&] {
        ::pthread_setaffinity_np(::pthread_self(), sizeof one, &one);
        work();
        stop = true;
    });
    starved.join();
    for (std::thread &loop : busy)
        loop.join();
}

} // namespace

// A machine busy with other programs gives a trial little time: a sound
// file is waited for past the limit of work, not told damaged.
TEST(DatabaseTrial, ATrialThatWaitsOnlyForAProcessorIsNotToldDamaged)
{
    TTestDatabase db(QStringLiteral("Dom.d12"));
    const QByteArray good = GoodDatabaseBytes(db);
    const QString file = QDir(db.Folder()).filePath(QStringLiteral("Dom.d11"));
    ASSERT_TRUE(WriteFileBytes(file, good));
    // Two seconds of work or waiting, room for a busy machine's slower
    // work: the trial takes longer than that in all.
    const TTrialLimits limits{.Milliseconds = 2000};
    TDatabaseTrial trial;
    QElapsedTimer clock;
    clock.start();
    RunStarvedFor(limits.Milliseconds * 5, [&] { trial = TryDatabaseFile(file, {}, limits); });
    EXPECT_EQ(trial.Outcome, TDatabaseTrial::Good) << trial.Text.toStdString();
    EXPECT_GT(clock.elapsed(), limits.Milliseconds); // it was kept waiting
    EXPECT_TRUE(IsTriedDatabaseFile(file));
}

// The listing's probe reads a file made by this process in it, and any
// other by a trial: both give the same.
TEST(DatabaseTrial, AProbeReadsTheSameOfATriedFileAndOfAnUntriedOne)
{
    TTestDatabase db(QStringLiteral("Dom.d12"));
    const QByteArray good = GoodDatabaseBytes(db);
    const QString copy = QDir(db.Folder()).filePath(QStringLiteral("Dom.d11"));
    ASSERT_TRUE(WriteFileBytes(copy, good));
    ASSERT_TRUE(IsTriedDatabaseFile(db.Path()));
    ASSERT_FALSE(IsTriedDatabaseFile(copy));
    const std::vector<TDatabaseTrial> probed = ProbeDatabaseFiles({db.Path(), copy}, {});
    for (const TDatabaseTrial &p : probed) {
        EXPECT_EQ(p.Outcome, TDatabaseTrial::Good) << p.Text.toStdString();
        EXPECT_EQ(p.DbVersion, QStringLiteral("21"));
        EXPECT_EQ(p.AssociationName, QStringLiteral("Spoločenstvo Dom"));
    }
    EXPECT_EQ(ProbeDbVersion(copy, {}), QStringLiteral("21"));
}

// The engine looks for its ICU libraries by trying some 470 version names
// before the installed one; each name looked up in the system's library
// cache cost the trial time, and several trials at once slowed each other
// down. The trial program finds them in the folder of its own ICU: the
// library cache is searched for ICU only at its start, for its own.
TEST(DatabaseTrial, TheTrialProgramFindsTheEnginesIcuWithoutSearchingEveryVersion)
{
    TTestDatabase db(QStringLiteral("Dom.d12"));
    const QByteArray good = GoodDatabaseBytes(db);
    const QString file = QDir(db.Folder()).filePath(QStringLiteral("Dom.d11"));
    ASSERT_TRUE(WriteFileBytes(file, good));
    const QTemporaryDir lockFolder;
    QProcess trial;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LD_DEBUG"), QStringLiteral("libs"));
    environment.insert(QStringLiteral("FIREBIRD_LOCK"), lockFolder.path());
    trial.setProcessEnvironment(environment);
    trial.start(DatabaseTrialProgram(), {file});
    ASSERT_TRUE(trial.waitForStarted());
    trial.write("SYSDBA\n\n");
    trial.closeWriteChannel();
    ASSERT_TRUE(trial.waitForFinished(60000));
    TDatabaseTrial read;
    ASSERT_TRUE(DecodeTrialReport(trial.readAllStandardOutput(), &read));
    EXPECT_EQ(read.Outcome, TDatabaseTrial::Good) << read.Text.toStdString();
    const QByteArray lookups = trial.readAllStandardError();
    // The program's start looks up libicuuc, libicui18n and libicudata.
    EXPECT_LE(lookups.count("find library=libicu"), 3) << lookups.left(2000).toStdString();
}

TEST(DatabaseTrial, TheReportOfTheTrialProgramIsReadWholeOrNotAtAll)
{
    TDatabaseTrial trial;
    trial.Outcome = TDatabaseTrial::Good;
    trial.DbVersion = QStringLiteral("21");
    trial.AssociationName = QStringLiteral("Spoločenstvo\nDom 100 %");
    const QByteArray report = EncodeTrialReport(trial);
    TDatabaseTrial read;
    ASSERT_TRUE(DecodeTrialReport(report, &read));
    EXPECT_EQ(read.Outcome, trial.Outcome);
    EXPECT_EQ(read.AssociationName, trial.AssociationName);
    for (qsizetype cut = 0; cut < report.size(); ++cut)
        EXPECT_FALSE(DecodeTrialReport(report.left(cut), &read)) << cut;
    EXPECT_FALSE(DecodeTrialReport(QByteArray(report).replace("\n0\n", "\n7\n"), &read));
}
