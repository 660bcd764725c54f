#pragma once
// One database file reached through a small pool of connections. Qt's
// Firebird driver carries one transaction per connection, so every unit of
// work that runs beside another takes a connection of its own from the pool;
// connections stay open and are reused until the database is disconnected.
//
// The file's modification time tells the backups whether a database changed
// since its last backup. Attaching and reading alone make the engine write
// its own counters into the file, so a pool that changed no record (by the
// engine's record statistics of the database) puts the file's time back as
// it found it when it disconnects: looking at a database does not count as
// changing it.

#include "db/ConnectionLogin.h"
#include "db/DbFileCause.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class QSqlDatabase;
class TAttachedDatabaseFile;

class TDatabase {
public:
    explicit TDatabase(const QString &tag);
    ~TDatabase();
    TDatabase(const TDatabase &) = delete;
    TDatabase &operator=(const TDatabase &) = delete;

    // A plain path opens the file in-process, once it is tried
    // (DatabaseTrial.h); "host:path" reaches a server.
    void SetDatabaseName(const QString &name);
    const QString &DatabaseName() const { return FDatabaseName; }
    void SetLogin(const TConnectionLogin &login);
    const TConnectionLogin &Login() const { return FLogin; }

    // False on failure: LastCause() holds the program's own words (Slovak)
    // where it found the cause itself (the trial before found the file not
    // to be attached, DatabaseTrial.h; the engine's lock folder), and
    // LastEngineWords() the engine's; LastError() both, never empty.
    bool Connect();
    bool Disconnect(); // true when closed afterwards
    bool IsConnected() const { return FConnected; }
    QString LastError() const;
    const QString &LastCause() const { return FLastCause; }
    const QString &LastEngineWords() const { return FLastEngineWords; }
    // What the last failed Connect tells of the file itself: what the trial
    // before it found, else what the engine's text says (DbFileCauseOf).
    TDbFileCause LastFileCause() const;

    // The name of a free open connection for one unit of work; Release gives
    // it back. Throws TDbError when the database is not connected.
    QString Acquire();
    void Release(const QString &connectionName);

private:
    bool OpenConnection(const QString &connectionName);
    // Whether records of the database were written, deleted or cleaned up
    // since the engine opened it; true when the engine cannot tell.
    bool RecordsChanged();

    QString FTag;
    QString FDatabaseName;
    TConnectionLogin FLogin;
    bool FConnected = false;
    QString FLastCause;
    QString FLastEngineWords;
    std::optional<TDbFileCause> FLastFileCause; // what the trial found
    QStringList FAll;
    QStringList FFree;
    int FCounter = 0;
    // The local file connected and its modification time then (invalid for
    // a database on a server).
    QString FFile;
    QDateTime FFileTime;
    std::unique_ptr<TAttachedDatabaseFile> FAttached;
};
