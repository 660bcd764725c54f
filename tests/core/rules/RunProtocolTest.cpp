/*
 * Writes protocol lines inside a transaction and reads them back by protocol. The tests fix the
 * column widths to which long texts are cut, the separation of one protocol from another, and what
 * remains after a rollback. Reading takes no transaction, so lines are committed first.
 */
#include "core/rules/RunProtocol.h"
#include "TestDatabase.h"
#include "db/DbError.h"
#include "db/Transaction.h"
#include "db/tables/Messages.h"

#include <gtest/gtest.h>

TEST(RunProtocol, LinesAreCutToTheirColumnsAndReadBackInOrder)
{
    TTestDatabase db(TTestDatabase::Schema::SingleEntry);
    TTransaction tx(&db.Dm().Main());
    tx.StartTransaction();
    AddCheckProtocolLine(&tx, YearClosingProtocol, 0, NullInt, "", "Kontrola počtu vlastníkov v priestoroch", "", "");
    // Each string exceeds its column: 25 characters of difference are cut to 20, 150 of text to
    // 100, 60 of subject to 50 and 30 of section to 20.
    AddCheckProtocolLine(&tx, YearClosingProtocol, 3, 17, QString(25, '9'), QString(150, 'x'), QString(60, 's'),
                         QString(30, 'v'));
    // Belongs to another protocol and must not appear among the two lines read below.
    AddCheckProtocolLine(&tx, AllocationProtocol, 1, NullInt, "", "Iný protokol", "", "");
    tx.Commit();

    TMessageList lines;
    GetMessages(YearClosingProtocol, &lines);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].Ranking, 0);
    EXPECT_EQ(lines[0].MsgText, "Kontrola počtu vlastníkov v priestoroch");
    EXPECT_EQ(lines[0].Section, "");
    EXPECT_EQ(lines[0].Subject, "");
    EXPECT_EQ(lines[0].Difference, "");
    EXPECT_EQ(lines[1].Ranking, 3);
    EXPECT_EQ(lines[1].HintCode, 17);
    EXPECT_EQ(lines[1].MsgText, QString(100, 'x'));
    EXPECT_EQ(lines[1].Subject, QString(50, 's'));
    EXPECT_EQ(lines[1].Section, QString(20, 'v'));
    EXPECT_EQ(lines[1].Difference, QString(20, '9'));
    EXPECT_LT(lines[0].MessageId, lines[1].MessageId);
    EXPECT_EQ(GetMaxMessageRanking(YearClosingProtocol), 3);
}

TEST(RunProtocol, ALineWithoutTextFailsAndARolledBackRunLeavesNothing)
{
    TTestDatabase db(TTestDatabase::Schema::SingleEntry);
    TTransaction tx(&db.Dm().Main());
    tx.StartTransaction();
    AddCheckProtocolLine(&tx, AllocationProtocol, 1, NullInt, "", "Prvý riadok", "", "");
    // An empty text is refused with an exception, and the transaction can still be rolled back
    // afterwards.
    EXPECT_THROW(AddCheckProtocolLine(&tx, AllocationProtocol, 2, NullInt, "", "", "", ""), TDbError);
    tx.Rollback();
    // -1 means that the protocol has no lines, which differs from 0, the ranking of a title.
    EXPECT_EQ(GetMaxMessageRanking(AllocationProtocol), -1);

    try {
        AddCheckProtocolLine(nullptr, AllocationProtocol, 1, NullInt, "", "Bez transakcie", "", "");
        // Reached just when the call did not throw, so a missing exception fails the test.
        ADD_FAILURE() << "written without a transaction";
    } catch (const TDbAssertion &e) {
        EXPECT_STREQ(e.what(), "Unassigned transaction.");
    }
    EXPECT_EQ(GetMaxMessageRanking(AllocationProtocol), -1);
}
