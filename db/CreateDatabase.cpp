/*
 * Makes a new database file, or switches the synchronous writes of an existing one, by calling the
 * client library directly. Each operation sets up the lock folder before its engine call, starts
 * from a handle of 0 and detaches it once the call succeeds. An engine failure is thrown with the
 * engine's text and SQL code. A file that went through is marked as tried, so later attachments
 * can skip the trial.
 */
#include "db/CreateDatabase.h"

#include "db/DbError.h"
#include "db/EngineClient.h"
#include "db/engine/EngineLockFolder.h"
#include "db/trial/DatabaseTrial.h"
#include "db/trial/TriedFiles.h"

#include <ibase.h>

namespace {

// The engine runs only with a lock folder of the user's own.
void RefuseWithoutOwnLockFolder()
{
    if (const QString refusal = UseOwnEngineLockFolder(); !refusal.isEmpty())
        throw TDbError(refusal);
}

QString Quoted(const QString &text)
{
    QString t = text;
    // A doubled apostrophe stays inside the SQL literal: O'Neil.fdb becomes 'O''Neil.fdb'.
    t.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + t + QLatin1Char('\'');
}
} // namespace

QByteArray CreateDatabaseStatement(const QString &fileName, const QString &userName, const QString &password)
{
    // One arg call fills both markers in a single pass; with chained calls, a %2 inside the file
    // name would be replaced by the user name.
    QString sql = QStringLiteral("CREATE DATABASE %1 USER %2").arg(Quoted(fileName), Quoted(userName));
    if (!password.isEmpty())
        sql += QStringLiteral(" PASSWORD %1").arg(Quoted(password));
    sql += QStringLiteral(" PAGE_SIZE 8192 DEFAULT CHARACTER SET WIN1250");
    return sql.toUtf8();
}

void CreateDatabaseFile(const QString &fileName, const QString &userName, const QString &password)
{
    const QByteArray statement = CreateDatabaseStatement(fileName, userName, password);
    RefuseWithoutOwnLockFolder();

    ISC_STATUS_ARRAY status{};
    isc_db_handle db = 0;
    isc_tr_handle tr = 0;
    // CREATE DATABASE needs no attachment beforehand and leaves one in db. Length 0 makes the
    // client read up to the terminating zero; 3 is the dialect.
    if (isc_dsql_execute_immediate(status, &db, &tr, 0, statement.constData(), 3, nullptr))
        throw TDbEngineError(EngineStatusText(status), static_cast<int>(isc_sqlcode(status)));
    isc_detach_database(status, &db);
    MarkDatabaseFileTried(fileName); // made by this process's engine
}

void SetForcedWrites(const QString &fileName, bool on, const QString &userName, const QString &password)
{
    // The setting lives in the file's header; an attachment that carries it
    // in its parameter block changes it.
    TParameterBlock dpb;
    dpb.Add(char(isc_dpb_user_name), userName.toUtf8());
    if (!password.isEmpty())
        dpb.Add(char(isc_dpb_password), password.toUtf8());
    dpb.Add(char(isc_dpb_force_write), QByteArray(1, on ? 1 : 0));
    // The trial comes before this process attaches the file, so one judged other than Good stops
    // here with the verdict's text.
    if (!IsTriedDatabaseFile(fileName)) {
        const TDatabaseVerdict found = TryDatabaseFile(fileName, {userName, password}).Found;
        if (found.Verdict != TFileVerdict::Good)
            throw TDbError(found.Text());
    }
    const QByteArray path = fileName.toUtf8();
    RefuseWithoutOwnLockFolder();
    ISC_STATUS_ARRAY status{};
    isc_db_handle db = 0;
    if (isc_attach_database(status, static_cast<short>(path.size()), path.constData(), &db, dpb.Size(), dpb.Data()))
        throw TDbEngineError(EngineStatusText(status), static_cast<int>(isc_sqlcode(status)));
    isc_detach_database(status, &db);
    MarkDatabaseFileTried(fileName);
}
