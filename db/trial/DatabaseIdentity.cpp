/*
 * Reads two single values through the caller's select function, so the same queries serve
 * different connections.
 */
#include "db/trial/DatabaseIdentity.h"

#include "db/DbError.h"

namespace {

QString FirstValue(const TSelectRows &select, const QString &sql)
{
    // A failed query empties only its own value; the other is still read.
    try {
        const std::vector<QVariantList> rows = select(sql);
        return rows.empty() || rows.front().isEmpty() ? QString() : rows.front().front().toString();
    } catch (const TDbError &) {
        return QString();
    }
}

} // namespace

void ReadDatabaseIdentity(const TSelectRows &select, TDatabaseVerdict *read)
{
    read->DbVersion = FirstValue(select, QStringLiteral("select Data from SysData where KeyName = 'DbVersion'"));
    read->AssociationName = FirstValue(select, QStringLiteral("select first 1 Name from Foc order by FocId")).trimmed();
    // Set even if both values are empty.
    read->Identified = true;
}
