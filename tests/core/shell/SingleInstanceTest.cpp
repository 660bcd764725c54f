// One instance per program file.

#include "core/shell/SingleInstanceCheck.h"
#include "core/ui/MessageBox.h"

#include <QUuid>
#include <gtest/gtest.h>

TEST(SingleInstance, ASecondInstanceOfTheSameProgramIsRefused)
{
    const QString program = QStringLiteral("/opt/%1/habitra").arg(QUuid::createUuid().toString(QUuid::Id128));
    std::vector<TMessageRequest> boxes;
    TScopedMessageHook hook([&](const TMessageRequest &request) {
        boxes.push_back(request);
        return TMsgResult::OK;
    });
    TSingleInstance first(program);
    ASSERT_TRUE(CheckSingleInstance(first));
    EXPECT_TRUE(boxes.empty());

    TSingleInstance second(program);
    EXPECT_FALSE(CheckSingleInstance(second));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].Text, QStringLiteral("Tento program je už spustený.   "));
    EXPECT_EQ(boxes[0].Caption, QStringLiteral("Habitra"));

    // A copy in another folder is another instance.
    TSingleInstance elsewhere(program + QStringLiteral("2"));
    EXPECT_TRUE(elsewhere.Acquire());
}
