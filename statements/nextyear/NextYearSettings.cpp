/*
 * Stores three flags as False and deletes the listed keys in the caller's transaction, so that
 * they change together with its other writes or not at all.
 */
#include "statements/nextyear/NextYearSettings.h"

#include "db/DBGlobal.h"
#include "db/Transaction.h"

const QStringList &NextYearDeletedKeys()
{
    static const QStringList keys{QStringLiteral("StatReceivVerified"), QStringLiteral("UseNewUrsoHeatingCoeffIn2010")};
    return keys;
}

void WriteNextYearSettings(TTransaction &tx)
{
    for (const char *key : {"IsFirstYear", "IsClosedYear", "IsLockedYear"})
        dmDBGlobal->SetSysBooleanTx(tx, QString::fromLatin1(key), false);
    for (const QString &key : NextYearDeletedKeys())
        dmDBGlobal->DeleteSysTx(tx, key);
}
