// The main of the test programs without widgets: a core application and
// GoogleTest.
#include "ChildRole.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    if (const std::optional<int> result = RunChildRole(argc, argv))
        return *result;
    testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
