#pragma once
// Throw-away databases for tests: an empty Firebird file in a temporary
// folder, connected as the open database of dmDBGlobal.

#include "db/DBGlobal.h"
#include "db/Transaction.h"

#include <QString>
#include <QTemporaryDir>
#include <QVariant>
#include <exception>
#include <memory>

class TTestDatabase {
public:
    // Creates an empty database named fileName inside a new temporary folder
    // and connects dmDBGlobal to it (making dmDBGlobal when there is none).
    explicit TTestDatabase(const QString &fileName = QStringLiteral("test.d26"));
    // The same with the current schema built in it (single or double entry).
    enum class Schema { None, SingleEntry, DoubleEntry };
    TTestDatabase(Schema schema, const QString &fileName = QStringLiteral("test.d26"));
    ~TTestDatabase();

    QString Path() const { return FPath; }
    QString Folder() const { return FDir.path(); }
    TdmDBGlobal &Dm() { return *dmDBGlobal; }

    // Runs statements that take no parameters, each in its own unit of work.
    void Exec(const QString &sql);
    void Exec(std::initializer_list<QString> statements);

private:
    QTemporaryDir FDir;
    QString FPath;
    std::unique_ptr<TdmDBGlobal> FOwned;
};

// The first column of a select's first row in the database file, read
// through a connection of its own (invalid without a row); throws TDbError
// when the file cannot be connected.
QVariant SelectOfFile(const QString &file, const QString &sql);

// The bookkeeping mode of a schema; an empty database counts as single entry.
inline TBookkeeping BookkeepingOf(TTestDatabase::Schema schema)
{
    return schema == TTestDatabase::Schema::DoubleEntry ? TBookkeeping::DoubleEntry : TBookkeeping::SingleEntry;
}

// A unit of work of one statement of a test: started when made, passed to a
// writer (as the writer's transaction) and committed at the end of the
// statement, or rolled back when the writer throws. The way tests store
// their records one by one:
//
//   InsertEntry(TCommitted(), entry);
class TCommitted {
public:
    explicit TCommitted(TDatabase *database = nullptr) : FTx(database) { FTx.StartTransaction(); }
    ~TCommitted() noexcept(false)
    {
        if (FTx.InTransaction() && std::uncaught_exceptions() == FExceptions)
            FTx.Commit();
    }
    TCommitted(const TCommitted &) = delete;
    TCommitted &operator=(const TCommitted &) = delete;

    operator TTransaction *() { return &FTx; }
    operator TTransaction &() { return FTx; }

private:
    TTransaction FTx;
    int FExceptions = std::uncaught_exceptions();
};
