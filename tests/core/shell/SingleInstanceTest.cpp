// One instance per installation.

#include "core/shell/SingleInstanceCheck.h"
#include "core/ui/MessageBox.h"

#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(SingleInstance, ASecondInstanceOfTheSameInstallationIsRefused)
{
    QTemporaryDir installation;
    std::vector<TMessageRequest> boxes;
    TScopedMessageHook hook([&](const TMessageRequest &request) {
        boxes.push_back(request);
        return TMsgResult::OK;
    });
    const QString lock = TSingleInstance::LockPath(installation.path());
    {
        TSingleInstance first(installation.path());
        ASSERT_TRUE(CheckSingleInstance(first));
        EXPECT_TRUE(boxes.empty());
        // The lock lies in the user's runtime folder, not among the temporary files.
        EXPECT_EQ(QFileInfo(lock).absolutePath(),
                  QFileInfo(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation)).absoluteFilePath());
        EXPECT_TRUE(QFileInfo::exists(lock));

        // The same installation reached by another path to its folder.
        TSingleInstance second(installation.path() + QStringLiteral("/"));
        EXPECT_FALSE(CheckSingleInstance(second));
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].Text, QStringLiteral("Tento program je už spustený.   "));
        EXPECT_EQ(boxes[0].Caption, QStringLiteral("Habitra"));

        // Another installation is another instance.
        QTemporaryDir other;
        TSingleInstance elsewhere(other.path());
        EXPECT_TRUE(elsewhere.Acquire());
    }
    // The lock goes with the instance.
    EXPECT_FALSE(QFileInfo::exists(lock));
}
