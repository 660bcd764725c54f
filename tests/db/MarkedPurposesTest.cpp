// The purposes marked as the owners' advances and statement payments that
// opening adds to a file made without them.
#include "db/fixes/MarkedPurposes.h"

#include "TestDatabase.h"
#include "db/DbError.h"
#include "tests/support/AllRows.h"
#include "tests/support/QueryRows.h"

#include <gtest/gtest.h>

namespace {
// Each marked purpose: its name, marks, service group, account group (name,
// income) and sequence.
QStringList MarkedPurposeRows()
{
    return QueryRows(QStringLiteral("select P.Name, P.IsAdvancePayment, P.IsStatementPayment, P.ServiceGroupId, "
                                    "G.Name, G.IsIncome, P.Sequence from Purposes P "
                                    "join AccountGroups G on G.AccountGroupId = P.AccountGroupId "
                                    "where P.IsAdvancePayment = 1 or P.IsStatementPayment = 1 "
                                    "order by P.IsStatementPayment, P.ServiceGroupId"),
                     [](TSqlQuery &q, int i) { return q.Raw().value(i).toString(); });
}

QStringList AccountGroupRows()
{
    return QueryRows(QStringLiteral("select AccountGroupId, Name, IsIncome, Sequence from AccountGroups "
                                    "where AccountGroupId > 5 order by AccountGroupId"),
                     [](TSqlQuery &q, int i) { return q.Raw().value(i).toString(); });
}

const QStringList KMarkedAsTheChainMakesThem = {
    QStringLiteral("Služby|1|0|1|Služby a FOÚ|1|1"), QStringLiteral("FOÚ|1|0|2|Služby a FOÚ|1|2"),
    QStringLiteral("Správa|1|0|3|Správa domu|1|1"),  QStringLiteral("Služby|0|1|1|Služby a FOÚ|1|3"),
    QStringLiteral("FOÚ|0|1|2|Služby a FOÚ|1|4"),    QStringLiteral("Správa|0|1|3|Správa domu|1|2"),
};
} // namespace

TEST(MarkedPurposes, ANewFileLacksNone)
{
    TTestDatabase db(TTestDatabase::Schema::SingleEntry);
    EXPECT_FALSE(LacksMarkedPurposes());
    EXPECT_EQ(MarkedPurposeRows(), KMarkedAsTheChainMakesThem);
}

// A file of an earlier build: the fixed items 2 and 3 marked, no marked item
// of a service group, and the account groups of 2007.
TEST(MarkedPurposes, AFileOfAnEarlierBuildGetsThemInTheGroupsOfTheChain)
{
    TTestDatabase db(TTestDatabase::Schema::SingleEntry);
    db.Exec({QStringLiteral("delete from Purposes where PurposeId > 5"),
             QStringLiteral("delete from AccountGroups where AccountGroupId > 5"),
             QStringLiteral("insert into AccountGroups values (6, 'Príjmy', 0, 1, 1)"),
             QStringLiteral("insert into AccountGroups values (7, 'PD - zdaňované', 1, 1, 2)"),
             QStringLiteral("insert into AccountGroups values (8, 'PD - oslobodené od dane', 0, 1, 3)"),
             QStringLiteral("insert into AccountGroups values (9, 'PD - zdaňované zrážkou', 1, 1, 4)"),
             QStringLiteral("insert into AccountGroups values (10, 'Výdavky', 0, 0, 5)"),
             QStringLiteral("update Purposes set IsAdvancePayment = 1 where PurposeId = 2"),
             QStringLiteral("update Purposes set IsStatementPayment = 1 where PurposeId = 3"),
             QStringLiteral("set generator PURPOSEID_GEN to 5")});
    ASSERT_TRUE(LacksMarkedPurposes());
    AddMarkedPurposes();
    EXPECT_FALSE(LacksMarkedPurposes());
    QStringList marked = MarkedPurposeRows();
    // The fixed items keep what they were.
    EXPECT_EQ(marked.takeFirst(), QStringLiteral("Zálohy od vlastníkov|1|0|0|AdvancePayment|1|0"));
    EXPECT_EQ(marked.takeAt(3), QStringLiteral("Vyúčtovanie|0|1|0|StatementPayment|1|0"));
    EXPECT_EQ(marked, KMarkedAsTheChainMakesThem);
    EXPECT_EQ(AccountGroupRows(),
              QStringList({QStringLiteral("6|Príjmy|1|1"), QStringLiteral("7|PD - zdaňované|1|2"),
                           QStringLiteral("8|PD - oslobodené od dane|1|3"),
                           QStringLiteral("9|PD - zdaňované zrážkou|1|4"), QStringLiteral("10|Výdavky|0|5"),
                           QStringLiteral("11|Správa domu|1|6"), QStringLiteral("12|Služby a FOÚ|1|7")}));
    // Once there, nothing more is added.
    const QStringList before = AllRows();
    AddMarkedPurposes();
    EXPECT_EQ(AllRows(), before);
}

// One missing item is added into its group where the file has it.
TEST(MarkedPurposes, OnlyTheMissingItemIsAdded)
{
    TTestDatabase db(TTestDatabase::Schema::SingleEntry);
    db.Exec(QStringLiteral("delete from Purposes where IsStatementPayment = 1 and ServiceGroupId = 2"));
    const QStringList groups = AccountGroupRows();
    ASSERT_TRUE(LacksMarkedPurposes());
    AddMarkedPurposes();
    EXPECT_EQ(MarkedPurposeRows(), KMarkedAsTheChainMakesThem);
    EXPECT_EQ(AccountGroupRows(), groups);
}

// A row that cannot be written (the third, of a service group the file
// lacks) leaves the file as it was.
TEST(MarkedPurposes, AFailedAdditionLeavesNothing)
{
    TTestDatabase db(TTestDatabase::Schema::SingleEntry);
    db.Exec({QStringLiteral("delete from Purposes where PurposeId > 5"),
             QStringLiteral("delete from AccountGroups where AccountGroupId > 5"),
             QStringLiteral("delete from ServiceGroups where ServiceGroupId = 2")});
    const QStringList before = AllRows();
    EXPECT_THROW(AddMarkedPurposes(), TDbError);
    EXPECT_EQ(AllRows(), before);
}
