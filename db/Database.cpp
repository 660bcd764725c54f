/*
 * Opens a database through named Qt connections and lends them out, one per unit of work. Connect
 * checks the lock folder, the driver and an untried local file before it opens the first
 * connection; Acquire then reuses a free one or opens another, and Release returns it. One list
 * holds the names of all open connections and a second those free to lend, so the second is always
 * a subset of the first. Disconnect closes them all, lent ones included, so units of work must be
 * finished before it.
 */
#include "db/Database.h"

#include "db/DbError.h"
#include "db/engine/EngineLockFolder.h"
#include "db/engine/EngineStop.h"
#include "db/trial/DatabaseTrial.h"
#include "db/trial/FileVerdict.h"
#include "db/trial/TriedFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace {
// Connection names are process-wide: each pool gets a tag of its own, so two
// pools (the data module's and a tool's or a test's) never share a name.
int NextPoolNumber()
{
    static int counter = 0;
    return ++counter;
}

// A file of this machine, not "host:path" of a server.
bool IsLocalFile(const QString &name)
{
    const qsizetype colon = name.indexOf(QLatin1Char(':'));
    // A colon marks a server only when no slash precedes it: in "srv:/data/a.fdb" the colon is at
    // 3 and the slash at 4, so it is a server's; in "/data/a:b.fdb" the slash at 0 makes it local.
    return !name.isEmpty() && (colon < 0 || name.indexOf(QLatin1Char('/')) < colon);
}
} // namespace

TDatabase::TDatabase(const QString &tag) : FTag(QStringLiteral("%1#%2").arg(tag).arg(NextPoolNumber())) {}

TDatabase::~TDatabase()
{
    Disconnect();
}

void TDatabase::SetDatabaseName(const QString &name)
{
    FDatabaseName = name;
}

void TDatabase::SetLogin(const TConnectionLogin &login)
{
    FLogin = login;
}

bool TDatabase::OpenConnection(const QString &connectionName)
{
    bool ok = false;
    {
        // The handle lives in a block of its own because removeDatabase below expects no
        // QSqlDatabase object to be still using the connection.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), connectionName);
        db.setDatabaseName(FDatabaseName);
        db.setUserName(FLogin.UserName);
        db.setPassword(FLogin.Password);
        // Texts travel as UTF-8; the database keeps them in its own code page.
        db.setConnectOptions(QStringLiteral("ISC_DPB_LC_CTYPE=UTF8;ISC_DPB_SQL_DIALECT=3"));
        ok = db.open();
        if (!ok) {
            FLastEngineWords = db.lastError().text();
            NoteEngineWords(FLastEngineWords);
        }
    }
    if (!ok)
        QSqlDatabase::removeDatabase(connectionName);
    return ok;
}

bool TDatabase::Connect()
{
    if (FConnected)
        return true;
    FLastEngineWords.clear();
    FLastFileCause.reset();
    FLastCause = UseOwnEngineLockFolder();
    if (!FLastCause.isEmpty())
        return false;
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QIBASE"))) {
        FLastCause = QStringLiteral("Chýba ovládač databázy Firebird (QIBASE).");
        return false;
    }
    const QFileInfo file(FDatabaseName);
    // Taken before the trial and the attach, since either may already change the file's time.
    const QDateTime fileTime = file.isFile() ? file.lastModified() : QDateTime();
    // A file of this machine is given to the engine only once it is known
    // good: it is tried in a process of its own first.
    if (IsLocalFile(FDatabaseName) && file.exists() && !IsTriedDatabaseFile(FDatabaseName)) {
        const TDatabaseVerdict found = TryDatabaseFile(FDatabaseName, FLogin).Found;
        if (found.Verdict != TFileVerdict::Good) {
            FLastCause = found.Cause;
            FLastEngineWords = found.Detail;
            FLastFileCause = found.FileCause;
            return false;
        }
    }
    // The counter runs on across failures and reconnects, so a pool never repeats a name: tag
    // "habitra#1" gives "habitra#1-1", then "habitra#1-2".
    const QString name = QStringLiteral("%1-%2").arg(FTag).arg(++FCounter);
    if (!OpenConnection(name))
        return false;
    FAll << name;
    FFree << name;
    FConnected = true;
    // Disconnect works on this copy, as SetDatabaseName may have put another name in FDatabaseName
    // by then.
    FFile = FDatabaseName;
    FFileTime = fileTime;
    FAttached = std::make_unique<TAttachedDatabaseFile>(FDatabaseName);
    return true;
}

TDbFileCause TDatabase::LastFileCause() const
{
    // The trial's finding goes first; the engine's words are searched only when no trial failed.
    return FLastFileCause.value_or(DbFileCauseOf(FLastEngineWords));
}

QString TDatabase::LastError() const
{
    if (FLastCause.isEmpty() || FLastEngineWords.isEmpty())
        return FLastCause + FLastEngineWords;
    return FLastCause + QLatin1Char('\n') + FLastEngineWords;
}

bool TDatabase::RecordsChanged()
{
    if (FAll.isEmpty())
        return true;
    // The false keeps Qt from opening a closed connection just to ask.
    QSqlQuery query(QSqlDatabase::database(FAll.front(), false));
    const bool read =
        query.exec(QStringLiteral("select r.MON$RECORD_INSERTS + r.MON$RECORD_UPDATES + r.MON$RECORD_DELETES"
                                  " + r.MON$RECORD_BACKOUTS + r.MON$RECORD_PURGES + r.MON$RECORD_EXPUNGES"
                                  " from MON$DATABASE d join MON$RECORD_STATS r on r.MON$STAT_ID = d.MON$STAT_ID")) &&
        query.next();
    // A failed query counts as changed. The file then keeps its new time, and at worst a backup is
    // made without need, instead of one being missed.
    return !read || query.value(0).toLongLong() != 0;
}

bool TDatabase::Disconnect()
{
    // Asked while a connection is still open, for the statistics are read through it.
    const bool keepFileTime = FConnected && FFileTime.isValid() && !RecordsChanged();
    for (const QString &name : std::as_const(FAll)) {
        {
            QSqlDatabase db = QSqlDatabase::database(name, false);
            if (db.isOpen()) {
                // Work left uncommitted is dropped, not saved, when the pool closes.
                db.rollback();
                db.close();
            }
        }
        QSqlDatabase::removeDatabase(name);
    }
    FAll.clear();
    FFree.clear();
    const bool wasConnected = FConnected;
    FConnected = false;
    if (keepFileTime) {
        // The time is set only after every connection is closed, because the engine's own last
        // writes would move it again. Qt needs the file open to set it, and reading is enough.
        QFile file(FFile);
        if (file.open(QIODevice::ReadOnly))
            file.setFileTime(FFileTime, QFileDevice::FileModificationTime);
    }
    // Closed well by this process's engine: good as it is now.
    if (wasConnected && IsLocalFile(FFile))
        MarkDatabaseFileTried(FFile);
    FAttached.reset();
    FFileTime = QDateTime();
    return true;
}

QString TDatabase::Acquire()
{
    if (!FConnected)
        throw TDbError(QStringLiteral("Databáza nie je pripojená."));
    // The pool has no upper limit: when nothing is free, it grows by one connection.
    if (!FFree.isEmpty())
        return FFree.takeLast();
    const QString name = QStringLiteral("%1-%2").arg(FTag).arg(++FCounter);
    if (!OpenConnection(name))
        throw TDbError(LastError());
    FAll << name;
    return name;
}

void TDatabase::Release(const QString &connectionName)
{
    // Unknown names and repeated releases are ignored; a name listed twice as free would be lent
    // to two units of work at once, and they would share one transaction.
    if (FAll.contains(connectionName) && !FFree.contains(connectionName))
        FFree << connectionName;
}
