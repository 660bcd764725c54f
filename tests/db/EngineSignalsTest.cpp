// A stop signal reaches the program instead of shutting the engine down
// under it: the handler runs and the database still answers.
#include "TestDatabase.h"

#include "db/SqlQuery.h"
#include "db/Transaction.h"
#include "db/engine/EngineSignals.h"

#include <QElapsedTimer>
#include <QThread>
#include <atomic>
#include <csignal>
#include <gtest/gtest.h>

namespace {

// Waits until the handler ran: it runs on a thread of its own, late on a
// busy machine.
bool WaitUntilAsked(const std::atomic<int> &asked)
{
    QElapsedTimer waited;
    waited.start();
    while (asked == 0 && waited.elapsed() < 30000)
        QThread::msleep(10);
    return asked != 0;
}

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
