// A stop signal reaches the program instead of shutting the engine down
// under it: the handler runs and the database still answers.
#include "TestDatabase.h"

#include "db/EngineSignals.h"
#include "db/SqlQuery.h"
#include "db/Transaction.h"

#include <QElapsedTimer>
#include <QThread>
#include <atomic>
#include <csignal>
#include <gtest/gtest.h>

TEST(EngineSignals, AStopSignalAsksTheProgramAndKeepsTheEngine)
{
    TTestDatabase db(TTestDatabase::Schema::SingleEntry);
    std::atomic<int> asked{0};
    OnEngineStopSignal([&asked] { ++asked; });
    std::raise(SIGTERM);
    // The engine hands the signal on from its own thread, late on a busy
    // machine; the wait ends as soon as the handler ran.
    QElapsedTimer waited;
    waited.start();
    while (asked == 0 && waited.elapsed() < 30000)
        QThread::msleep(10);
    EXPECT_EQ(asked, 1);

    TTransaction tr;
    tr.StartTransaction();
    EXPECT_EQ(SelectValue(tr, QStringLiteral("select count(*) from Foc")).toInt(), 1);
    tr.Commit();
    OnEngineStopSignal([] {});
}
