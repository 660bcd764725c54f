// A stop signal reaches the program instead of shutting the engine down
// under it: the handler runs and the database still answers.
#include "ChildRole.h"
#include "TestDatabase.h"

#include "db/SqlQuery.h"
#include "db/Transaction.h"
#include "db/engine/EngineSignals.h"
#include "tests/support/BusyMachineWait.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <gtest/gtest.h>

namespace {

// Waits until the handler ran: it runs on a thread of its own, late on a
// busy machine.
bool WaitUntilAsked(const std::atomic<int> &asked)
{
    QElapsedTimer waited;
    waited.start();
    while (asked == 0 && waited.elapsed() < KBusyMachineWaitMs)
        QThread::msleep(10);
    return asked != 0;
}

// A program of ours that takes the stop signals and nothing else: says the
// lock folder that its engine was given (FIREBIRD_LOCK), if any.
int TakeStopSignals(const QStringList &)
{
    OnEngineStopSignal([] {});
    std::fputs(qgetenv("FIREBIRD_LOCK").constData(), stdout);
    return 0;
}
const bool KStopSignalsRoleRegistered = RegisterChildRole(QStringLiteral("take-stop-signals"), TakeStopSignals);

} // namespace

TEST(EngineSignals, AStopSignalAsksTheProgramAndKeepsTheEngine)
{
    TTestDatabase db(TTestDatabase::Schema::SingleEntry);
    std::atomic<int> asked{0};
    OnEngineStopSignal([&asked] { ++asked; });
    std::raise(SIGTERM);
    EXPECT_TRUE(WaitUntilAsked(asked));
    EXPECT_EQ(asked, 1);

    TTransaction tr;
    tr.StartTransaction();
    EXPECT_EQ(SelectValue(tr, QStringLiteral("select count(*) from Foc")).toInt(), 1);
    tr.Commit();
    OnEngineStopSignal([] {});
}

// Before the program attaches a database the signal asks the program too,
// and after it each signal asks once: SIGINT, SIGTERM and SIGHUP (the
// session is gone), which would otherwise end the program at once.
TEST(EngineSignals, EveryStopSignalAsksTheProgramOnce)
{
    std::atomic<int> asked{0};
    OnEngineStopSignal([&asked] { ++asked; });
    std::raise(SIGINT);
    EXPECT_TRUE(WaitUntilAsked(asked));

    TTestDatabase db(TTestDatabase::Schema::SingleEntry);
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal);
        asked = 0;
        std::raise(signal);
        EXPECT_TRUE(WaitUntilAsked(asked));
        QThread::msleep(200); // time for a second, wrong ask
        EXPECT_EQ(asked, 1);
    }
    OnEngineStopSignal([] {});
}

// Taking the stop signals gives the engine no lock folder and makes none:
// the program gives it one itself where it first uses the engine
// (UseOwnEngineLockFolder).
TEST(EngineSignals, TakingTheStopSignalsLeavesTheLockFolderAlone)
{
    ASSERT_TRUE(KStopSignalsRoleRegistered);
    QTemporaryDir temporary;
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TMPDIR"), temporary.path());
    environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    environment.remove(QStringLiteral("FIREBIRD_LOCK"));
    child.setProcessEnvironment(environment);
    ASSERT_TRUE(StartInRole(child, QStringLiteral("take-stop-signals"), {}));
    ASSERT_TRUE(child.waitForFinished(60000));
    EXPECT_EQ(child.exitCode(), 0);
    EXPECT_EQ(child.readAllStandardOutput(), QByteArray());
    EXPECT_TRUE(QDir(temporary.path()).isEmpty());
}
