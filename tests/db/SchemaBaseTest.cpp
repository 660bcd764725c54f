/*
 * Checks what a freshly made database brings along: its version and mode settings, and column
 * domains that keep the values given to them. The first test repeats for single and double entry;
 * the second makes a probe table, fills it by SQL and reads it back through the query class.
 */
#include "TestDatabase.h"

#include "db/DbError.h"
#include "db/Nulls.h"
#include "db/SqlQuery.h"
#include "db/Transaction.h"

#include <gtest/gtest.h>

namespace {
struct TModeCase {
    TTestDatabase::Schema schema;
    bool singleEntry;
    bool chartOf2008;
};
} // namespace

TEST(SchemaBase, NewDatabaseCarriesVersionAndModeSettings)
{
    const TModeCase cases[] = {{TTestDatabase::Schema::SingleEntry, true, false},
                               {TTestDatabase::Schema::DoubleEntry, false, true}};
    for (const TModeCase &c : cases) {
        TTestDatabase db(c.schema);
        TdmDBGlobal &dm = db.Dm();
        EXPECT_EQ(dm.GetSysInteger(QStringLiteral("DbVersion"), 0), 21);
        EXPECT_EQ(dm.GetSysInteger(QStringLiteral("MinProgVersion"), 0), 50703);
        // The default passed is the opposite of the expected value, so a missing key fails the
        // check instead of passing by its default.
        EXPECT_EQ(dm.GetSysBoolean(QStringLiteral("IsSingleEntry"), !c.singleEntry), c.singleEntry);
        EXPECT_TRUE(dm.GetSysBoolean(QStringLiteral("IsFirstYear"), false));
        // Not closed: no key, as the chain leaves an old file.
        EXPECT_FALSE(dm.SysDataExists(QStringLiteral("IsClosedYear")));
        // The next-year lock must still apply at the first opening.
        EXPECT_FALSE(dm.SysDataExists(QStringLiteral("IsLockedYear")));
        // With false as the default, the single-entry case passes both for a missing key and for a
        // stored false.
        EXPECT_EQ(dm.GetSysBoolean(QStringLiteral("AccountsUpdatedTo2008"), false), c.chartOf2008);
    }
}

TEST(SchemaBase, DomainsHoldWhatTheProgramWrites)
{
    TTestDatabase db(TTestDatabase::Schema::SingleEntry);
    db.Exec(QStringLiteral("create table Probe (Flag D_BOOL, Amount D_PRICE, Reading D_MEASUREMENT, "
                           "Price D_PRICEEXT, OnDate D_DATE)"));
    db.Exec(QStringLiteral("insert into Probe values (1, 12345678.99, 123456789.1234, 1.125, '29.2.2008')"));
    TTransaction tx(&dmDBGlobal->Main());
    tx.StartTransaction();
    TSqlQuery q(tx);
    q.Exec(QStringLiteral("select Flag, Amount, Reading, Price, OnDate from Probe"));
    ASSERT_TRUE(q.Next());
    EXPECT_TRUE(q.AsBool(0));
    EXPECT_DOUBLE_EQ(q.AsAmount(1), 12345678.99);
    // Nine digits before the point and four after can leave a rounding error in a double, so a
    // tolerance of a millionth replaces equality.
    EXPECT_NEAR(q.AsAmount(2), 123456789.1234, 1e-6);
    EXPECT_DOUBLE_EQ(q.AsAmount(3), 1.125);
    EXPECT_EQ(QDateFromDate(q.AsDate(4)), QDate(2008, 2, 29));
    tx.Commit();
    // A flag is 1 or 0, nothing else.
    EXPECT_THROW(db.Exec(QStringLiteral("insert into Probe (Flag) values (2)")), TDbError);
}
