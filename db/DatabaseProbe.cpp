#include "db/DatabaseProbe.h"

#include "db/DbError.h"
#include "db/SqlQuery.h"
#include "db/Transaction.h"

namespace {

QString ReadOneValue(const QString &connection, const QString &file, const TConnectionLogin &login, const QString &sql)
{
    TDatabase db(connection);
    db.SetDatabaseName(file);
    db.SetLogin(login);
    if (!db.Connect())
        return QString();
    QString value;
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

QString ProbeAssociationName(const QString &file, const TConnectionLogin &login)
{
    return ReadOneValue(QStringLiteral("list"), file, login,
                        QStringLiteral("select first 1 Name from Foc order by FocId"))
        .trimmed();
}
