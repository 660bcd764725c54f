#include "db/upgrade/UpgradeDriver.h"
#include "OldDatabase.h"
#include "TestDatabase.h"
#include "db/upgrade/UpgradeSteps.h"
#include "platform/files/DurableFile.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {
// Steps that only raise DbVersion; the step to failAt fails.
struct TFakeChain {
    // A failAt of 0 means that no step fails, since a file of version 3 asks for steps 4 and up.
    // The lambdas keep this, so the chain must stay in scope while the driver runs.
    explicit TFakeChain(int failAt)
    {
        SetUpgradeStepLookup([failAt, this](int to) -> TUpgradeStep {
            return [to, failAt, this](TdmDBGlobal &dm, QString &error) {
                Called.push_back(to);
                if (to == failAt) {
                    dm.SetSysInteger(QStringLiteral("Half"), 1); // written, then undone by the driver
                    error = QStringLiteral("zlyhanie");
                    return false;
                }
                dm.SetSysInteger(QStringLiteral("DbVersion"), to);
                return true;
            };
        });
    }
    ~TFakeChain() { SetUpgradeStepLookup({}); }
    std::vector<int> Called;
};

class UpgradeDriver : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Version 3 makes step 4 the first one due; the expected counts and failed versions below
        // rest on it.
        db.Dm().SetSysInteger(QStringLiteral("DbVersion"), 3);
        db.Dm().Disconnect();
    }
    TTestDatabase db{TTestDatabase::Schema::SingleEntry};
};
} // namespace

TEST_F(UpgradeDriver, RunsEveryStepInOrderOnTheWorkingCopyAndReplacesTheFile)
{
    TFakeChain chain(0);
    QStringList flushed;
    SetFlushListener([&](const QString &kind, const QString &path) { flushed << kind + " " + path; });
    const TUpgradeOutcome out = UpgradeDatabaseFile(db.Dm(), 21);
    // Cleared before the assertion, which may leave the test early: the listener holds a reference
    // to the local list.
    SetFlushListener({});
    ASSERT_TRUE(out.Ok()) << out.ErrorText.toStdString();
    // The upgraded copy and its folder reach the disk before it replaces the file.
    const QString folder = QFileInfo(db.Path()).absolutePath();
    // The folder comes twice: before the rename for the new copy's entry, and after it so that the
    // rename itself is on disk.
    EXPECT_EQ(flushed, (QStringList{"file " + WorkingCopyPath(db.Path()), "folder " + folder, "rename " + db.Path(),
                                    "folder " + folder}));
    // From version 3 to 21 there are 21 - 3 = 18 steps, 4 to 21.
    ASSERT_EQ(chain.Called.size(), 18u);
    EXPECT_EQ(chain.Called.front(), 4);
    EXPECT_EQ(chain.Called.back(), 21);
    EXPECT_FALSE(QFile::exists(WorkingCopyPath(db.Path())));
    EXPECT_EQ(db.Dm().DatabaseName(), db.Path());
    ASSERT_TRUE(db.Dm().Connect());
    EXPECT_EQ(db.Dm().GetSysInteger(QStringLiteral("DbVersion"), 0), 21);
}

TEST_F(UpgradeDriver, AFileOfVersionTwentyRunsOnlyTheLastStep)
{
    ASSERT_TRUE(db.Dm().Connect());
    db.Dm().SetSysInteger(QStringLiteral("DbVersion"), 20);
    db.Dm().Disconnect();
    TFakeChain chain(0);
    const TUpgradeOutcome out = UpgradeDatabaseFile(db.Dm(), 21);
    ASSERT_TRUE(out.Ok()) << out.ErrorText.toStdString();
    EXPECT_EQ(chain.Called, std::vector<int>{21});
}

TEST_F(UpgradeDriver, AFailedStepLeavesTheFileByteIdenticalAndNoWorkingCopy)
{
    const QByteArray before = FileHash(db.Path());
    TFakeChain chain(15);
    const TUpgradeOutcome out = UpgradeDatabaseFile(db.Dm(), 21);
    EXPECT_EQ(out.Outcome, TUpgradeOutcome::Result::StepFailed);
    EXPECT_EQ(out.FailedVersion, 15);
    EXPECT_EQ(out.ErrorText, QStringLiteral("zlyhanie"));
    // Steps 4 to 14 succeeded and step 15 wrote Half before failing, yet the hash is unchanged
    // because all of that went to the working copy.
    EXPECT_EQ(FileHash(db.Path()), before);
    EXPECT_FALSE(QFile::exists(WorkingCopyPath(db.Path())));
}

TEST_F(UpgradeDriver, AnExceptionOfAnyKindLeavesTheFileAsItWasPointedAtAndNoWorkingCopy)
{
    const QByteArray before = FileHash(db.Path());
    struct TCase {
        const char *What;
        TUpgradeStep Step;              // the step to 4
        std::function<void()> Progress; // after each step
    };
    // Succeeds, so that the driver gets as far as calling the progress, which then throws.
    const TUpgradeStep raises = [](TdmDBGlobal &dm, QString &) {
        dm.SetSysInteger(QStringLiteral("DbVersion"), 4);
        return true;
    };
    const TCase cases[] = {
        {"a step throws what is no standard exception", [](TdmDBGlobal &, QString &) -> bool { throw 42; }, {}},
        {"the progress throws", raises, [] { throw std::runtime_error("prerušené"); }},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.What);
        // One step serves whatever version is asked for, as the exception ends the run at the
        // first. The lambda refers to c and is removed before the next case.
        SetUpgradeStepLookup([&](int) { return c.Step; });
        EXPECT_ANY_THROW(UpgradeDatabaseFile(db.Dm(), 21, c.Progress));
        SetUpgradeStepLookup({});
        EXPECT_EQ(db.Dm().DatabaseName(), db.Path());
        EXPECT_FALSE(db.Dm().IsConnected());
        EXPECT_FALSE(QFile::exists(WorkingCopyPath(db.Path())));
        EXPECT_EQ(FileHash(db.Path()), before);
    }
}

TEST_F(UpgradeDriver, AMissingStepFailsWithItsNotFoundText)
{
    SetUpgradeStepLookup([](int) { return TUpgradeStep(); });
    const TUpgradeOutcome out = UpgradeDatabaseFile(db.Dm(), 21);
    SetUpgradeStepLookup({});
    EXPECT_EQ(out.FailedVersion, 4);
    // The comparison is exact, including the three trailing spaces.
    EXPECT_EQ(out.ErrorText, QStringLiteral("UpgradeTo4 not found.   "));
}
