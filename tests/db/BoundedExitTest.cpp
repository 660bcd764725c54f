// A program that has attached a database ends within seconds when exit()
// is called anywhere, even when an exit handler that runs after the
// program's (as the engine's own) never finishes: the watchdog ends it,
// and the next program opens the database at once.
#include "ChildRole.h"
#include "TestDatabase.h"

#include "db/DBGlobal.h"
#include "db/engine/BoundedExit.h"

#include <QFile>
#include <QProcess>
#include <chrono>
#include <cstdlib>
#include <gtest/gtest.h>
#include <thread>

namespace {

using namespace std::chrono_literals;

void HangAtExit()
{
    std::this_thread::sleep_for(10min);
}

// Attaches the database of its first argument as the open database and
// calls exit(); with a second argument "hang" an exit handler registered
// before the attachment never finishes.
int ExitWithDatabaseOpen(const QStringList &arguments)
{
    const TRoleApplication application;
    if (arguments.value(1) == QStringLiteral("hang"))
        std::atexit(HangAtExit);
    TdmDBGlobal dm;
    dm.SetDatabaseName(arguments.value(0));
    if (!dm.Connect())
        return 2;
    std::exit(0);
}
const bool KBoundedExitRoleRegistered = RegisterChildRole(QStringLiteral("exit-with-database"), ExitWithDatabaseOpen);

} // namespace

TEST(BoundedExit, AnExitEndsTheProgramWithinItsLimitAndFreesTheDatabase)
{
    ASSERT_TRUE(KBoundedExitRoleRegistered);
    TTestDatabase db(TTestDatabase::Schema::SingleEntry);
    db.Dm().Disconnect();
    const struct {
        const char *How;
        int ExitCode;
    } cases[] = {{"hang", KExitOverrun}, {"plain", 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.How);
        QProcess child;
        ASSERT_TRUE(StartInRole(child, QStringLiteral("exit-with-database"), {db.Path(), QString::fromLatin1(c.How)}));
        // The start and the attachment take their time on a machine whose
        // every core is busy: a margin of a minute beside the limit, still
        // short of a program that never ends.
        const bool ended = child.waitForFinished(static_cast<int>((KExitLimit + 60s).count()));
        if (!ended) {
            child.kill();
            child.waitForFinished();
        }
        ASSERT_TRUE(ended) << "the program still runs";
        EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(child.exitCode(), c.ExitCode);
        EXPECT_TRUE(db.Dm().Connect()) << db.Dm().LastConnectError().toStdString();
        db.Dm().Disconnect();
    }
}
