// Amounts read back from decimal columns are the doubles that were written:
// the driver's scaled integers never leave a trace of binary noise.

#include "db/SqlQuery.h"
#include "db/Transaction.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

// Writes each row through named parameters, commits, and reads the rows in a second transaction in
// the order of their ids.
TEST(AmountRead, DecimalColumnsGiveBackTheWrittenAmounts)
{
    TTestDatabase db;
    db.Exec(QStringLiteral("create table Amounts (Id integer, Price numeric(10, 2), Measure numeric(10, 4), "
                           "Ratio double precision)"));
    // Each row is price, measure, ratio. Prices have at most two decimals and measures at most
    // four, as their columns do; a finer value would be rounded on storing and fail the exact
    // comparison.
    const double cases[][3] = {{19.99, 0.0001, 0.1234567891},
                               {4.35, 12.3456, 1.0 / 3.0},
                               {-1234567.89, -0.7, 2.5},
                               {0.1, 99999.9999, -0.000123456789}};
    {
        TTransaction tx;
        tx.StartTransaction();
        int id = 0;
        for (const auto &c : cases)
            TSqlQuery(tx).Exec(QStringLiteral("insert into Amounts values (:Id, :Price, :Measure, :Ratio)"),
                               {{QStringLiteral("Id"), ++id},
                                {QStringLiteral("Price"), c[0]},
                                {QStringLiteral("Measure"), c[1]},
                                {QStringLiteral("Ratio"), c[2]}});
        tx.Commit();
    }
    TTransaction tx;
    tx.StartTransaction();
    TSqlQuery q(tx);
    q.Exec(QStringLiteral("select Price, Measure, Ratio from Amounts order by Id"));
    for (const auto &c : cases) {
        ASSERT_TRUE(q.Next());
        // EXPECT_EQ asks for the identical double, not a near one: 19.99 kept as 1999 with scale 2
        // must come back as the literal 19.99. The ratio column is binary already, so 1.0 / 3.0
        // must pass unrounded.
        EXPECT_EQ(q.AsAmount(0), c[0]);
        EXPECT_EQ(q.AsAmount(1), c[1]);
        EXPECT_EQ(q.AsAmount(2), c[2]);
    }
    tx.Commit();
}
