/*
 * Loads the whole settings table in one transaction; when two keys are equal after trimming, the
 * later row wins.
 */
#include "db/SysDataRows.h"

#include "db/SqlQuery.h"
#include "db/Transaction.h"

QHash<QString, QVariant> ReadSysDataRows(TDatabase &db)
{
    QHash<QString, QVariant> rows;
    TTransaction tr(&db);
    tr.StartTransaction();
    TSqlQuery q(tr);
    q.Exec(QStringLiteral("select KeyName, Data from SysData"));
    while (q.Next())
        rows.insert(q.AsStr(0).trimmed(), q.Value(1));
    tr.Commit();
    return rows;
}
