/*
 * Reads a single value from a database file through a short-lived pool, in one transaction, and
 * disconnects. A failed connect and a TDbError during the read both come back as empty text, so a
 * caller cannot tell them from an empty value; only the header flag sets one cause apart.
 */
#include "db/DatabaseProbe.h"

#include "db/DatabaseHeader.h"
#include "db/DbError.h"
#include "db/SqlQuery.h"
#include "db/Transaction.h"

namespace {

QString ReadOneValue(const QString &connection, const QString &file, const TConnectionLogin &login, const QString &sql,
                     bool *headerDamaged = nullptr)
{
    TDatabase db(connection);
    db.SetDatabaseName(file);
    db.SetLogin(login);
    if (!db.Connect()) {
        if (headerDamaged)
            *headerDamaged = db.LastError().startsWith(QLatin1String(KDatabaseHeaderDamaged));
        return QString();
    }
    QString value;
    // The transaction is confined to this block so that it is destroyed, after an error too,
    // before Disconnect closes its connection.
    try {
        TTransaction tr(&db);
        tr.StartTransaction();
        value = SelectValue(tr, sql).toString();
        tr.Commit();
    } catch (const TDbError &) {
        value.clear();
    }
    db.Disconnect();
    return value;
}

} // namespace

QString ProbeDbVersion(const QString &file, const TConnectionLogin &login)
{
    return ReadOneValue(QStringLiteral("check"), file, login,
                        QStringLiteral("select Data from SysData where KeyName = 'DbVersion'"));
}

QString ProbeAssociationName(const QString &file, const TConnectionLogin &login, bool *headerDamaged)
{
    // Cleared first, since the reader sets the flag only when connecting fails.
    if (headerDamaged)
        *headerDamaged = false;
    return ReadOneValue(QStringLiteral("list"), file, login,
                        QStringLiteral("select first 1 Name from Foc order by FocId"), headerDamaged)
        .trimmed();
}
