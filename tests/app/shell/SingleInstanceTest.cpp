// One instance per installation, whatever the user or the runtime folder of
// a start: a second start is refused and leaves the first instance's files
// in progress alone.

#include "tests/support/BusyMachineWait.h"
#include "tests/support/ChildRole.h"

#include "app/shell/Leftovers.h"
#include "app/shell/SingleInstanceCheck.h"
#include "core/state/Installation.h"
#include "core/ui/MessageBox.h"

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <cstdio>
#include <gtest/gtest.h>

namespace {

// A first instance in another process: holds the installation of its first
// argument, writes the temporary file of its second argument (a backup in
// progress), says "held" and runs until its input is closed.
int HoldInstallation(const QStringList &arguments)
{
    TSingleInstance instance(TInstallation(arguments.value(0)).LockPath());
    if (!instance.Acquire())
        return 2;
    QFile inProgress(arguments.value(1));
    if (!inProgress.open(QIODevice::WriteOnly) || inProgress.write("half") != 4)
        return 3;
    std::fputs("held\n", stdout);
    std::fflush(stdout);
    char buffer[64];
    while (std::fread(buffer, 1, sizeof buffer, stdin) > 0) {
    }
    return 0;
}
const bool KHolderRegistered = RegisterChildRole(QStringLiteral("hold-installation"), HoldInstallation);

class SingleInstanceFixture : public testing::Test {
protected:
    QTemporaryDir Dir;
    TInstallation Installation{Dir.path()};
    QString InProgress;
    // A runtime and temporary folder of the first instance's own.
    QTemporaryDir OtherRuntime;
    QProcess First;
    std::vector<TMessageRequest> Boxes;
    TScopedMessageHook Hook{[this](const TMessageRequest &request) {
        Boxes.push_back(request);
        return TMsgResult::OK;
    }};

    void SetUp() override
    {
        ASSERT_TRUE(KHolderRegistered);
        ASSERT_TRUE(QDir().mkpath(Installation.ArchiveDir()));
        InProgress = Installation.ArchiveDir() + QStringLiteral("Dom  (05.02.2026_17.32.08)-a.z26.tmp");
    }
    void TearDown() override
    {
        if (First.state() != QProcess::NotRunning) {
            First.kill();
            First.waitForFinished();
        }
    }

    // Starts the first instance on the installation (reached through
    // installationPath) under its own runtime folder.
    void StartFirst(const QString &installationPath)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), OtherRuntime.path());
        environment.insert(QStringLiteral("TMPDIR"), OtherRuntime.path());
        First.setProcessEnvironment(environment);
        ASSERT_TRUE(StartInRole(First, QStringLiteral("hold-installation"), {installationPath, InProgress}));
        ASSERT_TRUE(First.waitForReadyRead(KBusyMachineWaitMs)) << First.readAllStandardError().toStdString();
        ASSERT_EQ(First.readLine().trimmed(), "held");
    }
};

} // namespace

TEST_F(SingleInstanceFixture, ASecondStartIsRefusedAndLeavesTheFirstInstancesFilesInProgress)
{
    // The first instance reaches the installation through a link to its
    // folder: the lock is the file, not its name.
    QTemporaryDir elsewhere;
    const QString link = elsewhere.filePath(QStringLiteral("odkaz"));
    ASSERT_TRUE(QFile::link(Dir.path(), link));
    StartFirst(link);
    EXPECT_TRUE(QFile::exists(Installation.LockPath()));

    TSingleInstance second(Installation.LockPath());
    EXPECT_FALSE(CheckSingleInstance(second));
    ASSERT_EQ(Boxes.size(), 1u);
    EXPECT_EQ(Boxes[0].Text, QStringLiteral("Tento program je už spustený.   "));
    EXPECT_EQ(Boxes[0].Caption, QStringLiteral("Habitra"));
    EXPECT_EQ(Boxes[0].Icon, TMsgIcon::Warning);
    // Its start-up deletes nothing: the backup in progress is the first's.
    EXPECT_FALSE(DeleteLeftovers(Installation, &second));
    EXPECT_FALSE(DeleteLeftovers(Installation, nullptr));
    EXPECT_TRUE(QFile::exists(InProgress));

    // When the first instance has ended, the next start runs and deletes
    // what it left.
    First.closeWriteChannel();
    ASSERT_TRUE(First.waitForFinished(KBusyMachineWaitMs));
    EXPECT_EQ(First.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(First.exitCode(), 0);
    EXPECT_TRUE(CheckSingleInstance(second));
    EXPECT_EQ(Boxes.size(), 1u);
    EXPECT_TRUE(DeleteLeftovers(Installation, &second));
    EXPECT_FALSE(QFile::exists(InProgress));
}

TEST_F(SingleInstanceFixture, TheLockOfAnInstanceThatDiedIsTakenOver)
{
    StartFirst(Dir.path());
    First.kill();
    ASSERT_TRUE(First.waitForFinished(KBusyMachineWaitMs));
    TSingleInstance next(Installation.LockPath());
    EXPECT_TRUE(CheckSingleInstance(next));
    EXPECT_TRUE(Boxes.empty());
}

TEST_F(SingleInstanceFixture, AProgramStartedByTheInstanceDoesNotKeepItsLock)
{
    auto instance = std::make_unique<TSingleInstance>(Installation.LockPath());
    ASSERT_TRUE(instance->Acquire());
    // A program started while the lock is held, still running after the
    // instance ended (here one that holds another installation).
    QTemporaryDir other;
    StartFirst(other.path());
    instance.reset();
    TSingleInstance next(Installation.LockPath());
    EXPECT_TRUE(next.Acquire());
}

TEST(SingleInstance, OneInstallationIsOneInstanceAnotherIsAnother)
{
    QTemporaryDir dir;
    QTemporaryDir other;
    {
        TSingleInstance first(TInstallation(dir.path()).LockPath());
        ASSERT_TRUE(first.Acquire());
        EXPECT_TRUE(first.IsHeld());
        EXPECT_TRUE(first.Acquire()); // asking again keeps the lock
        // The same installation reached by another spelling of its folder.
        TSingleInstance second(TInstallation(dir.path() + QStringLiteral("/./")).LockPath());
        EXPECT_FALSE(second.Acquire());
        EXPECT_FALSE(second.IsHeld());
        TSingleInstance elsewhere(TInstallation(other.path()).LockPath());
        EXPECT_TRUE(elsewhere.Acquire());
    }
    // The lock goes with the instance; its file stays for the next one.
    TSingleInstance again(TInstallation(dir.path()).LockPath());
    EXPECT_TRUE(again.Acquire());
}

TEST(SingleInstance, ALockFileThatCannotBeMadeRefusesTheStart)
{
    TSingleInstance instance(QStringLiteral("/nonexistent-folder/habitra.lock"));
    EXPECT_FALSE(instance.Acquire());
    EXPECT_FALSE(instance.IsHeld());
}
