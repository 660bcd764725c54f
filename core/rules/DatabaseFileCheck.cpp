#include "core/rules/DatabaseFileCheck.h"

#include "db/DbError.h"
#include "db/SqlQuery.h"
#include "db/Transaction.h"
#include "db/upgrade/UpgradeSteps.h"

namespace {
constexpr int KBaseSchemaVersion = 3;
}

bool IsKnownSchemaVersion(int dbVersion)
{
    return dbVersion >= KBaseSchemaVersion && dbVersion <= RequiredDbVersion;
}

bool IsProgramDatabase(const QString &file, const TConnectionLogin &login)
{
    TDatabase db(QStringLiteral("check"));
    db.SetDatabaseName(file);
    db.SetLogin(login);
    if (!db.Connect())
        return false;
    bool known = false;
    try {
        TTransaction tr(&db);
        tr.StartTransaction();
        bool isNumber = false;
        const int version = SelectValue(tr, QStringLiteral("select Data from SysData where KeyName = 'DbVersion'"))
                                .toString()
                                .trimmed()
                                .toInt(&isNumber);
        tr.Commit();
        known = isNumber && IsKnownSchemaVersion(version);
    } catch (const TDbError &) {
        known = false;
    }
    db.Disconnect();
    return known;
}
