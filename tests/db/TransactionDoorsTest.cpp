// A unit of work hands nothing above db/ a door to SQL: its connection and
// the statements it keeps prepared are reached by db/'s statements alone
// (TSqlQuery), so "tx.Connection().exec(text)" does not compile in an agenda.
#include "db/Transaction.h"

#include <QString>
#include <gtest/gtest.h>

namespace {
template <class T>
concept HandsOutItsConnection = requires(const T &tx)
{
    tx.Connection();
};
template <class T, class Query>
concept HandsOutItsStatements = requires(T &tx, Query &query)
{
    tx.TakePrepared(QString(), query);
}
|| requires(T &tx, Query &query)
{
    tx.PutPrepared(QString(), query);
};
} // namespace

TEST(TransactionDoors, ItsConnectionAndKeptStatementsAreDbsOwn)
{
    EXPECT_FALSE(HandsOutItsConnection<TTransaction>);
    EXPECT_FALSE((HandsOutItsStatements<TTransaction, QSqlQuery>));
    // What the owner of a unit of work uses stays in reach.
    EXPECT_TRUE(requires(TTransaction & tx) {
        tx.StartTransaction();
        tx.KeepStatementsPrepared(true);
        tx.Database();
    });
}
