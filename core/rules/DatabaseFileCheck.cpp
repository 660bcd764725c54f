#include "core/rules/DatabaseFileCheck.h"

#include "db/DatabaseProbe.h"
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
    bool isNumber = false;
    const int version = ProbeDbVersion(file, login).trimmed().toInt(&isNumber);
    return isNumber && IsKnownSchemaVersion(version);
}
