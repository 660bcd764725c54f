// The crowns a euro heating price is compared in are rounded on the decimal
// value: a product that lands a hair below 69.995 by binary arithmetic is
// 70.00 crowns, the limit itself, and changes no unit.

#include "db/upgrade/MigrationsII.h"

#include <gtest/gtest.h>

TEST(FixHeatingUnit, CrownsAreRoundedOnTheDecimalValue)
{
    const double price = 2.3234083515899884; // x 30.126 = 69.99499999999999
    ASSERT_LT(price * 30.126, 69.995);
    EXPECT_EQ(FixHeatingUnit(QStringLiteral("GJ"), price, QDate(2009, 1, 1), 2009), QStringLiteral("GJ"));
    EXPECT_EQ(FixHeatingUnit(QStringLiteral("kWh"), price, QDate(2009, 1, 1), 2009), QStringLiteral("kWh"));
}
