#pragma once
// A unit of work on one database. Callers start it, pass it to writers and
// Tx readers, and commit or roll it back; one that is still active when it
// goes out of scope is rolled back, so an exception or early return never
// leaves half of a unit of work behind.

#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QSqlDatabase;
class QSqlQuery;
class TDatabase;
class TSqlQuery;

class TTransaction {
public:
    // Without a database the transaction works on the open database.
    explicit TTransaction(TDatabase *database = nullptr);
    ~TTransaction();
    TTransaction(const TTransaction &) = delete;
    TTransaction &operator=(const TTransaction &) = delete;

    bool InTransaction() const { return FActive; }
    void StartTransaction();
    void Commit();
    void Rollback();

    // Runs action once the active transaction has been committed; a
    // rollback drops it. For program-wide copies of stored values, which
    // must not change before the values are really stored.
    void AfterCommit(std::function<void()> action);

    // A long run (an import, a wizard) that writes the same statements many
    // times asks its transaction to keep them prepared until it ends: each
    // is then prepared once (TSqlQuery::KeepPrepared). Off by default.
    void KeepStatementsPrepared(bool keep) { FKeepsStatements = keep; }
    bool KeepsStatementsPrepared() const { return FKeepsStatements; }
    TDatabase &Database() const { return *FDatabase; }

private:
    // The connection and the statements kept prepared are db/'s own: its
    // statements (TSqlQuery) run on them, nothing above db/ reaches them.
    friend class TSqlQuery;
    struct TPreparedStatements;

    // The connection of the active transaction.
    QSqlDatabase Connection() const;
    // The statement prepared before, swapped into query; false when none.
    bool TakePrepared(const QString &sql, QSqlQuery &query);
    // Keeps a prepared statement for the next use in this transaction.
    void PutPrepared(const QString &sql, QSqlQuery &query);
    void Finish(bool commit);

    TDatabase *FDatabase;
    QString FConnectionName;
    bool FActive = false;
    std::vector<std::function<void()>> FAfterCommit;
    bool FKeepsStatements = false;
    std::unique_ptr<TPreparedStatements> FPrepared;
};

// Runs body in tx: when tx is not active it is started here, committed after
// the body and rolled back if the body throws; a caller's active
// transaction is left to its caller. Errors always propagate. A null tx is
// a programming error ("Unassigned transaction."). For readers and for the
// owner of a unit of work; writers use RequireActive instead.
template <class Body> void InTransaction(TTransaction *tx, Body &&body);

void AssertTransaction(const TTransaction *tx);

// Writers write in their caller's transaction and never start one of their
// own: a unit of work must not be split into pieces committed one by one.
// A writer handed a transaction that is not active refuses before it writes
// anything, with a TDbError (KInactiveWriteText); a null tx is a programming
// error as above.
void RequireActive(const TTransaction *tx);
void RequireActive(const TTransaction &tx);
extern const char *const KInactiveWriteText;

template <class Body> void InTransaction(TTransaction *tx, Body &&body)
{
    AssertTransaction(tx);
    const bool startedHere = !tx->InTransaction();
    if (startedHere)
        tx->StartTransaction();
    try {
        body();
        if (startedHere)
            tx->Commit();
    } catch (...) {
        if (startedHere && tx->InTransaction())
            tx->Rollback();
        throw;
    }
}
