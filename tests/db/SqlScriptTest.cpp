/*
 * Checks how a script is cut into single statements and how a whole script is run against a test
 * database. The first test compares the pieces as texts and needs no database. The second runs a
 * script on the main connection, then counts the rows in a transaction of its own.
 */
#include "db/SqlScript.h"
#include "TestDatabase.h"
#include "db/SqlQuery.h"
#include "db/Transaction.h"

#include <gtest/gtest.h>

TEST(SqlScript, SplitsStatementsHonouringTermCommentsAndQuotes)
{
    const QString script = QStringLiteral("create table A (X integer); -- a comment; with a semicolon\n"
                                          "insert into A values ('x;y''z');\n"
                                          "/* block; comment */\n"
                                          "SET TERM ^ ;\n"
                                          "create trigger T for A before insert as begin new.X = 1; end^\n"
                                          "SET TERM ; ^\n"
                                          "commit;\n");
    const QStringList s = SplitSqlScript(script);
    ASSERT_EQ(s.size(), 4);
    EXPECT_EQ(s[0], QStringLiteral("create table A (X integer)"));
    // A piece begins right after the terminator before it, so the remark behind the first
    // semicolon opens the second statement. The doubled quote keeps the text literal open, and its
    // semicolon does not cut.
    EXPECT_EQ(s[1], QStringLiteral("-- a comment; with a semicolon\ninsert into A values ('x;y''z')"));
    EXPECT_TRUE(s[2].endsWith(QStringLiteral("begin new.X = 1; end")));
    EXPECT_EQ(s[3], QStringLiteral("commit"));
}

TEST(SqlScript, CommitLinesOfAnIsqlScriptAreAlreadyDone)
{
    TTestDatabase db;
    // No commit follows the last insert, yet the separate transaction below must find its row.
    RunSqlScript(db.Dm().Main(), QStringLiteral("create table A (X integer not null primary key);\n"
                                                "insert into A values (1);\n"
                                                "commit;\n"
                                                "create table B (X integer references A (X));\n"
                                                "COMMIT WORK;\n"
                                                "insert into B values (1);\n"));
    TTransaction tr;
    tr.StartTransaction();
    EXPECT_EQ(SelectValue(tr, QStringLiteral("select count(*) from B")).toInt(), 1);
    tr.Commit();
}
