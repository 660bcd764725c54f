/*
 * Holds one connection of a TDatabase from StartTransaction until Finish, the common end of
 * commit, rollback and the destructor. While active, it can keep prepared statements by their
 * text, which queries take out and put back, and collects actions to run after a successful
 * commit. The free functions at the end let writers refuse a missing or inactive transaction.
 */
#include "db/Transaction.h"

#include "db/engine/EngineStop.h"

#include "db/DBGlobal.h"
#include "db/Database.h"
#include "db/DbError.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <unordered_map>

struct TTransaction::TPreparedStatements {
    std::unordered_map<QString, QSqlQuery> Statements;
};

TTransaction::TTransaction(TDatabase *database)
    : FDatabase(database ? database : &dmDBGlobal->Main()), FPrepared(std::make_unique<TPreparedStatements>())
{
}

TTransaction::~TTransaction()
{
    if (FActive) {
        try {
            // An exception leaving a destructor would end the program, so a failed rollback is
            // swallowed.
            Finish(false);
        } catch (...) {
            // Nothing more can be done for a transaction abandoned while unwinding.
        }
    }
}

void TTransaction::StartTransaction()
{
    if (FActive)
        throw TDbError(QStringLiteral("Transakcia už je aktívna."));
    FConnectionName = FDatabase->Acquire();
    QSqlDatabase db = QSqlDatabase::database(FConnectionName, false);
    if (!db.transaction()) {
        // The error text is read while the connection is still held. FActive stays false, so the
        // destructor has nothing to finish.
        const QString text = db.lastError().text();
        FDatabase->Release(FConnectionName);
        NoteEngineWords(text);
        throw TDbEngineError(text);
    }
    FActive = true;
}

void TTransaction::Commit()
{
    Finish(true);
}

void TTransaction::Rollback()
{
    Finish(false);
}

void TTransaction::Finish(bool commit)
{
    if (!FActive)
        throw TDbError(QStringLiteral("Transakcia nie je aktívna."));
    // Statements kept prepared end with the transaction.
    FPrepared->Statements.clear();
    QSqlDatabase db = QSqlDatabase::database(FConnectionName, false);
    const bool ok = commit ? db.commit() : db.rollback();
    // Taken before the rollback below, which could replace the connection's last error.
    const QString text = ok ? QString() : db.lastError().text();
    if (!ok && commit)
        db.rollback(); // a refused commit leaves nothing pending on the connection
    FActive = false;
    FDatabase->Release(FConnectionName);
    FConnectionName.clear();
    std::vector<std::function<void()>> actions;
    // The list is emptied whatever the outcome, so actions of a rollback or a refused commit are
    // dropped. They run after the connection is released, so an action may start this transaction
    // again and register new ones.
    actions.swap(FAfterCommit);
    if (!ok) {
        NoteEngineWords(text);
        throw TDbEngineError(text);
    }
    if (commit)
        for (const auto &action : actions)
            action();
}

bool TTransaction::TakePrepared(const QString &sql, QSqlQuery &query)
{
    const auto kept = FPrepared->Statements.find(sql);
    if (kept == FPrepared->Statements.end())
        return false;
    query.swap(kept->second);
    // The entry leaves the map while in use, so a second query of the same text open at the same
    // time finds nothing and does not share the first one's cursor.
    FPrepared->Statements.erase(kept);
    return true;
}

void TTransaction::PutPrepared(const QString &sql, QSqlQuery &query)
{
    if (!FActive || !FKeepsStatements)
        return;
    // Ends the result set but keeps the statement prepared for its next run.
    query.finish();
    QSqlQuery &slot = FPrepared->Statements.try_emplace(sql, Connection()).first->second;
    // The caller's query receives what the slot held: a new empty query, or an older statement of
    // the same text that this one replaces.
    slot.swap(query);
}

void TTransaction::AfterCommit(std::function<void()> action)
{
    if (!FActive)
        throw TDbError(QStringLiteral("Transakcia nie je aktívna."));
    FAfterCommit.push_back(std::move(action));
}

QSqlDatabase TTransaction::Connection() const
{
    if (!FActive)
        throw TDbError(QStringLiteral("Transakcia nie je aktívna."));
    return QSqlDatabase::database(FConnectionName, false);
}

void AssertTransaction(const TTransaction *tx)
{
    if (!tx)
        throw TDbAssertion("Unassigned transaction.");
}

const char *const KInactiveWriteText = "Zápis mimo aktívnej transakcie: zapisovač nezačína vlastnú transakciu.";

void RequireActive(const TTransaction *tx)
{
    // The null check must come first, since the next line dereferences tx. A null pointer raises
    // TDbAssertion, an inactive transaction TDbError.
    AssertTransaction(tx);
    RequireActive(*tx);
}

void RequireActive(const TTransaction &tx)
{
    if (!tx.InTransaction())
        throw TDbError(QString::fromUtf8(KInactiveWriteText));
}
